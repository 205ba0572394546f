/*
 * Posts the magnet's event, then passes this consumable to the run so it can act.
 */
#include "game/progression/consumables/ConsumableMagnet.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"

namespace pello {

void ConsumableMagnet::doActivation() {
    postEvent(events::USE_MAGNET);
    if (RunWorld* run = currentRun()) run->notifyMagnetActivation(this);
}

} // namespace pello
