#pragma once
// One of the three consumable slots of the consumables screen. It shows a question mark while
// the player's level locks it, the icon of the consumable equipped in it, or its equip price when
// it is empty; it runs the equip, removal and shift animations of its icon, offers the purchase
// of its unlock through a message box, plays the unlock animation (bought, or granted by a
// level-up reward) and marks its consumable active when the run starts.
#include "foundation/objects/Callable.h"
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/animation/VSZAnimationProtocol.h"
#include "game/menus/consumables/ConsumableContainerProtocol.h"
#include "game/menus/consumables/PriceInfo.h"
#include "game/shell/interfaces/PurchaseDelegate.h"
#include "game/ui/messagebox/MessageBoxTarget.h"
#include "game/ui/nodes/ScissorTestNode.h"
#include "orrery/menus/CCMenuItemSprite.h"

namespace pello {

class ActiveConsumableButton;

// What a slot tells the row that owns it.
class ActiveConsumableButtonDelegate {
  public:
    virtual ~ActiveConsumableButtonDelegate() = default;
    virtual void internalRemoveConsumable(ConsumableInterface* consumable, bool shift) = 0;
    // Opens the unlock box of the first level-locked slot; NO when none is level-locked.
    virtual bool confirmUnlock() = 0;
    virtual void slotWasEquipped() = 0;
    virtual void slotWasUnequipped() = 0;
    virtual void slotWasUnlockedWithCost(int cost) = 0;
    virtual void consumableIconAnimationEnded() = 0;
    virtual void itemWasRemoved() = 0;
    virtual void interactionWithConsumables() = 0;
};

class ActiveConsumableButton : public CCMenuItemSprite,
                               public PurchaseDelegate,
                               public MessageBoxTarget,
                               public VSZAnimationProtocol {
  public:
    static constexpr const char* kUnlockPurchasePrefix = "Unlock_Slot_FromMenu_";
    static constexpr const char* kUseConsumablePrefix = "Use_Consumable_";

    // The delegate is not held; it owns the slot and outlives it.
    static Ref<ActiveConsumableButton> buttonWithPosition(CGPoint position, Object* delegate);
    ActiveConsumableButton() = default;
    ~ActiveConsumableButton() override;
    void initWithPosition(CGPoint position, Object* delegate);

    void onEnter() override;
    void onExit() override;

    // Fields.
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool levelLocked() const { return levelLocked_; }
    void setLevelLocked(bool locked);
    int equipCost() const { return equipCost_; }
    void setEquipCost(int cost);
    int unlockCost() const { return unlockCost_; }
    void setUnlockCost(int cost) { unlockCost_ = cost; }
    // Busy: an icon is being brought in or taken out.
    bool locked() const { return locked_; }
    bool shiftingToMe() const { return shiftingToMe_; }
    void setShiftingToMe(bool shifting) { shiftingToMe_ = shifting; }
    bool shouldPopup() const { return shouldPopup_; }
    ConsumableInterface* consumable() const { return consumable_; }
    ConsumableContainerProtocol* consumableContainer() const;
    Object* consumableContainerObject() const { return containerObject_.get(); }
    ActiveConsumableButtonDelegate* delegate() const;
    PriceInfo* priceInfo() const { return priceInfo_.get(); }
    CCSprite* icon() const { return icon_; }
    VSZAnimationNode* unlockAnim() const { return unlockAnim_; }
    VSZAnimationNode* unlockSlotAnim() const { return unlockSlotAnim_; }
    bool showsQuestionMark() const { return showsQuestionMark_; }

    // The touch.
    void buttonPressed();

    // Equip.
    void addingConsumable(Object* container);
    void consumableAnimationEnded();
    // Removal.
    void removeConsumableWithAnimation(bool animated);
    void removeConsumableIfSlotUnlocked();
    void removeConsumableIfExists();
    // The steps of a shift to the left.
    void shiftingLeft();
    void copyFrom(ActiveConsumableButton* other);
    void shiftingToMe(ConsumableInterface* consumable);
    void internalRemove();
    void internalAdd();

    // Per frame: keeps the list row of the consumable in the slot selected.
    void updateSlot();

    // Unlocking.
    void confirmUnlock();
    void askForUnlock();
    void msgBoxUnlockSlot();
    void unlockSlot();
    void performUnlockAnimWithCallbackInvocation(Invocation* callback);
    void activateConsumable();

    CGPoint iconWorldPosition();
    void prepareDeletion();

    // PurchaseDelegate
    void getContent(const std::string& purchaseName) override;
    void failedPurchase() override {}
    // MessageBoxTarget
    bool performMessageBoxOperation(const std::string& name) override;
    // VSZAnimationProtocol
    void vszAnimationEnded(VSZAnimationNode* node) override;

  private:
    void showUnlockBox(const std::string& boxName);
    void buyUnlockSlot();
    void saveSlotUnlocked();
    void createUnlockAnim(CCSprite* at);
    void unlockAnimationFinished();
    void deleteUnlockAnim();
    void deleteUnlockSlotAnim();
    void removeIcon();
    void showIcon(const std::string& frameName, bool questionMark);
    void delegateRemoveConsumableWithAnimation(bool animated);
    void iconAnimationEnded();
    void iconDisappeared();
    void internalIconAnimationEnd();
    void slideIconOut();
    void setContainer(Object* container);

    WeakRef<Object> delegate_;
    Ref<Object> containerObject_;
    ConsumableInterface* consumable_ = nullptr; // kept by the consumables manager
    CCSprite* icon_ = nullptr;                  // a child
    bool showsQuestionMark_ = false;
    Ref<PriceInfo> priceInfo_;
    ScissorTestNode* scissorNode_ = nullptr; // a child
    int equipCost_ = 0;
    int unlockCost_ = 0;
    int index_ = 0;
    bool locked_ = false;
    bool levelLocked_ = false;
    VSZAnimationNode* unlockAnim_ = nullptr;     // a child while it plays
    VSZAnimationNode* unlockSlotAnim_ = nullptr; // a child while it plays
    bool shouldPopup_ = true;
    Ref<Invocation> unlockCallback_;
    bool shiftingToMe_ = false;
};

} // namespace pello
