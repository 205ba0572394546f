#pragma once
// One extra life; each revive then flies the character ahead by the value, in world units.
#include "game/progression/consumables/Consumable.h"

namespace pello {

class ConsumableRevive : public Consumable {
  public:
    std::string notificationName() const override { return "revive"; }

  protected:
    void doActivation() override;
};

} // namespace pello
