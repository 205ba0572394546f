#pragma once
// A list screen of the shop: a title at the top, a framed scrolling list of rows with a scroll
// track and pointer, a back button to the shop, a free-coins button and the coin counter.
// Subclasses fill the list with their rows and set the title.
#include "game/menus/host/MenuScene.h"
#include "game/menus/shared/CoinCounter.h"
#include "game/menus/shared/ListButton.h"
#include "game/ui/DelegateToChildrenNode.h"
#include "game/ui/buttons/WendmoorsGenericButton.h"
#include "game/ui/lists/ScrollListMenu.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItemSprite.h"

#include <vector>

namespace pello {

class ShopListMenu : public MenuScene {
  public:
    static constexpr float kListWidth = 738, kListHeight = 440, kListTop = 212;

    ~ShopListMenu() override;
    bool init() override;
    void prepareDeletion() override;
    void addTopCover(CCSprite* cover) override;
    void addBottomCover(CCSprite* cover) override;
    void onEnter() override;
    void transitionEnded() override;

    virtual void setupMenu();
    void createCoinCounter();
    // Replaces the list by one of these rows, in display order.
    void setupListWithItemArray(const std::vector<ListButton*>& rows);
    void setupListVisuals();
    // Moves the coin counter off the list's lower frame where the window is too low for both.
    void fitCoinCounterUnder(float frameBottom);
    void listScrolledWithDrag();
    void backPressed();
    void getFreeCoins();

    CCMenu* menu() const { return menu_; }
    ScrollListMenu* scrollList() const { return scrollList_.get(); }
    CCSprite* scrollBar() const { return scrollBar_; }
    CCSprite* scroller() const { return scroller_; }
    DelegateToChildrenNode* listSection() const { return listSection_; }
    CoinCounter* coinCounter() const { return coinCounter_.get(); }
    CCLabelTTF* shopText() const { return shopText_; }
    CCMenuItemSprite* freeCoinsButton() const { return freeCoinsButton_; }
    CCLabelTTF* freeCoinsText() const { return freeCoinsText_; }
    WendmoorsGenericButton* backButton() const { return backButton_; }

  protected:
    void setListTouches(bool enabled);

    CCMenu* menu_ = nullptr; // a child
    Ref<ScrollListMenu> scrollList_;
    CCSprite* scrollBar_ = nullptr;                 // in listSection_
    CCSprite* scroller_ = nullptr;                  // in listSection_
    DelegateToChildrenNode* listSection_ = nullptr; // a child
    Ref<CoinCounter> coinCounter_;
    CCLabelTTF* shopText_ = nullptr;               // a child
    CCMenuItemSprite* freeCoinsButton_ = nullptr;  // in menu_
    CCLabelTTF* freeCoinsText_ = nullptr;          // a child
    WendmoorsGenericButton* backButton_ = nullptr; // a child
};

} // namespace pello
