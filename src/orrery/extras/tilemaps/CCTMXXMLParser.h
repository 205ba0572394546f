#pragma once
// The TMX map file reader and the descriptions it makes: the map (size, tile size, orientation,
// properties, per-tile properties), its tilesets (external ".tsx" files included), its layers
// with their gids decoded from base64 (optionally gzip or zlib compressed) and its object
// groups. XML comes through expat. Anything wrong with a file fails the whole read with a reason;
// nothing a file holds stops the program.
#include "foundation/Geometry.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Ref.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

enum : int32_t {
    CCTMXOrientationOrtho = 0,
    CCTMXOrientationHex = 1,
    CCTMXOrientationIso = 2,
};

// The top bits editors set on a gid to flip or turn the tile; the tile number is below them.
inline constexpr uint32_t kCCTMXFlippedAllFlags = 0xE0000000u;
inline constexpr uint32_t kCCTMXFlippedMask = ~kCCTMXFlippedAllFlags;
// The largest map, layer and tile dimensions read; a file asking for more is refused.
inline constexpr int32_t kCCTMXMostTilesAcross = 4096;
inline constexpr int64_t kCCTMXMostCells = 4096 * 1024;
inline constexpr int32_t kCCTMXMostTilePixels = 4096;

class CCTMXLayerInfo : public Object {
  public:
    std::string name;
    CGSize layerSize;
    // width x height gids, row by row from the top row; empty until decoded.
    std::vector<uint32_t> tiles;
    bool visible = true;
    uint8_t opacity = 255;
    uint32_t minGID = 100000;
    uint32_t maxGID = 0;
    Ref<Dictionary> properties = Dictionary::create();
    CGPoint offset;
};

class CCTMXTilesetInfo : public Object {
  public:
    // The tile's rectangle in the image (origin top left); the zero rectangle (logged once) when
    // the image holds no whole tile across or the gid is below the first gid. Flip bits are ignored.
    CGRect rectForGID(uint32_t gid) const;

    std::string name;
    uint32_t firstGid = 0;
    CGSize tileSize;
    uint32_t spacing = 0;
    uint32_t margin = 0;
    std::string sourceImage;
    CGSize imageSize;
};

class CCTMXObjectGroup : public Object {
  public:
    // The first object of that name, in file order; none when there is none.
    Dictionary* objectNamed(const std::string& name) const;
    // The property's value; nil when absent.
    Value propertyNamed(const std::string& name) const;

    std::string groupName;
    CGPoint positionOffset;
    std::vector<Ref<Dictionary>> objects;
    Ref<Dictionary> properties = Dictionary::create();
};

class CCTMXMapInfo : public Object {
  public:
    // The read map; none when the file cannot be read (the reason is logged and kept in `error`).
    static Ref<CCTMXMapInfo> formatWithTMXFile(const std::string& path, std::string* error = nullptr);
    // The same from XML text in memory; external tilesets are read relative to `path`.
    static Ref<CCTMXMapInfo> formatWithXML(const std::string& xml, const std::string& path,
                                           std::string* error = nullptr);

    int32_t orientation = CCTMXOrientationOrtho;
    CGSize mapSize;
    CGSize tileSize;
    std::string filename;
    std::vector<Ref<CCTMXLayerInfo>> layers;
    std::vector<Ref<CCTMXTilesetInfo>> tilesets;
    std::vector<Ref<CCTMXObjectGroup>> objectGroups;
    Ref<Dictionary> properties = Dictionary::create();
    // gid (as a number) to that tile's property dictionary.
    Ref<Dictionary> tileProperties = Dictionary::create();

    // What the expat callbacks work on; defined with them.
    struct Reading;

  private:
    friend struct Reading;
    bool parseXML(const std::string& xml, const std::string& folder, int depth, std::string* error);
    bool parseXMLFile(const std::string& path, int depth, std::string* error);

    // Files being read, the map first: an external tileset may not lead back to one of them.
    std::set<std::string> readingFiles_;
    // Whose properties the next "property" fills: 0 none, 1 map, 2 layer, 3 group, 4 object, 5 tile.
    int parentElement_ = 0;
    uint32_t parentGID_ = 0;
    // The first gid given on the reference to the external tileset being read.
    uint32_t externalFirstGid_ = 0;
    // Inside a base64 "data" element of a layer: its text and compression (0 none, 4 gzip, 8 zlib).
    bool storingCharacters_ = false;
    int compression_ = 0;
    std::string currentString_;
};
