#include "game/progression/consumables/ConsumableJewelBox.h"

#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"

namespace pello {

void ConsumableJewelBox::doActivation() {
    postEvent(events::USE_JEWELBOX);
    if (GameLayer* run = currentRun()) run->notifyJewelBoxActivation(this);
}

} // namespace pello
