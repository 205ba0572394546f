#pragma once
// The row of three consumable slots on the consumables screen. It decides the equip price of a
// consumable (the n-th consumable costs the n-th slot's price, less the equipped suit's slots
// skill), charges it through the purchase helper and refunds what was charged when a consumable
// leaves, keeps the equipped consumables packed to the left (shifting the others when one
// leaves), offers the slots that the player's level still locks, unlocks a slot for a level-up
// reward, and activates the equipped consumables when the run starts.
#include "foundation/objects/WeakRef.h"
#include "game/menus/consumables/ActiveConsumableButton.h"
#include "game/menus/consumables/ConsumableContainerProtocol.h"
#include "game/shell/interfaces/LevelUpSlotManagerDelegate.h"
#include "game/shell/interfaces/PurchaseDelegate.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/nodes/CCNode.h"

#include <array>
#include <functional>
#include <set>

namespace pello {

// What the slots row tells its owner (the consumables screen). Every operation is optional.
class ActiveConsumableMenuDelegate {
  public:
    virtual ~ActiveConsumableMenuDelegate() = default;
    // A consumable landed in a slot: the coins its purchase cost.
    virtual void slotWasEquippedWithCost(int /*cost*/) {}
    // A consumable left a slot: the coins refunded.
    virtual void slotWasUnequippedWithCost(int /*cost*/) {}
    // A slot was unlocked: the coins paid, or -1 for a level-up reward.
    virtual void slotWasUnlockedWithCost(int /*cost*/) {}
    virtual void addedRemovedConsumable() {}
    virtual void returnedItem() {}
    virtual void interactionWithConsumables() {}
};

class ActiveConsumablesMenu : public CCNode,
                              public ActiveConsumableButtonDelegate,
                              public PurchaseDelegate,
                              public LevelUpSlotManagerDelegate {
  public:
    static constexpr int kSlotCount = 3;
    static constexpr const char* kEquipPurchasePrefix = "Use_Consumable_";

    // The owner is not held (it owns the row); `offset` is the pod's horizontal offset.
    static Ref<ActiveConsumablesMenu> menuWithDelegate(Object* delegate, float offset);
    ~ActiveConsumablesMenu() override;
    bool initWithDelegate(Object* delegate, float offset);

    void setIsTouchEnabled(bool enabled);
    void setIsVisible(bool visible) { setVisible(visible); }

    // The list's requests.
    void consumableSelected(Object* container);
    void removeConsumable(ConsumableInterface* consumable);
    bool canSelectConsumable() const;
    void clear();
    void activateSelectedConsumables();
    // The coins paid for the consumables now in the slots, as they were charged.
    int getMoneySpentOnConsumables() const;
    void prepareDeletion();

    // LevelUpSlotManagerDelegate
    bool isSlotLocked(int slot) override;
    bool hasSlotsToUnlock() override { return existsSlotToUnlock(); }
    int unlockOneSlot() override;
    void startUnlockAnimationForIndex(int slot, std::function<void()> ended) override;

    // PurchaseDelegate
    void getContent(const std::string& purchaseName) override;
    void failedPurchase() override;

    // ActiveConsumableButtonDelegate
    void internalRemoveConsumable(ConsumableInterface* consumable, bool shift) override;
    bool confirmUnlock() override;
    void slotWasEquipped() override;
    void slotWasUnequipped() override;
    void slotWasUnlockedWithCost(int cost) override;
    void consumableIconAnimationEnded() override;
    void itemWasRemoved() override;
    void interactionWithConsumables() override;

    void update(float dt) override;
    void updateLockedSlots();
    bool isConsumableDuplicated(ConsumableInterface* consumable) const;
    bool canAddConsumable() const;
    bool existsSlotToUnlock() const;
    int numberOfActiveConsumables() const;
    // Slot number 1 to 3: its equip price; any other number: -1.
    int getAmountForSlotNumber(int slot) const;
    bool askForUnlock();
    void removeConsumableWithoutShift(ConsumableInterface* consumable);
    void shiftToPosition(int position);
    void removeShiftMode() { shiftMode_ = false; }
    bool shiftMode() const { return shiftMode_; }

    ActiveConsumableButton* slot(int number) const; // 1 to 3
    CCMenu* menu() const { return menu_.get(); }
    int currSlotLevel() const { return currSlotLevel_; }
    const std::set<int>& discountsMade() const { return discountsMade_; }
    // What the purchase of that slot number charged and was not refunded yet.
    int chargedForSlotNumber(int slot) const;

  private:
    ActiveConsumableMenuDelegate* owner() const;
    void setupVisualsForActiveList(float offset);
    void createMenu();
    void addConsumable(Object* container);
    void animateConsumableButton(ConsumableContainerProtocol* container, ActiveConsumableButton* button);
    void shiftButtonFrom(ActiveConsumableButton* from, ActiveConsumableButton* to);
    void animateShiftLeftFromButton(ActiveConsumableButton* from, ActiveConsumableButton* to);

    WeakRef<Object> delegate_;
    Ref<CCMenu> menu_;
    std::array<Ref<ActiveConsumableButton>, kSlotCount> slots_;
    int currSlotLevel_ = 0;
    Ref<Object> temporaryContainer_;
    bool shiftMode_ = false;
    std::set<int> discountsMade_;
    int lastDiscountId_ = 0;
    // Per slot number (index 1 to 3): the coins its purchase took, until refunded. The skill that
    // discounted a price may be gone by the refund, so the amount is kept, not recomputed.
    std::array<int, kSlotCount + 1> charged_{};
    int pendingPrice_ = 0;
};

} // namespace pello
