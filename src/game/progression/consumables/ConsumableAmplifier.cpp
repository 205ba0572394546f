/*
 * Starting the amplifier posts its event first; without a current run, nothing more happens.
 */
#include "game/progression/consumables/ConsumableAmplifier.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"

namespace pello {

void ConsumableAmplifier::doActivation() {
    postEvent(events::USE_AMPLIFIER);
    if (RunWorld* run = currentRun()) run->notifyAmplifierActivation(this);
}

} // namespace pello
