#pragma once
// A mission with a number target: every arrival of its event counts one. The base of the other
// number kinds (CollectMission, DeathMission, TravelMission).
#include "game/progression/missions/MYMission.h"

#include <vector>

namespace pello {

class SimpleMission : public MYMission {
  public:
    static constexpr int kLevelCount = 5;
    // The highest target a level may set; beyond it the table is damaged.
    static constexpr int kMostMissionTarget = 100'000'000;

    void count(const Notification& notification) override;
    void reset(const Notification* notification) override;
    bool isOfLevel(int level) const override;
    void setupLevelsWithDictionary(Dictionary* entry) override;
    void activate() override { getValueForCurrentLevel(); }
    void skip() override;
    void levelUp() override;
    std::string description() const override;
    std::string completedDescription() const override;
    void saveIntoInfo(SavegameMissionInfo* info) override;
    void loadWithInfo(SavegameMissionInfo* info) override;
    void checkForCompletion() override;

    // The target of the current level, taken once per level (a level-5 target is drawn).
    int getValueForCurrentLevel();

    float currentCount() const { return currentCount_; }
    void setCurrentCount(float count) { currentCount_ = count; }
    int maxCount() const { return maxCount_; }
    int levelTarget(int level) const { return level >= 0 && level < kLevelCount ? levels_[level] : -1; }
    const std::vector<int>& level5() const { return level5_; }

  protected:
    // Adds to the count, when counting is allowed, then checks for completion.
    void addToCount(float amount);

    int levels_[kLevelCount] = {-1, -1, -1, -1, -1};
    std::vector<int> level5_;
    int countToComplete_ = 0;
    float currentCount_ = 0;
    int maxCount_ = -1;
};

} // namespace pello
