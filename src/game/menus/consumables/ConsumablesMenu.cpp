/*
 * Runs the screen shown before a run, where the player picks a suit, fills consumable slots, looks
 * at missions and starts. `init` builds the panels once; `onEnter` resets them with touches off,
 * and `transitionEnded` lands the player figure and turns touches on unless a level-up is due. The
 * ends of animations arrive in `vszAnimationEnded`, which moves `state_` onward and stops the pod.
 * Start passes through news or rating popups, then a check that the suit is owned, and ends in
 * `startGame`. Reports from slots, suits and missions update the coin counter, and the coins spent
 * on equipped consumables are written to the savegame until the run begins.
 */
#include "game/menus/consumables/ConsumablesMenu.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/shared/MenuSound.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/services/NewsFeedManager.h"
#include "game/shell/services/RateManager.h"
#include "game/shell/utils/FolderUtils.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/SuitUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/content/MessageBoxLocalizationContentProvider.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"

namespace pello {

Ref<ConsumablesMenu> ConsumablesMenu::node() {
    Ref<ConsumablesMenu> menu = makeAutoreleased<ConsumablesMenu>();
    menu->init();
    return menu;
}

// The observers' lambdas capture a plain `this`, so they must be removed before the screen goes.
// The animation nodes may live longer than the screen if something else holds them, so they lose
// their delegate too.
ConsumablesMenu::~ConsumablesMenu() {
    NotificationCenter::defaultCenter()->removeObserver(this);
    if (sfxLevelUpAnim_) sfxLevelUpAnim_->setDelegate(nullptr);
    if (podAnim_) podAnim_->setDelegate(nullptr);
}

bool ConsumablesMenu::init() {
    if (!MenuScene::init()) return false;
    // The manager is set up before any panel, because the consumables list reads its rows from it
    // while it is being built.
    Manager::sharedManager()->initConsumablesManager();
    setupMenu();
    createPodAnimation();
    createMiniSuitMenu();
    createActiveConsumableMenu();
    createConsumablesListMenu();
    createMissionsList();
    createTabController();
    // Both pages must exist before they are added, so the controller is created after them. Which
    // page is shown is decided again on each entry by `checkVisibilityRules`.
    if (tabController_) {
        tabController_->addController(consumablesListMenu_.get());
        tabController_->addController(missionsList_.get());
        tabController_->setVisibleController(consumablesListMenu_.get(), false);
        tabController_->hideAll();
    }
    createRunInfo();
    createLevelCounter();
    createCoinCounter();
    loopSoundId_ = 0;
    waitingToStart_ = false;
    NotificationCenter* center = NotificationCenter::defaultCenter();
    // The two notifications bracket an unlock animation: touches go off at its start and come back
    // at its end. `enableTouches` switches everything on, whatever was off before.
    center->addObserver(this, "finishedUnlockAnim", [this](const Notification&) { enableTouches(); });
    center->addObserver(this, "startUnlockAnim", [this](const Notification&) { disableTouches(); });
    return true;
}

// Takes the panels down one by one and nulls each pointer, so that a late callback finds null and
// skips the panel. The two pages are dropped together with the tab controller that shows them.
void ConsumablesMenu::prepareDeletion() {
    if (tabController_) {
        tabController_->prepareDeletion();
        tabController_->removeFromParentAndCleanup(true);
        tabController_ = nullptr;
        consumablesListMenu_ = nullptr;
        missionsList_ = nullptr;
    }
    if (activeConsumablesMenu_) {
        activeConsumablesMenu_->prepareDeletion();
        activeConsumablesMenu_->removeFromParentAndCleanup(true);
        activeConsumablesMenu_ = nullptr;
    }
    if (suitMiniMenu_) {
        suitMiniMenu_->removeFromParentAndCleanup(true);
        suitMiniMenu_ = nullptr;
    }
    for (CCNode** panel : {reinterpret_cast<CCNode**>(&coinCounter_), reinterpret_cast<CCNode**>(&runInfo_),
                           reinterpret_cast<CCNode**>(&levelCounter_)}) {
        if (!*panel) continue;
        (*panel)->removeFromParentAndCleanup(true);
        *panel = nullptr;
    }
    if (loopSoundId_ != 0) stopLoop();
    removePodAnimation();
    // The background preloading is cancelled explicitly before its reference is dropped. With
    // `runBackgrounds_` null, a later `transitionEnded` would start a new one.
    if (runBackgrounds_) runBackgrounds_->cancel();
    runBackgrounds_ = nullptr;
}

void ConsumablesMenu::setupMenu() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    setupMenuWithPod(true, false, false);
    Ref<CCMenu> menu = CCMenu::menuWithNothing();
    menu->setPosition(CGPointZero);
    menu->setAnchorPoint(CGPointZero);
    // The menu starts without touches, like the other panels; `enableTouches` turns them on
    // together.
    menu->setIsTouchEnabled(false);
    menu_ = menu.get();
    addChild(menu_, 11);

    WeakRef<Object> weak(this);
    // Wraps a member function as a button invocation. It holds the screen weakly, so a click
    // delivered after the screen is gone does nothing, and the buttons do not keep the screen
    // alive.
    auto invocation = [weak](const char* name, void (ConsumablesMenu::*operation)()) {
        return Invocation::create(nullptr, name,
                                  [weak, operation](Object*, const std::vector<Value>&) -> Value {
                                      if (auto* self = dynamic_cast<ConsumablesMenu*>(weak.get()))
                                          (self->*operation)();
                                      return Value();
                                  });
    };
    Ref<WendmoorsGenericButton> start =
        WendmoorsGenericButton::genericButtonWithText(text("consumablesMenu_start"), int(50 * ds));
    start->setupPosition(CGPointMake(win.width - 309 * ds, 0), CGPointZero, this, menu_,
                         CGSizeMake(402 * ds, 88 * ds), 10);
    start->setClickInvocation(invocation("startPressed:", &ConsumablesMenu::startPressed).get());
    startButton_ = start.get();
    Ref<WendmoorsGenericButton> back =
        WendmoorsGenericButton::genericButtonWithIconFrameName("GenericBack.png");
    back->setupPosition(CGPointMake(8 * ds, 17 * ds), CGPointZero, this, menu_, CGSizeMake(280 * ds, 88 * ds),
                        10);
    back->setClickInvocation(invocation("backPressed:", &ConsumablesMenu::backPressed).get());
    backButton_ = back.get();
}

void ConsumablesMenu::addTopCover(CCSprite* cover) {
    addChild(cover, 7);
}
void ConsumablesMenu::addBottomCover(CCSprite* cover) {
    addChild(cover, 10);
}

void ConsumablesMenu::createPodAnimation() {
    Ref<VSZAnimationNode> pod =
        VSZAnimationNode::vszAnimationNodeWithAnimationName(Utils::sharedResourcePath("scanMachine.vsz"));
    // A missing animation file is not fatal: the screen works without the pod, and the code that
    // uses `podAnim_` tests it for null.
    if (!pod) {
        logLine(LogLevel::Warning, "ConsumablesMenu: the animation \"scanMachine.vsz\" is missing");

        return;
    }
    pod->setTexture(resourceTexture("Pod"));
    pod->setDelegate(this);
    // The pod stands still after creation; `plusPodAnimation` sets it going when a consumable is
    // added or removed.
    pod->stop();
    pod->setPosition(CGPointMake(215 * deviceScale + podOffsetX_, 238 * deviceScale));
    addChild(pod.get(), 5);
    podAnim_ = pod.get();
    animCount_ = 0;
}

void ConsumablesMenu::removePodAnimation() {
    if (!podAnim_) return;
    // The delegate is cleared before the node is stopped, so that no end report reaches
    // `vszAnimationEnded` and changes the count during removal.
    podAnim_->setDelegate(nullptr);
    podAnim_->stop();
    podAnim_->stopAllActions();
    podAnim_->removeFromParentAndCleanup(true);
    podAnim_ = nullptr;
}

void ConsumablesMenu::resetPodAnimation() {
    if (!podAnim_) return;
    podAnim_->stop();
    podAnim_->reset();
}

// Counts requests so that overlapping ones share one animation and one sound. Two quick changes
// take the count from 0 to 1, which starts both, and then to 2, which starts nothing more. The
// first end report brings it back to 1 and the pod runs on; the second brings it to 0 and stops
// it.
void ConsumablesMenu::plusPodAnimation() {
    if (animCount_ == 0) {
        if (podAnim_) podAnim_->play();
        playLoop();
    }
    ++animCount_;
}

// Called for each end that the pod animation reports, so the pod plays through about once per
// request.
void ConsumablesMenu::minusPodAnimation() {
    --animCount_;
    if (animCount_ <= 0) {
        if (podAnim_) podAnim_->stop();
        stopLoop();
    }
}

void ConsumablesMenu::playLoop() {
    loopSoundId_ = MenuSound::playLooped("scanLoop", 1.0f);
}

// The sound is faded out over 0.2 seconds rather than cut off. An id of 0 means that no loop was
// started.
void ConsumablesMenu::stopLoop() {
    if (loopSoundId_ != 0) MenuSound::fadeTo(0, loopSoundId_, 0.2f);
}

void ConsumablesMenu::createMiniSuitMenu() {
    suitMiniMenu_ = BuySuitMenu::menuWithDelegate(this);
    suitMiniMenu_->setAnchorPoint(CGPointZero);
    suitMiniMenu_->setPosition(CGPointMake(0, 45 * deviceScale));
    suitMiniMenu_->setDisabledHeight(0.55f * Utils::winSize().height);
    suitMiniMenu_->setIsTouchEnabled(false);
    addChild(suitMiniMenu_.get(), 11);
}

void ConsumablesMenu::createActiveConsumableMenu() {
    activeConsumablesMenu_ = ActiveConsumablesMenu::menuWithDelegate(this, podOffsetX_);
    // The slots may fail to be created; the rest of the screen then runs without them and
    // `canSelectConsumable` answers no.
    if (!activeConsumablesMenu_) return;
    activeConsumablesMenu_->setIsTouchEnabled(false);
    addChild(activeConsumablesMenu_.get(), 10);
}

void ConsumablesMenu::createConsumablesListMenu() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    // The anchor is the middle of the right edge, so before scaling the list spans 35 to 495 units
    // from the screen's right side. Vertically it reaches from 263 below the screen's middle to
    // 175 above it, being 438 high and centred 44 below.
    consumablesListMenu_ =
        ConsumablesListMenu::listWithPosition(CGPointMake(win.width - 35 * ds, 0.5f * win.height - 44 * ds),
                                              CGPointMake(1, 0.5f), CGSizeMake(460 * ds, 438 * ds), this);
    consumablesListMenu_->setIsTouchEnabled(false);
    addChild(consumablesListMenu_.get(), 9);
}

void ConsumablesMenu::createMissionsList() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    // Shares the right edge and width of the consumables list, so the two pages cover the same
    // column.
    missionsList_ =
        MissionsList::listWithPosition(CGPointMake(win.width - 35 * ds, 0.5f * win.height - 35 * ds),
                                       CGPointMake(1, 0.5f), CGSizeMake(460 * ds, 426 * ds), this);
    missionsList_->setIsTouchEnabled(false);
    addChild(missionsList_.get(), 9);
}

void ConsumablesMenu::createTabController() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    // At 530 units wide and flush with the screen's right side, the controller leaves 35 units on
    // either side of the 460-unit pages.
    tabController_ = ConsumablesTabController::controllerWithPosition(
        CGPointMake(win.width, 0.5f * win.height - 50 * ds), CGPointMake(1, 0.5f),
        CGSizeMake(530 * ds, 426 * ds));
    tabController_->setIsTouchEnabled(false);
    addChild(tabController_.get(), 9);
}

void ConsumablesMenu::createRunInfo() {
    CGSize win = Utils::winSize();
    Ref<RunInfo> info = RunInfo::infoWithPosition(CGPointMake(win.width, win.height), CGPointMake(1, 1),
                                                  CGSizeMake(565 * deviceScale, 100 * deviceScale));
    addChild(info.get(), 11);
    runInfo_ = info.get();
}

void ConsumablesMenu::createLevelCounter() {
    CGSize win = Utils::winSize();
    Ref<LevelCounter> counter = LevelCounter::counterWithPosition(
        CGPointMake(20 * deviceScale + podOffsetX_, win.height - 15 * deviceScale), CGPointMake(0, 1),
        CGSizeMake(400 * deviceScale, 40 * deviceScale));
    addChild(counter.get(), 9);
    levelCounter_ = counter.get();
}

void ConsumablesMenu::createCoinCounter() {
    CGSize win = Utils::winSize();
    Ref<CoinCounter> counter = CoinCounter::counterWithPosition(
        CGPointMake(win.width - 635 * deviceScale, 0.05f * win.height), CGPointMake(0, 1));
    addChild(counter.get(), 11);
    coinCounter_ = counter.get();
}

// Switches the button menu, the suits, the slots and the tabs together. Each is tested because
// this can be called by notification after `prepareDeletion` has nulled them.
void ConsumablesMenu::disableTouches() {
    if (menu_) menu_->setIsTouchEnabled(false);
    if (suitMiniMenu_) suitMiniMenu_->setIsTouchEnabled(false);
    if (activeConsumablesMenu_) activeConsumablesMenu_->setIsTouchEnabled(false);
    if (tabController_) tabController_->setIsTouchEnabled(false);
}

void ConsumablesMenu::enableTouches() {
    if (menu_) menu_->setIsTouchEnabled(true);
    if (suitMiniMenu_) suitMiniMenu_->setIsTouchEnabled(true);
    if (activeConsumablesMenu_) activeConsumablesMenu_->setIsTouchEnabled(true);
    if (tabController_) tabController_->setIsTouchEnabled(true);
}

// `state_` is set before the animation starts, because `vszAnimationEnded` reads it to choose what
// follows. Landing leads to idle, levelling up leads to the state after it, and leaving ends with
// the figure hidden.
void ConsumablesMenu::changeMenuStateTo(int state) {
    state_ = state;
    switch (state) {
    case kAfterLevelUp:
        playOnMenuGuy("idleLevelUp.vsz");
        break;
    case kLeaving:
        playOnMenuGuy("desintegrate.vsz");
        MenuSound::play("warpOut");
        break;
    case kLanding:
        playOnMenuGuy("menuLand.vsz");
        MenuSound::play("cloneLand");
        break;
    case kIdle:
        playOnMenuGuy("idleConsumables.vsz");
        break;
    case kLevellingUp:
        startLevelUpAnimation();
        if (menuGuy_) menuGuy_->stop();
        playOnMenuGuy("levelUp.vsz");
        MenuSound::play("levelUp");
        break;
    default:
        break;
    }
}

void ConsumablesMenu::vszAnimationEnded(VSZAnimationNode* node) {
    // The node is tested for null as well as compared, since a null node would otherwise match a
    // figure, pod or effect that does not exist.
    if (node && node == menuGuy_) {
        switch (state_) {
        case kLeaving:
            menuGuy_->setVisible(false);
            break;
        case kLanding:
            // Idle is entered before the level-up check, so that a state chosen by that check is
            // not overwritten by idle.
            changeMenuStateTo(kIdle);
            checkForLevelUp();
            break;
        case kLevellingUp:
            changeMenuStateTo(kAfterLevelUp);
            break;
        default:
            break;
        }
        return;
    }
    if (node && node == podAnim_) {
        minusPodAnimation();
        return;
    }
    if (node && node == sfxLevelUpAnim_) {
        VSZAnimationData* played = node->currentVSZAnimation();
        std::string name = played ? played->name() : std::string();
        // Only the last 14 characters are compared, the length of "levelUpOut.vsz", because the
        // name may carry a path in front. The size test keeps the subtraction from wrapping around
        // on a shorter name.
        if (name.size() >= 14 && name.compare(name.size() - 14, 14, "levelUpOut.vsz") == 0) {
            if (VSZAnimationData* in = VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName(
                    Utils::sharedResourcePath("levelUpIn.vsz"))) {
                // The effect has two parts on the same node: when the "out" part ends the "in"
                // part is started, and when that ends the level-up is carried out. If the data for
                // the second part cannot be had, the level-up follows at once.
                node->playNewAnimationData(in);
                return;
            }
        }
        stopLevelUpAnimation();
        levelUp();
    }
}

// Chooses the page to open with. Missions come up after a run that completed one, and also while
// no consumable is unlocked, when the other page would offer nothing to equip.
void ConsumablesMenu::checkVisibilityRules() {
    Savegame* save = Savegame::sharedSavegame();
    ConsumablesManagerInterface* consumables = ConsumablesManagerInterface::ofManager();
    bool noneUnlocked = !consumables || !consumables->existsUnlockedConsumables();
    if (save->missionCompletedInLastRun() || noneUnlocked) {
        if (tabController_ && missionsList_)
            tabController_->changeVisibleController(missionsList_.get(), true);
        // The flag is used up here, so the next entry opens on the consumables again unless
        // another mission was completed or nothing is unlocked.
        save->setMissionCompletedInLastRun(false);
    } else if (tabController_ && consumablesListMenu_) {
        tabController_->changeVisibleController(consumablesListMenu_.get(), false);
    }
}

// Prepares the screen before it slides in: touches stay off and the figure and the start button
// stay hidden until `playAnimations` and `transitionEnded` bring them back. The rows are refreshed
// without animation.
void ConsumablesMenu::onEnter() {
    disableTouches();
    if (menuGuy_) menuGuy_->setVisible(false);
    resetPodAnimation();
    // A count left over from the last visit would stop the pod from starting, since
    // `plusPodAnimation` plays it only when the count is 0.
    clearCountPodAnimation();
    if (coinCounter_) coinCounter_->updateValues();
    if (consumablesListMenu_) consumablesListMenu_->refreshContentWithAnimation(false);
    checkVisibilityRules();
    if (startButton_) startButton_->setVisible(false);
    MenuScene::onEnter();
}

// The player figure is created on first use and kept for later visits. Its order of 1 puts it
// behind the pod, which is at 5; `onExit` moves it back to 0.
void ConsumablesMenu::playAnimations() {
    if (!menuGuy_) createPlayer();
    if (menuGuy_) {
        menuGuy_->setVisible(true);
        reorderChild(menuGuy_, 1);
        // The slots hang from the top and the pod stands on the bottom: on a phone's shorter
        // screen the full-size guy would put his head over the slots.
        if (Utils::winSize().height < 700 * deviceScale) menuGuy_->setScale(0.85f);
    }
}

void ConsumablesMenu::transitionEnded() {
    // Consumables still active from an earlier run are cleared before the player chooses new ones.
    if (ConsumablesManagerInterface* consumables = ConsumablesManagerInterface::ofManager())
        consumables->clearActiveConsumables();
    changeMenuStateTo(kLanding);
    // After the slide, so that the uploads do not lengthen its frames.
    if (!runBackgrounds_) runBackgrounds_ = ParallaxPreloader::preloadRunBackgrounds();
    if (suitMiniMenu_) suitMiniMenu_->notifyEnterTransitionEnded();
    if (activeConsumablesMenu_) activeConsumablesMenu_->setIsVisible(true);
    // With a level-up due, touches and the start button stay off. The landing started above calls
    // `checkForLevelUp` when it ends, and the sequence goes on from there.
    if (isLevelUpDue()) {
        disableTouches();
        return;
    }
    enableTouches();
    if (startButton_) startButton_->setVisible(true);
}

void ConsumablesMenu::onExit() {
    if (loopSoundId_ != 0) stopLoop();
    // The parent is checked because the figure may have been moved to another node by now, and
    // only a child of this screen can be reordered here.
    if (menuGuy_ && menuGuy_->parent() == this) reorderChild(menuGuy_, 0);
    MenuScene::onExit();
}

void ConsumablesMenu::backPressed() {
    // Touches go off first, so a second press cannot begin another transition while this one runs.
    disableTouches();
    MenuSound::play("clickOut");
    if (activeConsumablesMenu_) activeConsumablesMenu_->clear();
    changeMenuStateTo(kLeaving);
    if (auto* host = dynamic_cast<MenuMasterScene*>(Manager::sharedManager()->menuMaster()))
        host->switchToMainMenuWithOrientation(3, 0.5f);
}

void ConsumablesMenu::startPressed() {
    MenuSound::play("clickIn");
    // Once, in the next frame, so the click is drawn before anything heavier happens.
    schedule(SEL_SCHEDULE(this, "checkNewsfeedAndPlay", [this](float) { checkNewsfeedAndPlay(); }));
}

void ConsumablesMenu::checkNewsfeedAndPlay() {
    // A scheduled call repeats every frame, so it is removed on its first run.
    unschedule("checkNewsfeedAndPlay");
    Savegame* save = Savegame::sharedSavegame();
    std::string waitFor;
    // The two popup calls show something and also report whether they did. Urgent news comes
    // first, and if it is shown the rating popup is not even tried. Rating needs at least level 2
    // and 5 clones, so a player at level 3 with 4 clones goes straight on.
    if (NewsFeedManager::sharedNewsFeedManager()->showUrgentNews())
        waitFor = "PostmanBoardDismissed";
    else if (save->playerLevel() > 1 && save->cloneCount() > 4 && RateManager::showRatePopup())
        waitFor = "RatePopupDismissed";
    if (waitFor.empty()) {
        checkBeforeStart();
        return;
    }
    // The start is put off until the popup announces its dismissal. The name is also kept in
    // `waitingFor_`, which is empty when nothing is awaited.
    waitingFor_ = waitFor;
    NotificationCenter::defaultCenter()->addObserver(
        this, waitFor, [this](const Notification& n) { postmanDismissed(n.name); });
}

// The observer is removed on its first call; otherwise a later dismissal of the same popup would
// start a run without a press.
void ConsumablesMenu::postmanDismissed(const std::string& notificationName) {
    NotificationCenter::defaultCenter()->removeObserver(this, notificationName);
    waitingFor_.clear();
    checkBeforeStart();
}

// A suit that is only being tried on must be bought or changed before the run. The start stops
// here in that case, and the box's answer decides how it goes on.
void ConsumablesMenu::checkBeforeStart() {
    if (!suitMiniMenu_ || suitMiniMenu_->currSuitWasPurchased()) {
        startGame();
        return;
    }
    Dictionary* entry = Savegame::sharedSavegame()->getSuitConfigForId(Savegame::sharedSavegame()->suitId());
    // A suit without a config entry is shown with a price of 0. The formatted price goes into the
    // box's text under the tag "2".
    int cost = entry ? entry->intForKey("cost") : 0;
    Ref<Dictionary> tags =
        Dictionary::create({{"2", Value(Utils::sharedUtils()->formattedNumberStringFromInt(cost))}});
    showBox("wannaBuyCharacter", tags.get());
}

void ConsumablesMenu::showBox(const std::string& name, Dictionary* tags) {
    Ref<MessageBoxLocalizationContentProvider> provider =
        MessageBoxLocalizationContentProvider::contentProviderWithTagDictonary(tags);
    Ref<MessageBox> box =
        MessageBoxDescriptionCache::messageBoxWithDescriptionName(name, this, provider.get());
    // If the description yields no box, nothing is shown and the start simply does not happen.
    if (!box) return;
    CCNode* screen = Manager::sharedManager()->menuManager()->currentMenu();
    // The box goes on the current menu; without one it goes on this screen's parent, and failing
    // that on this screen.
    if (!screen) screen = parent() ? parent() : this;
    screen->addChild(box.get(), MessageBox::kZOrder);
}

// Carries out the answer chosen in a box. Returning false tells the caller that the name is not
// one of this screen's operations.
bool ConsumablesMenu::performMessageBoxOperation(const std::string& name) {
    if (name == "buyCharacter")
        buyCharacter();
    else if (name == "changeToBaseCharacter")
        changeToBaseCharacter();
    else
        return false;
    return true;
}

void ConsumablesMenu::buyCharacter() {
    // Set before the purchase is asked for, because the result may be reported from within the
    // call, and `cloneBought` starts the run only if the flag is already up.
    waitingToStart_ = true;
    if (suitMiniMenu_) suitMiniMenu_->buyCurrentSuit();
}

// Sets the suit in the savegame, tells the listeners and redraws the suit menu. When chosen in the
// box it does not start the run, so the player has to press start again.
void ConsumablesMenu::changeToBaseCharacter() {
    Savegame::sharedSavegame()->setSuitId(0);
    Utils::notifySuitSelection(0);
    if (suitMiniMenu_) suitMiniMenu_->refreshMenu();
}

void ConsumablesMenu::startGame() {
    // The chosen consumables are activated before the switch to the run.
    if (activeConsumablesMenu_) activeConsumablesMenu_->activateSelectedConsumables();
    // The run uses the consumables: their coins are no longer to be paid back.
    Savegame::sharedSavegame()->setCurrMoneyOnConsumables(0);
    // The zero is saved before the switch, so an older amount does not stay behind in the saved
    // data.
    Savegame::sharedSavegame()->writeSavegameInfo();
    Manager::sharedManager()->menuManager()->switchToPlayMenuFromURL("standard.plist");
    disableTouches();
}

// Reports a suit purchase from the start box as well as one made directly in the suit menu. Only
// the first has `waitingToStart_` set, and only then does the run follow. The flag is lowered
// before starting so that a later purchase does not start another.
void ConsumablesMenu::cloneBought(int cost) {
    if (coinCounter_) coinCounter_->updateCurrentMoneyWithSound(true, false, cost);
    if (waitingToStart_) {
        waitingToStart_ = false;
        startGame();
    }
}

// After a failed purchase from the start box, the run still begins, but in the base suit. A
// failure outside that path changes nothing here.
void ConsumablesMenu::clonePurchaseFailed() {
    if (!waitingToStart_) return;
    waitingToStart_ = false;
    changeToBaseCharacter();
    startGame();
}

void ConsumablesMenu::missionSkipped(int cost) {
    if (coinCounter_) coinCounter_->updateCurrentMoneyWithSound(true, false, cost);
}

int ConsumablesMenu::getMoneySpentOnConsumables() const {
    return activeConsumablesMenu_ ? activeConsumablesMenu_->getMoneySpentOnConsumables() : 0;
}

// Takes the whole sum from the slots after each change instead of adding or subtracting the
// reported cost, so it also holds when the cost is -1. It is written at once, so the amount is
// still known if the game ends before the run begins.
void ConsumablesMenu::recordSpending() {
    Savegame* save = Savegame::sharedSavegame();
    save->setCurrMoneyOnConsumables(getMoneySpentOnConsumables());
    save->writeSavegameInfo();
}

// A cost of -1 means that no coins moved, so the counter is left alone. Unlocking a slot is not
// recorded as consumable spending, unlike equipping one.
void ConsumablesMenu::slotWasUnlockedWithCost(int cost) {
    if (cost != -1 && coinCounter_) coinCounter_->updateCurrentMoneyWithSound(true, false, cost);
}

void ConsumablesMenu::slotWasEquippedWithCost(int cost) {
    if (cost != -1 && coinCounter_) coinCounter_->updateCurrentMoneyWithSound(true, false, cost);
    recordSpending();
}

void ConsumablesMenu::slotWasUnequippedWithCost(int cost) {
    // The second argument is true here, unlike in the other calls, because the coins come back
    // instead of being spent.
    if (cost != -1 && coinCounter_) coinCounter_->updateCurrentMoneyWithSound(true, true, cost);
    recordSpending();
}

// Starts the pod, or adds to its count if it is already running; the end reports count it down
// again.
void ConsumablesMenu::addedRemovedConsumable() {
    plusPodAnimation();
}

void ConsumablesMenu::returnedItem() {
    consumableReturned();
}

void ConsumablesMenu::consumableReturned() {
    // All rows are refreshed, so the one whose consumable came back shows its current state
    // without being looked up.
    if (consumablesListMenu_) consumablesListMenu_->refreshContentWithAnimation(true);
}

// Brings the consumables page forward when the player touches the slots while missions are shown.
// The check avoids switching to a page that is already visible.
void ConsumablesMenu::interactionWithConsumables() {
    if (tabController_ && consumablesListMenu_ &&
        !tabController_->isVisibleController(consumablesListMenu_.get()))
        tabController_->changeVisibleController(consumablesListMenu_.get(), true);
}

bool ConsumablesMenu::canSelectConsumable() {
    return activeConsumablesMenu_ && activeConsumablesMenu_->canSelectConsumable();
}

// The slots receive the row itself, because it is the container they hold while its consumable is
// equipped. Removal below needs only the consumable, so the row is tested for null before being
// asked for it.
void ConsumablesMenu::selectConsumable(ConsumableListButton* row) {
    if (activeConsumablesMenu_) activeConsumablesMenu_->consumableSelected(row);
}

void ConsumablesMenu::unselectConsumable(ConsumableListButton* row) {
    if (activeConsumablesMenu_ && row) activeConsumablesMenu_->removeConsumable(row->consumable());
}

// Every row is refreshed after an unlock, not just the one that was bought.
void ConsumablesMenu::unlockedConsumableWithCost(int cost) {
    if (coinCounter_) coinCounter_->updateCurrentMoneyWithSound(true, false, cost);
    if (consumablesListMenu_) consumablesListMenu_->refreshContentWithAnimation(true);
}

} // namespace pello
