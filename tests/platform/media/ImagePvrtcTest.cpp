#include "platform/media/PvrtcDecoder.h"

#include <gtest/gtest.h>

namespace {
// One block: modulation word, then colour word (B in the high half, A in the low half, bit 0 the
// mode flag), both little-endian.
void putBlock(std::vector<uint8_t>& data, std::size_t index, uint32_t modulation, uint32_t colours) {
    for (int i = 0; i < 4; ++i) {
        data[index * 8 + std::size_t(i)] = uint8_t(modulation >> (8 * i));
        data[index * 8 + 4 + std::size_t(i)] = uint8_t(colours >> (8 * i));
    }
}
// Opaque A = red 31, green 0, blue 0; opaque B = red 0, green 0, blue 31.
constexpr uint32_t kRedBlue = (0x8000u | 0x1Fu) << 16 | (0x8000u | (31u << 10));
} // namespace

TEST(ImagePvrtcTest, DataLengthCountsAtLeastTwoByTwoBlocks) {
    EXPECT_EQ(PvrtcDecoder::dataLength(64, 64, 4), 2048u);
    EXPECT_EQ(PvrtcDecoder::dataLength(4, 4, 4), 32u);
    EXPECT_EQ(PvrtcDecoder::dataLength(1, 1, 2), 32u);
    EXPECT_EQ(PvrtcDecoder::dataLength(64, 64, 2), 1024u);
}

TEST(ImagePvrtcTest, FourBitModulationPicksBetweenTheTwoColours) {
    // Every block alike, so interpolation between blocks changes nothing.
    for (auto [modulation, r, b] : {std::tuple{0x00000000u, 255, 0}, std::tuple{0xFFFFFFFFu, 0, 255},
                                    std::tuple{0x55555555u, 159, 96}, std::tuple{0xAAAAAAAAu, 96, 159}}) {
        std::vector<uint8_t> data(PvrtcDecoder::dataLength(8, 8, 4));
        for (std::size_t i = 0; i < data.size() / 8; ++i)
            putBlock(data, i, modulation, kRedBlue);
        std::vector<uint8_t> rgba;
        ASSERT_TRUE(PvrtcDecoder::decode(data.data(), data.size(), 8, 8, 4, rgba));
        ASSERT_EQ(rgba.size(), 8u * 8 * 4);
        for (std::size_t p = 0; p < 64; ++p) {
            EXPECT_EQ(rgba[p * 4], r) << p;
            EXPECT_EQ(rgba[p * 4 + 1], 0);
            EXPECT_EQ(rgba[p * 4 + 2], b) << p;
            EXPECT_EQ(rgba[p * 4 + 3], 255);
        }
    }
}

TEST(ImagePvrtcTest, PunchThroughAndTranslucentColours) {
    std::vector<uint8_t> data(PvrtcDecoder::dataLength(8, 8, 4));
    // Mode flag set; modulation value 2 everywhere: punch-through, fully transparent.
    for (std::size_t i = 0; i < data.size() / 8; ++i)
        putBlock(data, i, 0xAAAAAAAAu, kRedBlue | 1);
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(PvrtcDecoder::decode(data.data(), data.size(), 8, 8, 4, rgba));
    EXPECT_EQ(rgba[3], 0);
    // Translucent A: alpha 3 bits (4 of 7), red 4 bits 15: alpha expands to 146, red to 255.
    uint32_t translucentA = (4u << 12) | (15u << 8);
    for (std::size_t i = 0; i < data.size() / 8; ++i)
        putBlock(data, i, 0, translucentA);
    ASSERT_TRUE(PvrtcDecoder::decode(data.data(), data.size(), 8, 8, 4, rgba));
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[3], 146);
}

TEST(ImagePvrtcTest, BlocksAreReadInTwiddledOrder) {
    // 16 x 8 pixels at 4 bpp: 4 x 2 blocks. Make the block at (1, 0) (twiddled index 2) blue,
    // all others red; the pixel at the centre of block (1, 0) is then pure blue.
    std::vector<uint8_t> data(PvrtcDecoder::dataLength(16, 8, 4));
    for (std::size_t i = 0; i < data.size() / 8; ++i)
        putBlock(data, i, i == 2 ? 0xFFFFFFFFu : 0, kRedBlue);
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(PvrtcDecoder::decode(data.data(), data.size(), 16, 8, 4, rgba));
    const uint8_t* centre = &rgba[(2 * 16 + 6) * 4];
    EXPECT_EQ(centre[0], 0);
    EXPECT_EQ(centre[2], 255);
    const uint8_t* elsewhere = &rgba[(2 * 16 + 10) * 4];
    EXPECT_EQ(elsewhere[0], 255);
}

TEST(ImagePvrtcTest, TwoBitDirectModeAndShortData) {
    std::vector<uint8_t> data(PvrtcDecoder::dataLength(16, 8, 2));
    for (std::size_t i = 0; i < data.size() / 8; ++i)
        putBlock(data, i, 0x0000FFFFu, kRedBlue);
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(PvrtcDecoder::decode(data.data(), data.size(), 16, 8, 2, rgba));
    EXPECT_EQ(rgba[2], 255);            // row 0: modulation bit set: colour B
    EXPECT_EQ(rgba[(2 * 16) * 4], 255); // row 2: bit clear: colour A (red)
    EXPECT_FALSE(PvrtcDecoder::decode(data.data(), data.size() - 1, 16, 8, 2, rgba));
    EXPECT_TRUE(rgba.empty());
    EXPECT_FALSE(PvrtcDecoder::decode(data.data(), data.size(), 16, 8, 3, rgba));
}
