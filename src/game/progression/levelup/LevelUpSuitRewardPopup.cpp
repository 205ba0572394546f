#include "game/progression/levelup/LevelUpSuitRewardPopup.h"

namespace pello {

Ref<LevelUpSuitRewardPopup>
LevelUpSuitRewardPopup::layerWithColor(ccColor4B color, Invocation* finishInvocation, int coins,
                                       const std::string& icon, const std::string& name,
                                       const std::string& action, const std::string& description) {
    Ref<LevelUpSuitRewardPopup> popup = makeAutoreleased<LevelUpSuitRewardPopup>();
    popup->initWithColor(color, finishInvocation, coins, icon, name, action, description);
    return popup;
}

} // namespace pello
