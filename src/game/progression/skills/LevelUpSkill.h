#pragma once
// Adds "increase" coins to every level-up reward while active.
#include "game/progression/skills/Skill.h"

namespace pello {

class LevelUpSkill : public IncreaseSkill, public LevelUpSkillProtocol {
  public:
    static constexpr const char* kClassName = "LevelUpSkill";
    const char* className() const override { return kClassName; }
    int applySkillInValue(int value) const override { return IncreaseSkill::applySkillInValue(value); }
    int increaseCoins() const { return increase_; }
};

} // namespace pello
