#pragma once
// A suit's skill as the rest of the game sees it, and the narrow questions a skill may answer.
// Code that computes a reward, a distance, a price or a number of lives asks the skills manager
// for the active skill and lets it adjust the value only when it answers that computation's
// protocol (a dynamic_cast to the protocol).
#include <string>

namespace pello {

class SkillInterface {
  public:
    virtual ~SkillInterface() = default;
    virtual bool isActive() const = 0;
    virtual void setIsActive(bool active) = 0;
    virtual int suitId() const = 0;
    virtual std::string getIconFilename() const = 0;
    // The localised description with the skill's value filled in.
    virtual std::string getReadableDescription() const = 0;
};

// The coins of an award (perfect landing, bullseye, roll).
class RewardSkillProtocol {
  public:
    virtual ~RewardSkillProtocol() = default;
    virtual int applySkillInValue(int value) const = 0;
};

// The coins of every level-up reward.
class LevelUpSkillProtocol {
  public:
    virtual ~LevelUpSkillProtocol() = default;
    virtual int applySkillInValue(int value) const = 0;
};

// A caught coin's amount (not hazards).
class CoinsSkillProtocol {
  public:
    virtual ~CoinsSkillProtocol() = default;
    virtual int applySkillInValue(int value) const = 0;
};

// The extra lives that the Revive consumable grants.
class ReviveSkillProtocol {
  public:
    virtual ~ReviveSkillProtocol() = default;
    virtual int applySkillInValue(int value) const = 0;
};

// A caught jewel's amount.
class JewelSkillProtocol {
  public:
    virtual ~JewelSkillProtocol() = default;
    virtual int applySkillInValue(int value) const = 0;
};

// The coin price of a consumable slot, and the refund when it is unequipped.
class SlotsSkillProtocol {
  public:
    virtual ~SlotsSkillProtocol() = default;
    virtual int applySkillInValue(int value) const = 0;
    // The price as it was charged, whether or not the skill is still active.
    virtual int revertSkillInValue(int value) const = 0;
};

// The boost distance and the revive boost distance (in whole world units).
class DistanceSkillProtocol {
  public:
    virtual ~DistanceSkillProtocol() = default;
    virtual int applySkillInValue(int value) const = 0;
};

// Whether a lift roll earns an award.
class RollRewardSkillProtocol {
  public:
    virtual ~RollRewardSkillProtocol() = default;
    virtual bool shouldRewardRoll() const = 0;
};

} // namespace pello
