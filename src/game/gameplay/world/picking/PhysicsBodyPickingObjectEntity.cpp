/*
 * Holds the loading steps shared by entities whose picking object carries a physics object. A
 * subclass finds its class with gameObjectClass, makes the picking object and passes it to
 * finishCreation. The levelLoadComplete event then ends the entity's hold on what it kept.
 */
#include "game/gameplay/world/picking/PhysicsBodyPickingObjectEntity.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/ClassRegistry.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/gameplay/world/picking/PhysicsPickingObject.h"

namespace pello {

PhysicsBodyPickingObjectEntity::~PhysicsBodyPickingObjectEntity() {
    NotificationCenter::defaultCenter()->removeObserver(this);
}

bool PhysicsBodyPickingObjectEntity::initWithDictionary(const Dictionary* dictionary) {
    if (!PickingObjectEntity::initWithDictionary(dictionary)) return false;
    // Subscribed only once the base accepts the dictionary. The callback holds a bare this, so the
    // destructor removes it in case the event never came.
    NotificationCenter::defaultCenter()->addObserver(
        this, events::levelLoadComplete, [this](const Notification&) { entityCreationComplete(); });
    return true;
}

void PhysicsBodyPickingObjectEntity::processParameters(Dictionary* parameters, ChildLayer* layer) {
    PickingObjectEntity::processParameters(parameters, layer);
    if (parameters && parameters->contains("mounts")) {
        savedParameters_ = parameters;
        // This reads what setCreatedObject stored, so that call has to come before this method.
        createdBodyObject_ = createdObject();
    }
}

void PhysicsBodyPickingObjectEntity::entityCreationComplete() {
    savedParameters_ = nullptr;
    createdBodyObject_ = nullptr;
    NotificationCenter::defaultCenter()->removeObserver(this);
}

std::string PhysicsBodyPickingObjectEntity::gameObjectClass(const Dictionary* parameters,
                                                            const std::string& fallback) const {
    std::string name = parameters ? parameters->stringForKey("gameObjectType") : std::string();
    // A null dictionary counts as an empty name. An unregistered "Coyn" with the fallback "Coin"
    // gives "Coin".
    if (name.empty() || !ClassRegistry::shared().hasClass(name)) return fallback;
    return name;
}

void PhysicsBodyPickingObjectEntity::finishCreation(PickingObject* object, ChildLayer* layer,
                                                    Dictionary* parameters) {
    setCreatedObject(object);
    // The class is named to bypass virtual dispatch: a plain call would reach the
    // processParameters of a subclass such as CoinPickingObjectEntity, which calls finishCreation
    // again without end.
    PhysicsBodyPickingObjectEntity::processParameters(parameters, layer);
    setValuesToPickingObject(object);
    object->registerForNotifications();
    if (layer) layer->addChild(object, 1);
    auto* physics = dynamic_cast<PhysicsPickingObject*>(object);
    RunWorld* run = RunWorld::current();
    // A picking object of another kind, or one without a physics object, is placed in the layer
    // but registers nothing.
    if (run && physics && physics->gameObject()) run->registerPhysicsObject(physics->gameObject());
}

} // namespace pello
