#pragma once
// Multiplies the coin price of an equipped consumable slot by "percentage" while active; the
// refund of an unequipped slot is reverted with the same factor whether or not it is still active,
// so the player gets back what was charged.
#include "game/progression/skills/Skill.h"

namespace pello {

class SlotsSkill : public PercentageSkill, public SlotsSkillProtocol {
  public:
    static constexpr const char* kClassName = "SlotsSkill";
    const char* className() const override { return kClassName; }
    int applySkillInValue(int value) const override { return PercentageSkill::applySkillInValue(value); }
    int revertSkillInValue(int value) const override { return scaled(value); }
};

} // namespace pello
