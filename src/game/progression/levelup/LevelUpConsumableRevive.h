#pragma once
// The level-up reward that upgrades the Revive.
#include "game/progression/levelup/LevelUpConsumable.h"

namespace pello {

class LevelUpConsumableRevive : public LevelUpConsumable {
  public:
    static constexpr const char* kClassName = "LevelUpConsumableRevive";
    LevelUpConsumableRevive() : LevelUpConsumable("Revive") {}
    const char* className() const override { return kClassName; }
};

} // namespace pello
