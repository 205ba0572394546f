#pragma once
// Flies the character ahead over the course: the value is the flight's distance in world units.
#include "game/progression/consumables/Consumable.h"

namespace pello {

class ConsumableBoost : public Consumable {
  public:
    std::string notificationName() const override { return "boost"; }

  protected:
    void doActivation() override;
};

} // namespace pello
