#pragma once
// The small suit picker of the main menu and the consumables screen: the equipped suit's name
// between two arrows that page through the suit table (equipping at once, owned or not), a buy
// button with the price while the equipped suit is not owned, and the skill symbol.
#include "game/menus/shared/MenuPurchase.h"
#include "game/menus/shared/SkillInfo.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItemSprite.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

class BuySuitMenuDelegate {
  public:
    virtual ~BuySuitMenuDelegate() = default;
    virtual void cloneBought(int /*cost*/) {}
    virtual void clonePurchaseFailed() {}
};

class BuySuitMenu : public CCNode, public MenuPurchaseBuyer {
  public:
    // The delegate is not held (its owner holds the picker and outlives it).
    static Ref<BuySuitMenu> menuWithDelegate(BuySuitMenuDelegate* delegate);
    void initWithDelegate(BuySuitMenuDelegate* delegate);

    void setIsTouchEnabled(bool enabled);
    void setDisabledHeight(float y);
    bool currSuitWasPurchased() const;
    void selectNextSuit();
    void selectPreviousSuit();
    void selectSuitWithId(int suitId);
    void buyCurrentSuit();
    void refreshMenu();
    void refreshSuitMenu();
    void updateCost();
    int getNextSuitId() const;
    int getPreviousSuitId() const;
    static int getIndexForSuitId(int suitId);
    void activateSymbol();
    void deactivateSymbol();
    void notifyEnterTransitionEnded();
    void notifyExitTransition();
    void onEnter() override;
    void onExit() override;

    void getContent(const std::string& purchaseName) override;
    void failedPurchase() override;

    CCMenu* menuSuits() const { return menuSuits_.get(); }
    CCMenuItem* buyButton() const { return buyButton_; }
    CCMenuItem* previousArrow() const { return previousArrow_; }
    CCMenuItem* nextArrow() const { return nextArrow_; }
    CCLabelTTF* nameLabel() const { return text_; }
    CCLabelTTF* priceLabel() const { return priceLabel_; }
    CCLabelTTF* buyLabel() const { return buyLabel_; }
    SkillInfo* skillInfo() const { return skillInfo_.get(); }

    // The localised name of a suit entry's "title".
    static std::string suitTitle(int suitId);

  private:
    void createMenu();

    BuySuitMenuDelegate* delegate_ = nullptr;
    Ref<CCMenu> menuSuits_;
    CCMenuItemSprite* buyButton_ = nullptr; // in menuSuits_
    CCMenuItem* previousArrow_ = nullptr;   // in menuSuits_
    CCMenuItem* nextArrow_ = nullptr;       // in menuSuits_
    CCLabelTTF* buyLabel_ = nullptr;
    CCLabelTTF* text_ = nullptr;
    CCSprite* priceImage_ = nullptr;
    CCLabelTTF* priceLabel_ = nullptr;
    CCSprite* priceCoin_ = nullptr;
    Ref<SkillInfo> skillInfo_;
};

} // namespace pello
