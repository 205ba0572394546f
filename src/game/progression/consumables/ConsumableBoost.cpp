#include "game/progression/consumables/ConsumableBoost.h"

#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"

namespace pello {

void ConsumableBoost::doActivation() {
    postEvent(events::USE_BOOST);
    if (GameLayer* run = currentRun()) run->notifyBoostActivation(this);
}

} // namespace pello
