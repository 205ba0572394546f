#include "game/gameplay/physics/MyDestructionListener.h"

#include "foundation/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"

#include <cstdint>

namespace pello {

// The address travels as a whole number: a pointer value that nobody dereferences.
void MyDestructionListener::SayGoodbye(b2Joint* joint) {
    NotificationCenter::defaultCenter()->post(
        events::physicsJointImplicitDeletion, nullptr,
        Dictionary::create(
            {{eventKeys::joint, Value(static_cast<int64_t>(reinterpret_cast<uintptr_t>(joint)))}}));
}

void MyDestructionListener::SayGoodbye(b2Fixture* fixture) {
    NotificationCenter::defaultCenter()->post(
        events::physicsFixtureImplicitDeletion, nullptr,
        Dictionary::create(
            {{eventKeys::fixture, Value(static_cast<int64_t>(reinterpret_cast<uintptr_t>(fixture)))}}));
}

} // namespace pello
