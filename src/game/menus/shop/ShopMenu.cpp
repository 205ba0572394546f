/*
 * Builds a two-panel menu screen and runs its entrance and exit as chains of timed actions. init()
 * creates the panels, icons and pillars unseen and leaves both menus deaf to touch.
 * transitionEnded() then starts the chain: animateMenu() slides the pillars in, the end of that
 * slide calls turnHologramsOn(), and the end of the flicker calls animateHologramContent(), which
 * enables the two category buttons. Touch comes on separately, after a fixed delay.
 * hideListSelection() plays the way out, and the handlers that leave the screen switch touch off
 * before asking the host for another one.
 */
#include "game/menus/shop/ShopMenu.h"

#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/shared/MenuControls.h"
#include "game/menus/shared/MenuSound.h"
#include "game/shell/Manager.h"
#include "game/shell/services/CoinServiceManager.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/buttons/WendmoorsGenericButton.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"

namespace pello {

namespace {
// Seconds for one fade of a flicker. makeNodeFlicker() strings five together, so a panel takes 5 *
// 0.05 = 0.25 s to settle.
constexpr float kFlickerStep = 0.05f;

// Wraps a method as an action step. The block holds the screen weakly, so an action waiting on the
// screen or its children does not keep the screen alive, and a call that comes after it has gone
// does nothing.
Ref<CCFiniteTimeAction> call(ShopMenu* screen, void (ShopMenu::*operation)()) {
    WeakRef<Object> weak(screen);
    return CCCallBlock::actionWithBlock([weak, operation] {
        if (auto* self = dynamic_cast<ShopMenu*>(weak.get())) (self->*operation)();
    });
}
// Folds the steps into nested pairs: a, b, c becomes ((a, b), c), which plays in the given order.
// The list must not be empty, because the first step is read unchecked; a single step comes back
// unwrapped.
Ref<CCFiniteTimeAction> sequenceOf(const std::vector<CCFiniteTimeAction*>& steps) {
    Ref<CCFiniteTimeAction> sequence = steps.front();
    for (std::size_t i = 1; i < steps.size(); ++i)
        sequence = Ref<CCFiniteTimeAction>(CCSequence::actionOne(sequence.get(), steps[i]).get());
    return sequence;
}
} // namespace

Ref<ShopMenu> ShopMenu::node() {
    Ref<ShopMenu> menu = makeAutoreleased<ShopMenu>();
    menu->init();
    return menu;
}

// Leaves a complete but unseen shop list behind; nothing moves until transitionEnded().
bool ShopMenu::init() {
    if (!MenuScene::init()) return false;
    movementDuration_ = kMovementDuration;
    setupMenu();
    setupShopWithShopState(0);
    return true;
}

void ShopMenu::setupMenu() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    setupMenuWithPod(false, false, false, true);
    Ref<CCSprite> top = frameSprite("ConsumablesMenuTopFrame.png");
    top->setAnchorPoint(CGPointMake(0.5f, 1));
    top->setPosition(CGPointMake(win.width / 2, win.height - 25 * ds));
    addChild(top.get(), 7);
    Ref<CCLabelTTF> title = CCLabelTTF::labelWithString(
        text("shopMenu_title"), Manager::sharedManager()->getRealFontName("prometheanbe.ttf"), 30 * ds);
    // The label may fail to build, in which case the screen goes without its title.
    if (title) {
        title->setAnchorPoint(CGPointMake(0.5f, 1));
        title->setPosition(CGPointMake(win.width / 2, win.height - 70 * ds));
        addChild(title.get(), 7);
    }
    Ref<CCMenu> menu = CCMenu::menuWithNothing();
    menu->setPosition(CGPointZero);
    menu->setAnchorPoint(CGPointZero);
    // Touch stays off while the screen slides in; activateMenus() turns it on.
    menu->setIsTouchEnabled(false);
    menu_ = menu.get();
    Ref<WendmoorsGenericButton> back =
        WendmoorsGenericButton::genericButtonWithIconFrameName("GenericBack.png");
    back->setupPosition(CGPointMake(8 * ds, 17 * ds), CGPointZero, this, menu_, CGSizeMake(280 * ds, 88 * ds),
                        10);
    back->setClickInvocation(MenuControls::invocation(this, "backPressed:", &ShopMenu::backPressed).get());
    backButton_ = back.get();
    MenuControls::BottomTab tab = MenuControls::addBottomTab(
        this, menu_, "shop_freeCoins", MenuControls::action(this, &ShopMenu::getFreeCoins), 0, 8);
    freeCoinsButton_ = tab.item;
    addChild(menu_, 7);
}

// Only state 0 has content to build. Any other value is just stored, and backPressed() then asks
// for no screen change.
void ShopMenu::setupShopWithShopState(int state) {
    shopState_ = state;
    if (state == 0) setupShopListSelection();
}

// Builds each group of nodes once. The first pointer of a group serves as its guard, so a second
// call finds the pointers set and adds no duplicates.
void ShopMenu::setupShopListSelection() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    const float F = frameSprite("ShopMenuCategoriesFrame.png")->contentSize().height;
    if (!tmPillar_) {
        // Each row carries the address of the member to fill, so one loop can create all the
        // pillars and still store each in its own field.
        struct Pillar {
            CCSprite** field;
            bool flipped;
            CGPoint anchor;
            CGPoint position;
        };
        // All four start just outside the screen. The top pair has its bottom edge on the top
        // border (anchor y 0 at win.height), the bottom pair its top edge on the lower border
        // (anchor y 1 at 0).
        const Pillar pillars[] = {
            {&tmPillar_, true, CGPointMake(0, 0), CGPointMake(win.width / 2 - 148 * ds, win.height)},
            {&bmPillar_, false, CGPointMake(0, 1), CGPointMake(win.width / 2 - 148 * ds, 0)},
            {&trPillar_, true, CGPointMake(1, 0), CGPointMake(win.width - 39 * ds, win.height)},
            {&brPillar_, false, CGPointMake(1, 1), CGPointMake(win.width - 39 * ds, 0)},
        };
        for (const Pillar& p : pillars) {
            Ref<CCSprite> sprite = frameSprite("ShopMenuCategoriesDevice.png");
            sprite->setFlipY(p.flipped);
            sprite->setAnchorPoint(p.anchor);
            sprite->setPosition(p.position);
            sprite->setVisible(false);
            addChild(sprite.get(), 5);
            *p.field = sprite.get();
        }
    }
    if (!mHologram_) {
        struct Panel {
            CCSprite** field;
            bool frame;
            CGPoint anchor;
            CGPoint position;
        };
        // Both panels are 298 units wide: the middle one runs from -148 to +150 around the
        // screen's centre, the right one from 337 to 39 units short of the right border.
        const Panel panels[] = {
            {&mHologram_, true, CGPointMake(0, 1),
             CGPointMake(win.width / 2 - 148 * ds, win.height / 2 + 201 * ds)},
            {&mHologramSide1_, false, CGPointMake(0, 1),
             CGPointMake(win.width / 2 - 148 * ds, win.height / 2 + 194 * ds)},
            {&mHologramSide2_, false, CGPointMake(1, 1),
             CGPointMake(win.width / 2 + 150 * ds, win.height / 2 + 194 * ds)},
            {&rHologram_, true, CGPointMake(1, 1),
             CGPointMake(win.width - 39 * ds, win.height / 2 + 201 * ds)},
            {&rHologramSide1_, false, CGPointMake(0, 1),
             CGPointMake(win.width - 39 * ds, win.height / 2 + 194 * ds)},
            {&rHologramSide2_, false, CGPointMake(1, 1),
             CGPointMake(win.width - 337 * ds, win.height / 2 + 194 * ds)},
        };
        for (const Panel& p : panels) {
            Ref<CCSprite> sprite =
                frameSprite(p.frame ? "ShopMenuCategoriesFrame.png" : "ShopMenuCategoriesFrameSide.png");
            CGSize c = sprite->contentSize();
            // Stretches the art to the panel's fixed size whatever the image measures: at a device
            // scale of 1, a frame 149 wide gets scale 2. The size checks keep an empty image from
            // causing a division by zero.
            if (p.frame && c.width > 0) sprite->setScaleX(298 * ds / c.width);
            if (!p.frame && c.height > 0) sprite->setScaleY(382 * ds / c.height);
            sprite->setAnchorPoint(p.anchor);
            sprite->setPosition(p.position);
            // Transparent rather than invisible, because turnHologramsOn() brings the panels in by
            // fading their opacity.
            sprite->setOpacity(0);
            addChild(sprite.get(), 1);
            *p.field = sprite.get();
        }
    }
    // Finds the centre of each panel from its anchored edge: the middle panel is anchored on its
    // left, so half is added, the right one on its right, so half is taken away. On a screen 1024
    // wide at scale 1 this gives 513 and 836.
    const float half = 298 * ds / 2;
    const float suitsX = mHologram_->position().x + half;
    const float unlocksX = rHologram_->position().x - half;
    if (!middleContent_) {
        Ref<CCSprite> suits = frameSprite("ShopMenuCategoriesSuitsIcon.png");
        suits->setAnchorPoint(CGPointMake(0.5f, 1));
        suits->setPosition(CGPointMake(suitsX, win.height / 2 + 137 * ds));
        suits->setOpacity(0);
        addChild(suits.get(), 1);
        middleContent_ = suits.get();
        Ref<CCSprite> unlocks = frameSprite("ShopMenuCategoriesPowersIcon.png");
        unlocks->setAnchorPoint(CGPointMake(0.5f, 0));
        unlocks->setPosition(CGPointMake(unlocksX, win.height / 2 - 44 * ds));
        unlocks->setOpacity(0);
        addChild(unlocks.get(), 1);
        rightContent_ = unlocks.get();
    }
    if (!menuShop_) {
        Ref<CCMenu> menu = CCMenu::menuWithNothing();
        menu->setPosition(CGPointZero);
        menu->setAnchorPoint(CGPointZero);
        menu->setIsTouchEnabled(false);
        menuShop_ = menu.get();
        struct Category {
            const char* key;
            float x;
            const char* name;
            void (ShopMenu::*operation)();
        };
        // Text key, centre and handler of each panel's button. The order sets the index in
        // listButtons_: 0 for suits, 1 for unlocks.
        const Category categories[] = {
            {"shopMenu_clones", suitsX, "suitsPressed:", &ShopMenu::suitsPressed},
            {"shopMenu_unlocks", unlocksX, "unlocksPressed:", &ShopMenu::unlocksPressed}};
        for (std::size_t i = 0; i < 2; ++i) {
            const Category& c = categories[i];
            Ref<HexagonGenericButton> button = HexagonGenericButton::genericButtonWithText(text(c.key));
            button->setupPosition(CGPointMake(c.x, win.height / 2 - 92 * ds), CGPointMake(0.5f, 1), this,
                                  menuShop_, CGSizeMake(213 * ds, 61 * ds), 10);
            button->setClickInvocation(MenuControls::invocation(this, c.name, c.operation).get());
            // A tap anywhere on the panel presses the button.
            if (CCMenuItem* item = button->menuItem()) {
                // The touch area is centred on the panel and hangs down from the top of its side
                // pieces: 149 units to either side of c.x, and F, the frame image's own height,
                // from top to bottom.
                item->setContentSize(CGSizeMake(298 * ds, F));
                item->setAnchorPoint(CGPointMake(0.5f, 1));
                item->setPosition(CGPointMake(c.x, win.height / 2 + 194 * ds));
            }
            // The button stays disabled and unseen until its panel has flickered on;
            // animateHologramContent() undoes both lines.
            button->setIsEnabled(false);
            button->setOpacity(0);
            listButtons_[i] = button.get();
        }
        addChild(menuShop_);
    }
}

// The order matters: turnHologramsOn() hangs the next stage of the entrance on the last entry.
std::array<CCSprite*, 6> ShopMenu::holograms() const {
    return {mHologram_, mHologramSide1_, mHologramSide2_, rHologram_, rHologramSide1_, rHologramSide2_};
}

// Layer 7 puts a cover above the panels on 1 and the pillars on 5.
void ShopMenu::addTopCover(CCSprite* cover) {
    addChild(cover, 7);
}

void ShopMenu::addBottomCover(CCSprite* cover) {
    addChild(cover, 7);
}

// The pillars take 0.3 s and the flicker 0.25 s, so the buttons are enabled after about 0.55 s.
// The delay of 0.8 s lets touch in only after that; a longer movement or flicker needs a longer
// delay.
void ShopMenu::transitionEnded() {
    animateMenu();
    runAction(CCSequence::actions({CCDelayTime::actionWithDuration(kActivationDelay).get(),
                                   call(this, &ShopMenu::activateMenus).get()})
                  .get());
}

// Turns on touch for both menus, the counterpart of disableMenus().
void ShopMenu::activateMenus() {
    if (menuShop_) menuShop_->setIsTouchEnabled(true);
    if (menu_) menu_->setIsTouchEnabled(true);
}

void ShopMenu::disableMenus() {
    if (menuShop_) menuShop_->setIsTouchEnabled(false);
    if (menu_) menu_->setIsTouchEnabled(false);
}

// Slides the pillars to the edges of the panels. With a window 768 high, scale 1 and a frame 400
// high, the top pair stops with its lower edge at 384 + 180 = 564 and the bottom pair with its
// upper edge at 564 - 400 + 40 = 204. The pillars also drift outwards, 15 units on the left and 12
// on the right.
void ShopMenu::animateMenu() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    const float F = mHologram_ ? mHologram_->contentSize().height : 0;
    const float y = win.height / 2 + 180 * ds;
    struct Move {
        CCSprite* pillar;
        CGPoint to;
    };
    const Move moves[] = {{tmPillar_, CGPointMake(win.width / 2 - 163 * ds, y)},
                          {trPillar_, CGPointMake(win.width - 27 * ds, y)},
                          {bmPillar_, CGPointMake(win.width / 2 - 163 * ds, y - F + 40 * ds)},
                          {brPillar_, CGPointMake(win.width - 27 * ds, y - F + 40 * ds)}};
    for (const Move& m : moves) {
        if (!m.pillar) continue;
        m.pillar->setVisible(true);
        // Drops an exit that is still under way, which would otherwise pull the pillar back out
        // and call hideDone().
        m.pillar->stopAllActions();
        Ref<CCMoveTo> move = CCMoveTo::actionWithDuration(movementDuration_, m.to);
        // All pillars move for the same time, so one of them can speak for the rest. Giving the
        // callback to more than one would start the flicker more than once.
        if (m.pillar == brPillar_)
            m.pillar->runAction(
                CCSequence::actions({move.get(), call(this, &ShopMenu::turnHologramsOn).get()}).get());
        else
            m.pillar->runAction(move.get());
    }
}

// Second stage of the entrance, run when the bottom right pillar arrives.
void ShopMenu::turnHologramsOn() {
    MenuSound::play("flickerIn");
    std::array<CCSprite*, 6> panels = holograms();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (!panels[i]) continue;
        panels[i]->stopAllActions();
        // Only the last panel carries the ending action, so the content is revealed once, when the
        // panels have finished together.
        makeNodeFlicker(panels[i], true,
                        i + 1 == panels.size() ? call(this, &ShopMenu::animateHologramContent).get()
                                               : nullptr);
    }
}

// Plays five alternating fades. The count is odd, so the last fade equals the first: with isInit
// true the node goes in, out, in, out, in and stays visible; with false it ends transparent. An
// ending action, if given, runs after the last fade.
void ShopMenu::makeNodeFlicker(CCNode* node, bool isInit, CCFiniteTimeAction* endingAction) {
    if (!node) return;
    // These references keep the steps alive while the raw pointers copied from them are built into
    // the sequence.
    std::vector<Ref<CCFiniteTimeAction>> steps;
    for (int i = 0; i < 5; ++i) {
        // Even steps follow isInit and odd steps do the opposite: for i = 1 and isInit true, false
        // == true gives a fade out.
        bool in = (i % 2 == 0) == isInit;
        steps.push_back(in ? Ref<CCFiniteTimeAction>(CCFadeIn::actionWithDuration(kFlickerStep).get())
                           : Ref<CCFiniteTimeAction>(CCFadeOut::actionWithDuration(kFlickerStep).get()));
    }
    if (endingAction) steps.push_back(endingAction);
    std::vector<CCFiniteTimeAction*> raw;
    for (const auto& step : steps)
        raw.push_back(step.get());
    node->runAction(sequenceOf(raw).get());
}

// Last stage of the entrance. The icons fade in over 0.3 s while the buttons appear at once and
// become usable.
void ShopMenu::animateHologramContent() {
    for (CCSprite* icon : {middleContent_, rightContent_})
        if (icon) icon->runAction(CCFadeIn::actionWithDuration(0.3f).get());
    for (HexagonGenericButton* button : listButtons_) {
        if (!button) continue;
        button->setOpacity(255);
        button->setIsEnabled(true);
    }
}

// The delay goes to the base class only; the shop's own exit animation starts at once.
void ShopMenu::hideWithOrientation(int orientation, float delay) {
    MenuScene::hideWithOrientation(orientation, delay);
    hideListSelection();
}

// Reverses the entrance. The buttons go at once, the icons fade in 0.1 s and the panels flicker
// out in 0.25 s. The pillars wait 0.3 s, so they leave only when the panels are dark, and are out
// after 0.6 s.
void ShopMenu::hideListSelection() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    for (HexagonGenericButton* button : listButtons_) {
        if (!button) continue;
        button->setOpacity(0);
        button->setIsEnabled(false);
    }
    for (CCSprite* icon : {middleContent_, rightContent_})
        if (icon) {
            icon->stopAllActions();
            icon->runAction(CCFadeOut::actionWithDuration(0.1f).get());
        }
    MenuSound::play("flickerOut");
    for (CCSprite* panel : holograms()) {
        if (!panel) continue;
        // If the panels were still flickering in, this also cancels the waiting
        // animateHologramContent(), which would enable the buttons again during the exit.
        panel->stopAllActions();
        makeNodeFlicker(panel, false);
    }
    struct Move {
        CCSprite* pillar;
        CGPoint to;
    };
    // The x values are those animateMenu() moved to, so a pillar that had arrived retracts
    // straight up or down.
    const Move moves[] = {{tmPillar_, CGPointMake(win.width / 2 - 163 * ds, win.height)},
                          {trPillar_, CGPointMake(win.width - 27 * ds, win.height)},
                          {bmPillar_, CGPointMake(win.width / 2 - 163 * ds, 0)},
                          {brPillar_, CGPointMake(win.width - 27 * ds, 0)}};
    for (const Move& m : moves) {
        if (!m.pillar) continue;
        m.pillar->stopAllActions();
        std::vector<CCFiniteTimeAction*> steps = {
            CCDelayTime::actionWithDuration(movementDuration_).get(),
            CCMoveTo::actionWithDuration(movementDuration_, m.to).get()};
        Ref<CCFiniteTimeAction> done = call(this, &ShopMenu::hideDone);
        // As on the way in, one pillar reports for all four, so hideDone() runs once.
        if (m.pillar == brPillar_) steps.push_back(done.get());
        m.pillar->runAction(sequenceOf(steps).get());
    }
}

// Runs when the pillars are back outside; animateMenu() makes them visible again.
void ShopMenu::hideDone() {
    for (CCSprite* pillar : {tmPillar_, bmPillar_, trPillar_, brPillar_})
        if (pillar) pillar->setVisible(false);
}

// Touch goes off first, so a second tap cannot ask for another switch while this one runs. The
// time passed on is 0.3 + 0.2 = 0.5, the same as the category handlers give.
void ShopMenu::backPressed() {
    disableMenus();
    MenuSound::play("clickOut");
    if (shopState_ != 0) return;
    if (MenuMasterScene* host = MenuControls::host())
        host->switchToMainMenuWithOrientation(2, movementDuration_ + 0.2f);
}

void ShopMenu::suitsPressed() {
    disableMenus();
    MenuSound::play("clickIn");
    if (MenuMasterScene* host = MenuControls::host()) host->switchToSuitMenuWithOrientation(4, 0.5f);
}

void ShopMenu::unlocksPressed() {
    disableMenus();
    MenuSound::play("clickIn");
    if (MenuMasterScene* host = MenuControls::host()) host->switchToUnlockMenuWithOrientation(4, 0.5f);
}

// Leaves touch on, unlike the other handlers, because this screen is not being left. The offer is
// shown on the screen's parent.
void ShopMenu::getFreeCoins() {
    CoinServiceManager::sharedCoinServiceManager()->show(parent());
}

} // namespace pello
