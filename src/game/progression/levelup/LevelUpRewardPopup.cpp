#include "game/progression/levelup/LevelUpRewardPopup.h"

#include "game/shell/Manager.h"
#include "game/shell/utils/WindowUtils.h"

namespace pello {

Ref<LevelUpRewardPopup> LevelUpRewardPopup::layerWithColor(ccColor4B color, Invocation* finishInvocation,
                                                           int coins, const std::string& icon,
                                                           const std::string& name, const std::string& action,
                                                           const std::string& description) {
    Ref<LevelUpRewardPopup> popup = makeAutoreleased<LevelUpRewardPopup>();
    popup->initWithColor(color, finishInvocation, coins, icon, name, action, description);
    return popup;
}

bool LevelUpRewardPopup::initWithColor(ccColor4B color, Invocation* finishInvocation, int coins,
                                       const std::string& icon, const std::string& name,
                                       const std::string& action, const std::string& description) {
    if (!RewardPopup::initWithColor(color, levelUpPosition(), finishInvocation)) return false;
    createContent(Utils::winSize(), coins, icon, name, action, description);
    updateFrameSize();
    return true;
}

void LevelUpRewardPopup::createContent(CGSize window, int coins, const std::string& icon,
                                       const std::string& name, const std::string& action,
                                       const std::string& description) {
    float ds = deviceScale;
    float cx = 0.5f * window.width;
    float coinsY = addLevelAndCoins(coins, 130, 60);
    iconSupport_ =
        addFrameSprite("ConsumablesMenuUpgradesBackground.png", CGPointMake(cx, coinsY - 80 * ds), 1);
    icon_ = addFrameSprite(icon, iconSupport_->position(), 2);
    CCLabelTTF* nameLabel = addTextLabel(name, 40, icon_->position().y - 70 * ds);
    CCLabelTTF* actionLabel = addTextLabel(action, 52, nameLabel->position().y - 40 * ds);
    addTextLabel(description, 22, actionLabel->position().y - 50 * ds);
    for (float step : {80.0f, 70.0f, 40.0f, 50.0f})
        contentMaxHeight_ += int(step * ds);
}

} // namespace pello
