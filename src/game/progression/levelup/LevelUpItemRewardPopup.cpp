/*
 * Builds an item reward pop-up in two stages: the shared pop-up is set up first, then the rows are
 * stacked downwards from the coins line by the distances in layout_. The rows have been added to
 * contentMaxHeight_ by the time the frame size is updated.
 */
#include "game/progression/levelup/LevelUpItemRewardPopup.h"

#include "game/shell/Manager.h"
#include "game/shell/utils/WindowUtils.h"

namespace pello {

bool LevelUpItemRewardPopup::initWithColor(ccColor4B color, Invocation* finishInvocation, int coins,
                                           const std::string& icon, const std::string& name,
                                           const std::string& action, const std::string& description) {
    if (!RewardPopup::initWithColor(color, levelUpPosition(), finishInvocation)) return false;
    createContent(Utils::winSize(), coins, icon, name, action, description);
    updateFrameSize();
    return true;
}

void LevelUpItemRewardPopup::createContent(CGSize window, int coins, const std::string& icon,
                                           const std::string& name, const std::string& action,
                                           const std::string& description) {
    float ds = deviceScale;
    float cx = 0.5f * window.width;
    float coinsY = addLevelAndCoins(coins, layout_.levelAbove, layout_.coinsBelow);
    CGPoint iconAt = CGPointMake(cx, coinsY - layout_.iconGap * ds);
    // The support and the icon share one point; the icon's higher order of 2 puts it on top. A
    // null iconSupport adds no support.
    if (layout_.iconSupport) iconSupport_ = addFrameSprite(layout_.iconSupport, iconAt, 1);
    icon_ = addFrameSprite(icon, iconAt, 2);
    if (layout_.iconScale != 1.0f) icon_->setScale(layout_.iconScale);
    CCLabelTTF* nameLabel = addTextLabel(name, 40, icon_->position().y - layout_.nameGap * ds);
    CCLabelTTF* actionLabel = addTextLabel(action, 52, nameLabel->position().y - layout_.actionGap * ds);
    addTextLabel(description, 22, actionLabel->position().y - layout_.descriptionGap * ds);
    // Each scaled gap is cut to a whole number before it is added: gaps of 80, 70, 40 and 50 at a
    // device scale of 2 add 160 + 140 + 80 + 100 = 480.
    for (float step : {layout_.iconGap, layout_.nameGap, layout_.actionGap, layout_.descriptionGap})
        contentMaxHeight_ += int(step * ds);
}

} // namespace pello
