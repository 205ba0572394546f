#pragma once
// The two extra consumable slots as one item of the unlock shop, levels 0 to 2 (the extra slots
// open). The level is not stored apart: it is read from the savegame's "unlockedSlot1" and
// "unlockedSlot2" before every answer that depends on it, so the item agrees with slots opened
// elsewhere (a level-up reward, the consumables screen).
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Object.h"
#include "game/shell/interfaces/UnlockableProtocol.h"

#include <string>
#include <vector>

namespace pello {

class Slot : public Object, public UnlockableProtocol {
  public:
    static constexpr const char* kIconName = "ConsumablesMenuUpgradesSlot.png";
    static constexpr const char* kName = "Slot";
    static constexpr const char* kPurchasePrefix = "Unlock_Slot_FromShop_";
    static constexpr int kMaxLevel = 2;

    // The shop entry (its "unlockCost": the prices of the two levels).
    explicit Slot(const Dictionary* shopEntry);

    void setLevel(const Dictionary* shopEntry);
    void readLevel();
    // The level of the savegame's two flags.
    static int levelForFlags(bool unlockedSlot1, bool unlockedSlot2);
    std::string unlockDescriptionText() const;
    int currentLevel() const { return currentLevel_; }
    const std::vector<int>& unlockCost() const { return unlockCost_; }

    // UnlockableProtocol
    bool isMaxValue() override;
    int maxLevel() const override { return kMaxLevel; }
    bool isLocked() override;
    int getCurrentLevel() override;
    std::string getIconName() const override { return kIconName; }
    bool needsBorder() const override { return false; }
    std::string getName() const override { return kName; }
    std::string getShopPurchaseName() const override;
    std::string getUnlockDescription() override { return unlockDescriptionText(); }
    int getUnlockCostToUpgrade() override;
    void levelUp() override;
    std::optional<bool> needsLevelPrefix() const override { return false; }
    std::optional<std::string> getTextForCurrLevel() override;
    std::optional<std::string> getActionString() override;

  private:
    std::vector<int> unlockCost_;
    int currentLevel_ = 0;
};

} // namespace pello
