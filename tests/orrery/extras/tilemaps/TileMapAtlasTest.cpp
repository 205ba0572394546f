// The TGA reader's statuses and pixel order, and the tile map atlas built from a map picture.
#include "orrery/TextureTestGL.h"
#include "orrery/extras/tilemaps/CCTileMapAtlas.h"
#include "orrery/extras/tilemaps/TGAlib.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {
// A TGA file: header, optional image ID, pixels as given (already in file order).
std::vector<uint8_t> tga(uint8_t type, uint16_t width, uint16_t height, uint8_t depth, bool topFirst,
                         const std::vector<uint8_t>& pixels, const std::string& id = "") {
    // The 18-byte TGA header. Width and height are stored low byte first, so 257 becomes 1, 1. Bit
    // 0x20 of the last byte says the top row comes first. The ID length has a single byte, so an
    // ID may hold at most 255 characters.
    std::vector<uint8_t> file = {uint8_t(id.size()),
                                 0,
                                 type,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 uint8_t(width),
                                 uint8_t(width >> 8),
                                 uint8_t(height),
                                 uint8_t(height >> 8),
                                 depth,
                                 uint8_t(topFirst ? 0x20 : 0)};
    // The ID sits between header and pixels, which is why the reader has to skip as many bytes as
    // the first header byte says.
    file.insert(file.end(), id.begin(), id.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

// A copy of what a load produced, so tests can compare results after the image itself is freed.
struct Loaded {
    int status;
    std::vector<uint8_t> pixels;
    int flipped;
};
// Loads a file from memory and frees the image before returning. A failed load gives an empty
// pixel vector, and its status tells why.
Loaded load(const std::vector<uint8_t>& file) {
    sImageTGA* info = tgaLoadBuffer(file.data(), file.size());
    Loaded out{info->status, {}, info->flipped};
    if (info->status == TGA_OK)
        out.pixels.assign(info->imageData,
                          info->imageData + std::size_t(info->width) * info->height * info->bytesPerPixel());
    else
        EXPECT_TRUE(info->imageData == nullptr || info->status == TGA_ERROR_READING_FILE);
    // Must come after the copy above, because it ends the life of the pixel data.
    tgaFreeImage(info);
    return out;
}

// A 3 x 2 picture, bottom row first, each pixel blue, green, red as stored.
const std::vector<uint8_t> kBottomFirst = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
// The same picture with its two rows of 9 bytes swapped, as a top-first file stores it.
const std::vector<uint8_t> kTopFirst = {10, 11, 12, 13, 14, 15, 16, 17, 18, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// What both files must load as: the row order of kBottomFirst with each triple reversed, so the
// first pixel 1, 2, 3 becomes 3, 2, 1.
const std::vector<uint8_t> kLoaded = {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10, 15, 14, 13, 18, 17, 16};
} // namespace

TEST(TgaReaderTest, PixelsLoadBottomRowFirstInRedGreenBlue) {
    EXPECT_EQ(load(tga(2, 3, 2, 24, false, kBottomFirst)).pixels, kLoaded);
    Loaded flipped = load(tga(2, 3, 2, 24, true, kTopFirst));
    EXPECT_EQ(flipped.pixels, kLoaded);
    // The rows have already been turned during the load, so the flag must no longer report them as
    // flipped.
    EXPECT_EQ(flipped.flipped, 0);
    // An image ID is skipped, not read as pixels.
    EXPECT_EQ(load(tga(2, 3, 2, 24, false, kBottomFirst, "made by a test")).pixels, kLoaded);
    // Run-length packets that cross the row end: a run of 4 of one pixel, then a raw packet of 2.
    const std::vector<uint8_t> packed = {0x83, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9};
    // The packets unpacked by hand. The high bit of 0x83 marks a run and its low seven bits hold
    // the count less one, so it repeats a pixel 4 times: all of the first row and one pixel of the
    // second. 0x01 then introduces 2 literal pixels.
    const std::vector<uint8_t> plain = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(load(tga(10, 3, 2, 24, false, packed)).pixels, load(tga(2, 3, 2, 24, false, plain)).pixels);
}

// Pairs damaged or unsupported files with the status they must give. The last table entry,
// uncompressed grey, shows that grey is refused only in its run-length form.
TEST(TgaReaderTest, StatusCodes) {
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        int status;
    };
    // 17 of the 18 bytes needed: one missing byte is enough for a reading error.
    std::vector<uint8_t> shortPixels(kBottomFirst.begin(), kBottomFirst.end() - 1);
    // A width of 0 comes with no pixels at all and still reports a bad size, not a short read. 48
    // bits is a whole number of bytes and is refused as well, so the depth is not merely tested
    // for divisibility by 8. The short run yields 4 of 6 pixels.
    const Case cases[] = {
        {"colour-mapped", tga(1, 3, 2, 24, false, kBottomFirst), TGA_ERROR_INDEXED_COLOR},
        {"run-length grey", tga(11, 3, 2, 8, false, kBottomFirst), TGA_ERROR_COMPRESSED_FILE},
        {"short header", {0, 0, 2, 0}, TGA_ERROR_READING_FILE},
        {"short pixels", tga(2, 3, 2, 24, false, shortPixels), TGA_ERROR_READING_FILE},
        {"short run-length", tga(10, 3, 2, 24, false, {0x83, 1, 2, 3}), TGA_ERROR_READING_FILE},
        {"width 0", tga(2, 0, 2, 24, false, {}), TGA_ERROR_BAD_SIZE},
        {"12 bits", tga(2, 3, 2, 12, false, kBottomFirst), TGA_ERROR_BAD_SIZE},
        {"48 bits", tga(10, 1, 1, 48, false, kBottomFirst), TGA_ERROR_BAD_SIZE},
        {"grey", tga(3, 3, 2, 8, false, {1, 2, 3, 4, 5, 6}), TGA_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(load(c.file).status, c.status);
    }
    // A file that cannot be opened still yields an image object carrying the status, and the
    // caller has to free it like any other.
    sImageTGA* missing = tgaLoadFile("/nonexistent/map.tga");
    EXPECT_EQ(missing->status, TGA_ERROR_FILE_OPEN);
    EXPECT_EQ(missing->imageData, nullptr);
    tgaFreeImage(missing);
    tgaFreeImage(nullptr);
}

// A header may claim 65535 x 65535 pixels in a file of a few bytes: the claim is weighed against
// the bytes there before any memory is taken for the pixels.
TEST(TgaReaderTest, DimensionsTheBytesCannotHoldAreRefusedBeforeThePixelsAreAllocated) {
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        int status;
    };
    // Two run-length packets of 128 pixels each: the least a 256-pixel picture can take.
    const std::vector<uint8_t> twoRuns = {0xFF, 1, 2, 3, 0xFF, 4, 5, 6};
    // At 32 bits the huge size means about 17 GB of pixels, more than a 32-bit count can hold. 15
    // bytes are 5 pixels of the 6 needed. Two packets cover at most 2 * 128 = 256 pixels, so a
    // width of 257 fails where 256 loads.
    const Case cases[] = {
        {"huge, 32 bits", tga(2, 65535, 65535, 32, false, {1, 2, 3}), TGA_ERROR_READING_FILE},
        {"huge, run-length", tga(10, 65535, 65535, 32, false, {0xFF, 1, 2, 3, 4}), TGA_ERROR_READING_FILE},
        {"one pixel short", tga(2, 3, 2, 24, false, std::vector<uint8_t>(15, 7)), TGA_ERROR_READING_FILE},
        {"runs one pixel short", tga(10, 257, 1, 24, false, twoRuns), TGA_ERROR_READING_FILE},
        {"runs just enough", tga(10, 256, 1, 24, false, twoRuns), TGA_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sImageTGA* info = tgaLoadBuffer(c.file.data(), c.file.size());
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->status, c.status);
        // Stricter than load(), which tolerates a buffer after a reading error: here every refusal
        // must leave no pixels behind.
        EXPECT_EQ(info->imageData == nullptr, c.status != TGA_OK);
        tgaFreeImage(info);
    }
}

namespace {
class TileMapAtlasTest : public TextureGLTest {
  protected:
    // A 3 x 2 map whose red bytes are non-zero at cells (0, 1), (1, 0) and (2, 1); tiles 16 x 16
    // from a 64 x 64 image.
    Ref<CCTileMapAtlas> makeMap() {
        // 64 / 16 gives four tiles a row, the number behind the texture coordinates expected in
        // the tests.
        writePng("tiles.png", 64, 64, {255, 255, 255, 255});
        // Stored blue, green, red; bottom row first.
        const std::vector<uint8_t> pixels = {0, 0, 0, 9, 8, 5, 0, 0, 0,  // row 0: cell (1, 0) red 5
                                             0, 0, 7, 0, 0, 0, 0, 0, 2}; // row 1: (0, 1) red 7, (2, 1) red 2
        writeBundleFile("map.tga", tga(2, 3, 2, 24, false, pixels));
        return CCTileMapAtlas::tileMapAtlasWithTileFile("tiles.png", "map.tga", 16, 16);
    }
};
} // namespace

// Atlas indexes run up each column before going to the next, so (0, 1) comes before (1, 0).
// Counting row by row would swap the two.
TEST_F(TileMapAtlasTest, QuadsFollowTheCellsColumnByColumn) {
    auto map = makeMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->itemsToRender(), 3);
    EXPECT_EQ(map->atlasIndexAt(ccg(0, 1)), 0);
    EXPECT_EQ(map->atlasIndexAt(ccg(1, 0)), 1);
    EXPECT_EQ(map->atlasIndexAt(ccg(2, 1)), 2);
    // -1 marks a cell without a quad, here one whose red byte is 0.
    EXPECT_EQ(map->atlasIndexAt(ccg(0, 0)), -1);
    EXPECT_EQ(map->contentSize(), (CGSize{48, 32}));
    // Red 5 with four tiles a row: column 1, row 1.
    const ccV3F_C4B_T2F_Quad& quad = map->textureAtlas()->quads()[1];
    // 5 % 4 = 1 and 5 / 4 = 1, so the tile starts at pixel (16, 16) of 64, which is 0.25 both
    // ways, and ends at 32, which is 0.5.
    EXPECT_EQ(quad.tl.texCoords, (ccTex2F{0.25f, 0.25f}));
    EXPECT_EQ(quad.br.texCoords, (ccTex2F{0.5f, 0.5f}));
    // Cell row 0 is the bottom row, so cell (1, 0) spans x 16 to 32 and y 0 to 16.
    EXPECT_EQ(quad.bl.vertices, (ccVertex3F{16, 0, 0}));
    EXPECT_EQ(quad.tr.vertices, (ccVertex3F{32, 16, 0}));
    // Stored as 9, 8, 5 and returned in red, green, blue order. Red picks the tile.
    EXPECT_EQ(map->tileAt(ccg(1, 0)), ccc3(5, 8, 9));
}

TEST_F(TileMapAtlasTest, EditsChangeNonEmptyCellsOnly) {
    auto map = makeMap();
    ASSERT_TRUE(map);
    map->setTile(ccc3(3, 1, 1), ccg(0, 0)); // empty: stays empty
    EXPECT_EQ(map->tileAt(ccg(0, 0)).r, 0);
    // Tile 6 is column 2, row 1, hence the coordinates 0.5 and 0.25 below. The quad is rewritten
    // in place and keeps its index 2.
    map->setTile(ccc3(6, 1, 2), ccg(2, 1));
    EXPECT_EQ(map->tileAt(ccg(2, 1)), ccc3(6, 1, 2));
    EXPECT_EQ(map->atlasIndexAt(ccg(2, 1)), 2);
    EXPECT_EQ(map->textureAtlas()->quads()[2].tl.texCoords, (ccTex2F{0.5f, 0.25f}));
    // Drops the map picture but not what was built from it: the three quads stay.
    map->releaseMap();
    EXPECT_EQ(map->tgaInfo(), nullptr);
    EXPECT_EQ(map->textureAtlas()->totalQuads(), 3u);
}

// Each refusal is matched to its own message, because one capture collects the log of all of them.
TEST_F(TileMapAtlasTest, MapsThatCannotBeShownAreRefused) {
    writePng("tiles.png", 64, 64, {255, 255, 255, 255});
    // 8 pixels hold no whole tile of 16, so there would be zero tiles a row to divide by.
    writePng("narrow.png", 8, 64, {255, 255, 255, 255});
    writeBundleFile("grey.tga", tga(3, 1, 1, 8, false, {1}));
    writeBundleFile("one.tga", tga(2, 1, 1, 24, false, {0, 0, 1}));
    LogCapture log;
    EXPECT_FALSE(CCTileMapAtlas::tileMapAtlasWithTileFile("tiles.png", "missing.tga", 16, 16));
    EXPECT_TRUE(log.contains("cannot load TGA file"));
    EXPECT_FALSE(CCTileMapAtlas::tileMapAtlasWithTileFile("tiles.png", "grey.tga", 16, 16));
    EXPECT_TRUE(log.contains("a map needs 24"));
    // one.tga is a valid map with a single filled cell, so the tile picture is the reason for this
    // refusal.
    EXPECT_FALSE(CCTileMapAtlas::tileMapAtlasWithTileFile("narrow.png", "one.tga", 16, 16));
    EXPECT_TRUE(log.contains("narrower than one tile"));
    EXPECT_FALSE(CCTileMapAtlas::tileMapAtlasWithTileFile("tiles.png", "one.tga", 0, 16));
}
