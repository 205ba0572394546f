/*
 * Builds the pop-up for an unlocked suit with its own setup and row code, leaving wider gaps
 * around the icon than the slot pop-up does. The shared setup comes first, then the rows, then the
 * frame size, when contentMaxHeight_ already counts the rows.
 */
#include "game/progression/levelup/LevelUpSuitRewardPopup.h"

#include "game/shell/Manager.h"
#include "game/shell/utils/WindowUtils.h"

namespace pello {

Ref<LevelUpSuitRewardPopup>
LevelUpSuitRewardPopup::layerWithColor(ccColor4B color, Invocation* finishInvocation, int coins,
                                       const std::string& icon, const std::string& name,
                                       const std::string& action, const std::string& description) {
    Ref<LevelUpSuitRewardPopup> popup = makeAutoreleased<LevelUpSuitRewardPopup>();
    popup->initWithColor(color, finishInvocation, coins, icon, name, action, description);
    return popup;
}

bool LevelUpSuitRewardPopup::initWithColor(ccColor4B color, Invocation* finishInvocation, int coins,
                                           const std::string& icon, const std::string& name,
                                           const std::string& action, const std::string& description) {
    // Skips the item pop-up's version on purpose of order: that one creates rows itself, so
    // calling it here would leave two sets in the pop-up.
    if (!RewardPopup::initWithColor(color, levelUpPosition(), finishInvocation)) return false;
    createContent(Utils::winSize(), coins, icon, name, action, description);
    updateFrameSize();
    return true;
}

void LevelUpSuitRewardPopup::createContent(CGSize window, int coins, const std::string& icon,
                                           const std::string& name, const std::string& action,
                                           const std::string& description) {
    float ds = deviceScale;
    float cx = 0.5f * window.width;
    // The literals here set the spacing, not layout_. Scaling the icon to 0.6 does not alter the
    // gaps, which are measured between positions and not between edges.
    float coinsY = addLevelAndCoins(coins, 155, 50);
    icon_ = addFrameSprite(icon, CGPointMake(cx, coinsY - 90 * ds), 2);
    icon_->setScale(0.6f);
    CCLabelTTF* nameLabel = addTextLabel(name, 40, icon_->position().y - 90 * ds);
    CCLabelTTF* actionLabel = addTextLabel(action, 52, nameLabel->position().y - 40 * ds);
    addTextLabel(description, 22, actionLabel->position().y - 40 * ds);
    // Adds the gaps below the coins line, each cut to a whole number: 180 + 180 + 80 + 80 = 520 at
    // a device scale of 2.
    for (float step : {90.0f, 90.0f, 40.0f, 40.0f})
        contentMaxHeight_ += int(step * ds);
}

} // namespace pello
