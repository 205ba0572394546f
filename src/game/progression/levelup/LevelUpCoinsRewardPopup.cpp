/*
 * Builds the coin reward's pop-up from top to bottom, each element placed relative to the one
 * above, then puts an animated shine at the icon. The shine is optional: without its animation the
 * coins and texts still appear. The pop-up is the animation's delegate, so leaving the screen must
 * undo that link.
 */
#include "game/progression/levelup/LevelUpCoinsRewardPopup.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/utils/FolderUtils.h"
#include "game/shell/utils/WindowUtils.h"

namespace pello {

Ref<LevelUpCoinsRewardPopup>
LevelUpCoinsRewardPopup::layerWithColor(ccColor4B color, Invocation* finishInvocation, int coins) {
    Ref<LevelUpCoinsRewardPopup> popup = makeAutoreleased<LevelUpCoinsRewardPopup>();
    popup->initWithColor(color, finishInvocation, coins);
    return popup;
}

bool LevelUpCoinsRewardPopup::initWithColor(ccColor4B color, Invocation* finishInvocation, int coins) {
    if (!RewardPopup::initWithColor(color, levelUpPosition(), finishInvocation)) return false;
    createContent(Utils::winSize(), coins);
    // Must follow createContent, which adds to the content height that the frame has to enclose.
    updateFrameSize();
    return true;
}

void LevelUpCoinsRewardPopup::createContent(CGSize window, int coins) {
    float ds = deviceScale;
    float cx = 0.5f * window.width;
    // The returned height anchors the rest of the layout: the icon hangs 80 scaled units below it,
    // the bonus title 70 below the icon and the description 50 below the title.
    float coinsY = addLevelAndCoins(coins, 130, 60);
    iconSupport_ =
        addFrameSprite("ConsumablesMenuUpgradesBackground.png", CGPointMake(cx, coinsY - 80 * ds), 1);
    icon_ = addFrameSprite("ShopMenuCategoriesCoinsBuy5.png", iconSupport_->position(), 2);
    LocalizationManager* texts = LocalizationManager::sharedLocalizationManager();
    CCLabelTTF* actionLabel =
        addTextLabel(texts->textForKey("levelUp_bonus"), 52, icon_->position().y - 70 * ds);
    addTextLabel(texts->textForKey("levelUp_coinsDesc"), 22, actionLabel->position().y - 50 * ds);
    // These are the same three steps as in the layout above, so a changed offset must be changed
    // here too. Each is cut to a whole number by itself: at a scale of 0.5 they add 40, 35 and 25,
    // or 100 in all.
    for (float step : {80.0f, 70.0f, 50.0f})
        contentMaxHeight_ += int(step * ds);

    starsAnim_ = VSZAnimationNode::vszAnimationNodeWithAnimationName(
        Utils::sharedResourcePath("levelUpCoinShine.vsz"));
    if (!starsAnim_) {
        logLine(LogLevel::Warning,
                "LevelUpCoinsRewardPopup: no animation \"levelUpCoinShine.vsz\"; no shine");
        return;
    }
    auto* image = dynamic_cast<ImageResource*>(
        ResourceManager::sharedResourceManager()->getResource("levelUpCoinShine"));
    // The image is loaded before its texture is taken; if there is no such image, the texture is
    // not set.
    if (image && !image->isLoaded()) image->load();
    if (image) starsAnim_->setTexture(image->texture());
    starsAnim_->setDelegate(this);
    starsAnim_->setPosition(CGPointMake(cx, icon_->position().y));
    // Behind the pile of coins and sized to its support, so the texts around it stay readable.
    starsAnim_->setScale(0.6f);
    starsAnim_->setVisible(false);
    content_->addChild(starsAnim_, 1);
    starsAnim_->play();
}

void LevelUpCoinsRewardPopup::onExit() {
    // The delegate is cleared before the reference is dropped, so the animation cannot call back
    // into a pop-up that is gone. The null left behind makes a second exit skip this block.
    if (starsAnim_) {
        starsAnim_->stop();
        starsAnim_->setDelegate(nullptr);
        starsAnim_->removeFromParentAndCleanup(true);
        starsAnim_ = nullptr;
    }
    RewardPopup::onExit();
}

} // namespace pello
