/*
 * Declares the mission kind that compares a used consumable's name with a target instead of adding
 * up a number. The target comes from the table's names by level, and the last used name is the
 * progress that is saved and reset.
 */
#pragma once
// A mission completed by using the consumable its level names ("USE_CONSUMABLE" with userInfo
// "consumable").
#include "game/progression/missions/MYMission.h"

#include <vector>

namespace pello {

class ConsumableMission : public MYMission {
  public:
    static constexpr int kLevelCount = 5;

    // Read through isConsumableKind when the mission manager draws missions.
    ConsumableMission() { consumableKind_ = true; }

    void count(const Notification& notification) override;
    void reset(const Notification* notification) override;
    bool isOfLevel(int level) const override;
    void setupLevelsWithDictionary(Dictionary* entry) override;
    void activate() override { consumableToComplete_ = getValueForCurrentLevel(); }
    void skip() override;
    void levelUp() override;
    std::string description() const override;
    std::string completedDescription() const override;
    void saveIntoInfo(SavegameMissionInfo* info) override;
    void loadWithInfo(SavegameMissionInfo* info) override;
    void checkForCompletion() override;

    std::string getValueForCurrentLevel();

    const std::optional<std::string>& currentName() const { return currentName_; }
    const std::string& consumableToComplete() const { return consumableToComplete_; }
    void setConsumableToComplete(std::string name) { consumableToComplete_ = std::move(name); }

  private:
    // A slot without a value is a level the mission passes over.
    std::optional<std::string> levels_[kLevelCount];
    std::vector<std::string> level5_;
    // No value after a reset; an empty string when the notification carried no userInfo.
    std::optional<std::string> currentName_;
    std::string consumableToComplete_ = "consumable";
};

} // namespace pello
