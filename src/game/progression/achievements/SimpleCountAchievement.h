#pragma once
// Counts the arrivals of its "event" up to "count"; the reset events start the count again (the
// progress keeps its highest value until the new count passes it).
#include "game/progression/achievements/Achievement.h"

namespace pello {

class SimpleCountAchievement : public Achievement {
  public:
    bool initWithDictionary(Dictionary* data, const std::string& identifier) override;
    void readState(Dictionary* state) override;
    void saveState(Dictionary* state) override;

    void count(const Notification& notification);
    void reset(const Notification& notification);

    int32_t currentCount() const { return currentCount_; }
    int32_t targetCount() const { return targetCount_; }

  protected:
    // What one arrival adds: 1 here.
    virtual int32_t amountOf(const Notification& notification) const;
    void updateProgress();

    int32_t currentCount_ = 0;
    int32_t targetCount_ = 0;
    std::string event_;
    std::string resetEvent1_;
    std::string resetEvent2_;
};

} // namespace pello
