#pragma once
// Every award pays an extra share: the value is that share, a fraction.
#include "game/progression/consumables/Consumable.h"

namespace pello {

class ConsumableAmplifier : public Consumable {
  public:
    std::string notificationName() const override { return "amplifier"; }
    // The share reads as a whole percent.
    float readableValue(float value) const override { return wholePercent(value); }

  protected:
    void doActivation() override;
};

} // namespace pello
