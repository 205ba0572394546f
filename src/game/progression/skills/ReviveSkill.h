#pragma once
// Adds "increase" extra lives to those of the Revive consumable while active.
#include "game/progression/skills/Skill.h"

namespace pello {

class ReviveSkill : public IncreaseSkill, public ReviveSkillProtocol {
  public:
    static constexpr const char* kClassName = "ReviveSkill";
    const char* className() const override { return kClassName; }
    int applySkillInValue(int value) const override { return IncreaseSkill::applySkillInValue(value); }
    int increaseValue() const { return increase_; }
};

} // namespace pello
