#pragma once
// The first menu of the front end: the pod with the menu guy and the clone number, the four main
// buttons (play, shop, options, news), the scores and more-games items and the suit picker. After
// launch it first shows the logo screen, which waits for one touch.
#include "game/menus/host/MenuScene.h"
#include "game/ui/buttons/WendmoorsGenericButton.h"
#include "game/ui/messagebox/MessageBoxTarget.h"
#include "orrery/menus/CCMenu.h"

#include <array>

namespace pello {

class BuySuitMenu;

class MainMenu : public MenuScene, public MessageBoxTarget {
  public:
    enum State { kBirth = 0, kIdle = 1, kFalling = 2 };
    enum Slot { kShop = 0, kOptions = 1, kPlay = 2, kNews = 3 };
    static constexpr int kLogoTouchPriority = -127;

    static Ref<MainMenu> node();
    ~MainMenu() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void playAnimations() override;
    void transitionEnded() override;
    void showWithOrientation(int orientation, float delay) override;

    void createPod();
    void createLogo();
    void destroyLogo();
    static void unloadLogo();
    void createMainMenu();
    void createSuitRelatedStuff();
    void setMenuStartPosition();
    void setMenuFinalPosition();
    void animateMenu();
    void playLoop();
    void stopLoop();
    void changeMenuStateTo(int state);
    void vszAnimationEnded(VSZAnimationNode* node) override;

    bool ccTouchBegan(UITouch* touch, UIEvent* event) override;
    void ccTouchEnded(UITouch* touch, UIEvent* event) override;

    void playPressed();
    void optionsPressed();
    void shopPressed();
    void showBoard();
    void showMoreGames();
    void showScoresPopup();
    void showAchievements();
    void showLeaderboards();
    void goToMainMenu();
    // The developer level menu over the main menu at z 30; in a build without it, a log line.
    void configPressed();
    // The developer build's hidden control (an invisible corner item) that calls configPressed;
    // nothing in the play build. Answers the item.
    CCMenuItem* addDeveloperControl();
    bool performMessageBoxOperation(const std::string& name) override;

    CCMenu* menu() const { return menu_; }
    WendmoorsGenericButton* button(int slot) const { return buttons_[std::size_t(slot)]; }
    BuySuitMenu* suitMiniMenu() const { return suitMiniMenu_; }
    CCNode* logo() const { return logo_; }
    CCMenuItem* scoresItem() const { return scoresItem_; }
    CCMenuItem* moreGamesItem() const { return moreGamesItem_; }
    unsigned loopSoundId() const { return loopSoundId_; }
    bool touchHandlerRegistered() const { return touchRegistered_; }
    int lastOrientation() const { return lastOrientation_; }

  private:
    void registerLogoTouch();
    void unregisterLogoTouch();
    void setMenuTouches(bool enabled);
    void showBox(const std::string& name, Dictionary* tags);
    std::array<CGPoint, 4> finalButtonPositions() const;

    CCMenu* menu_ = nullptr;                           // a child
    std::array<WendmoorsGenericButton*, 6> buttons_{}; // children; slots 4 and 5 stay empty
    int lastOrientation_ = 0;
    CCSprite* shadow_ = nullptr;         // a child while the logo shows
    CCSprite* logo_ = nullptr;           // a child while the logo shows
    CCSprite* userInfoSprite_ = nullptr; // a child while the logo shows
    CCLabelTTF* userInfoLabel_ = nullptr;
    unsigned loopSoundId_ = 0;
    BuySuitMenu* suitMiniMenu_ = nullptr; // a child
    CCMenuItem* scoresItem_ = nullptr;    // in menu_
    CCMenuItem* moreGamesItem_ = nullptr; // in menu_
    bool touchRegistered_ = false;
};

} // namespace pello
