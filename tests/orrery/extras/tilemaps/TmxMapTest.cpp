// TMX tile layers and the tiled map on a real GL context: positions in the three orientations,
// vertex z, the atlas order through edits, tile sprites, and what the map builds and finds.
#include "extras/ParticleTestSupport.h"
#include "orrery/TextureTestGL.h"
#include "orrery/extras/tilemaps/CCTMXTiledMap.h"
#include "orrery/support/CCArray.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {
// Encodes tile ids as a TMX data element: four bytes per id, lowest first, then gzip, then base64.
// Id 5 becomes the bytes 5, 0, 0, 0 before compression.
std::string data(const std::vector<uint32_t>& gids) {
    std::vector<uint8_t> bytes;
    for (uint32_t gid : gids)
        for (int b = 0; b < 4; ++b)
            bytes.push_back(uint8_t(gid >> (8 * b)));
    return R"(<data encoding="base64" compression="gzip">)" + base64Encode(gzipBytes(bytes)) + "</data>";
}

class TmxMapTest : public TextureGLTest {
  protected:
    void SetUp() override {
        TextureGLTest::SetUp();
        // 128 x 128 pixels in tiles of 32 make a 4 x 4 sheet, so the first tileset has pictures
        // for ids 1 to 16.
        writePng("tiles.png", 128, 128, {200, 100, 50, 255});
    }
    // Writes a map file and loads it. The first tileset keeps its 32 x 32 tiles whatever tile size
    // the map has. The extra text lands between that tileset and the layers, which lets a test add
    // tilesets, properties or object groups. Each call overwrites level.tmx.
    Ref<CCTMXTiledMap> map(const std::string& orientation, int width, int height, int tileWidth,
                           int tileHeight, const std::string& layers, const std::string& extra = "",
                           std::string* error = nullptr) {
        const std::string xml = "<map orientation=\"" + orientation + "\" width=\"" + std::to_string(width) +
                                "\" height=\"" + std::to_string(height) + "\" tilewidth=\"" +
                                std::to_string(tileWidth) + "\" tileheight=\"" + std::to_string(tileHeight) +
                                "\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" tileheight=\"32\">"
                                "<image source=\"tiles.png\"/></tileset>" +
                                extra + layers + "</map>";
        writeBundleFile("level.tmx", std::vector<uint8_t>(xml.begin(), xml.end()));
        return CCTMXTiledMap::tiledMapWithTMXFile("level.tmx", error);
    }
    // Builds one layer element. The attributes are pasted straight after the height, so they must
    // begin with a space, and the ids should number width * height.
    static std::string layer(const std::string& name, int width, int height,
                             const std::vector<uint32_t>& gids, const std::string& attributes = "",
                             const std::string& properties = "") {
        return "<layer name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" +
               std::to_string(height) + "\"" + attributes + ">" + properties + data(gids) + "</layer>";
    }
};
} // namespace

TEST_F(TmxMapTest, PositionsInTheThreeOrientations) {
    auto ortho = map("orthogonal", 3, 2, 32, 32, layer("a", 3, 2, {1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(ortho);
    CCTMXLayer* a = ortho->layerNamed("a");
    ASSERT_TRUE(a);
    // Map row 0 is at the top while y grows upward: y = (2 - 0 - 1) * 32 = 32.
    EXPECT_EQ(a->positionAt(CGPoint{0, 0}), (CGPoint{0, 32}));
    EXPECT_EQ(a->positionAt(CGPoint{2, 1}), (CGPoint{64, 0}));
    EXPECT_EQ(a->contentSize(), (CGSize{96, 64}));

    auto iso = map("isometric", 4, 4, 64, 32, layer("a", 4, 4, std::vector<uint32_t>(16, 1)));
    ASSERT_TRUE(iso);
    a = iso->layerNamed("a");
    // Half a tile is 32 wide and 16 high: x = 32 * (4 + 0 - 0 - 1) = 96 and y = 16 * (2 * 4 - 0 -
    // 0 - 2) = 96. Going along x moves right and down, going along y moves left and down, so (3,
    // 3) is straight below (0, 0).
    EXPECT_EQ(a->positionAt(CGPoint{0, 0}), (CGPoint{96, 96}));
    EXPECT_EQ(a->positionAt(CGPoint{3, 0}), (CGPoint{192, 48}));
    EXPECT_EQ(a->positionAt(CGPoint{3, 3}), (CGPoint{96, 0}));

    auto hex = map("hexagonal", 2, 2, 32, 32, layer("a", 2, 2, {1, 1, 1, 1}));
    ASSERT_TRUE(hex);
    a = hex->layerNamed("a");
    EXPECT_EQ(a->positionAt(CGPoint{0, 0}), (CGPoint{0, 32}));
    // Columns overlap by a quarter, so column 1 starts at 32 * 3 / 4 = 24, and odd columns sit
    // half a tile lower, 32 - 16 = 16.
    EXPECT_EQ(a->positionAt(CGPoint{1, 0}), (CGPoint{24, 16}));
}

TEST_F(TmxMapTest, VertexZFromTheLayerProperties) {
    const std::string automatic = R"(<properties><property name="cc_vertexz" value="automatic"/>)"
                                  R"(<property name="cc_alpha_func" value="0.5"/></properties>)";
    auto ortho =
        map("orthogonal", 1, 10, 32, 32, layer("a", 1, 10, std::vector<uint32_t>(10, 1), "", automatic));
    ASSERT_TRUE(ortho);
    CCTMXLayer* a = ortho->layerNamed("a");
    EXPECT_TRUE(a->usesAutomaticVertexZ());
    // Orthogonal maps use row - height: 0 - 10 = -10 at the top and 9 - 10 = -1 at the bottom, so
    // lower rows are nearer the viewer.
    EXPECT_EQ(a->vertexZForPos(CGPoint{0, 0}), -10);
    EXPECT_EQ(a->vertexZForPos(CGPoint{0, 9}), -1);
    auto iso = map("isometric", 4, 4, 64, 32, layer("a", 4, 4, std::vector<uint32_t>(16, 1), "", automatic));
    a = iso->layerNamed("a");
    // Isometric maps use x + y - (width + height), which is 0 - 8 = -8 at the back corner and 6 -
    // 8 = -2 at the front.
    EXPECT_EQ(a->vertexZForPos(CGPoint{0, 0}), -8);
    EXPECT_EQ(a->vertexZForPos(CGPoint{3, 3}), -2);
    auto fixed = map(
        "orthogonal", 1, 1, 32, 32,
        layer("a", 1, 1, {1}, "", R"(<properties><property name="cc_vertexz" value="-5"/></properties>)"));
    a = fixed->layerNamed("a");
    EXPECT_FALSE(a->usesAutomaticVertexZ());
    // A number in place of "automatic" gives the tile that same z, whatever its row.
    EXPECT_EQ(a->tileAt(CGPoint{0, 0})->vertexZ(), -5);
}

TEST_F(TmxMapTest, AtlasOrderFollowsTheCellsThroughEdits) {
    auto tiled = map("orthogonal", 3, 2, 32, 32, layer("a", 3, 2, {5, 0, 7, 0, 0, 6}));
    ASSERT_TRUE(tiled);
    CCTMXLayer* a = tiled->layerNamed("a");
    // The entries are cell numbers, x + y * width, of the filled cells in ascending order. An
    // entry's place in the array is its quad's atlas index, so cell 2 has index 1.
    EXPECT_EQ(a->atlasIndexArray(), (std::vector<uint32_t>{0, 2, 5}));
    CCSprite* third = a->tileAt(CGPoint{2, 0});
    ASSERT_TRUE(third);
    EXPECT_EQ(third->atlasIndex(), 1u);
    // The sprite is made on the first request and handed back on later ones; the single child
    // below confirms it.
    EXPECT_EQ(a->tileAt(CGPoint{2, 0}), third);
    EXPECT_EQ(a->tileAt(CGPoint{1, 0}), nullptr);
    EXPECT_EQ(a->children()->count(), 1u);

    // Filling cell 1 inserts a quad before the sprite's, so the sprite's index has to grow from 1
    // to 2. An index left behind would make it change another tile's quad.
    a->setTileGID(9, CGPoint{1, 0});
    EXPECT_EQ(a->atlasIndexArray(), (std::vector<uint32_t>{0, 1, 2, 5}));
    EXPECT_EQ(third->atlasIndex(), 2u);
    EXPECT_EQ(a->textureAtlas()->totalQuads(), 4u);
    // Id 7 is the seventh tile, column 2 of row 1, so its left edge is 64 / 128 = 0.5.
    const CGRect rect = a->tileset()->rectForGID(7); // the sprite still shows its own tile
    EXPECT_EQ(a->textureAtlas()->quads()[2].tl.texCoords.u, rect.origin.x / 128);

    // The opposite of the insertion: cell 0 lies before the sprite, so its index falls back to 1.
    a->removeTileAt(CGPoint{0, 0});
    EXPECT_EQ(a->atlasIndexArray(), (std::vector<uint32_t>{1, 2, 5}));
    EXPECT_EQ(third->atlasIndex(), 1u);
    EXPECT_EQ(a->textureAtlas()->totalQuads(), 3u);

    a->setTileGID(3, CGPoint{2, 0}); // a cell with a sprite: only its rectangle changes
    EXPECT_EQ(a->tileGIDAt(CGPoint{2, 0}), 3u);
    EXPECT_EQ(a->tileAt(CGPoint{2, 0}), third);
    // Removing a tile's sprite also empties its cell and drops its quad, leaving cells 1 and 5.
    // The pointer is not used after this.
    a->removeChild(third, true);
    EXPECT_EQ(a->tileGIDAt(CGPoint{2, 0}), 0u);
    EXPECT_EQ(a->atlasIndexArray(), (std::vector<uint32_t>{1, 5}));

    // Letting go of the tile ids does not touch the quads, so the layer can still be drawn.
    a->releaseMap();
    EXPECT_EQ(a->textureAtlas()->totalQuads(), 2u);
}

TEST_F(TmxMapTest, TheMapBuildsVisibleLayersAndFindsByName) {
    const std::string groups = R"(<objectgroup name="g"><object name="first"/></objectgroup>)"
                               R"(<objectgroup name="g"><object name="second"/></objectgroup>)";
    auto tiled = map("orthogonal", 10, 5, 32, 32,
                     layer("A", 10, 5, std::vector<uint32_t>(50, 1)) +
                         layer("B", 10, 5, std::vector<uint32_t>(50, 1), R"( visible="0")") +
                         layer("C", 10, 5, std::vector<uint32_t>(50, 0)),
                     R"(<properties><property name="p" value="v"/></properties>)" + groups);
    ASSERT_TRUE(tiled);
    ASSERT_EQ(tiled->children()->count(), 2u);
    CCTMXLayer* a = tiled->layerNamed("A");
    CCTMXLayer* c = tiled->layerNamed("C");
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a->zOrder(), 0);
    // Order and tag count the layers actually built, not their place in the file: C is third in
    // the file but second here, because the invisible B gets no node.
    EXPECT_EQ(c->zOrder(), 1);
    EXPECT_EQ(c->tag(), 1);
    EXPECT_EQ(c->tileset(), nullptr); // only empty cells
    EXPECT_EQ(tiled->layerNamed("B"), nullptr);
    EXPECT_EQ(tiled->contentSize(), (CGSize{320, 160}));
    // Two groups share the name, and the first in the file wins.
    EXPECT_EQ(tiled->objectGroupNamed("g")->objects[0]->stringForKey("name"), "first");
    EXPECT_EQ(tiled->groupNamed("g"), tiled->objectGroupNamed("g"));
    EXPECT_EQ(tiled->propertyNamed("p").stringValue(), "v");
    EXPECT_TRUE(tiled->propertyNamed("q").isNil());
    EXPECT_EQ(tiled->propertiesForGID(1), nullptr);
}

TEST_F(TmxMapTest, TilesetChoiceAndLayersItCannotDraw) {
    const std::string second =
        R"(<tileset firstgid="65" name="u" tilewidth="32" tileheight="32"><image source="tiles.png"/></tileset>)";
    // The first tileset covers ids 1 to 64 and the second starts at 65, so 3 and 70 come from
    // different ones. A layer draws from a single tileset, so the mix is refused.
    std::vector<uint32_t> low(4, 3), mixed = {3, 70, 0, 0};
    auto tiled = map("orthogonal", 2, 2, 32, 32, layer("low", 2, 2, low), second);
    ASSERT_TRUE(tiled);
    EXPECT_EQ(tiled->layerNamed("low")->tileset()->firstGid, 1u);
    std::string error;
    LogCapture log;
    // One layer that cannot be drawn fails the whole map: the result is empty and the reason
    // arrives in error.
    EXPECT_FALSE(map("orthogonal", 2, 2, 32, 32, layer("mixed", 2, 2, mixed), second, &error));
    EXPECT_NE(error.find("Only 1 tilset per layer"), std::string::npos) << error;
    EXPECT_FALSE(
        map("orthogonal", 2, 2, 32, 32, "<layer name=\"nodata\" width=\"2\" height=\"2\"/>", "", &error));
    EXPECT_NE(error.find("no tile data"), std::string::npos) << error;
    // Spells out a 1 x 1 map element with nothing inside. The map() helper cannot serve here, as
    // it writes a tileset into each file.
    writeBundleFile("noimage.tmx", {'<', 'm', 'a', 'p', ' ', 'w', 'i', 'd', 't', 'h', '=', '"', '1', '"',
                                    ' ', 'h', 'e', 'i', 'g', 'h', 't', '=', '"', '1', '"', ' ', 't', 'i',
                                    'l', 'e', 'w', 'i', 'd', 't', 'h', '=', '"', '8', '"', ' ', 't', 'i',
                                    'l', 'e', 'h', 'e', 'i', 'g', 'h', 't', '=', '"', '8', '"', '/', '>'});
    EXPECT_FALSE(CCTMXTiledMap::tiledMapWithTMXFile("noimage.tmx", &error));
    EXPECT_NE(error.find("no tileset"), std::string::npos) << error;
}
