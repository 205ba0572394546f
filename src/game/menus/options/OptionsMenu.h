#pragma once
// The options screen: switches for sound effects and music, a button that replays the tutorial,
// one that opens the maker's corporate information, a back button, and the scrolling credits in
// a large framed panel that flickers in whenever the screen slides in.
#include "game/menus/host/MenuScene.h"
#include "game/menus/options/CreditsScreen.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "game/ui/messagebox/MessageBoxTarget.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItemSprite.h"

namespace pello {

class OptionsMenu : public MenuScene, public MessageBoxTarget {
  public:
    static constexpr const char* kAppName = "Pellodrome";

    static Ref<OptionsMenu> node();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void transitionEnded() override;
    void addTopCover(CCSprite* cover) override;
    void addBottomCover(CCSprite* cover) override;

    void setupMenu();
    void createBackground(CGSize window);
    void createScrollableContent();
    void showInfo();
    void backPressed();
    void playTutorial();
    void goToMainMenu();
    void musicOnOff();
    void fxOnOff();
    bool performMessageBoxOperation(const std::string& name) override;

    CCMenu* menu() const { return menu_; }
    CreditsScreen* creditsScreen() const { return creditsScreen_; }
    CCLabelTTF* titleLabel() const { return titleLabel_; }
    CCSprite* contentFrame() const { return contentFrame_; }
    CCSprite* contentGlowLeft() const { return contentGlowLeft_; }
    CCSprite* contentGlowRight() const { return contentGlowRight_; }
    CCSprite* musicDisable() const { return musicDisable_; }
    CCSprite* fxDisable() const { return fxDisable_; }
    HexagonGenericButton* soundButton() const { return soundButton_; }
    HexagonGenericButton* musicButton() const { return musicButton_; }
    WendmoorsGenericButton* tutorialButton() const { return tutorialButton_; }
    WendmoorsGenericButton* backButton() const { return backButton_; }
    CCMenuItemSprite* infoButton() const { return infoButton_; }

  private:
    void setMenuTouches(bool enabled);
    void flicker(CCNode* node);

    CCMenu* menu_ = nullptr;                           // a child
    CreditsScreen* creditsScreen_ = nullptr;           // a child while the screen is on the stage
    CCSprite* topCover_ = nullptr;                     // a child
    CCSprite* bottomCover_ = nullptr;                  // a child
    CCLabelTTF* titleLabel_ = nullptr;                 // a child
    CCSprite* titlePlate_ = nullptr;                   // a child
    CCSprite* contentFrame_ = nullptr;                 // a child
    CCSprite* contentGlowRight_ = nullptr;             // a child
    CCSprite* contentGlowLeft_ = nullptr;              // a child
    CCSprite* musicDisable_ = nullptr;                 // a child
    CCSprite* fxDisable_ = nullptr;                    // a child
    HexagonGenericButton* soundButton_ = nullptr;      // a child
    HexagonGenericButton* musicButton_ = nullptr;      // a child
    WendmoorsGenericButton* tutorialButton_ = nullptr; // a child
    WendmoorsGenericButton* backButton_ = nullptr;     // a child
    CCMenuItemSprite* infoButton_ = nullptr;           // in menu_
    bool leaving_ = false;                             // a button has started a switch away
};

} // namespace pello
