#pragma once
// Spawns jewels among the coins: the value is the chance of a jewel, a fraction.
#include "game/progression/consumables/Consumable.h"

namespace pello {

class ConsumableJewelBox : public Consumable {
  public:
    std::string notificationName() const override { return "jewelbox"; }
    // The chance reads as a whole percent.
    float readableValue(float value) const override { return wholePercent(value); }

  protected:
    void doActivation() override;
};

} // namespace pello
