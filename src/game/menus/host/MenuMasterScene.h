#pragma once
// The one screen of the front end: it holds every menu for its life, shows one at a time, and
// moves between them by sliding the outgoing and the incoming menu by one window in the same
// direction while the menu background scrolls by one window with them.
#include "game/menus/host/MenuBackground.h"
#include "game/menus/host/MenuScene.h"
#include "game/shell/interfaces/MenuMasterSceneInterface.h"
#include "game/shell/screens/WendmoorsMenu.h"

namespace pello {

class MainMenu;
class ConsumablesMenu;
class ShopMenu;
class SuitMenu;
class UnlockShopListMenu;
class OptionsMenu;

class MenuMasterScene : public WendmoorsMenu, public MenuMasterSceneInterface {
  public:
    static constexpr const char* kParallaxFile = "MenuParallax.plist";

    static Ref<MenuMasterScene> scene() { return WendmoorsMenu::scene<MenuMasterScene>(); }
    MenuMasterScene();
    ~MenuMasterScene() override;

    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    CCNode* activeMenu() const override { return activeMenu_; }
    MenuScene* activeMenuScene() const { return activeMenu_; }
    MenuScene* previousMenu() const { return previousMenu_; }

    void activateMenu(MenuScene* menu, float delay = 0);
    void switchToMenu(MenuScene* menu, int orientation, float delay = 0);
    void hideComplete(MenuScene* menu);
    void moveParallax(int orientation, float delay);
    void setParallaxPos(CGPoint position);

    void switchToMainMenu() override;
    void switchToMainMenuWithOrientation(int orientation, float delay = 0);
    void switchToConsumablesMenuWithOrientation(int orientation, float delay = 0);
    void switchToShopMenuWithOrientation(int orientation, float delay = 0);
    void switchToSuitMenuWithOrientation(int orientation, float delay = 0);
    void switchToUnlockMenuWithOrientation(int orientation, float delay = 0);
    void switchToOptionsMenuWithOrientation(int orientation, float delay = 0);
    void switchToGameOverMenu() override { switchToGameOverMenuWithDelay(0); }
    void switchToGameOverMenuWithDelay(float delay);
    void notifyEndingGameInfo(Dictionary* gameOverInfo) override;

    MainMenu* mainMenu() const;
    ConsumablesMenu* consumablesMenu() const;
    ShopMenu* shopMenu() const;
    SuitMenu* suitMenu() const;
    UnlockShopListMenu* unlockMenu() const;
    OptionsMenu* optionsMenu() const;
    MenuBackground* parallax() const { return parallax_.get(); }
    CGPoint startParallaxPos() const { return startParallaxPos_; }
    CGPoint endParallaxPos() const { return endParallaxPos_; }

  private:
    MenuScene* activeMenu_ = nullptr;   // held by its own field below
    MenuScene* previousMenu_ = nullptr; // held by its own field below
    Ref<MenuScene> mainMenu_;
    Ref<MenuScene> consumablesMenu_;
    Ref<MenuScene> shopMenu_;
    Ref<MenuScene> suitMenu_;
    Ref<MenuScene> unlockMenu_;
    Ref<MenuScene> optionsMenu_;
    Ref<MenuBackground> parallax_;
    CGPoint startParallaxPos_ = CGPointZero;
    CGPoint endParallaxPos_ = CGPointZero;
    float currentTimer_ = 0;
};

} // namespace pello
