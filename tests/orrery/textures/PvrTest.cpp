/*
 * Checks the PVR reader in two stages: first the header and level listing alone, then whole files
 * loaded through the texture cache and drawn. The listing tests build a header and data in memory
 * with one helper and pass them to listLevels with a set of capabilities. The file tests run on
 * the GL fixture, write their bytes into the bundle, load them by name and read a pixel back. A
 * listing points into the caller's bytes, so these must outlive it.
 */
#include "orrery/TextureTestGL.h"

#include "foundation/Log.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTexturePVR.h"
#include "support/CompressedData.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {
// Lowest byte first whatever the host's byte order: 52 becomes 34 00 00 00 in hex. The vector must
// already reach offset + 4.
void put32(std::vector<uint8_t>& bytes, std::size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + std::size_t(i)] = uint8_t(value >> (8 * i));
}

// A version 2 PVR: header then `data` (whose length the header states unless `claimed` is given).
std::vector<uint8_t> pvrFile(uint32_t width, uint32_t height, uint32_t pixelType,
                             const std::vector<uint8_t>& data, uint32_t alphaMask = 0xFF,
                             int64_t claimed = -1) {
    // Header fields not set below stay zero. Height comes before width, so a mix-up shows only
    // with pictures that are not square.
    std::vector<uint8_t> bytes(52, 0);
    put32(bytes, 0, 52);
    put32(bytes, 4, height);
    put32(bytes, 8, width);
    put32(bytes, 16, 0x8000 | pixelType);
    put32(bytes, 20, claimed >= 0 ? uint32_t(claimed) : uint32_t(data.size()));
    put32(bytes, 40, alphaMask);
    put32(bytes, 44, 0x21525650);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

std::vector<uint32_t> levelLengths(const CCPVRListing& listing) {
    std::vector<uint32_t> lengths;
    for (int i = 0; i < listing.numberOfMipmaps; ++i)
        lengths.push_back(listing.mipmaps[i].len);
    return lengths;
}

const CCPVRCapabilities kEverything{true, true};
} // namespace

TEST(PvrListingTest, LevelChains) {
    struct Case {
        const char* what;
        uint32_t width, height, type;
        std::size_t dataLength;
        // First row traced: 64 x 64 at 4 bits is 2048 bytes, then 512, 128 and 32 for 8 x 8; the
        // levels of 4, 2 and 1 stay at 32, the smallest PVRTC size. That adds up to 2816, so the
        // chain ends exactly with the data.
        std::vector<uint32_t> levels;
    } cases[] = {
        {"64 x 64 PVRTC 4-bit, full chain", 64, 64, 0x19, 2816, {2048, 512, 128, 32, 32, 32, 32}},
        {"256 x 256 RGBA8888", 256, 256, 0x12, 262144, {262144}},
        {"4 x 2 RGBA8888: the 2 x 1 level is sized 2 x 2 and cut", 4, 2, 0x12, 32 + 10, {32, 10}},
        {"64 x 32 PVRTC 2-bit", 64, 32, 0x18, 512, {512}},
    };
    for (const Case& c : cases) {
        auto file = pvrFile(c.width, c.height, c.type, std::vector<uint8_t>(c.dataLength, 0));
        CCPVRListing listing;
        ASSERT_TRUE(CCTexturePVR::listLevels(file.data(), file.size(), kEverything, listing)) << c.what;
        EXPECT_EQ(levelLengths(listing), c.levels) << c.what;
        EXPECT_EQ(listing.width, c.width);
        EXPECT_EQ(listing.mipmaps[0].address, file.data() + 52);
    }
}

TEST(PvrListingTest, RefusedHeaders) {
    LogCapture capture;
    CCPVRListing listing;
    auto npot = pvrFile(100, 64, 0x12, std::vector<uint8_t>(100 * 64 * 4));
    // Each capability is switched off alone: the first rules on sizes that are not powers of two,
    // here 100, the second on type 0x1A.
    EXPECT_FALSE(CCTexturePVR::listLevels(npot.data(), npot.size(), {false, true}, listing));
    EXPECT_TRUE(CCTexturePVR::listLevels(npot.data(), npot.size(), kEverything, listing));
    auto bgra = pvrFile(4, 4, 0x1A, std::vector<uint8_t>(64));
    EXPECT_FALSE(CCTexturePVR::listLevels(bgra.data(), bgra.size(), {true, false}, listing));
    auto unknownType = pvrFile(4, 4, 0x14, std::vector<uint8_t>(64));
    EXPECT_FALSE(CCTexturePVR::listLevels(unknownType.data(), unknownType.size(), kEverything, listing));
    auto badTag = pvrFile(4, 4, 0x12, std::vector<uint8_t>(64));
    // Byte 47 is the highest byte of the tag written at 44, so the other three still match.
    badTag[47] = 'X';
    EXPECT_FALSE(CCTexturePVR::listLevels(badTag.data(), badTag.size(), kEverything, listing));
    EXPECT_FALSE(CCTexturePVR::listLevels(badTag.data(), 40, kEverything, listing));
}

TEST(PvrListingTest, UntrustedLengthsAreLoggedFailures) {
    CCPVRListing listing;
    struct Case {
        const char* what;
        // Level 0 must be complete: 64 x 64 at 4 bytes needs 16384 and has 100, whereas a later
        // level may be cut, as in the chain test. The 1 x 1 file holds 17 levels of 16 bytes, one
        // too many. In the last case 2^30 x 2^30 pixels would wrap to 0 if the size were worked
        // out in 32 bits.
        std::vector<uint8_t> file;
    } cases[] = {
        {"claims more than the file holds", pvrFile(4, 4, 0x12, std::vector<uint8_t>(64), 0xFF, 0x7FFFFFFF)},
        {"level 0 shorter than its pixels", pvrFile(64, 64, 0x12, std::vector<uint8_t>(100))},
        {"more than 16 levels", pvrFile(1, 1, 0x12, std::vector<uint8_t>(16 * 17))},
        {"a huge size with a tiny level", pvrFile(0x40000000, 0x40000000, 0x19, std::vector<uint8_t>(64))},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_FALSE(CCTexturePVR::listLevels(c.file.data(), c.file.size(), kEverything, listing)) << c.what;
        EXPECT_TRUE(capture.contains("CCTexturePVR")) << c.what << ": " << capture.text();
    }
}

using PvrFileTest = TextureGLTest;

TEST_F(PvrFileTest, PlainGzipAndCCZFilesLoadAndDraw) {
    // 2 x 2 opaque green RGBA8888.
    std::vector<uint8_t> green;
    for (int i = 0; i < 4; ++i)
        green.insert(green.end(), {0, 255, 0, 255});
    auto file = pvrFile(2, 2, 0x12, green, 0);
    const std::string names[] = {"green.pvr", "green.pvr.gz", "GREEN.PVR.CCZ"};
    writeBundleFile(names[0], file);
    writeBundleFile(names[1], CompressedData::gzip(file));
    writeBundleFile(names[2], CompressedData::ccz(file));
    for (const std::string& name : names) {
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(name);
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->pixelsWide(), 2u);
        EXPECT_EQ(texture->pixelFormat(), CCTextureFormat::RGBA8888);
        EXPECT_FLOAT_EQ(texture->maxS(), 1);
        EXPECT_FALSE(texture->hasPremultipliedAlpha());
        clear();
        // With the colour array on, GL would take colours from the array instead of glColor4ub.
        // White leaves the texel's colour unchanged.
        glDisableClientState(GL_COLOR_ARRAY);
        glColor4ub(255, 255, 255, 255);
        texture->drawInRect(CGRectMake(0, 0, 32, 32));
        glEnableClientState(GL_COLOR_ARRAY);
        EXPECT_EQ(pixel(16, 16), (std::array<int, 4>{0, 255, 0, 255})) << name;
    }
}

TEST_F(PvrFileTest, PVRTCFileDecodesToItsColours) {
    // 8 x 8 PVRTC 4-bit, every block opaque blue as colour A and modulation 0.
    std::vector<uint8_t> data(32, 0);
    // Four blocks of 4 x 4 pixels, 8 bytes each: the modulation word comes first and stays zero,
    // the colour word follows at byte 4. 0x1E is 15 shifted left by one. As the blocks are alike,
    // blending between neighbours gives the same blue throughout.
    for (int block = 0; block < 4; ++block) {
        uint32_t colours = 0x8000u | 0x1Eu; // opaque A: blue 15 of 15
        put32(data, std::size_t(block) * 8 + 4, colours);
    }
    writeBundleFile("blue.pvr", pvrFile(8, 8, 0x19, data));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage("blue.pvr");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelFormat(), CCTextureFormat::PVRTC4);
    clear();
    glDisableClientState(GL_COLOR_ARRAY);
    glColor4ub(255, 255, 255, 255);
    texture->drawInRect(CGRectMake(0, 0, 32, 32));
    glEnableClientState(GL_COLOR_ARRAY);
    EXPECT_EQ(pixel(16, 16), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(PvrFileTest, UnreadableFilesAndOtherURLsGiveNothing) {
    writeBundleFile("short.pvr", {1, 2, 3});
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage("short.pvr"), nullptr);
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage("absent.pvr.ccz"), nullptr);
    std::vector<uint8_t> green(16, 255);
    std::string path = writeBundleFile("url.pvr", pvrFile(2, 2, 0x12, green));
    EXPECT_TRUE(CCTexturePVR::pvrTextureWithContentsOfURL("file://" + path));
    EXPECT_FALSE(CCTexturePVR::pvrTextureWithContentsOfURL("http://example.invalid/url.pvr"));
}
