#include "game/gameplay/physics/MyDestructionListener.h"

#include "foundation/NotificationCenter.h"
#include "foundation/PointerValue.h"
#include "game/gameplay/GameplayEvents.h"

namespace pello {

// The address travels as a pointer value: an identity that nobody dereferences, and that a trace
// records by its kind rather than by a number that changes from run to run.
void MyDestructionListener::SayGoodbye(b2Joint* joint) {
    NotificationCenter::defaultCenter()->post(
        events::physicsJointImplicitDeletion, nullptr,
        Dictionary::create({{eventKeys::joint, Value(Ref<Object>(PointerValue::create(joint)))}}));
}

void MyDestructionListener::SayGoodbye(b2Fixture* fixture) {
    NotificationCenter::defaultCenter()->post(
        events::physicsFixtureImplicitDeletion, nullptr,
        Dictionary::create({{eventKeys::fixture, Value(Ref<Object>(PointerValue::create(fixture)))}}));
}

} // namespace pello
