/*
 * Ties a picking object to its physics object and passes edits on to that object and its hidden
 * copy. initWithGameObject takes the object and makes the copy; playModeChanged later drops the
 * object and makes a new one from the copy. Replacement goes through dropGameObject, which takes
 * the old object out of the run before releasing it.
 */
#include "game/gameplay/world/picking/PhysicsPickingObject.h"

#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/physics/PhysicsObject.h"

namespace pello {

Ref<PhysicsPickingObject> PhysicsPickingObject::physicsPickingObjectWithGameObject(PhysicsObject* object,
                                                                                   ChildLayer* layer) {
    Ref<PhysicsPickingObject> made = makeAutoreleased<PhysicsPickingObject>();
    made->initWithGameObject(object, layer);
    return made;
}

PhysicsPickingObject::~PhysicsPickingObject() {
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void PhysicsPickingObject::initWithGameObject(PhysicsObject* object, ChildLayer* layer) {
    initInLayer(layer);
    storePhysicsObject(object);
    RunWorld* run = RunWorld::current();
    // The copy needs the run's spare world. Without one no copy is made, and playModeChanged then
    // leaves the object as it is.
    if (object && run && run->worldCopy()) {
        gameObjectCopy_ = object->copyToWorld(run->worldCopy());
        if (gameObjectCopy_) gameObjectCopy_->setVisible(false);
    }
    if (object) {
        calcRectFromSize(object->contentSize());
        // The base versions are named on purpose: these numbers come from the object and need only
        // be recorded, while the overrides would write them back into it and its copy.
        PhysicsBodyPickingObject::setRestitutionNumber(object->restitution());
        PhysicsBodyPickingObject::setDensityNumber(object->density());
        PhysicsBodyPickingObject::setFrictionNumber(object->friction());
    }
}

void PhysicsPickingObject::dropGameObject() {
    if (!gameObject_) return;
    // The local reference keeps the object alive through unregistering and prepareDeletion. With
    // the member already cleared, a nested dropGameObject or objectDestroyed finds nothing to do.
    Ref<PhysicsObject> old = gameObject_;
    gameObject_ = nullptr;
    if (RunWorld* run = RunWorld::current()) run->unregisterPhysicsObject(old.get());
    old->prepareDeletion();
}

// Unlike overrideGameObject, this neither registers the object with the run nor makes it visible;
// for a loaded entity, finishCreation registers it afterwards.
void PhysicsPickingObject::storePhysicsObject(PhysicsObject* object) {
    dropGameObject();
    gameObject_ = object;
    if (object) object->setPickingUserData(this);
}

b2Body* PhysicsPickingObject::body() const {
    return gameObject_ ? gameObject_->body() : nullptr;
}

void PhysicsPickingObject::setRestitutionNumber(float value) {
    PhysicsBodyPickingObject::setRestitutionNumber(value);
    if (gameObject_) gameObject_->setRestitution(value);
    // The copy takes the number too, since the next rebuild starts from it and would otherwise
    // bring back the old value. Density and friction follow the same rule.
    if (gameObjectCopy_) gameObjectCopy_->setRestitution(value);
}

void PhysicsPickingObject::setDensityNumber(float value) {
    PhysicsBodyPickingObject::setDensityNumber(value);
    if (gameObject_) gameObject_->setDensity(value);
    if (gameObjectCopy_) gameObjectCopy_->setDensity(value);
}

void PhysicsPickingObject::setFrictionNumber(float value) {
    PhysicsBodyPickingObject::setFrictionNumber(value);
    if (gameObject_) gameObject_->setFriction(value);
    if (gameObjectCopy_) gameObjectCopy_->setFriction(value);
}

void PhysicsPickingObject::overrideGameObject(PhysicsObject* object) {
    dropGameObject();
    gameObject_ = object;
    if (!object) return;
    object->setPickingUserData(this);
    // A rebuilt object comes from the hidden copy, so its visibility is set outright here.
    object->setVisible(true);
    if (RunWorld* run = RunWorld::current()) run->registerPhysicsObject(object);
}

void PhysicsPickingObject::updateGameObjectTransform() {
    if (gameObject_) gameObject_->setEditorPosition(position(), rectAngle());
    if (gameObjectCopy_) gameObjectCopy_->setEditorPosition(position(), rectAngle());
}

void PhysicsPickingObject::setPosition(CGPoint position) {
    PhysicsBodyPickingObject::setPosition(position);
    RunWorld* run = RunWorld::current();
    // In play mode the new place is recorded but the physics object is not moved to it. With no
    // run at all, the edit goes through to the object.
    if (!run || !run->isPlayMode()) updateGameObjectTransform();
}

void PhysicsPickingObject::setRectAngle(float degrees) {
    PhysicsBodyPickingObject::setRectAngle(degrees);
    RunWorld* run = RunWorld::current();
    if (!run || !run->isPlayMode()) updateGameObjectTransform();
}

void PhysicsPickingObject::registerForNotifications() {
    NotificationCenter::defaultCenter()->addObserver(this, events::playModeChanged,
                                                     [this](const Notification&) { playModeChanged(); });
}

void PhysicsPickingObject::unregisterForNotifications() {
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void PhysicsPickingObject::playModeChanged() {
    RunWorld* run = RunWorld::current();
    // A rebuild happens only when the notice finds play mode off and there is a copy to build
    // from.
    if (!run || run->isPlayMode() || !gameObjectCopy_) return;
    // The run has just made its new world: the object is rebuilt there from the kept copy.
    dropGameObject();
    Ref<PhysicsObject> made = gameObjectCopy_->copyToWorld(run->world());
    // This call is virtual so that a subclass can renew its own pointer, as CoinPickingObject does
    // with coin_. The drop inside it finds nothing left to release.
    overrideGameObject(made.get());
    updateGameObjectTransform();
}

void PhysicsPickingObject::objectDestroyed(PhysicsObject* object) {
    // The comparison keeps a late notice about a replaced object from clearing the current one.
    // Only the reference goes; nothing is unregistered here.
    if (object == gameObject_.get()) gameObject_ = nullptr;
}

Ref<PhysicsObject> PhysicsPickingObject::reCreateGameObject() {
    return nullptr;
}

} // namespace pello
