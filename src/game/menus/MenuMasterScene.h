#pragma once
// The menu host: the screen that shows one front-end menu at a time. So far it has the main menu
// alone; it plays the menu music while it is on screen.
#include "game/shell/interfaces/MenuMasterSceneInterface.h"
#include "game/shell/screens/WendmoorsMenu.h"

namespace pello {

class MenuMasterScene : public WendmoorsMenu, public MenuMasterSceneInterface {
  public:
    static Ref<MenuMasterScene> scene() { return WendmoorsMenu::scene<MenuMasterScene>(); }

    CCNode* activeMenu() const override { return activeMenu_; }
    // Shows the menu in place of the active one.
    void activateMenu(CCNode* menu);
    void switchToMainMenu() override;
    // There is no results screen yet: the main menu stands in.
    void switchToGameOverMenu() override;
    // There is no consumables screen yet to pass the run result to.
    void notifyEndingGameInfo(Dictionary*) override {}

    void onEnter() override;

  private:
    CCNode* activeMenu_ = nullptr; // a child of the host, which holds it
};

} // namespace pello
