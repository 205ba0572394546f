/*
 * Builds the strip out of sprites and labels, fills it from the savegame's last run, and rewrites
 * its two numbers on request. initWithPosition stores the numbers first, then draws the frame,
 * then lays out the row, which starts at the left arm that createBackground leaves in armL_; the
 * order of these calls matters. Setting new coins or a new distance changes only the stored
 * numbers, and refreshStats brings them on screen. popupMoney works beside this with a label of
 * its own that removes itself when its animation ends.
 */
#include "game/menus/consumables/RunInfo.h"

#include "game/menus/host/MenuScene.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"

#include <cmath>

namespace pello {

namespace {
std::string runInfoFont(const char* name) {
    return Manager::sharedManager()->getRealFontName(name);
}
const ccColor3B kInk = ccc3(0x2B, 0x1D, 0x3A);
} // namespace

Ref<RunInfo> RunInfo::infoWithPosition(CGPoint position, CGPoint anchor, CGSize size) {
    Ref<RunInfo> info = makeAutoreleased<RunInfo>();
    info->initWithPosition(position, anchor, size);
    return info;
}

void RunInfo::initWithPosition(CGPoint position, CGPoint anchor, CGSize size) {
    setPosition(position);
    setAnchorPoint(anchor);
    setContentSize(size);
    numCoinsCollected_ = Savegame::sharedSavegame()->lastRunCoins();
    distanceTravelled_ = Savegame::sharedSavegame()->lastRunDistance();
    createBackground(size);
    createStatsInfo(size);
}

// The sign is dropped and the fraction cut, not rounded: 1234.9 and -1234.9 both go into the text
// as 1234.
std::string RunInfo::distanceText(float distance) {
    int whole = int(std::fabs(distance));
    return MenuScene::textWithNumber("missionList_metersFormat", whole);
}

void RunInfo::createBackground(CGSize size) {
    const float w = size.width, h = size.height;
    Ref<CCSprite> armR = MenuScene::frameSprite("ConsumablesMenuUpgradesArm.png");
    armR->setAnchorPoint(CGPointMake(1, 1));
    armR->setPosition(CGPointMake(w, h));
    addChild(armR.get(), 1);
    Ref<CCSprite> strip = MenuScene::frameSprite("PauseMenuStatsFrame.png");
    // The strip reaches from the middle of one arm to the middle of the other and lies under both:
    // with w = 400 and arms 60 wide it is scaled to 340 and runs from 30 to 370. The test avoids a
    // division by zero for a sprite without width.
    if (strip->contentSize().width > 0)
        strip->setScaleX((w - armR->contentSize().width) / strip->contentSize().width);
    strip->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    strip->setPosition(CGPointMake(w / 2, h - armR->contentSize().height / 2));
    addChild(strip.get(), 0);
    Ref<CCSprite> armL = MenuScene::frameSprite("ConsumablesMenuUpgradesArm.png");
    armL->setFlipX(true);
    armL->setAnchorPoint(CGPointMake(0, 1));
    armL->setPosition(CGPointMake(0, h));
    addChild(armL.get(), 1);
    armL_ = armL.get();
}

void RunInfo::createStatsInfo(CGSize size) {
    const float ds = deviceScale;
    // The arm hangs from its top left corner, so its right edge is one width further and its mid
    // height half a height lower.
    float x = armL_->position().x + armL_->contentSize().width;
    float y = armL_->position().y - armL_->contentSize().height / 2;
    // Puts a node's left middle at the cursor and moves x on by the node's width, so the order of
    // the calls is the order on screen, with no gap in between.
    auto place = [&](CCNode* node) {
        node->setAnchorPoint(CGPointMake(0, 0.5f));
        node->setPosition(CGPointMake(x, y));
        addChild(node, 1);
        x += node->contentSize().width;
    };
    if (Ref<CCLabelTTF> run = CCLabelTTF::labelWithString(MenuScene::text("missionList_run"),
                                                          runInfoFont("prometheanbe.ttf"), 26 * ds)) {
        run->setColor(kInk);
        place(run.get());
    }
    Ref<CCSprite> distanceIcon = MenuScene::frameSprite("GenericDistanceIcon.png");
    place(distanceIcon.get());
    if (Ref<CCLabelTTF> distance = CCLabelTTF::labelWithString(distanceText(distanceTravelled_),
                                                               runInfoFont("BlairITC-Bold.otf"), 24 * ds)) {
        distance->setColor(kInk);
        // Both values start transparent and reach the base class through fadingValues;
        // refreshStats changes their text but not their opacity.
        distance->setOpacity(0);
        place(distance.get());
        distanceValue_ = distance.get();
    }
    // The coins begin at a fixed 60 % of the width, so their place does not depend on how long the
    // distance text is.
    x = 0.6f * size.width;
    y = distanceIcon->position().y;
    Ref<CCSprite> coinIcon = MenuScene::frameSprite("GenericCoinIcon.png");
    place(coinIcon.get());
    if (Ref<CCLabelTTF> coins = CCLabelTTF::labelWithString(
            Utils::sharedUtils()->formattedNumberStringFromInt(numCoinsCollected_),
            runInfoFont("BlairITC-Bold.otf"), 24 * ds)) {
        coins->setColor(kInk);
        coins->setOpacity(0);
        place(coins.get());
        coinsValue_ = coins.get();
    }
}

// Nothing is laid out again: the labels are anchored at their left edge, so a longer number grows
// to the right.
void RunInfo::refreshStats() {
    if (coinsValue_)
        coinsValue_->setString(Utils::sharedUtils()->formattedNumberStringFromInt(numCoinsCollected_));
    if (distanceValue_) distanceValue_->setString(distanceText(distanceTravelled_));
}

// After 0.2 s the label appears, rises 40 ds within 0.4 s and fades over 0.9 s. A spawn lasts as
// long as its longest part, so the removal comes after about 1.1 s.
void RunInfo::popupMoney(int amount) {
    if (amount == 0 || !coinsValue_) return;
    const float ds = deviceScale;
    Ref<CCLabelTTF> label =
        CCLabelTTF::labelWithString("+" + Utils::sharedUtils()->formattedNumberStringFromInt(amount),
                                    runInfoFont("BlairITC-Bold.otf"), 22 * ds);
    if (!label) return;
    label->setColor(ccc3(0xF3, 0x6D, 0x00));
    label->setPosition(coinsValue_->position());
    label->setAnchorPoint(coinsValue_->anchorPoint());
    label->setOpacity(0);
    label->setVisible(false);
    addChild(label.get(), 2);
    Ref<CCFiniteTimeAction> rise = CCSpawn::actions(
        {CCEaseOut::actionWithAction(CCMoveBy::actionWithDuration(0.4f, CGPointMake(0, 40 * ds)).get(), 3.0f)
             .get(),
         CCSequence::actions({CCCallBlockN::actionWithBlock([](CCNode* node) {
                                  // CCShow only makes the label visible; its opacity is still 0
                                  // from the setup above and has to be raised before the fade.
                                  if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) rgba->setOpacity(255);
                              }).get(),
                              CCFadeOut::actionWithDuration(0.9f).get()})
             .get()});
    label->runAction(CCSequence::actions({CCDelayTime::actionWithDuration(0.2f).get(), CCShow::action().get(),
                                          rise.get(), CCCallBlockN::actionWithBlock([](CCNode* node) {
                                                          node->removeFromParentAndCleanup(true);
                                                      }).get()})
                         .get());
}

} // namespace pello
