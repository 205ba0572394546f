#pragma once
// Counts time between "startTimerEvent" and "stopTimerEvent" (the run's time pauses stop it too)
// and completes once more than "time" seconds have been counted; "resetEvent" starts it over.
#include "game/progression/achievements/TickedAchievement.h"

namespace pello {

class TimedAchievement : public TickedAchievement {
  public:
    bool initWithDictionary(Dictionary* data, const std::string& identifier) override;
    void readState(Dictionary* state) override;
    void saveState(Dictionary* state) override;
    void tick(float seconds) override;

    void startTimer(const Notification& notification);
    void stopTimer(const Notification& notification);
    void reset(const Notification& notification);

    float targetTime() const { return targetTime_; }
    float currentTime() const { return currentTime_; }
    bool isTimeCounting() const { return isTimeCounting_; }

  private:
    float targetTime_ = 0;
    float currentTime_ = 0;
    std::string startEvent_;
    std::string stopEvent_;
    std::string resetEvent_;
    bool isTimeCounting_ = false;
};

} // namespace pello
