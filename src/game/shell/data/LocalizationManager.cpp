#include "game/shell/data/LocalizationManager.h"

#include "foundation/Array.h"
#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "foundation/PropertyList.h"
#include "game/shell/Utils.h"

namespace pello {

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
    for (const Value& entry : *english) {
        Dictionary* pair = entry.dictionary();
        if (!pair) continue;
        const std::string* key = pair->valueForKey("k").string();
        const std::string* text = pair->valueForKey("v").string();
        // The first entry of a key wins.
        if (key && text && !texts_->contains(*key)) texts_->set(*key, *text);
    }
}

std::string LocalizationManager::textForKey(const std::string& key) const {
    if (const std::string* text = texts_->valueForKey(key).string()) return *text;
    return key;
}

} // namespace pello
