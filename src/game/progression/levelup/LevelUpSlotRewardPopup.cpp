#include "game/progression/levelup/LevelUpSlotRewardPopup.h"

namespace pello {

Ref<LevelUpSlotRewardPopup>
LevelUpSlotRewardPopup::layerWithColor(ccColor4B color, Invocation* finishInvocation, int coins,
                                       const std::string& icon, const std::string& name,
                                       const std::string& action, const std::string& description) {
    Ref<LevelUpSlotRewardPopup> popup = makeAutoreleased<LevelUpSlotRewardPopup>();
    popup->initWithColor(color, finishInvocation, coins, icon, name, action, description);
    return popup;
}

} // namespace pello
