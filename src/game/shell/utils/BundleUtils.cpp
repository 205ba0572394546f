/*
 * Answers questions about the application bundle: its version strings from the bundle info, and
 * the paths of files that may lie inside it.
 */
#include "game/shell/utils/BundleUtils.h"

#include "foundation/Text.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/BundleInfo.h"

#include <optional>

namespace pello {

namespace {
std::string infoString(const char* key) {
    return BundleInfo::stringForKey(key);
}
} // namespace

// Version 1.2 with bundle version 34 gives "v1.2-34 (?) " followed by the build date.
std::string Utils::getBuildString() {
    return "v" + infoString("CFBundleShortVersionString") + "-" + infoString("CFBundleVersion") + " (?) " +
           infoString("CFBuildDate");
}

std::string Utils::getBundleId() {
    return infoString("CFBundleIdentifier");
}

std::string Utils::getBundleVersion() {
    std::string version = BundleInfo::stringForKey("CFBundleShortVersionString");
    return version.empty() ? BundleInfo::stringForKey("CFBundleVersionString") : version;
}

// An absolute path is returned unchecked, and a name not found in the bundle comes back unchanged,
// so a result does not prove that the file exists.
std::string Utils::bundleFullPath(const std::string& name) {
    if (!name.empty() && name.front() == '/') return name;
    std::string inBundle = Paths::join(Paths::bundle(), name);
    return Paths::fileExists(inBundle) ? inBundle : name;
}

// Unlike bundleFullPath, answers an empty string when the file is missing.
std::string Utils::bundlePathForResource(const std::string& name, const std::string& type) {
    std::string path = Paths::join(Paths::bundle(), type.empty() ? name : name + "." + type);
    return Paths::fileExists(path) ? path : std::string();
}

bool Utils::fileExistsAtPath(const std::string& path) {
    if (Paths::fileExists(path)) return true;
    if (!Text::hasSuffix(path, ".png")) return false;
    // "hero.png" is tried here as "hero.pngpl", in the bundle first.
    return Paths::fileExists(bundleFullPath(path + "pl"));
}

} // namespace pello
