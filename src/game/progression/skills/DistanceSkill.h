#pragma once
// Multiplies the boost and revive boost distances by "percentage" while active.
#include "game/progression/skills/Skill.h"

namespace pello {

class DistanceSkill : public PercentageSkill, public DistanceSkillProtocol {
  public:
    static constexpr const char* kClassName = "DistanceSkill";
    const char* className() const override { return kClassName; }
    int applySkillInValue(int value) const override { return PercentageSkill::applySkillInValue(value); }
};

} // namespace pello
