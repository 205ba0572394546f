/*
 * The event comes first and needs no run; the hook is called only within one.
 */
#include "game/progression/consumables/ConsumableRevive.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"

namespace pello {

void ConsumableRevive::doActivation() {
    postEvent(events::USE_REVIVE);
    if (RunWorld* run = currentRun()) run->notifyReviveActivation(this);
}

} // namespace pello
