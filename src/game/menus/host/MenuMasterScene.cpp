#include "game/menus/host/MenuMasterScene.h"

#include "foundation/Log.h"
#include "game/menus/consumables/ConsumablesMenu.h"
#include "game/menus/mainmenu/MainMenu.h"
#include "game/menus/options/OptionsMenu.h"
#include "game/menus/shared/MenuSound.h"
#include "game/menus/shop/ShopMenu.h"
#include "game/menus/shop/SuitMenu.h"
#include "game/menus/shop/UnlockShopListMenu.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"

#include <algorithm>

namespace pello {

MenuMasterScene::MenuMasterScene() {
    // Each menu builds its content as it is made, in this order; none is shown yet.
    mainMenu_ = Ref<MenuScene>(MainMenu::node().get());
    consumablesMenu_ = Ref<MenuScene>(ConsumablesMenu::node().get());
    shopMenu_ = Ref<MenuScene>(ShopMenu::node().get());
    suitMenu_ = Ref<MenuScene>(SuitMenu::node().get());
    unlockMenu_ = Ref<MenuScene>(UnlockShopListMenu::node().get());
    optionsMenu_ = Ref<MenuScene>(OptionsMenu::node().get());

    CGSize win = Utils::winSize();
    parallax_ = MenuBackground::backgroundFromFile(kParallaxFile);
    // Added before any menu, so every menu draws above it.
    addChild(parallax_->node(), -1);
    parallax_->cutToTheRightOfScreenX(win.width);
    scheduleUpdate();
    startParallaxPos_ = endParallaxPos_ = CGPointMake(0, -win.height);
    parallax_->setSimulatedPosition(endParallaxPos_);
}

MenuMasterScene::~MenuMasterScene() {
    for (Ref<MenuScene>* menu :
         {&mainMenu_, &consumablesMenu_, &shopMenu_, &suitMenu_, &unlockMenu_, &optionsMenu_}) {
        if (!*menu) continue;
        if (menu != &mainMenu_) (*menu)->prepareDeletion();
        // A menu never shown is on no stage that a scene change would clean: its own timers and
        // the actions it started while built (the credits' scroll, the coin counters) would
        // otherwise hold it, and all it drew, for the rest of the process.
        if ((*menu)->parent())
            (*menu)->removeFromParentAndCleanup(true);
        else
            (*menu)->cleanup();
        *menu = nullptr;
    }
    unscheduleAllSelectors();
    unscheduleUpdate();
}

MainMenu* MenuMasterScene::mainMenu() const {
    return static_cast<MainMenu*>(mainMenu_.get());
}
ConsumablesMenu* MenuMasterScene::consumablesMenu() const {
    return static_cast<ConsumablesMenu*>(consumablesMenu_.get());
}

ShopMenu* MenuMasterScene::shopMenu() const {
    return static_cast<ShopMenu*>(shopMenu_.get());
}
SuitMenu* MenuMasterScene::suitMenu() const {
    return static_cast<SuitMenu*>(suitMenu_.get());
}
UnlockShopListMenu* MenuMasterScene::unlockMenu() const {
    return static_cast<UnlockShopListMenu*>(unlockMenu_.get());
}
OptionsMenu* MenuMasterScene::optionsMenu() const {
    return static_cast<OptionsMenu*>(optionsMenu_.get());
}

void MenuMasterScene::onEnterTransitionDidFinish() {
    // Effects of the screen before must not play on into the menus.
    MenuSound::stopAllSounds();
    WendmoorsMenu::onEnterTransitionDidFinish();
}

void MenuMasterScene::activateMenu(MenuScene* menu, float delay) {
    if (!menu) return;
    if (activeMenu_ && activeMenu_ != menu) removeChild(activeMenu_, false);
    activeMenu_ = menu;
    if (!menu->parent()) addChild(menu, 0);
    runAction(CCSequence::actions({CCDelayTime::actionWithDuration(delay).get(),
                                   CCCallBlock::actionWithBlock([menu] { menu->doTransitionEnded(); }).get()})
                  .get());
}

void MenuMasterScene::switchToMenu(MenuScene* menu, int orientation, float delay) {
    if (!menu) return;
    // A menu still on the host (sliding out, or already shown) is not added a second time:
    // its running slide is dropped and it starts the new one from where the new slide puts it.
    if (menu == activeMenu_) {
        logLine(LogLevel::Warning, "MenuMasterScene: that menu is already shown; switch ignored");

        return;
    }
    previousMenu_ = activeMenu_;
    activeMenu_ = menu;
    if (menu->parent()) {
        menu->stopAllActions();
    } else {
        addChild(menu, 0);
    }
    if (previousMenu_) previousMenu_->hideWithOrientation(orientation, delay);
    menu->showWithOrientation(orientation, delay);
    moveParallax(orientation, delay);
}

void MenuMasterScene::hideComplete(MenuScene* menu) {
    if (menu != previousMenu_ || menu == activeMenu_) return;
    removeChild(menu, false);
}

void MenuMasterScene::moveParallax(int orientation, float delay) {
    CGSize win = Utils::winSize();
    startParallaxPos_ = endParallaxPos_;
    currentTimer_ = -delay;
    switch (orientation) {
    case 1:
        endParallaxPos_.x += win.width;
        break;
    case 2:
        endParallaxPos_.x -= win.width;
        break;
    case 3:
        endParallaxPos_.y -= win.height;
        break;
    case 4:
        endParallaxPos_.y += win.height;
        break;
    default:
        break;
    }
}

void MenuMasterScene::update(float dt) {
    currentTimer_ += dt;
    float t = std::clamp(2 * currentTimer_, 0.0f, 1.0f);
    parallax_->setSimulatedPosition(CGPointMake(startParallaxPos_.x * (1 - t) + endParallaxPos_.x * t,
                                                startParallaxPos_.y * (1 - t) + endParallaxPos_.y * t));
    parallax_->cutToTheRightOfScreenX(Utils::winSize().width);
}

void MenuMasterScene::setParallaxPos(CGPoint position) {
    parallax_->setSimulatedPosition(position);
}

void MenuMasterScene::switchToMainMenu() {
    activateMenu(mainMenu_.get());
}

void MenuMasterScene::switchToMainMenuWithOrientation(int orientation, float delay) {
    switchToMenu(mainMenu_.get(), orientation, delay);
}

void MenuMasterScene::switchToConsumablesMenuWithOrientation(int orientation, float delay) {
    switchToMenu(consumablesMenu_.get(), orientation, delay);
}

void MenuMasterScene::switchToShopMenuWithOrientation(int orientation, float delay) {
    switchToMenu(shopMenu_.get(), orientation, delay);
}

void MenuMasterScene::switchToSuitMenuWithOrientation(int orientation, float delay) {
    switchToMenu(suitMenu_.get(), orientation, delay);
}

void MenuMasterScene::switchToUnlockMenuWithOrientation(int orientation, float delay) {
    switchToMenu(unlockMenu_.get(), orientation, delay);
}

void MenuMasterScene::switchToOptionsMenuWithOrientation(int orientation, float delay) {
    switchToMenu(optionsMenu_.get(), orientation, delay);
}

void MenuMasterScene::switchToGameOverMenuWithDelay(float delay) {
    activateMenu(consumablesMenu_.get(), delay);
}

void MenuMasterScene::notifyEndingGameInfo(Dictionary* gameOverInfo) {
    consumablesMenu()->notifyGameEndingStatsWithInfo(gameOverInfo);
}

} // namespace pello
