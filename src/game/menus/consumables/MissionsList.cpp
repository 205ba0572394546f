/*
 * Builds the missions tab: a stats frame with the best distance and coins, and a content frame
 * with a text row per active mission, ending in a check mark or a skip button. The nodes start
 * transparent; the tab's appear and hide calls fade them and switch the menu's touches. Entering
 * the scene or refreshing rebuilds the rows, while frames and stat labels stay. A skip goes from
 * the button press, through a confirmation if the coins suffice, to the purchase; getContent then
 * marks the mission and informs the delegate. The row index, kept as a tag, ties text, button and
 * mission together.
 */
#include "game/menus/consumables/MissionsList.h"

#include "coins/AnalyticsMixpanel.h"
#include "foundation/events/NotificationCenter.h"
#include "game/menus/consumables/MenuMessageBox.h"
#include "game/menus/host/MenuScene.h"
#include "game/menus/shared/MenuPurchase.h"
#include "game/menus/shared/MenuSound.h"
#include "game/progression/missions/MissionManager.h"
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInterval.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pello {

namespace {
// The five flicker steps add up to 0.25 s, slightly less than the 0.3 s fade of the other nodes.
constexpr float kFlickerStep = 0.05f;
constexpr float kFade = 0.3f;

std::string font(const char* name) {
    return Manager::sharedManager()->getRealFontName(name);
}

void setOpacityOf(CCNode* node, GLubyte opacity) {
    // A node without the colour protocol is left as it is.
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) rgba->setOpacity(opacity);
}

// Five steps of 0.05 s, ending shown (or hidden).
Ref<CCFiniteTimeAction> flicker(bool in) {
    auto step = [](bool show) -> Ref<CCFiniteTimeAction> {
        if (show) return Ref<CCFiniteTimeAction>(CCFadeIn::actionWithDuration(kFlickerStep).get());
        return Ref<CCFiniteTimeAction>(CCFadeOut::actionWithDuration(kFlickerStep).get());
    };
    return CCSequence::actions(
        {step(in).get(), step(!in).get(), step(in).get(), step(!in).get(), step(in).get()});
}

int skipCost() {
    return GlobalVariables::sharedGlobalVariables()->skipCost();
}
} // namespace

Ref<MissionsList> MissionsList::listWithPosition(CGPoint position, CGPoint anchor, CGSize size,
                                                 Object* delegate) {
    Ref<MissionsList> list = makeAutoreleased<MissionsList>();
    list->initWithPosition(position, anchor, size, delegate);
    return list;
}

void MissionsList::initWithPosition(CGPoint position, CGPoint anchor, CGSize size, Object* delegate) {
    delegate_ = delegate;
    setPosition(position);
    setAnchorPoint(anchor);
    setContentSize(size);
    Savegame* save = Savegame::sharedSavegame();
    // The figures are read first because createStatsInfo formats them into its labels.
    numCoinsCollected_ = save->bestCoins();
    distanceTravelled_ = float(save->bestDistance());
    // The background comes before the rows, which take their position from contentFrame_.
    createBackground(size);
    createStatsInfo(size);
    createMissionContent(size);
}

MissionListDelegate* MissionsList::delegate() const {
    // Null when there is no delegate or it doesn't implement the protocol, so callers test the
    // result.
    return dynamic_cast<MissionListDelegate*>(delegate_.get());
}

// Draws a frame's four edges from divider sprites: two stretched across the list's width, and two
// turned upright that hang down from sideStart for sideLength.
void MissionsList::addDividers(CCSprite* frame, float top, float height, float sideStart, float sideLength) {
    const float w = contentSize().width;
    Ref<CCSprite> upper = MenuScene::frameSprite("ConsumablesMenuFrameRowDivider_Bottom.png");
    float dividerWidth = upper->contentSize().width;
    // A sprite without width keeps scale 1 instead of dividing by zero.
    float across = dividerWidth > 0 ? w / dividerWidth : 1;
    upper->setAnchorPoint(CGPointMake(0.5f, 1));
    // With the anchor at the top, half the sprite's own height centres the divider on the frame's
    // edge.
    upper->setPosition(CGPointMake(w / 2, top + upper->contentSize().height / 2));
    upper->setScaleX(across);
    Ref<CCSprite> lower = MenuScene::frameSprite("ConsumablesMenuFrameRowDivider_Top.png");
    lower->setAnchorPoint(CGPointMake(0.5f, 1));
    lower->setPosition(CGPointMake(w / 2, top - height + lower->contentSize().height / 2));
    lower->setScaleX(across);
    Ref<CCSprite> left = MenuScene::frameSprite("ConsumablesMenuFrameRowDivider.png");
    Ref<CCSprite> right = MenuScene::frameSprite("ConsumablesMenuFrameRowDivider.png");
    float sideWidth = left->contentSize().width;
    for (CCSprite* side : {left.get(), right.get()}) {
        side->setRotation(-90);
        if (sideWidth > 0) side->setScaleX(sideLength / sideWidth);
    }
    // After the quarter turn the sprite's right end points up. Anchoring there makes the bar hang
    // from sideStart, and the different vertical anchors put both bars inside the list's edges.
    left->setAnchorPoint(CGPointMake(1, 1));
    left->setPosition(CGPointMake(0, sideStart));
    right->setAnchorPoint(CGPointMake(1, 0));
    right->setPosition(CGPointMake(w, sideStart));
    for (const Ref<CCSprite>& bar : {upper, lower, left, right}) {
        bar->setOpacity(0);
        addChild(bar.get(), 2);
        // The bars are kept apart from the mission elements, so a rebuild of the rows leaves them
        // alone.
        bars_.push_back(bar);
    }
    (void)frame;
}

void MissionsList::createBackground(CGSize size) {
    const float w = size.width, h = size.height, ds = deviceScale;
    const float g = std::trunc(20 * ds);
    // Hangs a sprite from the given top edge and stretches it to the list's width and the given
    // height.
    auto frame = [&](float top, float height) {
        Ref<CCSprite> sprite = MenuScene::frameSprite("ConsumablesMenuFrameRow.png");
        sprite->setAnchorPoint(CGPointMake(0.5f, 1));
        sprite->setPosition(CGPointMake(w / 2, top));
        CGSize own = sprite->contentSize();
        if (own.width > 0) sprite->setScaleX(w / own.width);
        if (own.height > 0) sprite->setScaleY(height / own.height);
        sprite->setOpacity(0);
        addChild(sprite.get(), 1);
        return sprite.get();
    };
    // With a height of 500 and a device scale of 1, the stats frame covers 500 down to 400, and
    // the content frame 380 down to 0, leaving a gap of 20.
    statsFrame_ = frame(h, 0.2f * h);
    contentFrame_ = frame(0.8f * h - g, 0.8f * h - g);
    addDividers(statsFrame_, h, 0.2f * h, h, 0.2f * h - 10 * ds);
    addDividers(contentFrame_, 0.8f * h - g, 0.8f * h - g, 0.8f * h - g + 10 * ds, 0.8f * h - g);
}

std::string MissionsList::distanceText() const {
    // Drops the fraction and the sign: 1234.9 becomes 1234.
    int meters = std::abs(int(std::trunc(distanceTravelled_)));
    return MenuScene::textWithNumber("missionList_metersFormat", meters);
}

void MissionsList::createStatsInfo(CGSize size) {
    const float w = size.width, h = size.height, ds = deviceScale;
    Ref<CCLabelTTF> title =
        CCLabelTTF::labelWithString(MenuScene::text("missionList_best"), font("prometheanbe.ttf"), 38 * ds);
    // An empty label stands in when the text can't be rendered, so the layout and fades below need
    // no null checks.
    if (!title) title = CCLabelTTF::node();
    title->setColor(ccc3(243, 109, 0));
    title->setAnchorPoint(CGPointMake(0.5f, 1));
    title->setPosition(CGPointMake(w / 2, h - 10 * ds));
    label_ = title.get();

    // The values sit in the lower half of the stats frame, under the title.
    const float rowY = h - 0.75f * 0.2f * h;
    Ref<CCSprite> distanceIcon = MenuScene::frameSprite("GenericDistanceIcon.png");
    distanceIcon->setAnchorPoint(CGPointMake(0, 0.5f));
    distanceIcon->setScale(0.8f);
    distanceIcon->setPosition(CGPointMake(10 * ds, rowY));
    distanceIcon_ = distanceIcon.get();
    // The icon's width as drawn at 0.8 scale, plus a gap of 4 before the text.
    float iconWidth = std::trunc(distanceIcon->contentSize().width * distanceIcon->scaleX() + 4 * ds);
    Ref<CCLabelTTF> distance =
        CCLabelTTF::labelWithString(distanceText(), font("BlairITC-Bold.otf"), 24 * ds);
    if (!distance) distance = CCLabelTTF::node();
    distance->setAnchorPoint(CGPointMake(0, 0.5f));
    distance->setPosition(CGPointMake(distanceIcon->position().x + iconWidth, rowY - 5 * ds));
    distanceValue_ = distance.get();

    Ref<CCSprite> coinsIcon = MenuScene::frameSprite("GenericCoinIcon.png");
    coinsIcon->setAnchorPoint(CGPointMake(0, 0.5f));
    coinsIcon->setScale(0.8f);
    coinsIcon->setPosition(CGPointMake(w / 2 + 40 * ds, rowY));
    coinsIcon_ = coinsIcon.get();
    Ref<CCLabelTTF> coins =
        CCLabelTTF::labelWithString(Utils::sharedUtils()->formattedNumberStringFromInt(numCoinsCollected_),
                                    font("BlairITC-Bold.otf"), 24 * ds);
    if (!coins) coins = CCLabelTTF::node();
    coins->setAnchorPoint(CGPointMake(0, 0.5f));
    // Reuses the distance icon's width, so both values start equally far from the left edge of
    // their icons.
    coins->setPosition(CGPointMake(coinsIcon->position().x + iconWidth, rowY - 5 * ds));
    coinsValue_ = coins.get();

    // The stats start hidden; enterAnimationsWithSound fades them in.
    for (CCNode* node : {static_cast<CCNode*>(label_), static_cast<CCNode*>(distanceIcon_),
                         static_cast<CCNode*>(distanceValue_), static_cast<CCNode*>(coinsIcon_),
                         static_cast<CCNode*>(coinsValue_)}) {
        setOpacityOf(node, 0);
        addChild(node, 1);
    }
    for (CCLabelTTF* value : {distanceValue_, coinsValue_})
        value->setColor(ccc3(0xFF, 0xF8, 0xE7)); // light on the dark frames
}

void MissionsList::refreshStatsContent() {
    Savegame* save = Savegame::sharedSavegame();
    numCoinsCollected_ = save->bestCoins();
    distanceTravelled_ = float(save->bestDistance());
    // The labels are anchored at their left edge, so a longer or shorter text needs no new layout.
    if (distanceValue_) distanceValue_->setString(distanceText());
    if (coinsValue_)
        coinsValue_->setString(Utils::sharedUtils()->formattedNumberStringFromInt(numCoinsCollected_));
}

void MissionsList::addElement(CCNode* node, int z) {
    addChild(node, z);
    // The fades and removeMissionElements work from this list; a row node missing from it would
    // neither fade nor be removed.
    missionElements_.push_back(Ref<CCNode>(node));
}

// Makes the menu and the rows from scratch and counts the missions already done. Rows of an
// earlier build must be detached beforehand through removeMissionElements.
void MissionsList::createMissionContent(CGSize size) {
    const float w = size.width, ds = deviceScale;
    // Clearing just forgets the nodes; it doesn't take them off the list.
    missionElements_.clear();
    MissionManager* missions = MissionManager::sharedMissionManager();
    missionMenu_ = CCMenu::menuWithNothing();
    // Presses are blocked until tabControllerAppearWithSound turns them on.
    missionMenu_->setIsTouchEnabled(false);
    missionsCompleted_ = 0;
    missionsSkipped_ = 0;

    // Rows are placed by index. With a list height of 500 and a scale of 1, the content frame's
    // top is 380, so three rows start at 370, 260 and 150.
    const float step = std::trunc(110 * ds);
    // The frame's x is the middle of the list, so the text begins 5% of the width from the left.
    // At width 400 and scale 1, that is 20; the marks stand at 280, and the text gets 280 - 25 -
    // 20 = 235.
    const float textX = contentFrame_->position().x - 0.45f * w;
    const float top = contentFrame_->position().y - 10 * ds;
    const float markX = std::trunc(w - 120 * ds);
    const std::vector<Ref<MYMission>> active = missions->getActiveMissions();
    // The list holds the buttons and they hold their click closures, so a strong reference back
    // would be a cycle that keeps the list alive.
    WeakRef<Object> weak(this);
    for (std::size_t i = 0; i < active.size(); ++i) {
        MYMission* mission = active[i].get();
        // A null mission leaves its row empty; the others keep their places and indices.
        if (!mission) continue;
        const float y = top - float(i) * step;
        missions->seenMissionWithIdentifier(mission->identifier());
        std::string text = mission->description();
        // isDone picks the text and feeds missionsSkipped_, while isCompleted below picks the
        // check mark and feeds missionsCompleted_. doSkipMission goes on counting from both.
        if (mission->isDone()) {
            ++missionsSkipped_;
            text = mission->completedDescription();
        }
        // The text ends before the skip button (or the check mark) that stands at its right.
        const float textWidth = std::max(0.0f, markX - 15 * ds - 10 * ds - textX);
        Ref<CCLabelTTF> row = CCLabelTTF::labelWithString(
            text, CGSizeMake(textWidth, 100 * ds), TextAlignment::Left, font("BlairITC-Bold.otf"), 21 * ds);
        if (!row) row = CCLabelTTF::node();
        row->setColor(ccc3(0xFF, 0xF8, 0xE7));
        row->setAnchorPoint(CGPointMake(0, 1));
        row->setPosition(CGPointMake(textX, y - 10 * ds));
        // The tag is the mission's index, by which rowLabel finds the text again after a skip.
        row->setTag(int(i));
        row->setOpacity(0);
        addElement(row.get(), 1);
        if (mission->isCompleted()) {
            ++missionsCompleted_;
            Ref<CCSprite> check = MenuScene::frameSprite("PauseMenuCheck.png");
            check->setAnchorPoint(CGPointMake(0, 1));
            check->setPosition(CGPointMake(markX, y));
            check->setOpacity(0);
            addElement(check.get(), 1);
            // A completed mission has nothing to skip, so it gets no button.
            continue;
        }
        Ref<HexagonGenericButton> skip = HexagonGenericButton::genericButtonWithText(
            MenuScene::text("gameOverMenu_skip"), int(std::trunc(30 * ds)));
        skip->setupPosition(CGPointMake(markX - 15 * ds, y), CGPointMake(0, 1), this, missionMenu_.get(),
                            CGSizeMake(120 * ds, 70 * ds), 1);
        WeakRef<WendmoorsGenericButton> pressed(skip.get());
        skip->setClickInvocation(
            Invocation::create(nullptr, "skipMissionPressed:",
                               [weak, pressed](Object*, const std::vector<Value>&) -> Value {
                                   auto* self = dynamic_cast<MissionsList*>(weak.get());
                                   // Both weak references are checked, since the list or the
                                   // button may be gone by the time the click arrives.
                                   if (self && pressed.get()) self->skipMissionPressed(pressed.get());
                                   return Value();
                               })
                .get());
        skip->setTag(int(i));
        skip->setOpacity(0);
        // setupPosition has already been given the list and the menu, so the button is recorded
        // here without going through addElement.
        missionElements_.push_back(Ref<CCNode>(skip.get()));
    }
    missionMenu_->setPosition(CGPointZero);
    missionMenu_->setOpacity(0);
    addChild(missionMenu_.get(), 2);
}

CCLabelTTF* MissionsList::rowLabel(int index) const {
    // A row's text and its button share the same tag, so the type has to match as well as the
    // index.
    for (const Ref<CCNode>& node : missionElements_)
        if (auto* label = dynamic_cast<CCLabelTTF*>(node.get()); label && label->tag() == index) return label;
    return nullptr;
}

WendmoorsGenericButton* MissionsList::skipButton(int index) const {
    for (const Ref<CCNode>& node : missionElements_)
        if (auto* button = dynamic_cast<WendmoorsGenericButton*>(node.get());
            button && button->tag() == index)
            return button;
    return nullptr;
}

int MissionsList::checkMarkCount() const {
    int count = 0;
    for (const Ref<CCNode>& node : missionElements_)
        if (dynamic_cast<CCSprite*>(node.get()) && !dynamic_cast<CCLabelTTF*>(node.get())) ++count;
    return count;
}

// Skipping.

void MissionsList::skipMissionPressed(WendmoorsGenericButton* button) {
    MenuSound::play("click");
    // Remembered because the confirmation is answered later, and doSkipMission needs to know which
    // row was meant.
    touchedSkipButton_ = button;
    BankInterface* bank = Manager::sharedManager()->bank();
    // The confirmation appears when the bank can pay the price. Otherwise, or without a bank, the
    // purchase is tried at once.
    if (bank && bank->canMakePaymentWithCoinValue(float(skipCost()))) {
        MenuMessageBox::showWithPrice("skipConfirmation", this, skipCost());
        return;
    }
    skipMission();
}

bool MissionsList::performMessageBoxOperation(const std::string& name) {
    // Returning false tells the caller that the operation wasn't handled here.
    if (name != "skipMission") return false;
    skipMission();
    return true;
}

void MissionsList::skipMission() {
    // Passes this list as the purchase's target; the mission itself is skipped in getContent.
    MenuPurchase::purchase(kSkipPurchase, skipCost(), this, false);
}

void MissionsList::getContent(const std::string& purchaseName) {
    // Read once before the skip, so analytics and the delegate get the same amount.
    int cost = skipCost();
    doSkipMission();
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->boughtItem(purchaseName, cost);
    // Comes after doSkipMission, so when a skip completes the third mission the delegate hears
    // completedAllActiveMissions before missionSkipped.
    if (MissionListDelegate* owner = delegate()) owner->missionSkipped(cost);
}

void MissionsList::doSkipMission() {
    WendmoorsGenericButton* button = touchedSkipButton_.get();
    // The button is forgotten further down, so a repeated call without a new press changes nothing
    // and counts nothing twice.
    if (!button) return;
    const int i = button->tag();
    MissionManager* missions = MissionManager::sharedMissionManager();
    // The skip comes before the mission is fetched, so the row's new text is taken from its state
    // afterwards.
    missions->skipActiveMissionWithIndex(i);
    MYMission* mission = missions->getActiveMission(i);
    if (CCLabelTTF* row = rowLabel(i); row && mission) row->setString(mission->completedDescription());
    const float ds = deviceScale;
    Ref<CCSprite> check = MenuScene::frameSprite("PauseMenuCheck.png");
    check->setAnchorPoint(CGPointMake(0, 1));
    // The 15 makes up for createMissionContent placing the button that far left of the check mark
    // column. The mark stays opaque, unlike those built with the rows, because the tab is already
    // showing.
    check->setPosition(CGPointMake(button->position().x + 15 * ds, button->position().y + 20 * ds));
    addElement(check.get(), 1);
    // The button is disabled and hidden but stays among the elements; the next rebuild removes it.
    button->setIsEnabled(false);
    button->setVisible(false);
    touchedSkipButton_ = nullptr;

    // Testing for exactly 3 after the increment reports the moment once. If one mission was
    // completed when the rows were built, the second skip gets there.
    if (++missionsCompleted_ == 3) finishedActiveMissions();
    if (++missionsSkipped_ == 3) NotificationCenter::defaultCenter()->post("SKIP_ALL");
    updateMissionsState();
}

void MissionsList::finishedActiveMissions() {
    if (MissionListDelegate* owner = delegate()) owner->completedAllActiveMissions();
}

void MissionsList::updateMissionsState() {
    // Just raises the flag in the savegame; nothing in this class lowers it.
    if (MissionManager::sharedMissionManager()->allActiveMissionsCompleted())
        Savegame::sharedSavegame()->setShouldLevelUp(true);
}

// The tab.

std::string MissionsList::getTextForTab() const {
    return MenuScene::text("consumableTab_missions");
}

void MissionsList::setIsTouchEnabled(bool enabled) {
    // The menu is null after removeMissionElements, until new rows are built.
    if (missionMenu_) missionMenu_->setIsTouchEnabled(enabled);
}

void MissionsList::tabControllerAppearWithSound(bool sound) {
    enterAnimationsWithSound(sound);
    // Touches come on at once, while the fade is still running.
    setIsTouchEnabled(true);
}

void MissionsList::tabControllerHideWithSound(bool sound) {
    // Touches go off before the fade starts, so a vanishing skip button can't be pressed.
    setIsTouchEnabled(false);
    exitAnimationsWithSound(sound);
}

void MissionsList::enterAnimationsWithSound(bool sound) {
    if (sound) MenuSound::play("flickerIn");
    for (CCSprite* frame : {statsFrame_, contentFrame_}) {
        if (!frame) continue;
        // A quick change of tabs can leave the opposite flicker running; stopping it lets the new
        // one decide the final opacity.
        frame->stopAllActions();
        frame->runAction(flicker(true).get());
    }
    for (CCNode* node : {static_cast<CCNode*>(label_), static_cast<CCNode*>(distanceIcon_),
                         static_cast<CCNode*>(distanceValue_), static_cast<CCNode*>(coinsIcon_),
                         static_cast<CCNode*>(coinsValue_)})
        if (node) node->runAction(CCFadeIn::actionWithDuration(kFade).get());
    for (const Ref<CCSprite>& bar : bars_)
        bar->runAction(CCFadeTo::actionWithDuration(kFade, 255).get());
    for (const Ref<CCNode>& node : missionElements_)
        node->runAction(CCFadeIn::actionWithDuration(kFade).get());
}

void MissionsList::exitAnimationsWithSound(bool sound) {
    if (sound) MenuSound::play("flickerIn");
    for (CCSprite* frame : {statsFrame_, contentFrame_}) {
        if (!frame) continue;
        frame->stopAllActions();
        frame->runAction(flicker(false).get());
    }
    for (CCNode* node : {static_cast<CCNode*>(label_), static_cast<CCNode*>(distanceIcon_),
                         static_cast<CCNode*>(distanceValue_), static_cast<CCNode*>(coinsIcon_),
                         static_cast<CCNode*>(coinsValue_)})
        if (node) node->runAction(CCFadeOut::actionWithDuration(kFade).get());
    for (const Ref<CCSprite>& bar : bars_)
        bar->runAction(CCFadeTo::actionWithDuration(kFade, 0).get());
    for (const Ref<CCNode>& node : missionElements_)
        node->runAction(CCFadeOut::actionWithDuration(kFade).get());
}

// Rebuilding.

void MissionsList::removeMissionElements() {
    for (const Ref<CCNode>& node : missionElements_) {
        if (auto* button = dynamic_cast<WendmoorsGenericButton*>(node.get())) {
            // Cutting the invocation first keeps a late click from reaching the list through a
            // removed button.
            button->setClickInvocation(nullptr);
            // The button's menu item is removed separately from the button node itself.
            if (CCNode* item = button->menuItem()) item->removeFromParentAndCleanup(true);
        }
        node->removeFromParentAndCleanup(true);
    }
    // Emptied after the loop, because these references keep the nodes alive while they are being
    // detached.
    missionElements_.clear();
    if (missionMenu_) missionMenu_->removeFromParentAndCleanup(true);
    // createMissionContent makes a new menu; until then, null marks that there is none.
    missionMenu_ = nullptr;
}

void MissionsList::resetMissionContent() {
    missionsCompleted_ = 0;
    missionsSkipped_ = 0;
    // The old rows must go first, or the new ones would be added on top of them.
    removeMissionElements();
    createMissionContent(contentSize());
}

// Without animation the rebuilt rows stay transparent and untouchable until the tab appears.
void MissionsList::refreshContentWithAnimation(bool animated) {
    resetMissionContent();
    refreshStatsContent();
    if (animated) enterAnimationsWithSound(true);
}

void MissionsList::onEnter() {
    // Rebuilds before the base class enters the children, so the new rows are entered with the
    // rest and show the current missions.
    refreshContentWithAnimation(false);
    CCNode::onEnter();
}

void MissionsList::prepareDeletion() {
    // Dropping the delegate first means that a late skip finds no owner to call.
    delegate_ = nullptr;
    removeMissionElements();
    for (const Ref<CCSprite>& bar : bars_)
        bar->removeFromParentAndCleanup(true);
    // With the bars and mission elements emptied, a later fade call has none of them to animate.
    bars_.clear();
}

} // namespace pello
