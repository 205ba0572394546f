#pragma once
// The saved state of one mission (and, through SavegameConsumableInfo, of one consumable).
#include "foundation/objects/Dictionary.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pello {

class SavegameMissionInfo : public Object {
  public:
    // The `init` defaults.
    SavegameMissionInfo();
    static Ref<SavegameMissionInfo> create() { return makeRef<SavegameMissionInfo>(); }
    static Ref<SavegameMissionInfo> createWithDictionary(Dictionary* dictionary);

    // Replaces every field from a record dictionary (missing numbers read as 0).
    virtual void initWithDictionary(Dictionary* dictionary);
    virtual void writeToDictionary(Dictionary* dictionary) const;
    virtual void validateData() { validData_ = true; }

    int32_t currentCount() const { return currentCount_; }
    void setCurrentCount(int32_t value) { currentCount_ = value; }
    int32_t currentLevel() const { return currentLevel_; }
    void setCurrentLevel(int32_t value) { currentLevel_ = value; }
    int32_t nextAllowedPlayerLevel() const { return nextAllowedPlayerLevel_; }
    void setNextAllowedPlayerLevel(int32_t value) { nextAllowedPlayerLevel_ = value; }
    const std::optional<std::string>& currentName() const { return currentName_; }
    void setCurrentName(std::optional<std::string> value) { currentName_ = std::move(value); }
    int32_t maxCount() const { return maxCount_; }
    void setMaxCount(int32_t value) { maxCount_ = value; }
    const std::string& consumableToComplete() const { return consumableToComplete_; }
    void setConsumableToComplete(std::string value) { consumableToComplete_ = std::move(value); }
    bool validData() const { return validData_; }
    void setValidData(bool value) { validData_ = value; }

  protected:
    void resetToDefaults();

    int32_t currentCount_ = 0;
    int32_t currentLevel_ = 0;
    int32_t nextAllowedPlayerLevel_ = 0;
    std::optional<std::string> currentName_;
    int32_t maxCount_ = -1;
    std::string consumableToComplete_ = "consumable";
    bool validData_ = false;
};

// Whole-number reads of stored numbers: reals truncate toward zero, and anything beyond the
// 32-bit range is clamped instead of wrapping.
int32_t savegameIntegerValue(const Value& value, int32_t fallback);

} // namespace pello
