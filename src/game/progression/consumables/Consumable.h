#pragma once
// A power-up equipped before a run that acts once when the run starts, made from its entry of
// the enciphered "consumables" table. Its level (0 locked, 1 to 4 upgrades) lives in the savegame
// and is written back at every upgrade; each level has its own value. The five kinds differ only
// in their event, their hook into the run and how the value reads to the player.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Object.h"
#include "game/shell/interfaces/ConsumableInterface.h"

#include <string>
#include <vector>

namespace pello {

class RunWorld;

class Consumable : public Object, public ConsumableInterface {
  public:
    static constexpr const char* kPurchasePrefix = "Unlock_Consumable_FromShop_";

    // The table key ("Boost") and its entry; the level is read from the savegame.
    void initWithNameAndInfo(const std::string& key, const Dictionary* info);
    void loadGameInfo(const Dictionary* info);
    void loadPlayerInfo() { doLoad(); }
    void doLoad();
    void doSave();

    // ConsumableInterface
    const std::string& name() const override { return name_; }
    const std::string& iconName() const override { return iconName_; }
    int currentLevel() const override { return currentLevel_; }
    bool active() const override { return active_; }
    void setActive() override { active_ = true; }
    void reset() override { active_ = false; }
    void activate() override;
    std::string notificationName() const override { return std::string(); }
    float valueForLevel(int level) const override;
    float valueForCurrentLevel() const override { return valueForLevel(currentLevel_); }
    float readableValue(float value) const override { return value; }
    float upgradeIncrementValue() const override;
    std::string nameText() const override;
    std::string genericDescriptionText() const override;
    std::string unlockDescriptionText() const override;
    std::string valueDescritionTextForLevel(int level) const override;
    std::string valueDescritionText() const override { return valueDescritionTextForLevel(currentLevel_); }
    std::string upgradeIncrementText() const override;
    // The level as the lists show it: the "consumable_maxValue" text at the top level.
    static std::string textForConsumableLevel(const ConsumableInterface* consumable);

    // UnlockableProtocol
    bool isMaxValue() override { return currentLevel_ == kMaxLevel; }
    int maxLevel() const override { return kMaxLevel; }
    bool isLocked() override { return currentLevel_ == 0; }
    int getCurrentLevel() override { return currentLevel_; }
    std::string getIconName() const override { return iconName_; }
    bool needsBorder() const override { return true; }
    std::string getName() const override { return nameText(); }
    std::string getShopPurchaseName() const override { return kPurchasePrefix + name_; }
    std::string getUnlockDescription() override { return valueDescritionTextForLevel(currentLevel_); }
    int getUnlockCostToUpgrade() override;
    void levelUp() override;
    std::optional<bool> needsLevelPrefix() const override { return true; }
    std::optional<std::string> getTextForCurrLevel() override { return textForConsumableLevel(this); }
    std::optional<std::string> getIncrementDescription() override { return upgradeIncrementText(); }
    std::optional<std::string> getActionString() override;

    const std::vector<float>& levels() const { return levels_; }
    const std::vector<int>& unlockCost() const { return unlockCost_; }

  protected:
    // The kind's event ("USE_BOOST", ...) is posted, then its hook runs on the current run.
    virtual void doActivation() {}
    // Posts the kind's event with {"consumable": notificationName}.
    void postEvent(const char* name) const;
    // The current run, or none outside a run.
    static RunWorld* currentRun();
    // A fraction shown as a whole percent, cut (0.155 shows 15).
    static float wholePercent(float fraction);

  private:
    std::vector<float> levels_;
    std::vector<int> unlockCost_;
    std::string iconName_;
    std::string name_;
    int currentLevel_ = 0;
    bool active_ = false;
};

} // namespace pello
