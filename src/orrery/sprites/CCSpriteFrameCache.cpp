/*
 * Fills a table of sprite frames from property lists and hands the frames back by name. The file
 * loaders read a list, obtain its texture and pass both on to readFrames, which turns each
 * well-typed entry into a frame according to the list's format number. Frames sit in a hash map
 * beside a vector of their names; single additions and removals go through storeFrame and
 * eraseFrame, which keep the two in step. Aliases form a separate table from alias to frame name,
 * filled from format 3 lists, and an alias can outlast its frame.
 */
#include "orrery/sprites/CCSpriteFrameCache.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/CCFileUtils.h"
#include "orrery/textures/CCTextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr const char* kUnsupportedFormat =
    "Orrery: WARNING: format is not supported for CCSpriteFrameCache addSpriteFramesWithDictionary:texture:";

// Returns null both for a list that can't be read and for one whose root is not a dictionary. The
// returned Ref is made while the local value still exists, so the dictionary outlives it.
Ref<Dictionary> readDictionary(const std::string& plist) {
    std::optional<Value> value = PropertyList::readFile(CCFileUtils::fullPathFromRelativePath(plist));
    if (!value || !value->dictionary()) return nullptr;
    return Ref<Dictionary>(value->dictionary());
}

// Whether every key the layout of `format` reads holds a value of the type it is written with
// (a key left out is read as zero, as the writers leave out zeros).
bool frameEntryWellTyped(const Dictionary& entry, int64_t format) {
    auto isA = [&entry](const char* key, bool (*test)(const Value&)) {
        const Value& value = entry.valueForKey(key);
        return value.isNil() || test(value);
    };
    // Integer and Real are both accepted, but a Bool is not a number here.
    auto number =
        +[](const Value& v) { return v.type() == Value::Type::Integer || v.type() == Value::Type::Real; };
    auto text = +[](const Value& v) { return v.type() == Value::Type::String; };
    auto flag = +[](const Value& v) { return v.type() == Value::Type::Bool; };
    auto list = +[](const Value& v) { return v.type() == Value::Type::Array; };
    if (format == 0) {
        for (const char* key :
             {"x", "y", "width", "height", "offsetX", "offsetY", "originalWidth", "originalHeight"})
            if (!isA(key, number)) return false;
        return true;
    }
    // Format 1 shares this check with format 2, so a "rotated" of the wrong type rejects a format
    // 1 entry too, although its value is not used there.
    if (format == 1 || format == 2)
        return isA("frame", text) && isA("offset", text) && isA("sourceSize", text) && isA("rotated", flag);
    return isA("spriteSize", text) && isA("spriteOffset", text) && isA("spriteSourceSize", text) &&
           isA("textureRect", text) && isA("textureRotated", flag) && isA("aliases", list);
}

// Origin and size are multiplied alike: {{10, 20}, {64, 32}} at factor 0.5 becomes {{5, 10}, {32,
// 16}}.
CGRect scaled(CGRect r, float f) {
    return CGRectMake(r.origin.x * f, r.origin.y * f, r.size.width * f, r.size.height * f);
}

// A frame whose rectangle (as the list gives it, in the sheet's pixels) leaves the sheet shows
// whatever lies beside it: a damaged list, said once per frame and sheet size.
void checkFrameInsideSheet(const std::string& name, CGRect rect, bool rotated, const CCTexture2D* texture) {
    if (!texture) return;
    CGSize sheet = texture->contentSizeInPixels();
    // The rectangle carries the size of the upright image, so a turned frame covers the sheet with
    // its sides exchanged: {{100, 0}, {30, 80}} with rotated set spans x from 100 to 180 and y
    // from 0 to 30.
    float width = rotated ? rect.size.height : rect.size.width;
    float height = rotated ? rect.size.width : rect.size.height;
    // The half pixel absorbs rounding at the far edges: on a sheet 512 wide, a right edge of 512.5
    // still passes and 513 does not. Negative origins and sizes get no such margin.
    bool inside = rect.origin.x >= 0 && rect.origin.y >= 0 && width >= 0 && height >= 0 &&
                  rect.origin.x + width <= sheet.width + 0.5f &&
                  rect.origin.y + height <= sheet.height + 0.5f;
    if (inside) return;
    char size[64];
    std::snprintf(size, sizeof size, " %gx%g", double(sheet.width), double(sheet.height));
    if (!Log::firstTime("Orrery frame outside its sheet " + name + size)) return;
    logLine("Orrery: frame \"%s\" {{%g, %g}, {%g, %g}} lies outside its %gx%g sheet", name.c_str(),
            double(rect.origin.x), double(rect.origin.y), double(rect.size.width), double(rect.size.height),
            double(sheet.width), double(sheet.height));
}
} // namespace

CCSpriteFrameCache::CCSpriteFrameCache() {
    spriteFrames_.reserve(100);
    spriteFramesAliases_.reserve(10);
}

// A name enters frameNames_ only when it is new to the map, so each stored name is listed once.
// Storing under a known name replaces the frame and keeps the name's place; whoever holds a
// reference to the old frame keeps that one.
void CCSpriteFrameCache::storeFrame(const std::string& name, CCSpriteFrame* frame) {
    auto [it, inserted] = spriteFrames_.insert_or_assign(name, Ref<CCSpriteFrame>(frame));
    if (inserted) frameNames_.push_back(name);
}

// The vector is searched only if the map held the name. This both skips a useless walk and
// guarantees that find succeeds, since erasing at end() would be undefined. Aliases are left
// alone.
void CCSpriteFrameCache::eraseFrame(const std::string& name) {
    if (spriteFrames_.erase(name)) frameNames_.erase(std::find(frameNames_.begin(), frameNames_.end(), name));
}

void CCSpriteFrameCache::addSpriteFramesWithDictionary(const Dictionary* dictionary, CCTexture2D* texture,
                                                       const std::string& listName) {
    readFrames(dictionary, texture, 1.0f, false, listName);
}

void CCSpriteFrameCache::addSpriteFramesWithDictionary(const Dictionary* dictionary, CCTexture2D* texture,
                                                       float factor, const std::string& listName) {
    readFrames(dictionary, texture, factor, true, listName);
}

// Reads all entries of one list. A missing dictionary, an unknown format or a missing "frames"
// dictionary ends the call before anything is stored, while a badly typed entry costs only itself.
// Frames already stored under the same names are replaced.
void CCSpriteFrameCache::readFrames(const Dictionary* dictionary, CCTexture2D* texture, float f, bool scaled_,
                                    const std::string& listName) {
    if (!dictionary) return;
    const Dictionary* metadata = dictionary->dictionaryForKey("metadata");
    // A list without metadata is read as format 0.
    const int64_t format = metadata ? metadata->integerForKey("format") : 0;
    // The list comes from a file: an unknown layout is refused with the engine's warning rather
    // than stopping the program.
    if (format < 0 || format > 3) {
        logLine(LogLevel::Warning, "%s (format %lld)", kUnsupportedFormat, static_cast<long long>(format));
        return;
    }
    const Dictionary* frames = dictionary->dictionaryForKey("frames");
    if (!frames) return;
    const float factor = scaled_ ? f : 1.0f;
    std::size_t leftOut = 0;
    std::string firstLeftOut;
    for (const auto& [name, value] : *frames) {
        const Dictionary* entry = value.dictionary();
        // A frame with a value of another type than its layout gives that key is left out whole:
        // read leniently, it would be a frame of size zero, or one at the sheet's corner.
        if (!entry || !frameEntryWellTyped(*entry, format)) {
            // Only the first name is kept, so a badly damaged list yields one summary line with a
            // count instead of a line for each entry.
            if (leftOut++ == 0) firstLeftOut = name;
            continue;
        }
        auto frame = makeRef<CCSpriteFrame>();
        if (format == 0) {
            // Format 0 is never scaled, not even by the game's reader.
            const float x = entry->floatForKey("x"), y = entry->floatForKey("y");
            const float w = entry->floatForKey("width"), h = entry->floatForKey("height");
            const float ox = entry->floatForKey("offsetX"), oy = entry->floatForKey("offsetY");
            // The untrimmed size may be written with a negative sign; the absolute value is taken,
            // so -64 gives 64.
            const int64_t ow = entry->integerForKey("originalWidth"),
                          oh = entry->integerForKey("originalHeight");
            checkFrameInsideSheet(name, CGRectMake(x, y, w, h), false, texture);
            frame->initWithTexture(texture, CGRectMake(x, y, w, h), false, CGPointMake(ox, oy),
                                   CGSizeMake(float(std::llabs(ow)), float(std::llabs(oh))));
        } else if (format == 1 || format == 2) {
            CGRect rect = CGRectFromString(entry->stringForKey("frame"));
            CGPoint offset = CGPointFromString(entry->stringForKey("offset"));
            CGSize source = CGSizeFromString(entry->stringForKey("sourceSize"));
            // Only format 2 honours the flag; a format 1 frame is upright whatever its entry says.
            bool rotated = format == 2 && entry->boolForKey("rotated");
            // The check gets the rectangle before scaling, because it is compared with the sheet's
            // size in pixels. It only logs: a frame outside the sheet is still stored.
            checkFrameInsideSheet(name, rect, rotated, texture);
            frame->initWithTexture(texture, scaled(rect, factor), rotated,
                                   CGPointMake(offset.x * factor, offset.y * factor),
                                   CGSizeMake(source.width * factor, source.height * factor));
        } else {
            CGSize spriteSize = CGSizeFromString(entry->stringForKey("spriteSize"));
            CGPoint offset = CGPointFromString(entry->stringForKey("spriteOffset"));
            CGSize source = CGSizeFromString(entry->stringForKey("spriteSourceSize"));
            CGRect textureRect = CGRectFromString(entry->stringForKey("textureRect"));
            bool rotated = entry->boolForKey("textureRotated");
            if (const Array* aliases = entry->arrayForKey("aliases")) {
                // Each alias maps to the entry's own name, not to the frame object, so it follows
                // later replacements of that frame. An alias listed twice points to the entry read
                // last, and list items that are not strings are passed over.
                for (const Value& alias : *aliases)
                    if (const std::string* text = alias.string()) spriteFramesAliases_[*text] = name;
            }
            // Only the origin of textureRect is used; the size comes from spriteSize. With
            // textureRect {{10, 20}, {50, 40}} and spriteSize {48, 40} the frame becomes {{10,
            // 20}, {48, 40}}.
            CGRect rect =
                CGRectMake(textureRect.origin.x, textureRect.origin.y, spriteSize.width, spriteSize.height);
            checkFrameInsideSheet(name, rect, rotated, texture);
            frame->initWithTexture(texture, scaled(rect, factor), rotated,
                                   CGPointMake(offset.x * factor, offset.y * factor),
                                   CGSizeMake(source.width * factor, source.height * factor));
        }
        storeFrame(name, frame);
    }
    if (leftOut > 0)
        logLine(
            LogLevel::Warning,
            "Orrery: frame list %s: %zu frame(s) hold values of the wrong type (the first \"%s\"); left out",
            listName.empty() ? "(unnamed)" : listName.c_str(), leftOut, firstLeftOut.c_str());
}

// An unreadable list arrives in readFrames as a null dictionary and adds nothing.
void CCSpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, CCTexture2D* texture) {
    Ref<Dictionary> dictionary = readDictionary(plist);
    addSpriteFramesWithDictionary(dictionary.get(), texture, plist);
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                                 const std::string& textureFileName) {
    PELLO_ASSERT(!textureFileName.empty(), "libs/Orrery/CCSpriteFrameCache", "Invalid texture file name");
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(textureFileName);
    // Without a texture the list is not read at all, so no frames without an image are registered.
    if (texture) addSpriteFramesWithFile(plist, texture);
}

// Finds the texture from the list itself. The dictionary is read first because its metadata may
// name the image, and it is then handed on so that the file is not read twice.
void CCSpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    Ref<Dictionary> dictionary = readDictionary(plist);
    if (!dictionary) return;
    std::string texturePath;
    const Dictionary* metadata = dictionary->dictionaryForKey("metadata");
    std::string textureFileName = metadata ? metadata->stringForKey("textureFileName") : std::string();
    // A name in the metadata is relative to the list's folder: "hero.png" in "sheets/units.plist"
    // leads to "sheets/hero.png". Without one, the list's own path with the extension png is used,
    // here "sheets/units.png".
    if (!textureFileName.empty()) {
        std::string folder = Paths::deletingLastPathComponent(plist);
        texturePath = folder.empty() ? textureFileName : Paths::join(folder, textureFileName);
    } else {
        texturePath = Paths::deletingPathExtension(plist) + ".png";
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(texturePath);
    if (texture) addSpriteFramesWithDictionary(dictionary.get(), texture, plist);
}

void CCSpriteFrameCache::addSpriteFrame(CCSpriteFrame* frame, const std::string& name) {
    storeFrame(name, frame);
}

// A frame's own name wins over an equal alias. An alias is followed for one step only, and if its
// frame has been removed the result is null. The pointer is borrowed from the cache, so a caller
// that needs it beyond a removal must hold its own reference.
CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(const std::string& name) const {
    if (auto it = spriteFrames_.find(name); it != spriteFrames_.end()) return it->second.get();
    if (auto alias = spriteFramesAliases_.find(name); alias != spriteFramesAliases_.end())
        if (auto it = spriteFrames_.find(alias->second); it != spriteFrames_.end()) return it->second.get();
    return nullptr;
}

Ref<CCSprite> CCSpriteFrameCache::createSpriteWithFrameName(const std::string& name) const {
    auto it = spriteFrames_.find(name);
    if (it == spriteFrames_.end()) return nullptr;
    return CCSprite::spriteWithSpriteFrame(it->second.get());
}

// All three tables are emptied together, since names or aliases left behind would refer to frames
// that are gone.
void CCSpriteFrameCache::removeSpriteFrames() {
    spriteFrames_.clear();
    frameNames_.clear();
    spriteFramesAliases_.clear();
}

void CCSpriteFrameCache::removeUnusedSpriteFrames() {
    // The walk uses a copy because eraseFrame removes from frameNames_, which would invalidate
    // iterators into it.
    const std::vector<std::string> snapshot = frameNames_;
    for (const std::string& name : snapshot) {
        auto it = spriteFrames_.find(name);
        // A count of 1 means that the map's own reference is the last one. Binding the Ref to a
        // local copy before this test would raise the count and keep every frame.
        if (it != spriteFrames_.end() && it->second->retainCount() == 1) eraseFrame(name);
    }
}

void CCSpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    if (name.empty()) return;
    // Removing by alias removes the frame it stands for, along with this alias; other aliases of
    // the frame stay in the table. The iterator remains valid across eraseFrame, which does not
    // touch the alias table.
    if (auto alias = spriteFramesAliases_.find(name); alias != spriteFramesAliases_.end()) {
        std::string frameName = alias->second;
        eraseFrame(frameName);
        spriteFramesAliases_.erase(alias);
    } else {
        eraseFrame(name);
    }
}

void CCSpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    Ref<Dictionary> dictionary = readDictionary(plist);
    removeSpriteFramesFromDictionary(dictionary.get());
}

// Only the names count here; format and entry contents are not looked at. A frame registered from
// elsewhere under one of these names is therefore removed as well.
void CCSpriteFrameCache::removeSpriteFramesFromDictionary(const Dictionary* dictionary) {
    if (!dictionary) return;
    const Dictionary* frames = dictionary->dictionaryForKey("frames");
    if (!frames) return;
    for (const auto& [name, value] : *frames)
        eraseFrame(name);
}

// Textures are compared by identity, so a second texture object with the same image does not
// match, and a null argument selects the frames that have no texture.
void CCSpriteFrameCache::removeSpriteFramesFromTexture(CCTexture2D* texture) {
    const std::vector<std::string> snapshot = frameNames_;
    for (const std::string& name : snapshot) {
        auto it = spriteFrames_.find(name);
        if (it != spriteFrames_.end() && it->second->texture() == texture) eraseFrame(name);
    }
}

std::string CCSpriteFrameCache::description() const {
    return Text::format("<%s = %08X | num of sprite frames =  %i>", "CCSpriteFrameCache",
                        unsigned(reinterpret_cast<uintptr_t>(this)), int(spriteFrames_.size()));
}
