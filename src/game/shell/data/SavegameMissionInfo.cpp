/*
 * Converts mission records to and from dictionaries, and supplies the integer reader that narrows
 * stored values to 32 bits. Loading begins with resetToDefaults(), so a reused record keeps
 * nothing of its earlier contents, and marks the record valid once the fields are read. Writing
 * uses the same keys as loading.
 */
#include "game/shell/data/SavegameMissionInfo.h"

#include <limits>

namespace pello {

int32_t savegameIntegerValue(const Value& value, int32_t fallback) {
    if (value.isNil()) return fallback;
    int64_t wide = value.integerValue(fallback);
    // Clamps before the cast, which would otherwise change the value: 3000000000 becomes
    // 2147483647 instead of a negative number.
    if (wide > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (wide < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(wide);
}

SavegameMissionInfo::SavegameMissionInfo() {
    resetToDefaults();
}

void SavegameMissionInfo::resetToDefaults() {
    currentCount_ = 0;
    currentLevel_ = 0;
    nextAllowedPlayerLevel_ = 0;
    currentName_.reset();
    maxCount_ = -1;
    consumableToComplete_ = "consumable";
    validData_ = false;
}

Ref<SavegameMissionInfo> SavegameMissionInfo::createWithDictionary(Dictionary* dictionary) {
    Ref<SavegameMissionInfo> info = create();
    info->initWithDictionary(dictionary);
    return info;
}

void SavegameMissionInfo::initWithDictionary(Dictionary* dictionary) {
    resetToDefaults();
    // Without a dictionary the record stays at its defaults, with validData_ false.
    if (!dictionary) return;
    currentCount_ = savegameIntegerValue(dictionary->valueForKey("currentCount"), 0);
    currentLevel_ = savegameIntegerValue(dictionary->valueForKey("currentLevel"), 0);
    nextAllowedPlayerLevel_ = savegameIntegerValue(dictionary->valueForKey("nextAllowedPlayerLevel"), 0);
    if (const std::string* name = dictionary->valueForKey("currentName").string()) currentName_ = *name;
    // A nil value reads as 0 here, not as the -1 that resetToDefaults() sets.
    maxCount_ = savegameIntegerValue(dictionary->valueForKey("maxCount"), 0);
    if (const std::string* consumable = dictionary->valueForKey("consumableName").string())
        consumableToComplete_ = *consumable;
    validData_ = true;
}

void SavegameMissionInfo::writeToDictionary(Dictionary* dictionary) const {
    dictionary->set("currentCount", currentCount_);
    dictionary->set("currentLevel", currentLevel_);
    dictionary->set("nextAllowedPlayerLevel", nextAllowedPlayerLevel_);
    // An unset name is left out rather than stored as empty text, so unset and empty stay
    // distinct.
    if (currentName_) dictionary->set("currentName", *currentName_);
    dictionary->set("maxCount", maxCount_);
    dictionary->set("consumableName", consumableToComplete_);
}

} // namespace pello
