#pragma once
// An item unlocked and upgraded for coins level by level (a consumable, the consumable slots):
// what the unlock shop's rows and the consumables screen's cells ask of it. The optional
// answers say explicitly when the item has none (std::nullopt), because a row shows a line only
// for an item that answers.
#include <optional>
#include <string>

namespace pello {

class UnlockableProtocol {
  public:
    virtual ~UnlockableProtocol() = default;
    virtual bool isMaxValue() = 0;
    virtual int maxLevel() const = 0;
    virtual bool isLocked() = 0;
    virtual int getCurrentLevel() = 0;
    virtual std::string getIconName() const = 0;
    // Whether the icon is drawn on its background sprite.
    virtual bool needsBorder() const = 0;
    virtual std::string getName() const = 0;
    // The purchase name that buying the next level goes under.
    virtual std::string getShopPurchaseName() const = 0;
    virtual std::string getUnlockDescription() = 0;
    // The coins for the next level (the last price once the item is at its top level).
    virtual int getUnlockCostToUpgrade() = 0;
    // One level up, saved at once; nothing at the top level. Takes no coins.
    virtual void levelUp() = 0;

    // Optional answers.
    virtual std::optional<bool> needsLevelPrefix() const { return std::nullopt; }
    virtual std::optional<std::string> getTextForCurrLevel() { return std::nullopt; }
    virtual std::optional<std::string> getIncrementDescription() { return std::nullopt; }
    virtual std::optional<std::string> getActionString() { return std::nullopt; }
};

} // namespace pello
