#pragma once
// The level-up reward that upgrades the Amplifier.
#include "game/progression/levelup/LevelUpConsumable.h"

namespace pello {

class LevelUpConsumableAmplifier : public LevelUpConsumable {
  public:
    static constexpr const char* kClassName = "LevelUpConsumableAmplifier";
    LevelUpConsumableAmplifier() : LevelUpConsumable("Amplifier") {}
    const char* className() const override { return kClassName; }
};

} // namespace pello
