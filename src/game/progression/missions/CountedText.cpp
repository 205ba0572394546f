/*
 * Looks up the key with "_one" added when the count is exactly 1 and falls back to the given
 * format; 0, 1.5 and 2 keep that format without a singular lookup.
 */
#include "game/progression/missions/CountedText.h"

#include "game/shell/data/LocalizationManager.h"

namespace pello {

std::string countedFormat(const std::string& format, const std::string& key, double count) {
    if (count != 1) return format;
    const std::string singular = key + "_one";
    std::string text = LocalizationManager::sharedLocalizationManager()->textForKey(singular);
    // A missing key answers itself.
    return text == singular ? format : text;
}

std::string countedText(const std::string& key, double count) {
    return countedFormat(LocalizationManager::sharedLocalizationManager()->textForKey(key), key, count);
}

} // namespace pello
