#pragma once
// Owns the current screen and the one screen transition through which every switch after the
// first goes. The first screen is the splash loader.
#include "foundation/objects/Callable.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"
#include "game/shell/ServiceObject.h"
#include "game/shell/interfaces/GameLayerInterface.h"
#include "game/shell/interfaces/MenuMasterSceneInterface.h"
#include "game/shell/screens/ScreenTransition.h"
#include "game/shell/screens/WendmoorsMenu.h"

#include <string>

namespace pello {

class MenuManager : public Object {
  public:
    static Ref<MenuManager> create() { return makeRef<MenuManager>(); }
    ~MenuManager() override;

    // Makes the transition, starts the splash work (GameServices::splashWork, held until the menu
    // host has been made), makes the splash the current screen and runs its scene.
    void startMenus();
    // The current screen (if any) gets prepareDestruction and is dropped; `menu` becomes current.
    void switchToMenu(WendmoorsMenu* menu);
    void releasePreviousMenu();
    // The screen shown or being built: message boxes and pop-ups are added to it.
    WendmoorsMenu* currentMenu() const { return currentMenu_.get(); }
    ScreenTransition* screenTransition() const { return screenTransition_.get(); }

    void switchToMainMenu();
    // The run result: "distance" (float) and "coins" (integer).
    void switchToGameOverMenuWithInfo(Dictionary* gameOverInfo);
    // A level by bundle name ("standard.plist") or by a "file://" address. A level that can be
    // read from neither starts nothing: it is logged and the current screen stays. Answers
    // whether the switch started.
    bool switchToPlayMenuFromURL(const std::string& level);
    // The developer level path: the level, its difficulty table and its world table by address.
    bool switchToPlayMenuFromURL(const std::string& level, const std::string& difficulty,
                                 const std::string& world);

    // Builders run by the transition; each answers the new screen's layer.
    Ref<WendmoorsMenu> initMainMenu();
    Ref<WendmoorsMenu> initGameOverMenuWithInfo(Dictionary* gameOverInfo);
    Ref<WendmoorsMenu> initLevel(const std::string& levelFile);
    Ref<WendmoorsMenu> initLevelFromURL(const std::string& address);
    Ref<WendmoorsMenu> initLevelFromURL(const std::string& address, const std::string& difficulty,
                                        const std::string& world);

    // A plain property-list dictionary at a "file://" address; nothing for any other text.
    static Ref<Dictionary> dictionaryFromAddress(const std::string& address);

  private:
    // A new run screen or menu host from the game's services, in a scene of its own; nothing
    // (logged) when the build has none.
    ServiceObject<WendmoorsMenu, GameLayerInterface> makeRunScreen();
    ServiceObject<WendmoorsMenu, MenuMasterSceneInterface> makeMenuHost();

    Ref<ScreenTransition> screenTransition_;
    Ref<WendmoorsMenu> currentMenu_;
    Ref<Object> splashWork_;
};

} // namespace pello
