/*
 * Makes the pop-up for a consumable upgrade and fills it through the inherited item setup. The
 * spacing and the icon's support come from kLayout, so a change there is enough to move the rows.
 */
#include "game/progression/levelup/LevelUpRewardPopup.h"

namespace pello {

Ref<LevelUpRewardPopup> LevelUpRewardPopup::layerWithColor(ccColor4B color, Invocation* finishInvocation,
                                                           int coins, const std::string& icon,
                                                           const std::string& name, const std::string& action,
                                                           const std::string& description) {
    Ref<LevelUpRewardPopup> popup = makeAutoreleased<LevelUpRewardPopup>();
    popup->initWithColor(color, finishInvocation, coins, icon, name, action, description);
    return popup;
}

} // namespace pello
