/*
 * The boost's event goes out even outside a run, where the run's hook is skipped.
 */
#include "game/progression/consumables/ConsumableBoost.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"

namespace pello {

void ConsumableBoost::doActivation() {
    postEvent(events::USE_BOOST);
    if (RunWorld* run = currentRun()) run->notifyBoostActivation(this);
}

} // namespace pello
