#pragma once
// One row of the consumables list: the consumable's name, icon, level and an equip button. A
// touch on the row's left part turns it over to a description of the consumable's effect at its
// level; a locked consumable (level 0) shows a lock and can be bought from the row. The row is the
// container that the slots hold while its consumable is equipped.
#include "foundation/objects/Callable.h"
#include "foundation/objects/WeakRef.h"
#include "game/menus/consumables/ConsumableContainerProtocol.h"
#include "game/menus/shared/ListButton.h"
#include "game/shell/interfaces/PurchaseDelegate.h"
#include "game/ui/buttons/HalfGenericButton.h"
#include "game/ui/messagebox/MessageBoxTarget.h"
#include "game/ui/table/TableCellProtocol.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

class ConsumableListButton;

// What a row asks of its list; the list passes each on to the screen.
class ConsumableListButtonDelegate {
  public:
    virtual ~ConsumableListButtonDelegate() = default;
    virtual bool canSelectConsumable() = 0;
    virtual void selectConsumable(ConsumableListButton* row) = 0;
    virtual void unselectConsumable(ConsumableListButton* row) = 0;
    virtual void unlockedConsumableWithCost(int cost) = 0;
};

class ConsumableListButton : public ListButton,
                             public ConsumableContainerProtocol,
                             public TableCellProtocol,
                             public PurchaseDelegate,
                             public MessageBoxTarget {
  public:
    enum State { kDescription = 0, kIcon = 1, kLocked = 2 };
    static constexpr const char* kUnlockPurchasePrefix = "Unlock_Consumable_FromMenu_";

    // The delegate (the list) is not held: the list owns its rows.
    static Ref<ConsumableListButton> buttonWithConsumable(ConsumableInterface* consumable, CGSize size,
                                                          Object* delegate);
    void initWithConsumable(ConsumableInterface* consumable, CGSize size, Object* delegate);

    // ListButton
    void setupButton() override;
    void updateState() override;
    CGPoint iconWorldPosition() override;

    void setIsTouchEnabled(bool enabled);
    void enterAnimation();
    void exitAnimation();
    void setState(int state, bool animated);
    void changeState();
    void updateStateWithAnimation(bool animated);
    void updateValues();
    void selectPressed();

    // ConsumableContainerProtocol
    ConsumableInterface* consumable() const override { return consumable_; }
    void setConsumable(ConsumableInterface* consumable) override { consumable_ = consumable; }
    void abortSelection() override;
    void removedConsumable() override;
    void forceSelection() override;

    // TableCellProtocol
    bool answersTouchBegan() const override { return true; }
    bool answersTouchMoved() const override { return true; }
    bool answersTouchEnded() const override { return true; }
    bool answersTouchCancelled() const override { return true; }
    bool cellTouchBegan(UITouch* touch, UIEvent* event) override;
    void cellTouchMoved(UITouch* touch, UIEvent* event) override;
    void cellTouchEnded(UITouch* touch, UIEvent* event) override;
    void cellTouchCancelled(UITouch* touch, UIEvent* event) override;

    // Buying the unlock.
    void buyUnlockConsumable();
    void getContent(const std::string& purchaseName) override;
    void failedPurchase() override {}
    bool performMessageBoxOperation(const std::string& name) override;

    int buttonState() const { return buttonState_; }
    bool added() const { return added_; }
    bool isChangingState() const { return isChangingState_; }
    HalfGenericButton* selectButton() const { return selectButton_; }
    HalfGenericButton* descriptionButton() const { return descriptionButton_; }
    CCSprite* selectedSprite() const { return selectedSprite_; }
    CCSprite* lockedSprite() const { return lockedSprite_; }
    CCSprite* icon() const { return icon_; }
    CCLabelTTF* nameLabel() const { return name_; }
    CCLabelTTF* levelLabel() const { return levelLabel_; }
    CCLabelTTF* descriptionLabel() const { return descriptionLabel_; }
    // The two touch areas in the row's space.
    CGRect arrowArea() const;
    CGRect selectArea() const;

  private:
    void setupButtonForConsumable(ConsumableInterface* consumable);
    ConsumableListButtonDelegate* delegate() const;
    void descriptionPressed();
    void notifyConsumableSelection();
    void notifyConsumableUnselection();
    void endStateTransition(int state);
    void updateLevelValueLabel();
    void updateButtonText();
    void setArrowFlipped(bool flipped);
    void createLockedSprite();
    void dropLockedSprite();
    CGPoint touchPoint(UITouch* touch);

    WeakRef<Object> buttonDelegate_;
    ConsumableInterface* consumable_ = nullptr; // kept by the consumables manager
    bool added_ = false;
    HalfGenericButton* descriptionButton_ = nullptr; // a child
    Ref<Invocation> descriptionInvocation_;
    Ref<Invocation> selectInvocation_;
    CCSprite* border_ = nullptr;                // a child
    CCSprite* icon_ = nullptr;                  // a child
    CCLabelTTF* levelLabel_ = nullptr;          // a child
    CCLabelTTF* descriptionLabel_ = nullptr;    // a child
    CCLabelTTF* name_ = nullptr;                // a child
    HalfGenericButton* selectButton_ = nullptr; // a child
    CCSprite* selectedSprite_ = nullptr;        // a child
    CCSprite* infoSprite_ = nullptr;            // a child
    CCSprite* lockedSprite_ = nullptr;          // a child while the consumable is locked
    Ref<CCMenu> itemMenu_;                      // holds the buttons' touch items; touches come from the table
    int buttonState_ = kLocked;
    bool isChangingState_ = false;
    bool isMoving_ = false;
};

} // namespace pello
