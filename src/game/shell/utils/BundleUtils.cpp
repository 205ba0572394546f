#include "game/shell/utils/BundleUtils.h"

#include "foundation/Dictionary.h"
#include "foundation/Paths.h"
#include "foundation/PropertyList.h"
#include "foundation/Text.h"

#include <optional>

namespace pello {

namespace {
std::string infoString(const char* key) {
    std::string infoPath = Paths::join(Paths::bundle(), "Info.plist");
    if (!Paths::fileExists(infoPath)) return "";
    std::optional<Value> info = PropertyList::readFile(infoPath);
    Dictionary* dictionary = info ? info->dictionary() : nullptr;
    return dictionary ? dictionary->stringForKey(key) : "";
}
} // namespace

std::string BundleUtils::getBuildString() {
    return "v" + infoString("CFBundleShortVersionString") + "-" + infoString("CFBundleVersion") + " (?) " +
           infoString("CFBuildDate");
}

std::string BundleUtils::getBundleId() {
    return infoString("CFBundleIdentifier");
}

std::string BundleUtils::getBundleVersion() {
    std::string infoPath = Paths::join(Paths::bundle(), "Info.plist");
    if (!Paths::fileExists(infoPath)) return "";
    std::optional<Value> info = PropertyList::readFile(infoPath);
    Dictionary* dictionary = info ? info->dictionary() : nullptr;
    if (!dictionary) return "";
    if (const std::string* version = dictionary->valueForKey("CFBundleShortVersionString").string())
        return *version;
    if (const std::string* version = dictionary->valueForKey("CFBundleVersionString").string())
        return *version;
    return "";
}

std::string BundleUtils::bundleFullPath(const std::string& name) {
    if (!name.empty() && name.front() == '/') return name;
    std::string inBundle = Paths::join(Paths::bundle(), name);
    return Paths::fileExists(inBundle) ? inBundle : name;
}

std::string BundleUtils::bundlePathForResource(const std::string& name, const std::string& type) {
    std::string path = Paths::join(Paths::bundle(), type.empty() ? name : name + "." + type);
    return Paths::fileExists(path) ? path : std::string();
}

bool BundleUtils::fileExistsAtPath(const std::string& path) {
    if (Paths::fileExists(path)) return true;
    if (!Text::hasSuffix(path, ".png")) return false;
    return Paths::fileExists(bundleFullPath(path + "pl"));
}

} // namespace pello
