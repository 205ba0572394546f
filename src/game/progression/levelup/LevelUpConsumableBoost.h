#pragma once
// The level-up reward that upgrades the Boost.
#include "game/progression/levelup/LevelUpConsumable.h"

namespace pello {

class LevelUpConsumableBoost : public LevelUpConsumable {
  public:
    static constexpr const char* kClassName = "LevelUpConsumableBoost";
    LevelUpConsumableBoost() : LevelUpConsumable("Boost") {}
    const char* className() const override { return kClassName; }
};

} // namespace pello
