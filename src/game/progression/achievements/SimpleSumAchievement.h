#pragma once
// Adds up the whole numbers its "event" carries under "value", up to "count".
#include "game/progression/achievements/SimpleCountAchievement.h"

namespace pello {

class SimpleSumAchievement : public SimpleCountAchievement {
  public:
    void sum(const Notification& notification) { count(notification); }

  protected:
    int32_t amountOf(const Notification& notification) const override;
};

} // namespace pello
