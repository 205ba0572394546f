#include "game/progression/consumables/ConsumableMagnet.h"

#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"

namespace pello {

void ConsumableMagnet::doActivation() {
    postEvent(events::USE_MAGNET);
    if (GameLayer* run = currentRun()) run->notifyMagnetActivation(this);
}

} // namespace pello
