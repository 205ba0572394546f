#include "game/gameplay/physics/MyDestructionListener.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/PointerValue.h"
#include "game/gameplay/GameplayEvents.h"

namespace pello {

// The address travels as a pointer value: an identity that nobody dereferences, and that a trace
// records by its kind rather than by a number that changes from run to run.
// Every culled coin and tower says goodbye for each fixture: the notification is built only when
// something listens, as its payload costs a dictionary and a pointer object.
void MyDestructionListener::SayGoodbye(b2Joint* joint) {
    static const std::string name = events::physicsJointImplicitDeletion;
    if (!NotificationCenter::defaultCenter()->wouldDeliver(name)) return;
    NotificationCenter::defaultCenter()->post(
        events::physicsJointImplicitDeletion, nullptr,
        Dictionary::create({{eventKeys::joint, Value(Ref<Object>(PointerValue::create(joint)))}}));
}

void MyDestructionListener::SayGoodbye(b2Fixture* fixture) {
    static const std::string name = events::physicsFixtureImplicitDeletion;
    if (!NotificationCenter::defaultCenter()->wouldDeliver(name)) return;
    NotificationCenter::defaultCenter()->post(
        events::physicsFixtureImplicitDeletion, nullptr,
        Dictionary::create({{eventKeys::fixture, Value(Ref<Object>(PointerValue::create(fixture)))}}));
}

} // namespace pello
