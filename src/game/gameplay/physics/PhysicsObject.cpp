/*
 * Ties a scene node to its Box2D body. During a run the body leads: update copies its transform to
 * the node and then hands the stored contacts to the subclass. When the editor places the object,
 * the node is set first and the body follows. Material setters store their value and push it to
 * the fixtures that exist at that moment, so a fixture made later doesn't pick it up by itself.
 * The body's user data points back to this object, and both teardown paths meet in destroyBody.
 */
#include "game/gameplay/physics/PhysicsObject.h"

#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/physics/RealB2Contact.h"
#include "game/shell/Manager.h"
#include "orrery/support/CGPointExtension.h"

#include <cmath>

#include <algorithm>

namespace pello {

// Observers registered for this object must not outlive it. The body isn't destroyed here: cleanup
// or prepareDeletion does that.
PhysicsObject::~PhysicsObject() {
    NotificationCenter::defaultCenter()->removeObserver(this);
}

// With a physicsScale of 2, 192 pixels become 192 / 2 / 48 = 2 metres; metresToPixels is the exact
// inverse.
float PhysicsObject::pixelsToMetres(float pixels) {
    return pixels / physicsScale / kPixelsPerMetre;
}

float PhysicsObject::metresToPixels(float metres) {
    return metres * kPixelsPerMetre * physicsScale;
}

// Null only forgets the body: it is neither destroyed nor stripped of its user data.
void PhysicsObject::setBody(b2Body* body) {
    body_ = body;
    if (body) Box2DAdapter::setUserData(body, this);
}

// Box2D mixes the restitution of two fixtures when their contact begins, so a contact that already
// exists keeps its old value. The same holds for friction.
void PhysicsObject::setRestitution(float restitution) {
    restitution_ = restitution;
    if (!body_) return;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        f->SetRestitution(restitution);
}

void PhysicsObject::setFriction(float friction) {
    friction_ = friction;
    if (!body_) return;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        f->SetFriction(friction);
}

void PhysicsObject::setDensity(float density) {
    density_ = density;
    if (!body_) return;
    // Box2D refuses a negative or non-finite density with an assertion: such a value only stays
    // stored here.
    if (!(density >= 0.0f) || !std::isfinite(density)) return;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        f->SetDensity(density);
    // Changing a fixture's density doesn't change the body's mass in Box2D until the mass data is
    // computed again.
    Box2DAdapter::resetMassData(body_);
}

// Needs the fixtures to exist already: unlike the material values, the filter isn't stored, so a
// call without a body leaves no trace. With group index 0 Box2D decides by the bits alone, and
// each side's mask must contain the other side's category.
void PhysicsObject::setCategory(uint16 category, uint16 mask) {
    if (!body_) return;
    b2Filter filter;
    filter.categoryBits = category;
    filter.maskBits = mask;
    filter.groupIndex = 0;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        f->SetFilterData(filter);
}

// Goes through the setters, so an object that already has fixtures gets the values on them too.
// Position, collision filter and body aren't copied.
void PhysicsObject::copyParametersFrom(const PhysicsObject* other) {
    if (!other) return;
    setPickingUserData(other->pickingUserData());
    setRestitution(other->restitution());
    setDensity(other->density());
    setFriction(other->friction());
    setDelegate(other->delegate());
}

// The node moves first, so contact handlers see this tick's position.
void PhysicsObject::update() {
    updateSpriteTransformation();
    processContacts();
}

void PhysicsObject::updateSpriteTransformation() {
    if (!body_) return;
    b2Vec2 p = body_->GetPosition();
    setPosition(CGPointMake(metresToPixels(p.x), metresToPixels(p.y)));
    // The sign flips with the unit: a body angle of 1 radian becomes about -57.3 degrees on the
    // node.
    setRotation(rotationFromAngle(body_->GetAngle()));
}

void PhysicsObject::processContacts() {
    // A handler may end a contact: walk by index over what is there.
    for (std::size_t i = 0; i < objectContacts_.size(); ++i) {
        // The reference keeps the record alive while its handler runs, even if the handler removes
        // it from the list.
        Ref<RealB2Contact> record = objectContacts_[i];
        contact(record.get());
    }
}

// The flag is never reset, so after the first contact objectContacts gives a list, possibly empty,
// and no longer null.
void PhysicsObject::addContact(RealB2Contact* record) {
    receivedContacts_ = true;
    objectContacts_.push_back(Ref<RealB2Contact>(record));
}

void PhysicsObject::removeContact(RealB2Contact* record) {
    objectContacts_.eraseIf([record](const Ref<RealB2Contact>& r) { return r.get() == record; });
}

// With x at 100, an anchor of 0.5 and a width of 40, the left edge is 100 - 0.5 * 40 = 80.
float PhysicsObject::getLeftBound() {
    return position().x - anchorPoint().x * contentSize().width;
}

float PhysicsObject::getRightBound() {
    return position().x + anchorPoint().x * contentSize().width;
}

float PhysicsObject::getUpBound() {
    return position().y + anchorPoint().y * contentSize().height;
}

float PhysicsObject::getDownBound() {
    return position().y - anchorPoint().y * contentSize().height;
}

void PhysicsObject::setEditorPosition(CGPoint position, float rotation) {
    setPosition(position);
    setRotation(rotation);
    if (!body_) return;
    Box2DAdapter::setTransform(body_, b2Vec2(pixelsToMetres(position.x), pixelsToMetres(position.y)),
                               angleFromRotation(rotation));
    // Setting a transform doesn't wake a sleeping body in Box2D, and a sleeping body isn't
    // simulated at its new place.
    body_->SetAwake(true);
    if (body_->GetType() != b2_staticBody) {
        body_->SetLinearVelocity(b2Vec2(0, 0));
        body_->SetAngularVelocity(0);
    }
}

// The base class ignores the world and returns a copy without a body. makeEmpty and
// copyParametersFrom are both virtual, so a subclass can supply its own type and extra values.
Ref<PhysicsObject> PhysicsObject::copyToWorld(b2World*) const {
    Ref<PhysicsObject> made = makeEmpty();
    made->copyParametersFrom(this);
    return made;
}

Ref<Object> PhysicsObject::copy() const {
    // Copies go into the current run's world.
    RunWorld* run = RunWorld::current();
    return Ref<Object>(copyToWorld(run ? run->world() : world_).get());
}

void PhysicsObject::setVisible(bool visible) {
    GameObject::setVisible(visible);
    if (body_) Box2DAdapter::setEnabled(body_, visible);
}

void PhysicsObject::destroyBody() {
    b2Body* body = body_;
    // Cleared before the destruction, because Box2D reports ended contacts and lost fixtures while
    // it destroys a body, and code reached from there must not find the dying body here. The
    // caller makes sure that there is a body, as it is dereferenced below.
    body_ = nullptr;
    if (Box2DAdapter* adapter = Box2DAdapter::forWorld(body->GetWorld()))
        adapter->destroyBody(body);
    else
        body->GetWorld()->DestroyBody(body);
}

// The user data stays set while the body goes, unlike in prepareDeletion. The body goes before the
// base class cleans up the node.
void PhysicsObject::cleanup() {
    if (body_ && world_) destroyBody();
    GameObject::cleanup();
}

void PhysicsObject::prepareDeletion() {
    if (!body_) return;
    // With the user data gone first, callbacks during the destruction can't be led back to this
    // object.
    Box2DAdapter::setUserData(body_, nullptr);
    destroyBody();
}

// Offsets are the object's place minus the node's: an object at (100, 50) with a node at (110, 70)
// stores (-10, -20), and subtracting that from the recorded origin gives (110, 70) again, however
// far the object has moved since. The nodes are plain pointers, so they must stay alive until the
// next call, which touches them before it forgets them. Null or an empty list only releases the
// old mounts.
void PhysicsObject::setMounts(const std::vector<CCNode*>* nodes) {
    for (std::size_t i = 0; i < mountedNodes_.size(); ++i) {
        mountedNodes_[i]->setPosition(ccpSub(originalPosition_, mountedPositionOffsets_[i]));
        mountedNodes_[i]->setRotation(originalRotation_ - mountedRotationOffsets_[i]);
    }
    mountedNodes_.clear();
    mountedPositionOffsets_.clear();
    mountedRotationOffsets_.clear();
    if (!nodes || nodes->empty()) return;
    originalPosition_ = position();
    originalRotation_ = rotation();
    for (CCNode* node : *nodes) {
        // Null entries are skipped before any of the three lists grows, which keeps their indices
        // in step.
        if (!node) continue;
        mountedNodes_.push_back(node);
        mountedPositionOffsets_.push_back(ccpSub(position(), node->position()));
        mountedRotationOffsets_.push_back(rotation() - node->rotation());
    }
}

// Static and kinematic bodies never count as active, even when awake.
bool PhysicsObject::isActive() const {
    return body_ && body_->GetType() == b2_dynamicBody && body_->IsAwake();
}

} // namespace pello
