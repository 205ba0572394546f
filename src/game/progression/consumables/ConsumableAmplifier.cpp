#include "game/progression/consumables/ConsumableAmplifier.h"

#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"

namespace pello {

void ConsumableAmplifier::doActivation() {
    postEvent(events::USE_AMPLIFIER);
    if (GameLayer* run = currentRun()) run->notifyAmplifierActivation(this);
}

} // namespace pello
