#include "game/shell/Utils.h"

#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "foundation/PropertyList.h"
#include "foundation/Text.h"
#include "game/shell/CipherKeys.h"
#include "game/shell/EncipheredPropertyList.h"

#include <cstdlib>

namespace {
bool isEnciphered(const std::string& path) {
    return Text::hasSuffix(path, "_b");
}

std::optional<Value> readPropertyListFile(const std::string& path) {
    if (isEnciphered(path)) return EncipheredPropertyList::readFile(path, CipherKeys::kDocumentsKey);
    if (!Paths::fileExists(path)) return std::nullopt;
    return PropertyList::readFile(path);
}

bool writeEnciphered(const Value& container, const std::string& path) {
    std::optional<Data> serialised = PropertyList::write(container, PropertyList::Format::Binary);
    if (!serialised) {
        logLine("Cannot serialise %s; the previous file is kept", path.c_str());
        return false;
    }
    std::optional<Data> file = EncipheredPropertyList::encipher(*serialised, CipherKeys::kDocumentsKey);
    if (!file) return false;
    std::string target = path + "_b";
    if (!FileUtils::writeFileAtomically(target, *file)) {
        logLine("Cannot write %s; the previous file is kept", target.c_str());
        return false;
    }
    return true;
}
} // namespace

std::string Utils::documentsFolderPath() {
    return Paths::documents();
}

std::string Utils::cacheFolderPath() {
    return Paths::caches();
}

std::string Utils::bundleFullPath(const std::string& name) {
    if (!name.empty() && name.front() == '/') return name;
    std::string inBundle = Paths::join(Paths::bundle(), name);
    return Paths::fileExists(inBundle) ? inBundle : name;
}

std::string Utils::bundlePathForResource(const std::string& name, const std::string& type) {
    std::string path = Paths::join(Paths::bundle(), type.empty() ? name : name + "." + type);
    return Paths::fileExists(path) ? path : std::string();
}

std::string Utils::sharedResourcePath(const std::string& name, bool useOnlyLastPathComponent) {
    std::string file = useOnlyLastPathComponent ? Paths::lastPathComponent(name) : name;
    auto isFile = [](const std::string& path) {
        return Paths::fileExists(path) && !Paths::isDirectory(path);
    };
    for (const std::string& folder : {cacheFolderPath(), documentsFolderPath()}) {
        if (folder.empty()) continue;
        std::string candidate = Paths::join(folder, file);
        if (isFile(candidate)) return candidate;
        if (isFile(candidate + "_b")) return candidate + "_b";
    }
    std::string inBundle = bundleFullPath(file);
    if (isFile(inBundle)) return inBundle;
    // Nothing anywhere: the enciphered bundle name, whose read then fails like any missing file.
    return Paths::join(Paths::bundle(), file + "_b");
}

Ref<Dictionary> Utils::dictionaryWithContentsOfFile(const std::string& path, int) {
    std::optional<Value> value = readPropertyListFile(path);
    return value ? Ref<Dictionary>(value->dictionary()) : nullptr;
}

Ref<Array> Utils::arrayWithContentsOfFile(const std::string& path, int) {
    std::optional<Value> value = readPropertyListFile(path);
    return value ? Ref<Array>(value->array()) : nullptr;
}

bool Utils::writeDictionary(Dictionary* dictionary, const std::string& path) {
    if (!dictionary) {
        logLine("No dictionary to write to %s", path.c_str());
        return false;
    }
    return writeEnciphered(Value(dictionary), path);
}

bool Utils::writeArray(Array* array, const std::string& path) {
    if (!array) {
        logLine("No array to write to %s", path.c_str());
        return false;
    }
    return writeEnciphered(Value(array), path);
}

std::string Utils::getBundleVersion() {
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

std::string Utils::suitNotificationFromSuitId(int suitId) {
    static const char* const kNames[] = {nullptr,           "BUY_GIRL",        "BUY_NEON", "BUY_MECH",
                                         "BUY_BEAUTYBEAST", "BUY_BEAUTYBEAST", "BUY_SLIM", "BUY_TROOP"};
    if (suitId >= 1 && suitId <= 7) return kNames[suitId];
    return "ERROR - unknown suit id given!";
}

std::string Utils::suitIdToIconName(int suitId) {
    static const char* const kIcons[] = {
        "CharacterSelectGuyIcon.png",    "CharacterSelectGirlIcon.png",
        "CharacterSelectNeonIcon.png",   "CharacterSelectPrototype0Icon.png",
        "CharacterSelectCatIcon.png",    "CharacterSelectBeastIcon.png",
        "CharacterSelectChubbyIcon.png", "CharacterSelectChasingGuyIcon.png"};
    if (suitId >= 0 && suitId <= 7) return kIcons[suitId];
    return "ShopMenuCategoriesSuitsIcon.png";
}

float Utils::randomBetweenMin(float min, float max) {
    float factor = static_cast<float>(random()) * 0x1p-31f;
    return lerp(min, max, factor);
}
