/*
 * Builds a key-to-text dictionary from the "k" and "v" pairs of the configured list and answers
 * lookups from it. The constructor does all the reading and skips unusable pairs; textForKey only
 * consults the result. Nothing fills the dictionary afterwards, so an existing manager does not
 * notice a changed file.
 */
#include "game/shell/data/LocalizationManager.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/utils/FolderUtils.h"

namespace pello {

// The dictionary is created before the file is tried, so the early return leaves it empty rather
// than null and textForKey needs no test.
LocalizationManager::LocalizationManager() : texts_(Dictionary::create()) {
    std::string path = Utils::sharedResourcePath("LocalizationsConfig.plist");
    // A "_b" copy found by the search is read as a plain list too, and fails like a missing file.
    std::optional<Value> root = Paths::fileExists(path) ? PropertyList::readFile(path) : std::nullopt;
    Dictionary* config = root ? root->dictionary() : nullptr;
    Array* english = config ? config->arrayForKey("en") : nullptr;
    if (!english) {
        logLine(LogLevel::Warning, "Localisation: no English texts in %s; keys show as they are",
                path.c_str());
        return;
    }
    // Unusable entries are counted and reported in one line after the loop, so a badly damaged
    // file does not flood the log.
    std::size_t leftOut = 0;
    for (const Value& entry : *english) {
        Dictionary* pair = entry.dictionary();
        const std::string* key = pair ? pair->valueForKey("k").string() : nullptr;
        const std::string* text = pair ? pair->valueForKey("v").string() : nullptr;
        if (!key || !text) {
            ++leftOut;
            continue;
        }
        // The first entry of a key wins.
        if (!texts_->contains(*key)) texts_->set(*key, *text);
    }
    if (leftOut > 0)
        logLine(LogLevel::Warning,
                "Localisation: %zu of the %zu English entries in %s are not a key and a text; their keys "
                "show as they are",
                leftOut, english->count(), path.c_str());
}

std::string LocalizationManager::textForKey(const std::string& key) const {
    if (const std::string* text = texts_->valueForKey(key).string()) return *text;
    return key;
}

} // namespace pello
