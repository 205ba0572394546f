#pragma once
// A suit's passive skill, made by class name from its "skillsList" entry. A skill takes effect
// only while it is active; the skills manager switches the flag as the equipped suit changes.
// Each kind answers one protocol (SkillProtocols.h) through which one computation consults it.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Object.h"
#include "game/shell/interfaces/SkillProtocols.h"

#include <string>

namespace pello {

class Skill : public Object, public SkillInterface {
  public:
    // The class name that the table uses for this kind.
    virtual const char* className() const = 0;
    // Reads the entry; a missing or mistyped value is logged and its default used.
    virtual void initSkillWithValues(const Dictionary* entry);
    // The value unchanged; each kind adjusts it while active.
    virtual int applySkillInValue(int value) const { return value; }

    bool isActive() const override { return isActive_; }
    void setIsActive(bool active) override { isActive_ = active; }
    int suitId() const override { return suitId_; }
    std::string getIconFilename() const override { return iconFilename_; }
    // The description key as stored.
    std::string getReadableDescription() const override { return desc_; }
    const std::string& desc() const { return desc_; }

  protected:
    // The localised description (the key itself when the table has no text).
    std::string localisedDescription() const;

    bool isActive_ = false;
    std::string desc_ = "Skill";
    int suitId_ = -1;
    std::string iconFilename_;
};

// A skill that adds a whole number ("increase") to the value.
class IncreaseSkill : public Skill {
  public:
    void initSkillWithValues(const Dictionary* entry) override;
    // The sum stops at the ends of the range instead of wrapping.
    int applySkillInValue(int value) const override {
        return isActive_ ? saturatedSum(value, increase_) : value;
    }
    std::string getReadableDescription() const override;
    int increase() const { return increase_; }

  protected:
    static int saturatedSum(int a, int b);
    int increase_ = 0;
};

// A skill that multiplies the value by a factor ("percentage"; 0 or none is stored as 1).
class PercentageSkill : public Skill {
  public:
    void initSkillWithValues(const Dictionary* entry) override;
    int applySkillInValue(int value) const override { return isActive_ ? scaled(value) : value; }
    std::string getReadableDescription() const override;
    float percentage() const { return percentage_; }
    // The factor as the whole percent it changes a value by (1.25 shows 25, 0.8 shows 20).
    int wholePercent() const;

  protected:
    int scaled(int value) const;
    float percentage_ = 1.0f;
};

} // namespace pello
