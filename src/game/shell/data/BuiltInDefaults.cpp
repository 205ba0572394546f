/*
 * Supplies property lists compiled into the game when a bundle copy is missing its content.
 * dictionary parses a built-in text by name; bundleTable tries the enciphered bundle file first
 * and falls back to it, while replacingUnusable serves callers that read a table but could not use
 * it.
 */
#include "game/shell/data/BuiltInDefaults.h"

#include "foundation/Log.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/data/BuiltInLists.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/utils/BundleUtils.h"

#include <string_view>
#include <utility>

namespace pello::BuiltInDefaults {

namespace {
// Names stand without extension, since dictionary strips the one it is given before comparing. A
// list added here becomes available to all three functions.
constexpr std::pair<std::string_view, std::string_view> kBuiltInListsByName[] = {
    {"standard", BuiltInLists::kStandardLevel}, {"standard_w", BuiltInLists::kStandardTracks},
    {"tutorial", BuiltInLists::kTutorialLevel}, {"tutorial_w", BuiltInLists::kTutorialTracks},
    {"MissionsList", BuiltInLists::kMissions},  {"themeVisuals", BuiltInLists::kThemeVisuals},
};
} // namespace

Ref<Dictionary> dictionary(const std::string& name) {
    std::string base = Paths::deletingPathExtension(Paths::lastPathComponent(name));
    for (const auto& [listName, text] : kBuiltInListsByName) {
        if (listName != base) continue;
        // The text is parsed anew at each call, so a caller that changes its dictionary does not
        // alter what the next one gets.
        std::optional<Value> root =
            PropertyList::read(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        if (!root || !root->dictionary()) {
            // Only a broken build gets here: the copies are the shipped assets.
            logLine(LogLevel::Error, "BuiltInDefaults: the built-in %s does not parse", base.c_str());
            return nullptr;
        }
        return Ref<Dictionary>(root->dictionary());
    }
    return nullptr;
}

Ref<Dictionary> bundleTable(const std::string& name) {
    std::string path = Utils::bundlePathForResource(name, "plist");
    // A file the bundle does not have ends here, before the fallback, so a missing table is not
    // mistaken for a damaged one.
    if (path.empty()) return nullptr;
    if (Ref<Dictionary> table = Decrypt::dictionaryByDecryptingFile(path, CipherKeys::kTableKey))
        return table;
    Ref<Dictionary> builtIn = dictionary(name);
    if (builtIn)
        logLine(LogLevel::Warning, "Table %s.plist cannot be read; its built-in copy is used instead",
                name.c_str());
    return builtIn;
}

Ref<Dictionary> replacingUnusable(const std::string& name, const char* why) {
    // Looked up before logging because the line has to say whether a replacement was found.
    Ref<Dictionary> builtIn = dictionary(name);
    logLine(LogLevel::Warning, "%s.plist %s; %s", Paths::deletingPathExtension(name).c_str(), why,
            builtIn ? "its built-in copy is used instead" : "nothing replaces it");
    return builtIn;
}

} // namespace pello::BuiltInDefaults
