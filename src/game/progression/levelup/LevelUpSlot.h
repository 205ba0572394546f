#pragma once
// A level-up reward that opens a consumable slot ("index": 1 for the second slot, 2 for the
// third). It fails when that slot is open. The coins are paid and the level raised only when the
// slot button's unlock animation has ended.
#include "game/progression/levelup/LevelUpObject.h"
#include "game/shell/interfaces/LevelUpSlotManagerDelegate.h"

namespace pello {

class LevelUpSlot : public LevelUpObject, public LevelUpSlotProtocol {
  public:
    static constexpr const char* kClassName = "LevelUpSlot";
    static constexpr const char* kIconName = "ConsumablesMenuUpgradesSlot.png";
    const char* className() const override { return kClassName; }
    void initObjWithValues(const Dictionary* values, ProgressManager* manager) override;

    // The data source is a LevelUpSlotManagerDelegate (the screen's slot buttons).
    void executeLevelUp(Object* dataSource, BankInterface* bank, CCNode* target,
                        std::function<void(int coins)> succeeded, std::function<void()> failed) override;
    void presentPopupForSlot();
    void dismissPopupWithSuccess();
    // The slot button's unlock animation has ended.
    void endedAnim();

    int slotIndex() const { return slotIndex_; }

  private:
    void openFirstLockedSlotInSavegame();

    int slotIndex_ = 0;
    WeakRef<Object> source_; // not held: a node of the screen
    std::function<void(int)> succeeded_;
    enum class Step { Idle, Showing, Animating } step_ = Step::Idle;
};

} // namespace pello
