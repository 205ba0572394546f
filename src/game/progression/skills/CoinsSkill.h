#pragma once
// Adds "increase" to the amount of every caught coin while active.
#include "game/progression/skills/Skill.h"

namespace pello {

class CoinsSkill : public IncreaseSkill, public CoinsSkillProtocol {
  public:
    static constexpr const char* kClassName = "CoinsSkill";
    const char* className() const override { return kClassName; }
    int applySkillInValue(int value) const override { return IncreaseSkill::applySkillInValue(value); }
    int increaseValue() const { return increase_; }
};

} // namespace pello
