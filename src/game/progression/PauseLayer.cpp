/*
 * Shows the pause screen over a run: distance and coins, the active missions with paid skips, and
 * the leave, resume and replay buttons. The constructor builds the nodes out of place or
 * transparent; onEnter animates them in and lets touches through only later, and runExitAnimation
 * sends them out again. The three button operations first turn the menus off and end in
 * removeSelf, after the countdown for resume and after kExitSeconds for the other two. onExit
 * lifts the run's pause. A skip passes through the message box and the purchase helper before
 * doSkipMission changes the row.
 */
#include "game/progression/PauseLayer.h"

#include "coins/AnalyticsMixpanel.h"
#include "foundation/Log.h"
#include "foundation/TextTemplate.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/hud/GameHUD.h"
#include "game/progression/Countdown321Object.h"
#include "game/progression/bank/PurchaseHelper.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/buttons/AbsorbMenuItem.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/content/MessageBoxLocalizationContentProvider.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItem.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCLabelTTF.h"
#include "quibell/CDAudioManager.h"
#include "quibell/CDSoundEngine.h"
#include "quibell/SimpleAudioEngine.h"

#include <cmath>

namespace pello {

namespace {
constexpr const char* kBodyFont = "BlairITC-Bold.otf";
constexpr ccColor4B kHudColor{0, 0, 0, 220};
// The texts lie on the cream panels: ink, as every text on a light frame.
constexpr ccColor3B kInk{0x2B, 0x1D, 0x3A};

std::string localized(const std::string& key) {
    return LocalizationManager::sharedLocalizationManager()->textForKey(key);
}

// Cuts toward zero, 86.7 to 86 and -3.7 to -3, to put nodes on whole coordinates.
float whole(float value) {
    return std::trunc(value);
}

// The length of the run without sign or fraction: a distance of -12.7 gives 12. Without a current
// run it is 0.
int runDistance() {
    GameLayer* run = GameLayer::current();
    return run ? int(std::trunc(std::fabs(run->distance()))) : 0;
}

Ref<CCFiniteTimeAction> delayed(float delay, CCFiniteTimeAction* action) {
    return CCSequence::actions({CCDelayTime::actionWithDuration(delay).get(), action});
}

// With easeIn the swing lies at the start of the move, without it at the end. Entrances use the
// second, so the parts settle in place; the frames leave with the first.
Ref<CCActionInterval> elasticMove(float seconds, CGPoint to, bool easeIn) {
    Ref<CCMoveTo> move = CCMoveTo::actionWithDuration(seconds, to);
    if (easeIn) return CCEaseElasticIn::actionWithAction(move, 1.0f);
    return CCEaseElasticOut::actionWithAction(move, 1.0f);
}
} // namespace

Ref<PauseLayer> PauseLayer::layerWithColor(ccColor4B color) {
    return makeAutoreleased<PauseLayer>(color);
}

PauseLayer::PauseLayer() : PauseLayer(kHudColor) {}

PauseLayer::PauseLayer(ccColor4B color) {
    initWithColor4(color);
}

PauseLayer::~PauseLayer() = default;

WendmoorsGenericButton* PauseLayer::button(int slot) const {
    return slot >= 0 && slot < kButtonSlots ? buttons_[slot].get() : nullptr;
}

// Does not return null: a missing frame is logged and replaced by an empty sprite, so the callers
// can position, fade and add the result unchecked. Its size may then be zero, which matters where
// it is a divisor.
Ref<CCSprite> PauseLayer::frameSprite(const char* name) {
    Ref<CCSprite> sprite = CCSprite::spriteWithSpriteFrameName(name);
    if (!sprite) {
        logLine(LogLevel::Warning, "PauseLayer: no sprite frame \"%s\"", name);
        sprite = makeRef<CCSprite>();
        sprite->init();
    }
    return sprite;
}

void PauseLayer::initWithColor4(ccColor4B color) {
    // Play time stops counting as the layer is built; of the three buttons, resume is the one
    // whose operation starts the count again here.
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->endCountPlayTime();
    CGSize win = Utils::winSize();
    initWithColor(color, win.width, win.height);
    // Kept so that onEnter and runExitAnimation work out their positions from the same size the
    // nodes were built for.
    w_ = win.width;
    h_ = win.height;
    batchNode_ = frameSprite("PauseMenuTopFrame.png").get();
    createBackground(w_, h_);
    createStatsInfo(w_, h_);
    createContent(w_, h_);
    createMenu(w_, h_);
}

// Parts that slide in start outside their place, the side pieces half a screen width outward;
// parts that flicker or fade in start at their final place with opacity 0. The resting points of
// the sliding parts are in onEnter, so a change to their layout has to be made there and in
// runExitAnimation as well.
void PauseLayer::createBackground(float w, float h) {
    float ds = deviceScale;
    Ref<CCSprite> top = frameSprite("PauseMenuTopFrame.png");
    top->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    // Starts its own full height above the top edge; as the anchor is the middle, the lower edge
    // is half that height off the screen.
    top->setPosition(CGPointMake(w / 2, h + top->contentSize().height));
    addChild(top, 0);
    topFrame_ = top.get();

    Ref<CCLabelTTF> title =
        CCLabelTTF::labelWithString(localized("pauseMenu_title"), "prometheanbe.ttf", 49 * ds);
    title->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    title->setPosition(CGPointMake(w / 2, h / 2 + 274 * ds));
    title->setOpacity(0);
    addChild(title, 0);
    titleLabel_ = title.get();

    Ref<CCSprite> stats = frameSprite("PauseMenuStatsFrame.png");
    stats->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    stats->setPosition(CGPointMake(w / 2, h / 2 + 208 * ds));
    // Stretches the frame to w - 350 * ds: with ds 1, w 960 and a picture 122 wide, 610 / 122
    // gives 5. The check keeps an empty substitute sprite from causing a division by zero.
    if (stats->contentSize().width > 0) stats->setScaleX(whole(w - 350 * ds) / stats->contentSize().width);
    stats->setOpacity(0);
    addChild(stats, 0);
    statsFrame_ = stats.get();

    Ref<CCSprite> content = frameSprite("PauseMenuFrame.png");
    content->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    content->setPosition(CGPointMake(w / 2, h / 2 - 4 * ds));
    // Divides by a fixed 50 * ds, not by the picture's measured width: with ds 1 and w 960 the
    // scale is 600 / 50 = 12. A replacement picture has to keep that width for the frame to fill w
    // - 360 * ds.
    content->setScaleX(whole(w - 360 * ds) / (50 * ds));
    content->setOpacity(0);
    addChild(content, 0);
    contentFrame_ = content.get();

    Ref<CCSprite> right = frameSprite("PauseMenuFrameSides.png");
    right->setAnchorPoint(CGPointMake(1, 0.5f));
    right->setPosition(CGPointMake(w - whole(120 * ds) + w / 2, h / 2 + whole(26 * ds)));
    // Mirrored, as the left side uses the same picture.
    right->setFlipX(true);
    addChild(right, 0);
    rightFrame_ = right.get();

    Ref<CCSprite> rightArm = frameSprite("PauseMenuFrameSideArm.png");
    rightArm->setAnchorPoint(CGPointMake(1, 0.5f));
    // At rest 0.4 of the arm's width lies beyond the screen edge; the extra w / 2 is the distance
    // onEnter slides it in.
    rightArm->setPosition(
        CGPointMake(w + 0.4f * rightArm->contentSize().width + w / 2, h / 2 + whole(24 * ds)));
    rightArm->setFlipX(true);
    addChild(rightArm, 0);
    rightArm_ = rightArm.get();

    Ref<CCSprite> left = frameSprite("PauseMenuFrameSides.png");
    left->setAnchorPoint(CGPointMake(0, 0.5f));
    left->setPosition(CGPointMake(whole(120 * ds) - w / 2, h / 2 + whole(26 * ds)));
    addChild(left, 0);
    leftFrame_ = left.get();

    Ref<CCSprite> leftArm = frameSprite("PauseMenuFrameSideArm.png");
    leftArm->setAnchorPoint(CGPointMake(0, 0.5f));
    leftArm->setPosition(CGPointMake(-0.4f * leftArm->contentSize().width - w / 2, h / 2 + whole(24 * ds)));
    addChild(leftArm, 0);
    leftArm_ = leftArm.get();
}

// Distance and coins are read once, while the layer is built, and not refreshed afterwards.
// Without a run both are 0, and without a runner the coins are. The four nodes start transparent
// for onEnter to fade in.
void PauseLayer::createStatsInfo(float w, float h) {
    float ds = deviceScale;
    float row = whole(h / 2 + 211 * ds);
    GameLayer* run = GameLayer::current();
    int coins = run && run->runner() ? run->runner()->numCoins() : 0;
    Utils::Toolbox* utils = Utils::sharedUtils();

    Ref<CCSprite> distanceIcon = frameSprite("GenericDistanceIcon.png");
    distanceIcon->setAnchorPoint(CGPointMake(0, 0.5f));
    distanceIcon->setPosition(CGPointMake(194 * ds, row + 3 * ds));
    distanceIcon->setOpacity(0);
    addChild(distanceIcon, 1);
    distanceIcon_ = distanceIcon.get();

    // The localised format is data: its placeholder is filled with the formatted distance.
    std::string meters =
        TextTemplate::fill(localized("missionList_metersFormat"),
                           {TextArgument(utils->formattedNumberStringFromInt(runDistance()))});
    Ref<CCLabelTTF> distance = CCLabelTTF::labelWithString(meters, kBodyFont, 23 * ds);
    distance->setAnchorPoint(CGPointMake(0, 0.5f));
    distance->setColor(kInk);
    // Placed from the icon's position, so moving the icon moves its number along: with ds 1 the
    // text starts at 194 + 80 = 274.
    distance->setPosition(
        CGPointMake(distanceIcon->position().x + whole(80 * ds), distanceIcon->position().y - 6 * ds));
    distance->setOpacity(0);
    addChild(distance, 1);
    distanceValue_ = distance.get();

    Ref<CCSprite> coinsIcon = frameSprite("GenericCoinIcon.png");
    coinsIcon->setAnchorPoint(CGPointMake(0, 0.5f));
    coinsIcon->setPosition(CGPointMake(0.53f * w, row));
    coinsIcon->setOpacity(0);
    addChild(coinsIcon, 1);
    coinsIcon_ = coinsIcon.get();

    Ref<CCLabelTTF> coinsText =
        CCLabelTTF::labelWithString(utils->formattedNumberStringFromInt(coins), kBodyFont, 23 * ds);
    coinsText->setAnchorPoint(CGPointMake(0, 0.5f));
    coinsText->setColor(kInk);
    coinsText->setPosition(
        CGPointMake(coinsIcon->position().x + whole(80 * ds), coinsIcon->position().y - 2 * ds));
    coinsText->setOpacity(0);
    addChild(coinsText, 1);
    coinsValue_ = coinsText.get();
}

// Lays out one row per active mission and tags its label, and its skip button if it has one, with
// the mission's index. doSkipMission relies on this tag to find both the mission and its label, so
// the tags must follow the order of getActiveMissions.
void PauseLayer::createContent(float w, float h) {
    float ds = deviceScale;
    missionElements_.clear();
    Ref<CCMenu> menu = CCMenu::menuWithNothing();
    menu->setPosition(CGPointZero);
    menu->setAnchorPoint(CGPointZero);
    missionMenu_ = menu.get();
    float step = whole(110 * ds);
    // On a window with a side of 568 the text column grows from 475 * ds to about 562 * ds.
    float widthFactor = Utils::winSize().height == 568 || Utils::winSize().width == 568 ? 1.183f : 1.0f;
    float skipX = whole(w - 332 * ds);
    const std::vector<Ref<MYMission>>& active = MissionManager::sharedMissionManager()->getActiveMissions();
    for (std::size_t i = 0; i < active.size(); ++i) {
        MYMission* mission = active[i].get();
        // Rows go down by 110 * ds: with ds 1 and h 640 the first three lie at 480, 370 and 260.
        // This y is the row's top, since its parts are anchored at their top edge.
        float y = h / 2 + 160 * ds - float(i) * step;
        std::string text = mission->isCompleted() ? mission->completedDescription() : mission->description();
        Ref<CCLabelTTF> label =
            CCLabelTTF::labelWithString(text, CGSizeMake(475 * ds * widthFactor, 100 * ds),
                                        TextAlignment::Left, LineBreakMode::WordWrap, kBodyFont, 24 * ds);
        label->setAnchorPoint(CGPointMake(0, 1));
        label->setColor(kInk);
        label->setPosition(CGPointMake(215 * ds, y - 10 * ds));
        label->setTag(int(i));
        label->setOpacity(0);
        addChild(label, 1);
        missionElements_.push_back(label);
        // A mission already done gets a check mark in place of the button, so it cannot be
        // skipped.
        if (!mission->isDone()) {
            Ref<HexagonGenericButton> skip =
                HexagonGenericButton::genericButtonWithText(localized("gameOverMenu_skip"), int(30 * ds));
            skip->setupPosition(CGPointMake(skipX, y - 20 * ds), CGPointMake(0, 1), this, missionMenu_,
                                CGSizeMake(120 * ds, 70 * ds), 0);
            // The layer holds the button, and the button holds its block; weak references keep the
            // block from holding either of them in return.
            WeakRef<PauseLayer> self(this);
            WeakRef<HexagonGenericButton> pressed(skip.get());
            skip->setClickInvocation(Invocation::create(
                nullptr, "skipMissionPressed:", [self, pressed](Object*, const std::vector<Value>&) -> Value {
                    PauseLayer* layer = self.get();
                    HexagonGenericButton* button = pressed.get();
                    if (layer && button) layer->skipMissionPressed(button);
                    return Value();
                }));
            skip->menuItem()->setDrawArea(false);
            skip->setOpacity(0);
            skip->setTag(int(i));
            missionElements_.push_back(skip);
        } else {
            Ref<CCSprite> check = frameSprite("PauseMenuCheck.png");
            check->setAnchorPoint(CGPointMake(0, 1));
            check->setPosition(CGPointMake(skipX + 15 * ds, y));
            check->setOpacity(0);
            addChild(check, 1);
            missionElements_.push_back(check);
        }
    }
    missionMenu_->setPosition(CGPointZero);
    // Takes no touches until initMenu, so nothing can be skipped during the entrance.
    missionMenu_->setIsTouchEnabled(false);
    missionMenu_->setOpacity(0);
    addChild(missionMenu_, 2);
    // The menu itself starts at opacity 0, so it needs the same fades as the rows.
    missionElements_.push_back(menu);
}

// Makes the three buttons from one table, so a change to picture, place, size or operation is made
// in a single entry. The menu takes no touches until initMenu runs.
void PauseLayer::createMenu(float w, float) {
    float ds = deviceScale;
    pauseMenu_ = CCMenu::menuWithNothing();
    pauseMenu_->setAnchorPoint(CGPointZero);
    pauseMenu_->setPosition(CGPointMake(0, whole(86 * ds)));
    struct Slot {
        int slot;
        const char* frame;
        float x;
        CGSize size;
        void (PauseLayer::*operation)();
        const char* name;
    };
    const Slot slots[] = {
        {kLeaveSlot, "GenericMenu.png", whole(w / 2 - 333 * ds), CGSizeMake(250 * ds, 100 * ds),
         &PauseLayer::leave, "leave"},
        {kResumeSlot, "GenericPlay.png", whole(w / 2), CGSizeMake(340 * ds, 150 * ds), &PauseLayer::resume,
         "resume"},
        {kReplaySlot, "GenericRestart.png", whole(w / 2 + 333 * ds), CGSizeMake(250 * ds, 100 * ds),
         &PauseLayer::replay, "replay"},
    };
    for (const Slot& slot : slots) {
        Ref<CCSprite> content = frameSprite(slot.frame);
        Ref<WendmoorsGenericButton> made = WendmoorsGenericButton::genericButtonWithTopContent(content);
        made->setupPosition(CGPointMake(slot.x, 0), CGPointMake(0.5f, 0.5f), this, pauseMenu_, slot.size, 1);
        made->menuItem()->setDrawArea(false);
        WeakRef<PauseLayer> self(this);
        auto operation = slot.operation;
        made->setClickInvocation(Invocation::create(
            nullptr, slot.name, [self, operation](Object*, const std::vector<Value>&) -> Value {
                // The strong reference keeps the layer alive until the operation returns, even if
                // a change of game or menu drops it meanwhile.
                if (Ref<PauseLayer> layer = self.lock()) (layer.get()->*operation)();
                return Value();
            }));
        buttons_[slot.slot] = made;
        // onEnter moves the button from the height 0 given above to the menu's own y, whole(86 *
        // ds); runExitAnimation takes the x from here again.
        buttonTargets_[slot.slot] = CGPointMake(slot.x, pauseMenu_->position().y);
    }
    Ref<AbsorbMenuItem> absorb = AbsorbMenuItem::node();
    pauseMenu_->addChild(absorb, 0, kCCInvalidTag);
    pauseMenu_->setIsTouchEnabled(false);
    addChild(pauseMenu_, 1);
}

// Runs five fades of 0.05 s after the delay, the first and last toward the wanted state: for in
// they go in, out, in, out, in. That takes 0.25 s, so with a delay of 0.5 s the node stands still
// at 0.75 s.
void PauseLayer::flicker(CCNode* node, float delay, bool in) {
    auto fade = [in](bool first) -> Ref<CCFiniteTimeAction> {
        bool fadeIn = first ? in : !in;
        if (fadeIn) return CCFadeIn::actionWithDuration(0.05f);
        return CCFadeOut::actionWithDuration(0.05f);
    };
    node->runAction(
        CCSequence::actions({CCDelayTime::actionWithDuration(delay).get(), fade(true).get(),
                             fade(false).get(), fade(true).get(), fade(false).get(), fade(true).get()})
            .get());
}

// The frames and buttons slide in during the first 0.5 s; then the panels start to flicker, and
// title, figures and mission rows fade in from 0.6 to 0.9 s. Touches are let through after
// kTouchDelaySeconds, by a block that first checks that the layer still exists.
void PauseLayer::onEnter() {
    CCLayerColor::onEnter();
    if (SimpleAudioEngine::hasSharedEngine()) SimpleAudioEngine::sharedEngine()->pauseAllEffects();
    float w = w_, h = h_, ds = deviceScale;
    topFrame_->runAction(elasticMove(0.5f, CGPointMake(w / 2, h / 2 + 270 * ds), false));
    rightFrame_->runAction(
        elasticMove(0.5f, CGPointMake(w - whole(120 * ds), h / 2 + whole(26 * ds)), false));
    rightArm_->runAction(elasticMove(
        0.5f, CGPointMake(w + 0.4f * rightArm_->contentSize().width, h / 2 + whole(24 * ds)), false));
    leftFrame_->runAction(elasticMove(0.5f, CGPointMake(whole(120 * ds), h / 2 + whole(26 * ds)), false));
    leftArm_->runAction(
        elasticMove(0.5f, CGPointMake(-0.4f * leftArm_->contentSize().width, h / 2 + whole(24 * ds)), false));
    titleLabel_->runAction(delayed(0.6f, CCFadeIn::actionWithDuration(0.3f)));
    WeakRef<PauseLayer> self(this);
    runAction(delayed(
        0.5f, CCCallBlock::actionWithBlock([] { SoundUtils::sharedSoundUtils()->playEffect("flickerIn"); })));
    flicker(statsFrame_, 0.5f, true);
    flicker(contentFrame_, 0.5f, true);
    for (CCNode* stat : {static_cast<CCNode*>(distanceIcon_), static_cast<CCNode*>(distanceValue_),
                         static_cast<CCNode*>(coinsIcon_), static_cast<CCNode*>(coinsValue_)})
        stat->runAction(delayed(0.6f, CCFadeIn::actionWithDuration(0.3f)));
    for (int slot = 0; slot < kButtonSlots; ++slot)
        if (buttons_[slot]) buttons_[slot]->runAction(elasticMove(0.5f, buttonTargets_[slot], false));
    for (const Ref<CCNode>& element : missionElements_)
        element->runAction(delayed(0.6f, CCFadeIn::actionWithDuration(0.3f)));
    runAction(delayed(kTouchDelaySeconds, CCCallBlock::actionWithBlock([self] {
                          if (PauseLayer* layer = self.get()) layer->initMenu();
                      })));
}

// Lifting the pause here rather than in the button operations covers each way the layer can leave
// the running scene. The run may be gone by then, hence the checks. The effects paused in onEnter
// are resumed here too.
void PauseLayer::onExit() {
    if (GameLayer* run = GameLayer::current())
        if (PauseSystem* pauses = run->pauseSystem()) pauses->unpause(kPauseName);
    if (SimpleAudioEngine::hasSharedEngine()) SimpleAudioEngine::sharedEngine()->resumeAllEffects();
    CCLayerColor::onExit();
}

void PauseLayer::initMenu() {
    pauseMenu_->setIsTouchEnabled(true);
    missionMenu_->setIsTouchEnabled(true);
}

// Called first by each of the three operations, so that a second press cannot start another one
// while the layer animates out. The skip buttons are switched off one by one; children that are no
// menu items are passed over.
void PauseLayer::turnMenusOff() {
    pauseMenu_->setIsTouchEnabled(false);
    if (CCArray* items = missionMenu_->children()) {
        for (std::size_t i = 0; i < items->count(); ++i)
            if (auto* item = dynamic_cast<CCMenuItem*>(items->objectAtIndex(i))) item->setIsEnabled(false);
    }
}

// Reads the distance of the current run, so it has to be posted before that run is reset or ended.
void PauseLayer::postTravelTotal() {
    NotificationCenter::defaultCenter()->post(events::TRAVEL_TOTAL, nullptr,
                                              Dictionary::create({{"value", Value(runDistance())}}));
}

// The exit animation is over after 0.8 s, but the countdown calls removeSelf only at 1.75 s, and
// the pause held under kPauseName is lifted in onExit, not here. The countdown is a child of this
// layer and goes down with it, before its own last step at 2.25 s.
void PauseLayer::resume() {
    turnMenusOff();
    SoundUtils::sharedSoundUtils()->playEffect("clickIn");
    runExitAnimation();
    addChild(Countdown321Object::countdownWithTarget(this, [](Object* target) {
        if (auto* layer = dynamic_cast<PauseLayer*>(target)) layer->removeSelf();
    }));
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->beginCountPlayTime();
}

void PauseLayer::replay() {
    turnMenusOff();
    SoundUtils::sharedSoundUtils()->playEffect("clickIn");
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->logEvent("Level_Restarted", nullptr);
    postTravelTotal();
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->post(events::RESTART);
    center->post(events::END_RUN);
    // If the savegame does not yet mark the tutorial as shown, its state is reset along with the
    // run.
    if (!Savegame::sharedSavegame()->showedTutorial()) TutorialManager::sharedTutorialManager()->reset();
    if (GameLayer* run = GameLayer::current()) {
        // With a GameHUD the reset goes through it, with the fade argument false; otherwise the
        // run is reset directly.
        if (auto* hud = dynamic_cast<GameHUD*>(run->gameHud())) {
            hud->userResetGameWithFade(false);
        } else {
            run->resetGame();
        }
    }
    runExitAnimation();
    exitWithAnimation();
    // The flickerOut effect begins 0.1 s later from an action, so this stop does not reach it.
    if (CDAudioManager::hasSharedManager())
        if (CDSoundEngine* engine = CDAudioManager::sharedManager()->soundEngine()) engine->stopAllSounds();
}

// Posts the distance while the run still stands, then ends the run and brings up the main menu.
// Unlike replay it posts END_RUN without RESTART. The layer still animates out and removes itself
// after the switch.
void PauseLayer::leave() {
    turnMenusOff();
    SoundUtils::sharedSoundUtils()->playEffect("clickOut");
    postTravelTotal();
    NotificationCenter::defaultCenter()->post(events::END_RUN);
    if (GameLayer* run = GameLayer::current()) run->endGame();
    if (MenuManager* menus = Manager::sharedManager()->menuManager()) menus->switchToMainMenu();
    if (!Savegame::sharedSavegame()->showedTutorial()) TutorialManager::sharedTutorialManager()->reset();
    runExitAnimation();
    exitWithAnimation();
    if (CDAudioManager::hasSharedManager())
        if (CDSoundEngine* engine = CDAudioManager::sharedManager()->soundEngine()) engine->stopAllSounds();
}

// Reverses the entrance: the panels flicker off from 0.1 s, the texts fade within 0.3 s, and only
// then do frames and buttons move, for 0.5 s, so the whole takes 0.8 s. It only animates; the
// caller has to arrange the removal, through the countdown or exitWithAnimation.
void PauseLayer::runExitAnimation() {
    float w = w_, h = h_, ds = deviceScale;
    topFrame_->runAction(delayed(0.3f, elasticMove(0.5f, CGPointMake(w / 2, h + 270 * ds), true)));
    titleLabel_->runAction(CCFadeOut::actionWithDuration(0.3f));
    // The side pieces leave by a full width w, twice the w / 2 they came in by.
    rightFrame_->runAction(
        delayed(0.3f, elasticMove(0.5f, CGPointMake(2 * w - whole(120 * ds), h / 2 + whole(26 * ds)), true)));
    rightArm_->runAction(delayed(
        0.3f,
        elasticMove(0.5f, CGPointMake(2 * w + 0.4f * rightArm_->contentSize().width, h / 2 + whole(24 * ds)),
                    true)));
    leftFrame_->runAction(
        delayed(0.3f, elasticMove(0.5f, CGPointMake(whole(120 * ds) - w, h / 2 + whole(26 * ds)), true)));
    leftArm_->runAction(delayed(
        0.3f,
        elasticMove(0.5f, CGPointMake(-0.4f * leftArm_->contentSize().width - w, h / 2 + whole(24 * ds)),
                    true)));
    runAction(delayed(0.1f, CCCallBlock::actionWithBlock(
                                [] { SoundUtils::sharedSoundUtils()->playEffect("flickerOut"); })));
    flicker(statsFrame_, 0.1f, false);
    flicker(contentFrame_, 0.1f, false);
    for (CCNode* stat : {static_cast<CCNode*>(distanceIcon_), static_cast<CCNode*>(distanceValue_),
                         static_cast<CCNode*>(coinsIcon_), static_cast<CCNode*>(coinsValue_)})
        stat->runAction(CCFadeOut::actionWithDuration(0.3f));
    for (const Ref<CCNode>& element : missionElements_)
        element->runAction(CCFadeOut::actionWithDuration(0.3f));
    // The buttons drop below the menu's origin by a fifth of the height, 128 for h 640, and keep
    // the x stored by createMenu.
    for (int slot = 0; slot < kButtonSlots; ++slot)
        if (buttons_[slot])
            buttons_[slot]->runAction(
                delayed(0.3f, elasticMove(0.5f, CGPointMake(buttonTargets_[slot].x, -0.2f * h), false)));
}

// If kExitSeconds were shorter than the 0.8 s of runExitAnimation, the parts would vanish midway.
void PauseLayer::exitWithAnimation() {
    WeakRef<PauseLayer> self(this);
    runAction(delayed(kExitSeconds, CCCallBlock::actionWithBlock([self] {
                          if (PauseLayer* layer = self.get()) layer->removeSelf();
                      })));
}

// The parent may hold the last reference; keep lets the layer outlive its own removal until this
// method returns.
void PauseLayer::removeSelf() {
    Ref<PauseLayer> keep(this);
    removeFromParentAndCleanup(true);
}

// Remembers the button, because its index is needed only once the purchase comes through. If the
// bank can pay, the player is asked first; with too few coins, or no bank, the request goes
// straight to the purchase helper.
void PauseLayer::skipMissionPressed(HexagonGenericButton* button) {
    SoundUtils::sharedSoundUtils()->playEffect("click");
    touchedSkipButton_ = button;
    int cost = GlobalVariables::sharedGlobalVariables()->skipCost();
    BankInterface* bank = Manager::sharedManager()->bank();
    if (!bank || !bank->canMakePaymentWithCoinValue(float(cost))) {
        skipMission();
        return;
    }
    Ref<Dictionary> tags =
        Dictionary::create({{"2", Value(Utils::sharedUtils()->formattedNumberStringFromInt(cost))}});
    Ref<MessageBoxLocalizationContentProvider> provider =
        MessageBoxLocalizationContentProvider::contentProviderWithTagDictonary(tags);
    Ref<MessageBox> box =
        MessageBoxDescriptionCache::messageBoxWithDescriptionName("skipConfirmation", this, provider);
    MenuManager* menus = Manager::sharedManager()->menuManager();
    CCNode* screen = menus ? menus->currentMenu() : nullptr;
    // The box goes on the current menu, not on this layer, with z 99999 to lie over the menu's
    // other children. Without a box or a menu the press ends in a log line and nothing is bought.
    if (box && screen) {
        screen->addChild(box, 99999);
    } else {
        logLine(LogLevel::Warning, "PauseLayer: the skip confirmation cannot be shown; skip not offered");
    }
}

// Reached from the confirmed box or straight from the press. The price is read afresh rather than
// passed along, and this layer goes to the helper as the buyer whose getContent delivers the skip.
void PauseLayer::skipMission() {
    // Already confirmed by the box (or not covered): no second confirmation.
    int cost = GlobalVariables::sharedGlobalVariables()->skipCost();
    PurchaseHelper::sharedPurchaseHelper()->purchaseProduct(kSkipPurchaseName, cost, this, false);
}

// Carries out the skip first, then reports the sale with the price as read at this moment.
void PauseLayer::getContent(const std::string& purchaseName) {
    doSkipMission();
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->boughtItem(
        purchaseName, GlobalVariables::sharedGlobalVariables()->skipCost());
}

// Does nothing without a remembered button. The pointer is cleared at the end, so a repeated call
// without a new press skips no second mission.
void PauseLayer::doSkipMission() {
    HexagonGenericButton* pressed = touchedSkipButton_;
    if (!pressed) return;
    int index = pressed->tag();
    MissionManager* manager = MissionManager::sharedMissionManager();
    manager->skipActiveMissionWithIndex(index);
    // Checked after the skip, since the skipped mission may have been the last one open.
    updateMissionsState();
    MYMission* mission = manager->getActiveMission(index);
    // The skip button carries the same tag, so the cast is what picks out the label. Each index
    // has one label, hence the break. If the manager has no mission at this index, the old text
    // stays.
    for (const Ref<CCNode>& element : missionElements_) {
        auto* label = dynamic_cast<CCLabelTTF*>(element.get());
        if (label && label->tag() == index) {
            if (mission) label->setString(mission->completedDescription());
            break;
        }
    }
    float ds = deviceScale;
    Ref<CCSprite> check = frameSprite("PauseMenuCheck.png");
    check->setAnchorPoint(CGPointMake(0, 1));
    // Undoes the button's offset: it was placed at y - 20 * ds, so adding 20 * ds gives the row's
    // y, and x + 15 * ds matches the check mark of a mission already done.
    check->setPosition(CGPointMake(pressed->position().x + 15 * ds, pressed->position().y + 20 * ds));
    addChild(check, 1);
    // Left at full opacity, as it comes after the entrance fade, and listed so that the exit fade
    // includes it.
    missionElements_.push_back(check);
    pressed->disable();
    // Hidden, not removed: missionElements_ goes on holding the button.
    pressed->setVisible(false);
    touchedSkipButton_ = nullptr;
}

// Only sets the flag; while a mission is still open the flag is left as it is.
void PauseLayer::updateMissionsState() {
    if (MissionManager::sharedMissionManager()->allActiveMissionsCompleted())
        Savegame::sharedSavegame()->setShouldLevelUp(true);
}

// Receives the player's answer to the box opened by skipMissionPressed; true means the operation
// was handled here.
bool PauseLayer::performMessageBoxOperation(const std::string& name) {
    if (name == "skipMission") {
        skipMission();
        return true;
    }
    // The box's other operations (opened, closed, cancelled) need nothing here.
    return false;
}

} // namespace pello
