/*
 * Drives the title menu in two phases chosen by the savegame's isInit flag. While it is set a logo
 * waits for a touch; that touch clears it, fades the logo out and builds the button column, the
 * corner items and the suit picker. The handlers that leave this screen lock menu_ before they
 * call the host or open a message box, and playAnimations or the closing of the box unlocks it.
 * The menu guy follows state_: birth after a slide from above, then idle, then the fall when play
 * is pressed.
 */
#include "game/menus/mainmenu/MainMenu.h"

#include "cvutils/Postman.h"
#include "cvutils/board/WebpageViewer.h"
#include "foundation/Log.h"
#include "foundation/objects/WeakRef.h"
#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/shared/BuySuitMenu.h"
#include "game/menus/shared/MenuSound.h"
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/shell/GameServices.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/BackgroundResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/services/NewsFeedManager.h"
#include "game/shell/utils/SuitUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/buttons/NewsFeedGenericButton.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/content/MessageBoxLocalizationContentProvider.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"
#include "orrery/actions/CCAction.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/menus/CCMenuItemFont.h"
#include "orrery/menus/CCMenuItemSprite.h"
#include "orrery/textures/CCTextureCache.h"
#include "orrery/touch/CCTouchDispatcher.h"

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
// Room between neighbouring buttons of the column (ds).
constexpr float kButtonGap = 14;
// Seconds a button takes to slide in, without its delay.
constexpr float kButtonEntry = 0.3f;
// How far the main buttons reach past the right edge (ds).
constexpr float kButtonPastEdge = 90;
// The least room between the news button and its neighbours above and below (ds).
constexpr float kNewsClearance = 4;
// The least room between a button's label and the screen's right edge (ds).
constexpr float kLabelMargin = 24;

// Gives the invocation no target and reaches the menu through a weak reference, so a button that
// outlives the menu does nothing when it fires. The cast is needed because the reference is to a
// plain Object.
Ref<Invocation> invocationOn(MenuScene* menu, const char* name, void (MainMenu::*operation)()) {
    WeakRef<Object> weak(menu);
    return Invocation::create(nullptr, name, [weak, operation](Object*, const std::vector<Value>&) -> Value {
        if (auto* self = dynamic_cast<MainMenu*>(weak.get())) (self->*operation)();
        return Value();
    });
}
} // namespace

Ref<MainMenu> MainMenu::node() {
    Ref<MainMenu> menu = makeAutoreleased<MainMenu>();
    menu->init();
    return menu;
}

MainMenu::~MainMenu() {
    // Covers the case where the logo touch is still registered, as the dispatcher would keep a
    // pointer to a destroyed delegate. After an onExit this does nothing.
    unregisterLogoTouch();
}

bool MainMenu::init() {
    if (!MenuScene::init()) return false;
    loopSoundId_ = 0;
    // Runs before the pod, the logo and the buttons are made. The sheet the base class has just
    // loaded is already in use by the batch node.
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    createPod();
    // The flag stays set until ccTouchEnded clears it, so a menu built after that goes straight to
    // the buttons.
    if (Savegame::sharedSavegame()->isInit())
        createLogo();
    else
        createMainMenu();
    CVMoreGames::startWithAppName("Pellodrome", NewsFeedManager::sharedNewsFeedManager());
    return true;
}

void MainMenu::createPod() {
    setupMenuWithPod(true, true, true);
    setupTopLabelAsCloneCount();
}

// Places are fractions of the window, so the logo keeps its layout on any aspect ratio. The plain
// pointers kept here are the ones destroyLogo fades out and clears.
void MainMenu::createLogo() {
    CGSize win = Utils::winSize();
    Ref<CCSprite> shadow = frameSprite("MainMenuLogoShadow.png");
    // Makes the shadow 0.85 of the window wide: art of 500 in a window of 1000 is scaled by 1.7.
    // Anchored by its right side at 1.1 widths, it then covers 0.25 to 1.1 and runs off the right
    // edge.
    if (shadow->contentSize().width > 0) shadow->setScaleX(0.85f * win.width / shadow->contentSize().width);
    shadow->setAnchorPoint(CGPointMake(1, 0.5f));
    shadow->setPosition(CGPointMake(1.1f * win.width, 0.5f * win.height));
    addChild(shadow.get(), 3);
    shadow_ = shadow.get();
    Ref<CCSprite> logo = frameSprite("MainMenuLogo.png");
    logo->setPosition(CGPointMake(0.68f * win.width, 0.54f * win.height));
    addChild(logo.get(), 4);
    logo_ = logo.get();
    Ref<CCSprite> plate = frameSprite("MainMenuTouchScreenButton.png");
    plate->setPosition(CGPointMake(0.7f * win.width, 0.24f * win.height));
    addChild(plate.get(), 4);
    userInfoSprite_ = plate.get();
    Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(
        text("mainMenu_touchToContinue"), Manager::sharedManager()->getRealFontName("prometheanbe.ttf"),
        38 * deviceScale);
    if (label) {
        label->setPosition(CGPointMake(0.7f * win.width, 0.24f * win.height));
        label->setColor(ccc3(243, 109, 0));
        addChild(label.get(), 5);
        userInfoLabel_ = label.get();
        // Blinks once a second, half in and half out, until destroyLogo stops it.
        label->runAction(CCRepeatForever::actionWithAction(
                             static_cast<CCActionInterval*>(
                                 CCSequence::actions({CCFadeIn::actionWithDuration(0.5f).get(),
                                                      CCFadeOut::actionWithDuration(0.5f).get()})
                                     .get()))
                             .get());
    }
}

// Each piece fades for 0.2 seconds and then removes itself, while its member is cleared at once,
// so a second call finds nothing left to do.
void MainMenu::destroyLogo() {
    // The loop takes the addresses of the members and not their values, because it has to null
    // them as well.
    for (CCNode** piece : {reinterpret_cast<CCNode**>(&shadow_), reinterpret_cast<CCNode**>(&logo_),
                           reinterpret_cast<CCNode**>(&userInfoLabel_)}) {
        // Pieces that were never made are skipped. The others drop their running actions first, or
        // the label's endless blink would work against the fade.
        if (!*piece) continue;
        (*piece)->stopAllActions();
        (*piece)->runAction(CCSequence::actions({CCFadeOut::actionWithDuration(0.2f).get(),
                                                 CCCallBlockN::actionWithBlock([](CCNode* node) {
                                                     node->removeFromParentAndCleanup(true);
                                                 }).get()})
                                .get());
        *piece = nullptr;
    }
    // The plate's sequence has one step more than the others, the unloading. It stands behind the
    // fade so that the logo image is not released while the pieces, which all take the same 0.2
    // seconds, are still fading.
    if (userInfoSprite_) {
        userInfoSprite_->runAction(
            CCSequence::actions({CCFadeOut::actionWithDuration(0.2f).get(),
                                 CCCallBlockN::actionWithBlock([](CCNode* node) {
                                     node->removeFromParentAndCleanup(true);
                                 }).get(),
                                 CCCallBlock::actionWithBlock([] { unloadLogo(); }).get()})
                .get());
        userInfoSprite_ = nullptr;
    }
}

void MainMenu::unloadLogo() {
    Resource* resource = ResourceManager::sharedResourceManager()->getResource("MainMenuLogo");
    // A resource that is unknown or already unloaded is left alone.
    if (resource && resource->isLoaded()) resource->unload();
}

// Builds everything hidden or at its start; animateMenu brings the buttons in. The order counts:
// the buttons need menu_, and their final heights need both the buttons and the scores item, so
// the column is placed near the end.
void MainMenu::createMainMenu() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    CCMenuItemFont::setFontSize(uint32_t(70 * ds));
    Ref<CCMenu> menu = CCMenu::menuWithNothing();
    menu->setPosition(CGPointZero);
    menu->setAnchorPoint(CGPointZero);
    // A plain pointer: until addChild at the end of this method the local Ref is what keeps the
    // menu alive.
    menu_ = menu.get();

    // One row for each button. slot is its index in buttons_; the font size and the size are given
    // before scaling.
    struct Spec {
        int slot;
        const char* key;
        float fontSize;
        CGSize size;
        const char* operationName;
        void (MainMenu::*operation)();
    };
    const Spec specs[] = {
        {kOptions, "mainMenu_options", 60, CGSizeMake(533, 95), "optionsPressed:", &MainMenu::optionsPressed},
        {kPlay, "mainMenu_play", 80, CGSizeMake(574, 102), "playPressed:", &MainMenu::playPressed},
        {kShop, "mainMenu_shop", 60, CGSizeMake(483, 95), "shopPressed:", &MainMenu::shopPressed},
        {kNews, "mainMenu_news", 42, CGSizeMake(430, 95), "showBoard:", &MainMenu::showBoard},
    };
    for (const Spec& spec : specs) {
        Ref<WendmoorsGenericButton> button;
        if (spec.slot == kNews)
            button = Ref<WendmoorsGenericButton>(
                NewsFeedGenericButton::genericButtonWithText(text(spec.key), "prometheanbe.ttf",
                                                             int(spec.fontSize * ds), ccc3(255, 255, 255))
                    .get());
        else
            button = WendmoorsGenericButton::genericButtonWithText(text(spec.key), int(spec.fontSize * ds));
        // With ds 1 the play button is 574 wide. Of that, 90 rests past the edge and 24 is the
        // margin, so the label room set below is 574 - 114 = 460.
        CGSize size = CGSizeMake(spec.size.width * ds, spec.size.height * ds);
        button->setupPosition(CGPointMake(win.width, 0.45f * win.height), CGPointMake(1, 0.5f), this, menu_,
                              size, 10);
        button->setClickInvocation(invocationOn(this, spec.operationName, spec.operation).get());
        // The buttons rest past the right edge: a label wider than the part on the screen would
        // run off it ("News offline").
        button->setLabelRoom(kLabelMargin * ds, size.width - (kButtonPastEdge + kLabelMargin) * ds);
        buttons_[std::size_t(spec.slot)] = button.get();
    }
    addDeveloperControl();
    // Availability is read once, while the menu is built; a news button without news stays in the
    // column but disabled.
    if (buttons_[kNews]) buttons_[kNews]->setIsEnabled(NewsFeedManager::sharedNewsFeedManager()->available());

    WeakRef<Object> weak(this);
    // Does for the plain menu items what invocationOn does for the buttons: once the menu is gone,
    // the callback does nothing.
    auto action = [weak](void (MainMenu::*operation)()) {
        return [weak, operation](Object*) {
            if (auto* self = dynamic_cast<MainMenu*>(weak.get())) (self->*operation)();
        };
    };
    auto makeLabel = [this](const std::string& key) {
        Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(
            text(key), Manager::sharedManager()->getRealFontName("prometheanbe.ttf"), 42 * deviceScale);
        return label;
    };
    // Otherwise scoresItem_ stays null, which the scaling loop and finalButtonPositions allow for.
    if (Manager::sharedManager()->isGameCenterPossible()) {
        Ref<CCMenuItemSprite> scores = CCMenuItemSprite::itemFromNormalSprite(
            frameSprite("MainMenuScoresButton.png").get(), frameSprite("MainMenuScoresButtonHL.png").get(),
            action(&MainMenu::showScoresPopup));
        scores->setAnchorPoint(CGPointMake(0.5f, 1));
        scores->setPosition(CGPointMake(0.74f * win.width, win.height));
        menu_->addChild(scores.get(), 4);
        scoresItem_ = scores.get();
        if (Ref<CCLabelTTF> label = makeLabel("mainMenu_scores")) {
            // The label is a child of the layer and not of menu_. Both share one origin, since
            // menu_ stands at zero, so the item's coordinates can be used as they are.
            label->setPosition(CGPointMake(scores->position().x,
                                           scores->position().y - label->contentSize().height + 2 * ds));
            addChild(label.get(), 4);
        }
    }
    Ref<CCMenuItemSprite> more = CCMenuItemSprite::itemFromNormalSprite(
        frameSprite("MainMenuAchievementsButton.png").get(),
        frameSprite("MainMenuAchievementsButtonHL.png").get(), action(&MainMenu::showMoreGames));
    more->setAnchorPoint(CGPointMake(0.5f, 0));
    more->setPosition(CGPointMake(0.38f * win.width, 0));
    menu_->addChild(more.get(), 4);
    moreGamesItem_ = more.get();
    if (Ref<CCLabelTTF> label = makeLabel("mainMenu_moreGames")) {
        label->setPosition(CGPointMake(more->position().x,
                                       more->contentSize().height / 2 - 0.45f * label->contentSize().height));
        addChild(label.get(), 4);
    }
    if (BackgroundResource::isTallScreen()) {
        for (CCMenuItem* item : {scoresItem_, moreGamesItem_}) {
            if (!item || item->contentSize().width <= 0) continue;
            float w = item->contentSize().width;
            // The floor makes the scaled width a whole number: an item 100 wide becomes 118, so
            // the factor is 1.18 and not 1.183.
            item->setScaleX(std::floor(1.183f * w) / w);
        }
    }
    // The column's heights depend on the scores item, which now stands.
    std::array<CGPoint, 4> finals = finalButtonPositions();
    for (int slot = 0; slot < 4; ++slot)
        buttons_[std::size_t(slot)]->setPosition(CGPointMake(win.width, finals[std::size_t(slot)].y));
    // The buttons stay hidden until setMenuFinalPosition shows them, so they do not appear at the
    // edge before their entry.
    for (WendmoorsGenericButton* button : buttons_)
        if (button) button->setVisible(false);
    createSuitRelatedStuff();
    // The picker is told here as well because the menu may be built by a touch on the logo.
    // transitionEnded has run by then, at a time when there was no picker to tell.
    suitMiniMenu_->notifyEnterTransitionEnded();
    addChild(menu_, 2);
}

void MainMenu::createSuitRelatedStuff() {
    Ref<BuySuitMenu> picker = BuySuitMenu::menuWithDelegate(nullptr);
    picker->setAnchorPoint(CGPointZero);
    picker->setPosition(CGPointMake(0, 45 * deviceScale));
    addChild(picker.get(), 4);
    suitMiniMenu_ = picker.get();
}

// Gives the resting points, which lie past the right edge because the buttons are anchored by the
// middle of their right side. Options stands at 0.45 of the height, play one step below, shop one
// step above and news on top of that. With ds 1, a height of 640 and buttons 95 high the step is
// 14 + 95 = 109, so play is at 179, options at 288, shop at 397 and news at 506.
std::array<CGPoint, 4> MainMenu::finalButtonPositions() const {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    float x = win.width + kButtonPastEdge * ds;
    float optionsH = buttons_[kOptions] ? buttons_[kOptions]->contentSize().height : 95 * ds;
    float shopH = buttons_[kShop] ? buttons_[kShop]->contentSize().height : 95 * ds;
    std::array<CGPoint, 4> at{};
    at[kOptions] = CGPointMake(x, 0.45f * win.height);
    at[kShop] = CGPointMake(x, 0.45f * win.height + kButtonGap * ds + optionsH);
    at[kPlay] = CGPointMake(x, 0.45f * win.height - kButtonGap * ds - optionsH);
    at[kNews] = CGPointMake(x, at[kShop].y + kButtonGap * ds + shopH);
    // On a wide, low screen (568-point phones) the column reaches the scores item hanging from the
    // top edge: the news button comes down below it, and where the shop button leaves too little
    // room for the clearance on both sides it sits midway between the two.
    if (scoresItem_ && buttons_[kNews]) {
        float newsHalf = buttons_[kNews]->contentSize().height / 2;
        // The item hangs by its top edge, so its lower edge is its position less its scaled
        // height.
        float scoresBottom =
            scoresItem_->position().y - scoresItem_->contentSize().height * scoresItem_->scaleY();
        float shopTop = at[kShop].y + shopH / 2;
        // These two bounds are for the centre of the news button, hence the half height in both.
        float highest = scoresBottom - kNewsClearance * ds - newsHalf;
        float lowest = shopTop + kNewsClearance * ds + newsHalf;
        // Say shopTop is 444.5, newsHalf 47.5 and ds 1. With scoresBottom at 560 highest is 508.5,
        // and news at 506 stays. At 540 highest is 488.5, below the lowest of 496, so the button
        // goes to the middle, (444.5 + 540) / 2 = 492.25.
        if (at[kNews].y > highest) at[kNews].y = highest >= lowest ? highest : (shopTop + scoresBottom) / 2;
    }
    return at;
}

// Takes the column back to before its entry, so that the entry can run again. Each button stands
// one width to the right of its resting place: in a window of 1024 with ds 1, one 533 wide has its
// right side at 1647 and its left side at 1114, wholly off the screen.
void MainMenu::setMenuStartPosition() {
    // The shop button speaks for all four, as they are shown and hidden together.
    if (buttons_[kShop] && buttons_[kShop]->visible())
        for (WendmoorsGenericButton* button : buttons_)
            if (button) button->setVisible(false);
    std::array<CGPoint, 4> finals = finalButtonPositions();
    for (int slot = 0; slot < 4; ++slot) {
        WendmoorsGenericButton* button = buttons_[std::size_t(slot)];
        if (!button) continue;
        button->stopAllActions();
        button->setPosition(CGPointMake(finals[std::size_t(slot)].x + button->contentSize().width,
                                        finals[std::size_t(slot)].y));
    }
}

void MainMenu::setMenuFinalPosition() {
    std::array<CGPoint, 4> finals = finalButtonPositions();
    // Seconds, indexed by slot, so the order has to follow the slot constants. The entry of the
    // news slot is not read.
    const float delays[4] = {0.1f, 0.2f, 0.3f, 0};
    for (int slot = 0; slot < 4; ++slot) {
        WendmoorsGenericButton* button = buttons_[std::size_t(slot)];
        if (!button) continue;
        button->setVisible(true);
        // The touch area does not travel with the button: it is put where the button comes to rest.
        if (CallbackButtonMenuItem* item = button->menuItem()) item->setPosition(finals[std::size_t(slot)]);
        Ref<CCEaseOut> move = CCEaseOut::actionWithAction(
            CCMoveTo::actionWithDuration(kButtonEntry, finals[std::size_t(slot)]).get(), 1.0f);
        // The news button starts at once and carries the sound, which therefore plays once for the
        // entry and not once for each button.
        if (slot == kNews) {
            button->runAction(
                CCSequence::actions(
                    {CCCallBlock::actionWithBlock([] { MenuSound::play("mainButton"); }).get(), move.get()})
                    .get());
        } else {
            button->runAction(
                CCSequence::actions({CCDelayTime::actionWithDuration(delays[slot]).get(), move.get()}).get());
        }
    }
}

void MainMenu::animateMenu() {
    // Has to come first: it stops moves that are still running, which would pull against the new
    // ones, and sets where the new ones start.
    setMenuStartPosition();
    setMenuFinalPosition();
}

void MainMenu::playLoop() {
    loopSoundId_ = MenuSound::playLooped("cloneLoop", 1.0f);
}

void MainMenu::stopLoop() {
    // Zero stands for no loop, as set in init, so a menu that leaves before transitionEnded has
    // nothing to fade.
    if (loopSoundId_ != 0) MenuSound::fadeTo(0, loopSoundId_, 0.3f);
}

// state_ is set before the animation starts, because vszAnimationEnded decides by it. Without a
// menu guy the state and the sounds still change, since playOnMenuGuy just returns. The fall also
// fades out the loop that transitionEnded started.
void MainMenu::changeMenuStateTo(int state) {
    state_ = state;
    switch (state) {
    case kBirth:
        playOnMenuGuy("birth.vsz");
        MenuSound::play("morph");
        break;
    case kIdle:
        playOnMenuGuy("idleMainMenu.vsz");
        break;
    case kFalling:
        playOnMenuGuy("menuFall.vsz");
        stopLoop();
        MenuSound::play("cloneDrop");
        break;
    default:
        break;
    }
}

void MainMenu::vszAnimationEnded(VSZAnimationNode* node) {
    // This menu can be the delegate of other animation nodes too, such as the pod scanner, so the
    // node is compared. Only birth leads on to idle; the end of a fall changes nothing.
    if (node == menuGuy_ && state_ == kBirth) changeMenuStateTo(kIdle);
}

void MainMenu::showWithOrientation(int orientation, float delay) {
    MenuScene::showWithOrientation(orientation, delay);
    // Kept for transitionEnded, where 3 starts the birth. With that code the figure is not shown
    // here but by playAnimations, when the slide is over.
    lastOrientation_ = orientation;
    if (orientation != 3 && menuGuy_) menuGuy_->setVisible(true);
}

void MainMenu::onEnter() {
    MenuScene::onEnter();
    // Made anew on each entry, as the clone count may have changed since the last one.
    setupTopLabelAsCloneCount();
    MenuSound::playMusic("musicMenu", 0.5f);
    // An earlier figure is hidden until showWithOrientation or playAnimations shows it again.
    if (menuGuy_) menuGuy_->setVisible(false);
    if (state_ == kBirth) MenuSound::play("morph");
    // While the logo is up the menu listens for touches itself. Later entries put the buttons at
    // their start, ready for transitionEnded to bring them in.
    if (Savegame::sharedSavegame()->isInit())
        registerLogoTouch();
    else
        setMenuStartPosition();
}

void MainMenu::onExit() {
    // Undoes what the entry and the end of the slide began, before the base class stops the
    // figure.
    unregisterLogoTouch();
    stopLoop();
    MenuScene::onExit();
}

void MainMenu::playAnimations() {
    // The first transition makes the figure and later ones reuse it. Making it can fail, hence the
    // second test.
    if (!menuGuy_) createPlayer();
    if (menuGuy_) menuGuy_->setVisible(true);
    // Releases the lock that a handler set when it left this screen.
    setMenuTouches(true);
}

void MainMenu::transitionEnded() {
    if (suitMiniMenu_) suitMiniMenu_->notifyEnterTransitionEnded();
    playLoop();
    // With the logo up there are no buttons yet; ccTouchEnded animates them once it has built
    // them.
    if (Savegame::sharedSavegame()->isInit()) return;
    animateMenu();
    if (lastOrientation_ == 3) changeMenuStateTo(kBirth);
    setMenuTouches(true);
}

void MainMenu::registerLogoTouch() {
    // The flag keeps adding and removing in pairs, however often onEnter, onExit, the logo touch
    // and the destructor call these two methods.
    if (touchRegistered_) return;
    CCTouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kLogoTouchPriority, true);
    touchRegistered_ = true;
}

void MainMenu::unregisterLogoTouch() {
    if (!touchRegistered_) return;
    CCTouchDispatcher::sharedDispatcher()->removeDelegate(this);
    touchRegistered_ = false;
}

// Accepts a touch wherever it lands, so the whole screen acts as the button while the logo is up.
bool MainMenu::ccTouchBegan(UITouch*, UIEvent*) {
    return true;
}

void MainMenu::ccTouchEnded(UITouch*, UIEvent*) {
    // A second finger lifted after the first finds the flag cleared and does not build a second
    // menu.
    if (!Savegame::sharedSavegame()->isInit()) return;
    Savegame::sharedSavegame()->setIsInit(false);
    createMainMenu();
    animateMenu();
    destroyLogo();
    unregisterLogoTouch();
}

void MainMenu::setMenuTouches(bool enabled) {
    // There is no menu_ before createMainMenu, so calls made while the logo is up do nothing.
    if (menu_) menu_->setIsTouchEnabled(enabled);
}

void MainMenu::playPressed() {
    // Locked first, so a second tap cannot start another switch.
    setMenuTouches(false);
    MenuSound::play("clickIn");
    Savegame* save = Savegame::sharedSavegame();
    if (save->showedTutorial()) {
        changeMenuStateTo(kFalling);
        if (auto* host = dynamic_cast<MenuMasterScene*>(Manager::sharedManager()->menuMaster()))
            host->switchToConsumablesMenuWithOrientation(4, 0.4f);
        return;
    }
    // Before the tutorial has been seen, a suit that was bought leads into it. With one that was
    // not, the box opens instead, and the menu keeps its state and its loop.
    if (save->isSuitIdPurchased(save->suitId())) {
        changeMenuStateTo(kFalling);
        Manager::sharedManager()->menuManager()->switchToPlayMenuFromURL("tutorial.plist");
        return;
    }
    showBox("canNotPlayWithCharacter", nullptr);
}

void MainMenu::optionsPressed() {
    setMenuTouches(false);
    MenuSound::play("clickIn");
    if (auto* host = dynamic_cast<MenuMasterScene*>(Manager::sharedManager()->menuMaster()))
        host->switchToOptionsMenuWithOrientation(2);
}

void MainMenu::shopPressed() {
    // The picker has an exit of its own, started before the host is asked to switch.
    if (suitMiniMenu_) suitMiniMenu_->notifyExitTransition();
    setMenuTouches(false);
    MenuSound::play("clickIn");
    if (auto* host = dynamic_cast<MenuMasterScene*>(Manager::sharedManager()->menuMaster()))
        host->switchToShopMenuWithOrientation(1);
}

void MainMenu::showBoard() {
    // The board covers the menu and takes every touch until it closes, so the menu stays as it is.
    if (!Postman::showBoard()) logLine(LogLevel::Info, "MainMenu: the news board has nothing to show yet");
}

void MainMenu::showMoreGames() {
    MenuSound::play("clickIn");
    CVMoreGames::show();
}

void MainMenu::showScoresPopup() {
    Manager* manager = Manager::sharedManager();
    // Signed in, the player gets a box. If Game Center is possible but nobody is signed in, the
    // sign-in starts and nothing else opens, so the scores need another press. The warning flag is
    // set before initGameCenter so that it is in place when the sign-in begins.
    if (manager->isLocalPlayerAuthenticated()) {
        Ref<Dictionary> tags =
            Dictionary::create({{"1", Value("Leaderboards")}, {"2", Value("Achievements")}});
        showBox("chooseTypeScores", tags.get());
    } else if (manager->isGameCenterPossible()) {
        manager->setWarnAboutGameCenter(true);
        manager->initGameCenter();
    } else {
        showBox("noGameCenterSupport", nullptr);
    }
}

void MainMenu::showAchievements() {
    MenuSound::play("clickIn");
    GKGameCenterSubmitter::sharedGKGameCenterSubmitter()->showAchievements();
}

void MainMenu::showLeaderboards() {
    MenuSound::play("clickIn");
    GKGameCenterSubmitter::sharedGKGameCenterSubmitter()->showAllLeaderboards();
}

void MainMenu::goToMainMenu() {
    setMenuTouches(true);
    // The suit is saved before the others are told, so whoever reads the savegame in response
    // finds suit 0.
    Savegame::sharedSavegame()->setSuitId(0);
    Utils::notifySuitSelection(0);
    if (suitMiniMenu_) suitMiniMenu_->refreshMenu();
}

// Maps operation names to methods and returns false for an unknown name, so the caller can tell
// that nothing was done. The two Game Center operations leave the touch lock alone.
bool MainMenu::performMessageBoxOperation(const std::string& name) {
    if (name == "goToMainMenu") {
        goToMainMenu();
    } else if (name == "showAchievements") {
        showAchievements();
    } else if (name == "showLeaderboards") {
        showLeaderboards();
    } else if (name == "messageBoxClosed" || name == "menuBoxClosed") {
        // However the box ends, the menu it disabled takes touches again.
        setMenuTouches(true);
    } else {
        return false;
    }
    return true;
}

// tags may be null, as it is for the boxes that just give a message.
void MainMenu::showBox(const std::string& name, Dictionary* tags) {
    Ref<MessageBoxLocalizationContentProvider> provider =
        MessageBoxLocalizationContentProvider::contentProviderWithTagDictonary(tags);
    Ref<MessageBox> box =
        MessageBoxDescriptionCache::messageBoxWithDescriptionName(name, this, provider.get());
    // No box means no closing operation, so a lock set by the caller is released here, or the menu
    // would take no more touches.
    if (!box) {
        setMenuTouches(true);
        return;
    }
    // The current screen is preferred, then this layer's parent, then the layer itself. As a child
    // of this layer the box would move with its slides.
    CCNode* screen = Manager::sharedManager()->menuManager()->currentMenu();
    if (!screen) screen = parent() ? parent() : this;
    screen->addChild(box.get(), MessageBox::kZOrder);
}

} // namespace pello
