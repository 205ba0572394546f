// The TMX reader: attributes, object positions, properties, layer data and its refusals, external
// tilesets and tile rectangles.
#include "extras/ParticleTestSupport.h"
#include "orrery/extras/tilemaps/CCTMXXMLParser.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {
// Each gid becomes four bytes, lowest byte first: gid 7 gives 7, 0, 0, 0. The bytes are then
// packed as gzip or zlib, or left plain for another compression name, and turned into base64 text.
std::string gidText(const std::vector<uint32_t>& gids, const std::string& compression, std::size_t trim = 0) {
    std::vector<uint8_t> bytes;
    for (uint32_t gid : gids)
        for (int b = 0; b < 4; ++b)
            bytes.push_back(uint8_t(gid >> (8 * b)));
    // The cut comes before packing, so the packed stream itself stays whole and merely unpacks to
    // too few bytes. Six gids with a trim of 4 leave 20 bytes instead of 24. The trim must not
    // exceed the byte count, or the unsigned subtraction wraps round to a huge size.
    bytes.resize(bytes.size() - trim);
    if (compression == "gzip") return base64Encode(gzipBytes(bytes));
    if (compression == "zlib") {
        // compressBound gives the worst-case size for the buffer. compress then overwrites length
        // with the size it really used, and the resize below cuts off the unused tail, which would
        // otherwise end up in the base64 text.
        uLongf length = compressBound(uLong(bytes.size()));
        std::vector<uint8_t> packed(length);
        compress(packed.data(), &length, bytes.data(), uLong(bytes.size()));
        packed.resize(length);
        return base64Encode(packed);
    }
    return base64Encode(bytes);
}

// Builds a whole data element. The line break and spaces around the text are deliberate input: the
// reader has to cope with whitespace around the base64 in every case that uses this helper.
std::string dataElement(const std::vector<uint32_t>& gids, const std::string& compression,
                        std::size_t trim = 0) {
    std::string attributes = " encoding=\"base64\"";
    // Plain data carries no compression attribute at all, rather than an empty one.
    if (!compression.empty()) attributes += " compression=\"" + compression + "\"";
    return "<data" + attributes + ">\n   " + gidText(gids, compression, trim) + "\n  </data>";
}

// The image name is relative. With the path that read() passes, it has to come out as
// maps/tiles.png.
const char* kTileset =
    R"(<tileset firstgid="1" name="t" tilewidth="32" tileheight="32"><image source="tiles.png"/></tileset>)";

// A map of 10 x 10 tiles of 32 pixels, so 320 pixels high, the number the object tests count y
// from. mapAttributes is pasted straight behind the last attribute and therefore has to start with
// a space.
std::string mapXML(const std::string& body, const std::string& mapAttributes = "") {
    return R"(<?xml version="1.0"?><map version="1.0" width="10" height="10" tilewidth="32" tileheight="32")" +
           mapAttributes + ">" + body + "</map>";
}

// Parses from memory. The path is passed along as the place relative names are resolved against. A
// refused map comes back as an empty handle, with the reason in error if the caller gave one.
Ref<CCTMXMapInfo> read(const std::string& xml, std::string* error = nullptr) {
    return CCTMXMapInfo::formatWithXML(xml, "maps/level.tmx", error);
}
} // namespace

TEST(TmxReaderTest, MapAndLayerAttributes) {
    struct Case {
        const char* orientation;
        int32_t expected;
    };
    // A missing orientation reads as 0, and so does "staggered": an orientation outside the known
    // ones falls back to 0 and does not refuse the map.
    for (Case c : {Case{"", 0}, Case{" orientation=\"isometric\"", 2}, Case{" orientation=\"hexagonal\"", 1},
                   Case{" orientation=\"staggered\"", 0}}) {
        auto map = read(mapXML(kTileset, c.orientation));
        ASSERT_TRUE(map) << c.orientation;
        EXPECT_EQ(map->orientation, c.expected);
    }
    struct LayerCase {
        const char* attributes;
        bool visible;
        uint8_t opacity;
    };
    // Expected results per attribute. visible="0" hides the layer, while the word "false" leaves
    // it visible. Opacity is scaled to 255 and truncated, so 0.5 gives 127.5 and then 127; values
    // outside 0 to 1 are clamped, 2.5 to 255 and -1 to 0.
    const LayerCase layers[] = {{"", true, 255},
                                {R"( visible="0")", false, 255},
                                {R"( visible="false")", true, 255},
                                {R"( opacity="0.5")", true, 127},
                                {R"( opacity="1")", true, 255},
                                {R"( opacity="2.5")", true, 255},
                                {R"( opacity="-1")", true, 0}};
    for (const LayerCase& c : layers) {
        SCOPED_TRACE(c.attributes);
        // The layer is 2 x 1, so its two gids are exactly the data its size asks for; another
        // count would be refused before the attributes could be compared.
        auto map = read(mapXML(std::string(kTileset) + R"(<layer name="a" width="2" height="1")" +
                               c.attributes + ">" + dataElement({1, 2}, "") + "</layer>"));
        ASSERT_TRUE(map);
        ASSERT_EQ(map->layers.size(), 1u);
        EXPECT_EQ(map->layers[0]->visible, c.visible);
        EXPECT_EQ(map->layers[0]->opacity, c.opacity);
        EXPECT_EQ(map->layers[0]->tiles, (std::vector<uint32_t>{1, 2}));
    }
}

// A property goes to the owner the reader is at when it meets the element. Inside the tileset,
// "early" comes before the tile and lands on the map, while "late" comes after the tile has closed
// and still lands on that tile.
TEST(TmxReaderTest, ObjectsAndProperties) {
    auto map = read(mapXML(std::string(R"(<properties><property name="title" value="Level"/></properties>)") +
                           R"(<tileset firstgid="5" name="t" tilewidth="32" tileheight="32">
                                <property name="early" value="map's"/>
                                <tile id="3"><properties><property name="kind" value="water"/></properties></tile>
                                <property name="late" value="tile's"/>
                              </tileset>
                              <objectgroup name="spawns">
                                <object name="start" type="spawn" x="10" y="64" width="32" height="32">
                                  <property name="speed" value="3"/>
                                </object>
                                <property name="dropped" value="yes"/>
                                <object name="start" x="1" y="0"/>
                              </objectgroup>
                              <objectgroup name="shifted" x="2" y="1"><object x="10" y="0"/></objectgroup>)"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->properties->stringForKey("title"), "Level");
    EXPECT_EQ(map->properties->stringForKey("early"), "map's");
    // Tile properties are keyed by gid as text, not by the id in the file: firstgid 5 plus tile id
    // 3 gives "8".
    Dictionary* tile = map->tileProperties->dictionaryForKey("8");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->stringForKey("kind"), "water");
    EXPECT_EQ(tile->stringForKey("late"), "tile's");
    ASSERT_EQ(map->objectGroups.size(), 2u);
    CCTMXObjectGroup& spawns = *map->objectGroups[0];
    Dictionary* start = spawns.objectNamed("start");
    ASSERT_TRUE(start);
    EXPECT_EQ(start, spawns.objects[0].get()); // the first of two of that name
    EXPECT_EQ(start->intForKey("x"), 10);
    // TMX measures y downwards from the top of the map, the reader stores it upwards from the
    // bottom. The object's lower edge is therefore the map height less y less the object's height:
    // 320 - 64 - 32 = 224.
    EXPECT_EQ(start->intForKey("y"), 320 - 64 - 32);
    EXPECT_EQ(start->stringForKey("width"), "32");
    EXPECT_EQ(start->stringForKey("speed"), "3");
    // The property stands between two objects, directly in the group, and the group does not
    // receive it: asking for it gives nil just as for a name that was not in the file.
    EXPECT_TRUE(spawns.propertyNamed("dropped").isNil());
    EXPECT_TRUE(spawns.propertyNamed("missing").isNil());
    // A group's x and y count tiles: 2 and 1 tiles of 32 pixels give 64 and 32. The offset is also
    // added to the group's objects, so x 10 becomes 74 below.
    EXPECT_EQ(map->objectGroups[1]->positionOffset, (CGPoint{64, 32}));
    EXPECT_EQ(map->objectGroups[1]->objects[0]->intForKey("x"), 74);
}

// Positions are whole pixels in int32: one beyond any map (2147483647 does not even survive the
// trip through float) refuses the map rather than overflow.
TEST(TmxReaderTest, ObjectPositionsBeyondAnyMapAreRefused) {
    struct Case {
        const char* name;
        std::string group;
        bool read;
    };
    // The first case holds the farthest values that must still be read: 16777216 is 2 to the power
    // 24, up to which a float holds whole numbers exactly, and a group offset of 4096 tiles. A
    // group offset of 4097 is already refused, although its object lies at 1, 0.
    const Case cases[] = {
        {"farthest",
         R"(<objectgroup x="-4096" y="4096"><object x="16777216" y="-16777216" height="16777216"/>)", true},
        {"x", R"(<objectgroup><object x="2147483647" y="0"/>)", false},
        {"y", R"(<objectgroup><object x="0" y="-2147483648"/>)", false},
        {"height", R"(<objectgroup><object x="0" y="0" height="3000000000"/>)", false},
        {"group x", R"(<objectgroup x="2147483647"><object x="1" y="0"/>)", false},
        {"group y", R"(<objectgroup y="4097"><object x="1" y="0"/>)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // The cases leave their objectgroup element open, and it is closed here.
        auto map = read(mapXML(std::string(kTileset) + c.group + "</objectgroup>"), &error);
        EXPECT_EQ(bool(map), c.read) << error;
        if (!c.read) {
            EXPECT_NE(error.find("refused"), std::string::npos) << error;
        }
    }
}

TEST(TmxReaderTest, LayerDataDecodesOrIsRefused) {
    // Six gids for a layer of 3 x 2, which makes 24 bytes. The zeros are cells without a tile and
    // have to survive the round trip in their places.
    const std::vector<uint32_t> gids = {1, 0, 7, 0, 0, 6};
    for (const char* compression : {"", "gzip", "zlib"}) {
        SCOPED_TRACE(compression);
        auto map = read(mapXML(std::string(kTileset) + R"(<layer name="a" width="3" height="2">)" +
                               dataElement(gids, compression) + "</layer>"));
        ASSERT_TRUE(map);
        EXPECT_EQ(map->layers[0]->tiles, gids);
    }
    // reason is a piece of the expected message, looked up with find, so the rest of the wording
    // may change.
    struct Case {
        const char* name;
        std::string body;
        const char* reason;
    };
    const std::string layer = R"(<layer name="a" width="3" height="2">)";
    // The byte count has to match 3 x 2 x 4 = 24 exactly: 20 and 28 bytes are both refused, packed
    // or plain. The empty and the huge layer have no data element, so their size attributes alone
    // must be enough to refuse them.
    const Case cases[] = {
        {"20 bytes", layer + dataElement(gids, "gzip", 4) + "</layer>", "Hint failed"},
        {"28 bytes", layer + dataElement({1, 0, 7, 0, 0, 6, 9}, "gzip") + "</layer>", "Hint failed"},
        {"short plain", layer + dataElement(gids, "", 4) + "</layer>", "Hint failed"},
        {"bzip2", layer + R"(<data encoding="base64" compression="bzip2">AAAA</data></layer>)",
         "unsupported compression"},
        {"csv", layer + R"(<data encoding="csv">1,0,7,0,0,6</data></layer>)", "Only base64"},
        {"no encoding", layer + "<data>1</data></layer>", "Only base64"},
        {"not inflatable",
         layer + R"(<data encoding="base64" compression="zlib">AAAAAAAAAAAAAAAAAAAAAAAA</data></layer>)",
         "does not inflate"},
        {"empty layer", R"(<layer name="a" width="0" height="2"></layer>)", "size 0 x 2 refused"},
        {"huge layer", R"(<layer name="a" width="100000" height="2"></layer>)", "refused"},
        {"not XML", "<layer", "Error parsing file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(read(mapXML(std::string(kTileset) + c.body), &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // Here the refusal itself is the point, for an infinite map and for one of zero width; the
    // message is not compared.
    EXPECT_FALSE(read(mapXML(kTileset, R"( infinite="1")"), &error));
    EXPECT_FALSE(read(R"(<map width="0" height="10" tilewidth="32" tileheight="32"/>)", &error));
}

// The stray elements come before the tileset, so no tileset, layer or object group exists yet to
// take them. They are skipped without failing the map, and a.png must not show up as the later
// tileset's image.
TEST(TmxReaderTest, ElementsWithoutTheirOwnerAreIgnored) {
    auto map = read(mapXML(R"(<image source="a.png"/><tile id="1"><property name="p" value="v"/></tile>
                              <data encoding="base64">AAAA</data><object name="lost" x="1" y="1"/>)" +
                           std::string(kTileset)));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->tilesets.size(), 1u);
    EXPECT_EQ(map->tileProperties->count(), 0u);
    EXPECT_TRUE(map->objectGroups.empty());
    EXPECT_EQ(map->tilesets[0]->sourceImage, "maps/tiles.png");
}

TEST(TmxReaderTest, ExternalTilesetsAreReadBesideTheMapOneLevelDeep) {
    TemporaryFolder folder("tmx");
    // The file has no firstgid of its own. The number comes from the map's reference, so tile id 2
    // gets the key 3 + 2 = 5.
    folder.write("maps/set.tsx", R"(<tileset name="outer" tilewidth="16" tileheight="16" spacing="1">
                                      <image source="tiles.png"/><tile id="2"><property name="k" value="v"/></tile>
                                    </tileset>)");
    // This tileset is itself just a reference, so a map that uses it would need a second level of
    // files.
    folder.write("maps/deeper.tsx", R"(<tileset source="set.tsx"/>)");
    const std::string mapPath = (folder.root() / "maps/level.tmx").string();
    folder.write("maps/level.tmx", mapXML(R"(<tileset firstgid="3" source="set.tsx"/>)"));
    auto map = CCTMXMapInfo::formatWithTMXFile(mapPath);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->tilesets.size(), 1u);
    // A reference into the map's own list, so map has to stay alive while it is used.
    const CCTMXTilesetInfo& set = *map->tilesets[0];
    EXPECT_EQ(set.name, "outer");
    EXPECT_EQ(set.firstGid, 3u); // given on the reference, as today's editors write it
    EXPECT_EQ(set.spacing, 1u);
    EXPECT_EQ(set.sourceImage, (folder.root() / "maps/tiles.png").string());
    EXPECT_TRUE(map->tileProperties->dictionaryForKey("5"));

    // The capture starts after the successful read, so what it holds comes from the failing reads
    // below.
    LogCapture log;
    folder.write("maps/nested.tmx", mapXML(R"(<tileset firstgid="1" source="deeper.tsx"/>)"));
    std::string error;
    EXPECT_FALSE(CCTMXMapInfo::formatWithTMXFile((folder.root() / "maps/nested.tmx").string(), &error));
    EXPECT_NE(error.find("may not refer to another tileset"), std::string::npos) << error;
    // A map naming itself as its tileset has to fail rather than be read over and over.
    folder.write("maps/self.tmx", mapXML(R"(<tileset firstgid="1" source="self.tmx"/>)"));
    EXPECT_FALSE(CCTMXMapInfo::formatWithTMXFile((folder.root() / "maps/self.tmx").string(), &error));
    folder.write("maps/missing.tmx", mapXML(R"(<tileset firstgid="1" source="nowhere.tsx"/>)"));
    EXPECT_FALSE(CCTMXMapInfo::formatWithTMXFile((folder.root() / "maps/missing.tmx").string(), &error));
    EXPECT_NE(error.find("nowhere.tsx"), std::string::npos) << error;
    EXPECT_TRUE(log.contains(LogLevel::Error, "TMX"));
}

TEST(TmxReaderTest, RectForGid) {
    CCTMXTilesetInfo set;
    set.imageSize = {256, 256};
    set.tileSize = {32, 32};
    set.spacing = 2;
    set.margin = 1;
    set.firstGid = 1;
    // Tiles lie 34 pixels apart from a margin of 1. Seven fit into 256 pixels (1 + 7 x 32 + 6 x 2
    // = 237), an eighth does not. Gid 10 is index 9, so column 2 of row 1: x = 2 x 34 + 1 = 69 and
    // y = 34 + 1 = 35.
    EXPECT_EQ(set.rectForGID(10), (CGRect{{69, 35}, {32, 32}}));
    EXPECT_EQ(set.rectForGID(10 | 0x80000000u), (CGRect{{69, 35}, {32, 32}})); // flipped: same tile
    // Gid 0 lies below firstGid, so there is no index to compute and the empty rectangle is the
    // answer.
    EXPECT_EQ(set.rectForGID(0), CGRect{});
    set.imageSize = {20, 256}; // not one tile across
    // With no whole column there is nothing to divide the index by, so the result is empty again.
    EXPECT_EQ(set.rectForGID(10), CGRect{});
}
