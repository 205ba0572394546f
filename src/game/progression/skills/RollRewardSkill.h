#pragma once
// Makes a lift roll earn an award while active.
#include "game/progression/skills/Skill.h"

namespace pello {

class RollRewardSkill : public Skill, public RollRewardSkillProtocol {
  public:
    static constexpr const char* kClassName = "RollRewardSkill";
    const char* className() const override { return kClassName; }
    bool shouldRewardRoll() const override { return isActive_; }
    std::string getReadableDescription() const override { return localisedDescription(); }
};

} // namespace pello
