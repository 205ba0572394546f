/*
 * Listeners hear of the jewel box before the current run, if there is one, does.
 */
#include "game/progression/consumables/ConsumableJewelBox.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"

namespace pello {

void ConsumableJewelBox::doActivation() {
    postEvent(events::USE_JEWELBOX);
    if (RunWorld* run = currentRun()) run->notifyJewelBoxActivation(this);
}

} // namespace pello
