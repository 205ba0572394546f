#pragma once
// Completes on an "event" that carries this achievement's "valueName" and a "valueToReach" at
// least as high as its own.
#include "game/progression/achievements/Achievement.h"

namespace pello {

class ValueAchievement : public Achievement {
  public:
    bool initWithDictionary(Dictionary* data, const std::string& identifier) override;
    void valueChanged(const Notification& notification);

    double valueToReach() const { return valueToReach_; }
    const std::string& valueName() const { return valueName_; }

  private:
    double valueToReach_ = 0;
    std::string valueName_;
    std::string event_;
};

} // namespace pello
