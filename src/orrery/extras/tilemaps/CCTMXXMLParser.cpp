/*
 * Reads a TMX map, and the tileset files it refers to, into one CCTMXMapInfo. parseXMLFile loads a
 * file and parseXML runs expat over it, with a Reading on the stack that receives the callbacks
 * and appends tilesets, layers and object groups to the shared info. Elements refer to what was
 * read before them: a property goes to the owner last noted in parentElement_, and layer data to
 * the last layer. The first failure stops the parser, and its reason travels back up through the
 * error strings.
 */
#include "orrery/extras/tilemaps/CCTMXXMLParser.h"

#include "foundation/Log.h"
#include "orrery/support/CCFileUtils.h"
#include "orrery/support/ZipUtils.h"
#include "orrery/support/base64.h"

#include <expat.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {
// The base64 and inflate helpers hand back plain C buffers, which must be released with free and
// not delete.
struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};
using MallocBuffer = std::unique_ptr<unsigned char, FreeDeleter>;

// Expat passes attributes as alternating names and values ended by a null, hence the step of two.
// The returned text belongs to expat and lasts only for the current callback; null means the
// attribute is absent.
const char* attribute(const XML_Char** attributes, const char* name) {
    for (int i = 0; attributes[i]; i += 2)
        if (std::strcmp(attributes[i], name) == 0) return attributes[i + 1];
    return nullptr;
}

// The leading decimal integer of the text (editors write some numbers as "32.5"), 0 for none,
// kept within int32.
int32_t integerAttribute(const XML_Char** attributes, const char* name) {
    const char* text = attribute(attributes, name);
    if (!text) return 0;
    errno = 0;
    long long value = std::strtoll(text, nullptr, 10);
    // Clamping comes before the cast because narrowing would wrap: 4294967297 would turn into 1
    // and pass the size checks, whereas 2147483647 is refused by them. strtoll itself stops at the
    // ends of long long, so longer digit strings land on the same limits.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return int32_t(value);
}

// An absolute source replaces the folder, as the path operator / does; a relative one is appended,
// so "maps" and "a.png" give "maps/a.png".
std::string joinToFolder(const std::string& folder, const std::string& source) {
    if (folder.empty()) return source;
    return (std::filesystem::path(folder) / source).string();
}

// A bare file name has no parent and gives an empty folder, which joinToFolder takes as leaving
// the source unchanged.
std::string folderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}
} // namespace

// State of one expat run. A referenced tileset file gets its own Reading with its own parser,
// folder and element stack, while info is the same object in both, so what the inner run reads
// lands in the outer map.
struct CCTMXMapInfo::Reading {
    CCTMXMapInfo* info;
    XML_Parser parser;
    std::string folder; // the folder sources in this file are relative to
    int depth;
    std::string error;
    std::vector<std::string> elements; // open elements, outermost first

    // Keeps the first reason only, since later ones would be consequences of it. The stop is not
    // resumable, but expat may still deliver a callback or two afterwards, which is why start and
    // end test error before doing work.
    void fail(const std::string& reason) {
        if (error.empty()) error = reason;
        XML_StopParser(parser, XML_FALSE);
    }

    // The element being started is already on the stack, so its parent is the second from the end;
    // the root element gets an empty string.
    const char* parentName() const {
        return elements.size() >= 2 ? elements[elements.size() - 2].c_str() : "";
    }

    static void XMLCALL start(void* data, const XML_Char* name, const XML_Char** attributes) {
        auto* reading = static_cast<Reading*>(data);
        // Pushed even after a failure, so that the pop in end stays paired with it, and before
        // startElement, because parentName counts on the current element being last.
        reading->elements.emplace_back(name);
        if (reading->error.empty()) reading->startElement(name, attributes);
    }
    static void XMLCALL end(void* data, const XML_Char* name) {
        auto* reading = static_cast<Reading*>(data);
        if (reading->error.empty()) reading->endElement(name);
        if (!reading->elements.empty()) reading->elements.pop_back();
    }
    // Expat may deliver one run of text in several pieces, so the pieces are appended and decoded
    // only when the data element closes. Text outside an accepted data element is dropped.
    static void XMLCALL characters(void* data, const XML_Char* text, int length) {
        auto* reading = static_cast<Reading*>(data);
        if (!reading->info->storingCharacters_) return;
        // Base64 of the largest layer, with generous room for line breaks and indentation.
        constexpr std::size_t kMostText = std::size_t(kCCTMXMostCells) * 4 * 2 + (1u << 20);
        if (reading->info->currentString_.size() + std::size_t(length) > kMostText) {
            reading->fail("TMX: layer data larger than any layer the reader accepts");
            return;
        }
        reading->info->currentString_.append(text, std::size_t(length));
    }

    void startElement(const std::string& name, const XML_Char** attributes);
    void endElement(const std::string& name);
    void startTileset(const XML_Char** attributes);
    void startLayer(const XML_Char** attributes);
    void startObject(const XML_Char** attributes);
    void startData(const XML_Char** attributes);
    void endData();
    void storeProperty(const XML_Char** attributes);
};

// Dispatches on the element name; names not listed are passed over without error. An owner of
// properties sets parentElement_ to 1 for the map, 2 for a layer, 3 for an object group, 4 for an
// object and 5 for a tile, the numbers storeProperty switches on.
void CCTMXMapInfo::Reading::startElement(const std::string& name, const XML_Char** attributes) {
    CCTMXMapInfo& map = *info;
    if (name == "map") {
        const char* shape = attribute(attributes, "orientation");
        // A missing or unknown orientation leaves the value the info already had.
        if (shape) {
            if (std::strcmp(shape, "orthogonal") == 0)
                map.orientation = CCTMXOrientationOrtho;
            else if (std::strcmp(shape, "isometric") == 0)
                map.orientation = CCTMXOrientationIso;
            else if (std::strcmp(shape, "hexagonal") == 0)
                map.orientation = CCTMXOrientationHex;
        }
        const char* infinite = attribute(attributes, "infinite");
        if (infinite && std::strcmp(infinite, "1") == 0) return fail("TMX: infinite maps are not supported");
        const int32_t width = integerAttribute(attributes, "width");
        const int32_t height = integerAttribute(attributes, "height");
        const int32_t tileWidth = integerAttribute(attributes, "tilewidth");
        const int32_t tileHeight = integerAttribute(attributes, "tileheight");
        // The product is taken in 64 bits so that it cannot overflow before the comparison. Later
        // size arithmetic, such as the byte count in endData, relies on these limits.
        if (width <= 0 || height <= 0 || width > kCCTMXMostTilesAcross || height > kCCTMXMostTilesAcross ||
            int64_t(width) * height > kCCTMXMostCells)
            return fail("TMX: map size " + std::to_string(width) + " x " + std::to_string(height) +
                        " refused");
        if (tileWidth <= 0 || tileHeight <= 0 || tileWidth > kCCTMXMostTilePixels ||
            tileHeight > kCCTMXMostTilePixels)
            return fail("TMX: tile size " + std::to_string(tileWidth) + " x " + std::to_string(tileHeight) +
                        " refused");
        map.mapSize = {float(width), float(height)};
        map.tileSize = {float(tileWidth), float(tileHeight)};
        map.parentElement_ = 1;
    } else if (name == "tileset") {
        startTileset(attributes);
    } else if (name == "image") {
        // Only a tileset's own image: images of single tiles (image collections) are not drawn.
        if (std::strcmp(parentName(), "tileset") != 0 || map.tilesets.empty()) return;
        const char* source = attribute(attributes, "source");
        if (source) map.tilesets.back()->sourceImage = joinToFolder(folder, source);
    } else if (name == "tile") {
        // The parent check keeps out tile elements found anywhere but directly in a tileset.
        if (std::strcmp(parentName(), "tileset") != 0 || map.tilesets.empty()) return;
        const int32_t id = integerAttribute(attributes, "id");
        if (id < 0) return fail("TMX: tile id " + std::to_string(id) + " refused");
        // Ids count from 0 within their tileset, gids across the map: id 4 in a tileset whose
        // first gid is 101 is gid 105, stored under the key "105" that propertiesForGID looks up.
        const uint32_t gid = map.tilesets.back()->firstGid + uint32_t(id);
        map.tileProperties->set(std::to_string(gid), Dictionary::create());
        map.parentGID_ = gid;
        map.parentElement_ = 5;
    } else if (name == "layer") {
        startLayer(attributes);
    } else if (name == "data") {
        startData(attributes);
    } else if (name == "objectgroup") {
        auto group = makeRef<CCTMXObjectGroup>();
        const char* groupName = attribute(attributes, "name");
        if (groupName) group->groupName = groupName;
        const int32_t x = integerAttribute(attributes, "x");
        const int32_t y = integerAttribute(attributes, "y");
        if (std::abs(int64_t(x)) > kCCTMXMostTilesAcross || std::abs(int64_t(y)) > kCCTMXMostTilesAcross)
            return fail("TMX: object group \"" + group->groupName + "\" offset refused");
        // The group's offset is given in tiles and kept in pixels: x 2 with tiles 32 wide becomes
        // 64. This needs the tile size, so the map element must have been read before.
        group->positionOffset = {float(x) * map.tileSize.width, float(y) * map.tileSize.height};
        map.objectGroups.push_back(group);
        map.parentElement_ = 3;
    } else if (name == "object") {
        startObject(attributes);
    } else if (name == "property") {
        storeProperty(attributes);
    }
}

// Handles both forms of the element: a reference, which is read through a nested parse that adds
// the tileset itself, and an inline definition, which is checked and appended here.
void CCTMXMapInfo::Reading::startTileset(const XML_Char** attributes) {
    CCTMXMapInfo& map = *info;
    if (const char* source = attribute(attributes, "source")) {
        if (depth > 0) return fail("TMX: a tileset file may not refer to another tileset file");
        // Today's editors write the first gid on the reference, not in the tileset file.
        const int32_t firstGid = integerAttribute(attributes, "firstgid");
        // Handed over through the info because the nested run has no other view of this element.
        // It is cleared straight after the parse so that no later tileset picks it up.
        map.externalFirstGid_ = firstGid > 0 ? uint32_t(firstGid) : 0;
        std::string nested;
        const bool read = map.parseXMLFile(joinToFolder(folder, source), depth + 1, &nested);
        map.externalFirstGid_ = 0;
        if (!read) return fail(nested);
        return;
    }
    auto tileset = makeRef<CCTMXTilesetInfo>();
    if (const char* name = attribute(attributes, "name")) tileset->name = name;
    const int32_t firstGid = integerAttribute(attributes, "firstgid");
    const int32_t spacing = integerAttribute(attributes, "spacing");
    const int32_t margin = integerAttribute(attributes, "margin");
    const int32_t tileWidth = integerAttribute(attributes, "tilewidth");
    const int32_t tileHeight = integerAttribute(attributes, "tileheight");
    if (firstGid < 0 || spacing < 0 || margin < 0 || spacing > kCCTMXMostTilePixels ||
        margin > kCCTMXMostTilePixels)
        return fail("TMX: tileset \"" + tileset->name +
                    "\" has a negative or huge first gid, spacing or margin");
    if (tileWidth <= 0 || tileHeight <= 0 || tileWidth > kCCTMXMostTilePixels ||
        tileHeight > kCCTMXMostTilePixels)
        return fail("TMX: tileset \"" + tileset->name + "\" tile size refused");
    // A firstgid written on the definition itself wins; the one from the reference is used only
    // when the attribute is absent.
    tileset->firstGid = attribute(attributes, "firstgid") ? uint32_t(firstGid) : map.externalFirstGid_;
    tileset->spacing = uint32_t(spacing);
    tileset->margin = uint32_t(margin);
    tileset->tileSize = {float(tileWidth), float(tileHeight)};
    map.tilesets.push_back(tileset);
}

// Checks everything before the layer is appended, so a refused layer never reaches the list. Its
// tiles stay empty until endData fills them, and initWithMapInfo reports a visible layer left that
// way.
void CCTMXMapInfo::Reading::startLayer(const XML_Char** attributes) {
    CCTMXMapInfo& map = *info;
    auto layer = makeRef<CCTMXLayerInfo>();
    if (const char* name = attribute(attributes, "name")) layer->name = name;
    const int32_t width = integerAttribute(attributes, "width");
    const int32_t height = integerAttribute(attributes, "height");
    if (width <= 0 || height <= 0 || width > kCCTMXMostTilesAcross || height > kCCTMXMostTilesAcross ||
        int64_t(width) * height > kCCTMXMostCells)
        return fail("TMX: layer \"" + layer->name + "\" size " + std::to_string(width) + " x " +
                    std::to_string(height) + " refused");
    layer->layerSize = {float(width), float(height)};
    const char* visible = attribute(attributes, "visible");
    // Only the exact text "0" hides a layer; a missing attribute means visible.
    layer->visible = !(visible && std::strcmp(visible, "0") == 0);
    if (const char* opacity = attribute(attributes, "opacity")) {
        const double value = std::strtod(opacity, nullptr) * 255;
        // NaN is handled apart because clamp would let it through and casting it to an integer is
        // undefined. Other values are limited and then truncated: 0.5 gives 127.5, stored as 127.
        layer->opacity = uint8_t(std::isnan(value) ? 255 : std::clamp(value, 0.0, 255.0));
    }
    const int32_t x = integerAttribute(attributes, "x");
    const int32_t y = integerAttribute(attributes, "y");
    if (std::abs(int64_t(x)) > kCCTMXMostTilesAcross || std::abs(int64_t(y)) > kCCTMXMostTilesAcross)
        return fail("TMX: layer \"" + layer->name + "\" offset refused");
    // Kept in tiles, unlike an object group's offset, which is turned into pixels while reading.
    layer->offset = {float(x), float(y)};
    map.layers.push_back(layer);
    map.parentElement_ = 2;
}

// Builds the object's dictionary. Name, type, width and height stay text as written, while x and y
// become integers in map pixels, with y measured from the bottom.
void CCTMXMapInfo::Reading::startObject(const XML_Char** attributes) {
    CCTMXMapInfo& map = *info;
    if (map.objectGroups.empty()) {
        map.parentElement_ = 0; // its properties go nowhere either
        return;
    }
    CCTMXObjectGroup& group = *map.objectGroups.back();
    auto object = Dictionary::create();
    for (const char* key : {"name", "type", "width", "height"})
        if (const char* text = attribute(attributes, key)) object->set(key, text);
    // Positions in pixels within the farthest any map reaches, so that every sum below stays a
    // whole number an int32 holds.
    constexpr int64_t kMostPixels = int64_t(kCCTMXMostTilesAcross) * kCCTMXMostTilePixels;
    // An absent attribute reads as 0 and passes, so the message below never meets a null text.
    for (const char* key : {"x", "y", "height"})
        if (std::abs(int64_t(integerAttribute(attributes, key))) > kMostPixels)
            return fail(std::string("TMX: object ") + key + " " + attribute(attributes, key) + " refused");
    const float x = float(integerAttribute(attributes, "x"));
    const float y = float(integerAttribute(attributes, "y"));
    const float h = float(integerAttribute(attributes, "height"));
    if (attribute(attributes, "x")) object->set("x", int32_t(std::trunc(x + group.positionOffset.x)));
    if (attribute(attributes, "y")) {
        const float fromTop = std::trunc(y + group.positionOffset.y);
        // TMX measures y downwards to the object's top; the stored y runs upwards from the map's
        // bottom to the object's lower edge. In a map 10 tiles of 32 high, y 64 and height 32 give
        // 320 - 64 - 32 = 224.
        object->set("y", int32_t(std::trunc(map.mapSize.height * map.tileSize.height - fromTop - h)));
    }
    group.objects.push_back(object);
    map.parentElement_ = 4;
}

void CCTMXMapInfo::Reading::startData(const XML_Char** attributes) {
    CCTMXMapInfo& map = *info;
    // Data that is not directly inside a layer is skipped; storingCharacters_ then stays false, so
    // its text is dropped and endData is not run for it.
    if (std::strcmp(parentName(), "layer") != 0 || map.layers.empty()) return;
    const char* encoding = attribute(attributes, "encoding");
    const char* compression = attribute(attributes, "compression");
    if (!encoding || std::strcmp(encoding, "base64") != 0)
        return fail("TMX tile map: Only base64 and/or gzip/zlib maps are supported");
    map.compression_ = 0;
    if (compression) {
        if (std::strcmp(compression, "gzip") == 0)
            map.compression_ = 4;
        else if (std::strcmp(compression, "zlib") == 0)
            map.compression_ = 8;
        else
            return fail(std::string("TMX: unsupported compression method \"") + compression + "\"");
    }
    // The text is collected in the info, so leftovers must be cleared before a new layer's data
    // begins.
    map.currentString_.clear();
    map.storingCharacters_ = true;
}

// Turns the collected text into gids in three steps: base64 to bytes, inflating if compression_ is
// set, then four bytes per cell. startData has made sure that a layer exists to receive them.
void CCTMXMapInfo::Reading::endData() {
    CCTMXMapInfo& map = *info;
    map.storingCharacters_ = false;
    CCTMXLayerInfo& layer = *map.layers.back();
    // Four bytes per cell: a 10 x 10 layer must yield exactly 400. The count also serves as the
    // size hint for inflating.
    const std::size_t expected = std::size_t(layer.layerSize.width) * std::size_t(layer.layerSize.height) * 4;
    unsigned char* decodedBytes = nullptr;
    const int decodedLength =
        base64DecodeToBuffer(reinterpret_cast<const unsigned char*>(map.currentString_.data()),
                             uint32_t(map.currentString_.size()), &decodedBytes);
    // Owned at once, so that each return below frees the buffer.
    MallocBuffer decoded(decodedBytes);
    map.currentString_.clear();
    if (!decoded || decodedLength <= 0)
        return fail("TMX: the data of layer \"" + layer.name + "\" is not base64");
    const unsigned char* gids = decoded.get();
    std::size_t length = std::size_t(decodedLength);
    MallocBuffer inflated;
    if (map.compression_) {
        unsigned char* inflatedBytes = nullptr;
        length = ccInflateBufferWithHint(decoded.get(), unsigned(decodedLength), &inflatedBytes,
                                         unsigned(expected));
        inflated.reset(inflatedBytes);
        if (!inflated) return fail("TMX: the data of layer \"" + layer.name + "\" does not inflate");
        gids = inflated.get();
    }
    // The exact match is what keeps the loop below inside the buffer, and it refuses both short
    // and surplus data.
    if (length != expected)
        return fail("CCTMXXMLParser: Hint failed! Layer \"" + layer.name + "\" holds " +
                    std::to_string(length) + " bytes of gids, not " + std::to_string(expected));
    // Gids are stored unmasked; tilesetForLayer and rectForGID apply kCCTMXFlippedMask themselves.
    // As an example of the byte order, bytes 5, 1, 0, 0 give 5 + 256 = 261.
    layer.tiles.resize(expected / 4);
    // Little-endian in the file, whatever the processor.
    for (std::size_t i = 0; i < layer.tiles.size(); ++i)
        layer.tiles[i] = uint32_t(gids[4 * i]) | (uint32_t(gids[4 * i + 1]) << 8) |
                         (uint32_t(gids[4 * i + 2]) << 16) | (uint32_t(gids[4 * i + 3]) << 24);
}

// Finds the dictionary of the current owner and writes into it. A property without a name or
// without an owner is ignored, and one without a value removes the entry, except on a tile, where
// it changes nothing.
void CCTMXMapInfo::Reading::storeProperty(const XML_Char** attributes) {
    CCTMXMapInfo& map = *info;
    const char* name = attribute(attributes, "name");
    if (!name) return;
    const char* value = attribute(attributes, "value");
    Dictionary* target = nullptr;
    switch (map.parentElement_) {
    case 1:
        target = map.properties.get();
        break;
    case 2:
        if (!map.layers.empty()) target = map.layers.back()->properties.get();
        break;
    case 3:
        if (!map.objectGroups.empty()) target = map.objectGroups.back()->properties.get();
        break;
    case 4:
        // An object's properties share one dictionary with its attributes, so a property called
        // "type" replaces the attribute of that name.
        if (!map.objectGroups.empty() && !map.objectGroups.back()->objects.empty())
            target = map.objectGroups.back()->objects.back().get();
        break;
    case 5:
        if (value) target = map.tileProperties->dictionaryForKey(std::to_string(map.parentGID_));
        break;
    default:
        break;
    }
    if (!target) return;
    if (value)
        target->set(name, value);
    else
        target->remove(name);
}

void CCTMXMapInfo::Reading::endElement(const std::string& name) {
    CCTMXMapInfo& map = *info;
    if (name == "data") {
        // False for a data element that startData skipped, which has no text to decode.
        if (map.storingCharacters_) endData();
    } else if (name == "map" || name == "layer" || name == "objectgroup" || name == "object") {
        // With no owner noted, properties that follow are ignored until another owner opens.
        map.parentElement_ = 0;
    }
}

// Besides a failed parse, a map without tilesets is refused here, which formatWithXML does not do.
// Both failures are logged, so callers need not log them again.
Ref<CCTMXMapInfo> CCTMXMapInfo::formatWithTMXFile(const std::string& path, std::string* error) {
    auto info = makeRef<CCTMXMapInfo>();
    info->filename = path;
    std::string reason;
    if (!info->parseXMLFile(path, 0, &reason)) {
        orreryLog(LogLevel::Error, "TMX: %s: %s", path.c_str(), reason.c_str());
        if (error) *error = reason;
        return nullptr;
    }
    if (info->tilesets.empty()) {
        if (error) *error = "the map has no tileset";
        orreryLog(LogLevel::Error, "TMX: %s: the map has no tileset", path.c_str());
        return nullptr;
    }
    return info;
}

// The path is not opened; it supplies the filename and the folder that relative sources are
// resolved against.
Ref<CCTMXMapInfo> CCTMXMapInfo::formatWithXML(const std::string& xml, const std::string& path,
                                              std::string* error) {
    auto info = makeRef<CCTMXMapInfo>();
    info->filename = path;
    std::string reason;
    if (!info->parseXML(xml, folderOf(path), 0, &reason)) {
        if (error) *error = reason;
        return nullptr;
    }
    return info;
}

bool CCTMXMapInfo::parseXMLFile(const std::string& path, int depth, std::string* error) {
    const std::string fullPath = CCFileUtils::fullPathFromRelativePath(path);
    std::string key = fullPath;
    std::error_code ignored;
    // Comparing canonical paths lets one file be recognised under different spellings, such as
    // "a/../b.tmx" and "b.tmx". If that fails, the full path serves as the key.
    if (auto canonical = std::filesystem::weakly_canonical(fullPath, ignored); !ignored)
        key = canonical.string();
    if (readingFiles_.count(key)) {
        *error = "Error parsing file: " + path + ". (it refers back to a file being read)";
        return false;
    }
    std::ifstream file(fullPath, std::ios::binary);
    if (!file) {
        *error = "Error parsing file: " + path + ". (cannot be read)";
        return false;
    }
    std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Held only while the file is being parsed, so a map may refer to the same tileset file twice
    // in a row but not to a file still open further up.
    readingFiles_.insert(key);
    const bool ok = parseXML(xml, folderOf(path), depth, error);
    readingFiles_.erase(key);
    // Names the file unless the message already does. A fault in a tileset file thus reads
    // "map.tmx: set.tsx: reason", one prefix added at each level.
    if (!ok && error->rfind("Error parsing file", 0) != 0 && error->find(path) == std::string::npos)
        *error = path + ": " + *error;
    return ok;
}

// Expects an empty error string on entry, because the result is judged by whether it is still
// empty at the end.
bool CCTMXMapInfo::parseXML(const std::string& xml, const std::string& folder, int depth,
                            std::string* error) {
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (!parser) {
        *error = "out of memory";
        return false;
    }
    Reading reading{this, parser, folder, depth, {}, {}};
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(parser, &Reading::start, &Reading::end);
    XML_SetCharacterDataHandler(parser, &Reading::characters);
    // No external entities, no DTD loading: a map is read from its own bytes only.
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    const bool parsed = xml.size() <= size_t(INT_MAX) &&
                        XML_Parse(parser, xml.data(), int(xml.size()), XML_TRUE) == XML_STATUS_OK;
    // A stop from fail also makes XML_Parse report an error, so the recorded reason must come
    // first or expat's general abort message would hide it.
    if (!reading.error.empty()) {
        *error = reading.error;
    } else if (!parsed) {
        std::ostringstream text;
        text << "Error parsing file: line " << XML_GetCurrentLineNumber(parser) << ": "
             << XML_ErrorString(XML_GetErrorCode(parser));
        *error = text.str();
    }
    XML_ParserFree(parser);
    // A failure inside a data element leaves the flag set, and the info outlives this run.
    storingCharacters_ = false;
    return error->empty();
}

// The gid's distance from firstGid, split by tiles per row, gives row and column. A gid below
// firstGid, or an image too narrow for one tile, gives an empty rectangle.
CGRect CCTMXTilesetInfo::rectForGID(uint32_t gid) const {
    gid &= kCCTMXFlippedMask;
    // One spacing is added since the last tile in a row has none after it. Width 136, margin 1,
    // spacing 2 and tiles of 32 give 136 / 34 = 4 per row; index 5 is then row 1, column 1, at x
    // 35 and y 35.
    const int perRow =
        int((imageSize.width - float(2 * margin) + float(spacing)) / (tileSize.width + float(spacing)));
    if (perRow <= 0 || gid < firstGid || !(tileSize.width > 0)) return CGRect{};
    const uint32_t index = gid - firstGid;
    const uint32_t row = index / uint32_t(perRow);
    const uint32_t column = index % uint32_t(perRow);
    return CGRect{{float(column) * (tileSize.width + float(spacing)) + float(margin),
                   float(row) * (tileSize.height + float(spacing)) + float(margin)},
                  tileSize};
}

// The first match in file order wins when names repeat, and objects without a text name are passed
// over. The group keeps ownership of the result.
Dictionary* CCTMXObjectGroup::objectNamed(const std::string& name) const {
    for (const Ref<Dictionary>& object : objects) {
        const Value& value = object->valueForKey("name");
        if (value.string() && *value.string() == name) return object.get();
    }
    return nullptr;
}

Value CCTMXObjectGroup::propertyNamed(const std::string& name) const {
    return properties->valueForKey(name);
}
