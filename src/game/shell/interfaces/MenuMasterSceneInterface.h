#pragma once

class CCNode;
class Dictionary;

namespace pello {
// What the shell asks of the menu host scene (the front-end menus' MenuMasterScene, a WendmoorsMenu
// made through GameServices::menuMasterScene).

class MenuMasterSceneInterface {
  public:
    virtual ~MenuMasterSceneInterface() = default;
    // The menu now shown by the host, or none.
    virtual CCNode* activeMenu() const = 0;
    virtual void switchToMainMenu() = 0;
    virtual void switchToGameOverMenu() = 0;
    // The run result ("distance", "coins") for the consumables screen, when the host has one.
    virtual void notifyEndingGameInfo(Dictionary* gameOverInfo) = 0;
};

} // namespace pello
