#include "game/progression/consumables/ConsumableRevive.h"

#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"

namespace pello {

void ConsumableRevive::doActivation() {
    postEvent(events::USE_REVIVE);
    if (GameLayer* run = currentRun()) run->notifyReviveActivation(this);
}

} // namespace pello
