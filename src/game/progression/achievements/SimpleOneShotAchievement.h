#pragma once
// Completes at the first "event" while armed: "startEvent" arms it (without one it is armed from
// the start), "disableEvent" disarms it.
#include "game/progression/achievements/Achievement.h"

namespace pello {

class SimpleOneShotAchievement : public Achievement {
  public:
    bool initWithDictionary(Dictionary* data, const std::string& identifier) override;
    void readState(Dictionary* state) override;
    void saveState(Dictionary* state) override;

    void start(const Notification& notification);
    void successEvent(const Notification& notification);
    void disableEvent(const Notification& notification);
    bool isStarted() const { return isStarted_; }

  private:
    std::string startEvent_;
    std::string successEvent_;
    std::string disableEvent_;
    bool isStarted_ = false;
};

} // namespace pello
