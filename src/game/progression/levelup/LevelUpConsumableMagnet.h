#pragma once
// The level-up reward that upgrades the Magnet.
#include "game/progression/levelup/LevelUpConsumable.h"

namespace pello {

class LevelUpConsumableMagnet : public LevelUpConsumable {
  public:
    static constexpr const char* kClassName = "LevelUpConsumableMagnet";
    LevelUpConsumableMagnet() : LevelUpConsumable("Magnet") {}
    const char* className() const override { return kClassName; }
};

} // namespace pello
