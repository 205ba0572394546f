#pragma once
// Multiplies a caught jewel's amount by "percentage" while active.
#include "game/progression/skills/Skill.h"

namespace pello {

class JewelSkill : public PercentageSkill, public JewelSkillProtocol {
  public:
    static constexpr const char* kClassName = "JewelSkill";
    const char* className() const override { return kClassName; }
    int applySkillInValue(int value) const override { return PercentageSkill::applySkillInValue(value); }
};

} // namespace pello
