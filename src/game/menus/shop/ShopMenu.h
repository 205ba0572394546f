#pragma once
// The shop's entry screen: two hologram panels, each lit by a pair of projector pillars that
// slide in from the top and bottom edges, one opening the suits screen and one the unlock shop;
// a back button to the main menu and the free-coins button.
#include "game/menus/host/MenuScene.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "orrery/actions/CCAction.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItemSprite.h"

#include <array>

namespace pello {

class ShopMenu : public MenuScene {
  public:
    static constexpr float kMovementDuration = 0.3f;
    static constexpr float kActivationDelay = 0.8f;

    static Ref<ShopMenu> node();
    bool init() override;
    void transitionEnded() override;
    void hideWithOrientation(int orientation, float delay) override;
    void addTopCover(CCSprite* cover) override;
    void addBottomCover(CCSprite* cover) override;

    void setupMenu();
    void setupShopWithShopState(int state);
    void setupShopListSelection();
    void activateMenus();
    void animateMenu();
    void turnHologramsOn();
    void makeNodeFlicker(CCNode* node, bool isInit, CCFiniteTimeAction* endingAction = nullptr);
    void animateHologramContent();
    void hideListSelection();
    void hideDone();
    void backPressed();
    void getFreeCoins();
    void suitsPressed();
    void unlocksPressed();

    int shopState() const { return shopState_; }
    CCMenu* menuShop() const { return menuShop_; }
    CCMenu* menu() const { return menu_; }
    float movementDuration() const { return movementDuration_; }
    CCSprite* tmPillar() const { return tmPillar_; }
    CCSprite* bmPillar() const { return bmPillar_; }
    CCSprite* trPillar() const { return trPillar_; }
    CCSprite* brPillar() const { return brPillar_; }
    std::array<CCSprite*, 6> holograms() const;
    CCSprite* middleContent() const { return middleContent_; }
    CCSprite* rightContent() const { return rightContent_; }
    HexagonGenericButton* listButton(int index) const { return listButtons_[std::size_t(index)]; }
    CCMenuItemSprite* freeCoinsButton() const { return freeCoinsButton_; }
    WendmoorsGenericButton* backButton() const { return backButton_; }

  private:
    void disableMenus();

    int shopState_ = 0;
    CCMenu* menuShop_ = nullptr; // a child
    CCMenu* menu_ = nullptr;     // a child
    float movementDuration_ = kMovementDuration;
    CCSprite* tmPillar_ = nullptr; // children, all of them
    CCSprite* bmPillar_ = nullptr;
    CCSprite* trPillar_ = nullptr;
    CCSprite* brPillar_ = nullptr;
    CCSprite* mHologram_ = nullptr;
    CCSprite* mHologramSide1_ = nullptr;
    CCSprite* mHologramSide2_ = nullptr;
    CCSprite* rHologram_ = nullptr;
    CCSprite* rHologramSide1_ = nullptr;
    CCSprite* rHologramSide2_ = nullptr;
    CCSprite* middleContent_ = nullptr;
    CCSprite* rightContent_ = nullptr;
    std::array<HexagonGenericButton*, 2> listButtons_{}; // children
    CCMenuItemSprite* freeCoinsButton_ = nullptr;        // in menu_
    WendmoorsGenericButton* backButton_ = nullptr;       // a child
};

} // namespace pello
