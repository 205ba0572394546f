#pragma once
// Adds "increase" coins to every award (perfect landing, bullseye, roll) while active.
#include "game/progression/skills/Skill.h"

namespace pello {

class RewardSkill : public IncreaseSkill, public RewardSkillProtocol {
  public:
    static constexpr const char* kClassName = "RewardSkill";
    const char* className() const override { return kClassName; }
    int applySkillInValue(int value) const override { return IncreaseSkill::applySkillInValue(value); }
    int increaseCoins() const { return increase_; }
};

} // namespace pello
