/*
 * Gathers resource declarations into one flat table and checks, for a given device class, that
 * they would find their files in the bundle folder. declare() reads a list and adds its entries,
 * factory members included; problems() then walks the table and passes each dictionary entry to
 * check(), which branches on the type string. Lists must be declared before problems() runs, since
 * group members and background parts are looked up in that same table. Faults come back as lines
 * of text, so one bad entry does not hide the next.
 */
#include "BundleResolver.h"

#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {
// Splits at the last dot, which stays with the extension: "icon.png" gives "icon" and ".png". A
// dot with a slash after it belongs to a folder, so "v1.2/icon" comes back whole with an empty
// extension.
std::string withoutExtension(const std::string& name, std::string& extension) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) {
        extension.clear();
        return name;
    }
    extension = name.substr(dot);
    return name.substr(0, dot);
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A name that already ends in the suffix is left alone, so "hud-ipad" does not become
// "hud-ipad-ipad". An empty suffix matches every name and adds nothing.
std::string suffixed(const std::string& base, const DeviceClass& device) {
    return endsWith(base, device.suffix) ? base : base + device.suffix;
}

// check() reports any other name in loadFunc or unloadFunc, so an operation newly used by a
// declaration must be added here too.
const std::set<std::string> kHybridOperations = {
    "loadPlayerAnimations", "unloadPlayerAnimations", "loadAmplifierAnimations", "unloadAmplifierAnimations",
    "splitFrames",          "initAchievementPopup"};
} // namespace

bool BundleResolver::exists(const std::string& fileName) const {
    // With the error code a failed lookup counts as "no such file" instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(path(fileName), ec);
}

bool BundleResolver::declare(const std::string& listName, std::string& error) {
    auto value = PropertyList::readFile(path(listName + ".plist"));
    if (!value || !value->dictionary()) {
        error = listName + ".plist is missing or not a dictionary";
        return false;
    }
    declareDictionary(*value->dictionary());
    return true;
}

// A factory keeps its own entry, and its "resources" join the table beside it. The recursion
// flattens factories inside factories as well.
void BundleResolver::declareDictionary(const Dictionary& dictionary) {
    for (const auto& [name, declaration] : dictionary) {
        declarations_->set(name, declaration);
        const Dictionary* entry = declaration.dictionary();
        if (entry && entry->stringForKey("type") == "ResourceFactory") {
            if (const Dictionary* members = entry->dictionaryForKey("resources")) declareDictionary(*members);
        }
    }
}

std::string BundleResolver::imageFile(const std::string& realName, const DeviceClass& device) const {
    for (const char* extension : {".png", ".jpg"}) {
        std::string ignored;
        const std::string base = withoutExtension(realName, ignored);
        const std::string first = suffixed(base, device) + extension;
        if (exists(first)) return first;
        std::string fallback;
        if (device.tablet)
            fallback = base + (device.retina ? "@2x~ipad" : "@2x") + extension;
        else if (device.retina)
            fallback = base + extension;
        if (!fallback.empty() && exists(fallback)) return fallback;
    }
    return "";
}

bool BundleResolver::framePair(const std::string& realName, const DeviceClass& device, std::string& png,
                               std::string& plist) const {
    std::string ignored;
    const std::string s = withoutExtension(realName, ignored);
    const std::string p = suffixed(s, device);
    const bool both = exists(p + ".png") && exists(p + ".plist");
    // The device's own names are taken only when image and frame list both exist; half a pair
    // sends the device to its fallback. A plain phone has none, so it keeps its own names even
    // when files are missing, and check() can report them.
    if (both || (!device.tablet && !device.retina)) {
        png = p + ".png";
        plist = p + ".plist";
    } else if (!device.tablet) {
        png = s + ".png";
        plist = s + ".plist";
    } else {
        const std::string fallback = s + (device.retina ? "@2x~ipad" : "@2x");
        png = fallback + ".png";
        plist = fallback + ".plist";
    }
    // Only the image decides the result. check() tests the frame list itself, so its message can
    // tell which of the two is missing.
    return exists(png);
}

// A .wav wins when both files exist. Unlike the image search, this one keeps the name as it
// stands: "tune.mp3" would look for "tune.mp3.wav".
std::string BundleResolver::soundFile(const std::string& name) const {
    for (const char* extension : {".wav", ".mp3"}) {
        if (exists(name + extension)) return name + extension;
    }
    return "";
}

std::vector<std::string> BundleResolver::problems(const DeviceClass& device) const {
    std::vector<std::string> out;
    for (const auto& [name, declaration] : *declarations_) {
        const Dictionary* entry = declaration.dictionary();
        if (!entry) {
            out.push_back(name + ": the declaration is not a dictionary");
            continue;
        }
        check(name, *entry, device, out);
    }
    return out;
}

void BundleResolver::check(const std::string& name, const Dictionary& declaration, const DeviceClass& device,
                           std::vector<std::string>& out) const {
    const std::string type = declaration.stringForKey("type");
    const std::string realName = declaration.stringForKey("realName", name);
    const std::string where = name + " (" + type + ") on " + device.name + ": ";
    auto memberDeclared = [&](const std::string& member) {
        if (!declarations_->contains(member)) out.push_back(where + "member " + member + " is not declared");
    };
    if (type == "ImageResource") {
        if (imageFile(realName, device).empty()) out.push_back(where + "no image file for " + realName);
    } else if (type == "FrameResource") {
        std::string png, plist;
        if (!framePair(realName, device, png, plist))
            out.push_back(where + "no sheet image " + png);
        else if (!exists(plist))
            out.push_back(where + "no frame list " + plist);
    } else if (type == "SoundResource" || type == "MusicResource") {
        if (soundFile(realName).empty()) out.push_back(where + "neither " + realName + ".wav nor .mp3");
    } else if (type == "CompositeSoundResource" || type == "SoundSequenceResource") {
        const Array* sounds = declaration.arrayForKey("sounds");
        if (!sounds || sounds->count() == 0) out.push_back(where + "no \"sounds\"");
        if (sounds) {
            for (const Value& sound : sounds->items()) {
                if (soundFile(sound.stringValue()).empty()) {
                    out.push_back(where + "neither " + sound.stringValue() + ".wav nor .mp3");
                }
            }
        }
    } else if (type == "HybridResource") {
        for (const char* key : {"loadFunc", "unloadFunc"}) {
            const std::string operation = declaration.stringForKey(key);
            if (!operation.empty() && !kHybridOperations.count(operation)) {
                out.push_back(where + key + " names no known operation: " + operation);
            }
        }
    } else if (type == "ResourceGroup") {
        // Members need only be declared here, since their files are checked under their own
        // entries. A group without a "resources" array adds no line.
        if (const Array* members = declaration.arrayForKey("resources")) {
            for (const Value& member : members->items())
                memberDeclared(member.stringValue());
        }
    } else if (type == "ResourceFactory") {
        // Its members are declared with it and checked on their own.
    } else if (type == "BackgroundResource") {
        std::vector<std::string> parts = {"Top", "Bottom"};
        if (device.tallScreen) parts.insert(parts.end(), {"TopRight", "BottomRight"});
        for (const std::string& part : parts) {
            const std::string partName = realName + part;
            const Value& partDeclaration = declarations_->valueForKey(partName);
            // A part with its own declaration uses the file named there. Failing that, the
            // background's realName, if given, serves for every part, and otherwise the part's
            // name is the file: "menu" with neither looks for "menuTop" and "menuBottom".
            const std::string file = partDeclaration.dictionary()
                                         ? partDeclaration.dictionary()->stringForKey("realName", partName)
                                         : (declaration.contains("realName") ? realName : partName);
            if (imageFile(file, device).empty()) out.push_back(where + "no image file for part " + partName);
        }
    } else {
        out.push_back(where + "unknown type");
    }
}
