/*
 * Builds the pop-up for an opened slot with its own setup and row code in place of the item
 * pop-up's. The order is the same: shared setup, rows, then the frame size, so that
 * contentMaxHeight_ already counts the rows.
 */
#include "game/progression/levelup/LevelUpSlotRewardPopup.h"

#include "game/shell/Manager.h"
#include "game/shell/utils/WindowUtils.h"

namespace pello {

Ref<LevelUpSlotRewardPopup>
LevelUpSlotRewardPopup::layerWithColor(ccColor4B color, Invocation* finishInvocation, int coins,
                                       const std::string& icon, const std::string& name,
                                       const std::string& action, const std::string& description) {
    Ref<LevelUpSlotRewardPopup> popup = makeAutoreleased<LevelUpSlotRewardPopup>();
    popup->initWithColor(color, finishInvocation, coins, icon, name, action, description);
    return popup;
}

bool LevelUpSlotRewardPopup::initWithColor(ccColor4B color, Invocation* finishInvocation, int coins,
                                           const std::string& icon, const std::string& name,
                                           const std::string& action, const std::string& description) {
    // Goes straight to RewardPopup's setup. The item pop-up's version would create rows of its
    // own, and the call below would then add a second set.
    if (!RewardPopup::initWithColor(color, levelUpPosition(), finishInvocation)) return false;
    createContent(Utils::winSize(), coins, icon, name, action, description);
    updateFrameSize();
    return true;
}

void LevelUpSlotRewardPopup::createContent(CGSize window, int coins, const std::string& icon,
                                           const std::string& name, const std::string& action,
                                           const std::string& description) {
    float ds = deviceScale;
    float cx = 0.5f * window.width;
    // The distances are the literals in this method, not the values of layout_. Each row is placed
    // from the position of the one above, so changing one gap moves every row below it.
    float coinsY = addLevelAndCoins(coins, 130, 50);
    icon_ = addFrameSprite(icon, CGPointMake(cx, coinsY - 70 * ds), 2);
    CCLabelTTF* nameLabel = addTextLabel(name, 40, icon_->position().y - 70 * ds);
    CCLabelTTF* actionLabel = addTextLabel(action, 52, nameLabel->position().y - 40 * ds);
    addTextLabel(description, 22, actionLabel->position().y - 50 * ds);
    // Counts the four gaps below the coins line: at a device scale of 2 this adds 140 + 140 + 80 +
    // 100 = 460.
    for (float step : {70.0f, 70.0f, 40.0f, 50.0f})
        contentMaxHeight_ += int(step * ds);
}

} // namespace pello
