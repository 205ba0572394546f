/*
 * Loads and stores a consumable's count and level, reusing the mission record's fields and its
 * clamping integer reader.
 */
#include "game/shell/data/SavegameConsumableInfo.h"

namespace pello {

Ref<SavegameConsumableInfo> SavegameConsumableInfo::createWithDictionary(Dictionary* dictionary) {
    Ref<SavegameConsumableInfo> info = create();
    info->initWithDictionary(dictionary);
    return info;
}

void SavegameConsumableInfo::initWithDictionary(Dictionary* dictionary) {
    resetToDefaults();
    if (dictionary) {
        currentCount_ = savegameIntegerValue(dictionary->valueForKey("currentCount"), 0);
        currentLevel_ = savegameIntegerValue(dictionary->valueForKey("currentLevel"), 0);
    }
    // Set even for a null dictionary, unlike in the mission record: a consumable holding only
    // defaults counts as valid.
    validData_ = true;
}

void SavegameConsumableInfo::writeToDictionary(Dictionary* dictionary) const {
    dictionary->set("currentCount", currentCount_);
    dictionary->set("currentLevel", currentLevel_);
}

} // namespace pello
