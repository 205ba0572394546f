#pragma once
// A row of the unlock shop: an item unlocked and upgraded for coins (a consumable or the extra
// consumable slots) with its icon, name, description, level and the gain of the next level, its
// price and a buy button. A locked item is tinted dark and carries a lock; an item at its top
// level loses price, coin and button. Each change of state fades over 0.2 s.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/WeakRef.h"
#include "game/menus/shared/ListButton.h"
#include "game/menus/shared/MenuPurchase.h"
#include "game/shell/interfaces/UnlockableProtocol.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

class UnlockListButtonDelegate {
  public:
    virtual ~UnlockListButtonDelegate() = default;
    virtual void unlockedItemWithCost(int coins) = 0;
};

class UnlockListButton : public ListButton, public MenuPurchaseBuyer {
  public:
    static constexpr float kWidth = 742, kHeight = 284;
    static constexpr float kFadeDuration = 0.2f;
    static constexpr float kCountDuration = 1.0f;
    static ccColor3B lockedColor() { return ccc3(0, 0, 50); }

    // None when the entry names no item this game has (logged).
    static Ref<UnlockListButton> buttonWithSize(CGSize size, Dictionary* entry, Object* delegate);
    bool initWithSize(CGSize size, Dictionary* entry, Object* delegate);

    void setUnlockable(Dictionary* entry);
    void setupButton() override;
    void updateState() override {}
    void buttonPressed(Object* sender) override;

    void enterAnimation();
    void upgrade();
    void performChangeToLocked();
    void performChangeToMaxLevel();
    void performChangeToUpgrade();
    void endTransition() { isChangingState_ = false; }
    void removeButton();
    void notifyUnlockWithCost(int coins);

    void getContent(const std::string& purchaseName) override;
    void failedPurchase() override {}

    UnlockableProtocol* unlockable() const { return unlockable_; }
    CCLabelTTF* nameLabel() const { return nameLabel_; }
    CCLabelTTF* descriptionLabel() const { return description_; }
    CCSprite* lockedSprite() const { return lockedSprite_.get(); }
    CCLabelTTF* priceLabel() const { return price_.get(); }
    CCSprite* coin() const { return coin_.get(); }
    CCLabelTTF* levelLabel() const { return lvlLabel_.get(); }
    CCLabelTTF* levelTitle() const { return lvlTitle_; }
    CCLabelTTF* nextLabel() const { return nextLabel_.get(); }
    CCLabelTTF* nextTitle() const { return nextTitle_; }
    HexagonGenericButton* button() const { return button_.get(); }
    bool isChangingState() const { return isChangingState_; }

  private:
    std::string actionText();
    std::string priceText();
    void startChange();
    void tintRow(ccColor3B color);
    static void fade(CCNode* node, GLubyte to, bool thenRemove = false);
    static void makeTransparent(CCNode* node);
    void setLevelText();

    Ref<Object> item_; // holds the unlockable
    UnlockableProtocol* unlockable_ = nullptr;
    WeakRef<Object> delegate_;          // the screen, which holds the row's list
    CCLabelTTF* nameLabel_ = nullptr;   // a child
    CCLabelTTF* description_ = nullptr; // a child
    Ref<CCSprite> lockedSprite_;
    Ref<CCLabelTTF> price_;
    Ref<CCSprite> coin_;
    Ref<CCLabelTTF> lvlLabel_;
    CCLabelTTF* lvlTitle_ = nullptr; // a child
    Ref<CCLabelTTF> nextLabel_;
    CCLabelTTF* nextTitle_ = nullptr; // a child
    Ref<HexagonGenericButton> button_;
    bool isChangingState_ = false;
};

} // namespace pello
