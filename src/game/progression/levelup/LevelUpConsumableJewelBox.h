#pragma once
// The level-up reward that upgrades the JewelBox.
#include "game/progression/levelup/LevelUpConsumable.h"

namespace pello {

class LevelUpConsumableJewelBox : public LevelUpConsumable {
  public:
    static constexpr const char* kClassName = "LevelUpConsumableJewelBox";
    LevelUpConsumableJewelBox() : LevelUpConsumable("JewelBox") {}
    const char* className() const override { return kClassName; }
};

} // namespace pello
