#pragma once
// Widens the character's reach for coins: the value is the reach in world units.
#include "game/progression/consumables/Consumable.h"

namespace pello {

class ConsumableMagnet : public Consumable {
  public:
    std::string notificationName() const override { return "magnet"; }

  protected:
    void doActivation() override;
};

} // namespace pello
