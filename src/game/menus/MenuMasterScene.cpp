/*
 * Swaps the single menu shown by the host and starts the menu music on entering; both switch
 * methods go through activateMenu unless a MainMenu is already showing.
 */
#include "game/menus/MenuMasterScene.h"

#include "foundation/Log.h"
#include "game/menus/MainMenu.h"
#include "game/shell/sound/SoundUtils.h"

namespace pello {

// Null removes the current menu and leaves the host empty.
void MenuMasterScene::activateMenu(CCNode* menu) {
    if (menu == activeMenu_) return;
    if (activeMenu_) removeChild(activeMenu_, true);
    activeMenu_ = menu;
    if (menu) addChild(menu, 0);
}

void MenuMasterScene::switchToMainMenu() {
    if (dynamic_cast<MainMenu*>(activeMenu_)) return;
    activateMenu(MainMenu::node().get());
}

void MenuMasterScene::switchToGameOverMenu() {
    logLine(LogLevel::Warning, "MenuMasterScene: no results screen in this build; showing the main menu");
    switchToMainMenu();
}

void MenuMasterScene::onEnter() {
    WendmoorsMenu::onEnter();
    SoundUtils::sharedSoundUtils()->playMusic("musicMenu", 0.5f, true, false);
}

} // namespace pello
