/*
 * Checks the Blowfish cipher against a fixed block, through round trips and by comparing the
 * results of different keys. A context is given its key first and then works in place on the
 * caller's data, either over whole 8-byte blocks or on one pair of 32-bit halves. The key schedule
 * lives in the context, so one setKey serves both directions until reset.
 */
#include "game/shell/data/BlowfishContext.h"

#include "foundation/Log.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

using namespace pello;

namespace {
using Block = std::array<uint8_t, 8>;

// Takes the block by value and builds a new context per call, so the result depends on the key and
// the block alone and the caller's block stays as it was.
Block encipher(const char* key, Block block) {
    BlowfishContext context;
    context.setKey(key);
    EXPECT_TRUE(context.encrypt(block.data(), block.size()));
    return block;
}
} // namespace

TEST(BlowfishContextTest, EmptyKeyKeepsTheInitialTablesAndGivesTheKnownBlock) {
    BlowfishContext context;
    context.setKey("");
    Block block{};
    ASSERT_TRUE(context.encrypt(block.data(), block.size()));
    // A round trip cannot show a mistake made alike in both directions; a fixed result can.
    EXPECT_EQ(block, (Block{0x01, 0xF5, 0xD2, 0xA3, 0xC5, 0x23, 0xD4, 0xB7}));
    ASSERT_TRUE(context.decrypt(block.data(), block.size()));
    EXPECT_EQ(block, Block{});
}

TEST(BlowfishContextTest, RoundTripsEveryKeyOfTheGame) {
    std::string text = "The quick brown fox jumps over the lazy dog, twice over!!";
    // The text is 57 characters, so seven dots bring it to 64, which is eight whole blocks.
    text.resize(64, '.');
    for (const char* key : {"K7QX_PLUM_88_ZEBRA_NOV", "quartzlemonpy", "Journey past Copper Ridge", "k"}) {
        std::string buffer = text;
        BlowfishContext context;
        context.setKey(key);
        ASSERT_TRUE(context.encrypt(reinterpret_cast<uint8_t*>(buffer.data()), buffer.size()));
        EXPECT_NE(buffer, text) << key;
        // ECB: equal plain blocks give equal enciphered blocks.
        std::string same(16, 'x');
        // This runs between enciphering and deciphering the other buffer: no state may carry over
        // from one call to the next.
        context.encrypt(reinterpret_cast<uint8_t*>(same.data()), same.size());
        EXPECT_EQ(same.substr(0, 8), same.substr(8, 8));
        ASSERT_TRUE(context.decrypt(reinterpret_cast<uint8_t*>(buffer.data()), buffer.size()));
        EXPECT_EQ(buffer, text) << key;
    }
}

TEST(BlowfishContextTest, KeysDifferAndOnlyTheFirst72KeyBytesCount) {
    EXPECT_NE(encipher("quartzlemonpy", {}), encipher("quartzlemonpz", {}));
    EXPECT_NE(encipher("quartzlemonpy", {}), encipher("", {}));
    std::string long72(72, 'a');
    for (int i = 0; i < 72; ++i)
        long72[i] = static_cast<char>('a' + i % 26);
    // 72 bytes fill Blowfish's 18 subkeys of 4 bytes each, so the tail has nowhere to go.
    std::string longer = long72 + "tail bytes never used";
    EXPECT_EQ(encipher(long72.c_str(), {}), encipher(longer.c_str(), {}));
    // The key is used cyclically from its first byte: a key and its repetition schedule alike.
    std::string abc = "abc", repeated;
    while (repeated.size() < 72)
        repeated += abc;
    repeated.resize(72);
    // 24 copies of the three letters make exactly 72 bytes.
    EXPECT_EQ(encipher(abc.c_str(), {}), encipher(repeated.c_str(), {}));
    EXPECT_NE(encipher(abc.c_str(), {}), encipher("abd", {}));
}

TEST(BlowfishContextTest, LengthThatIsNotAWholeBlockIsRefusedAndLeavesTheBuffer) {
    BlowfishContext context;
    context.setKey("quartzlemonpy");
    uint8_t buffer[12];
    // 12 bytes hold one and a half blocks. The known fill shows that not even the first, whole
    // block is changed before the refusal.
    std::memset(buffer, 0x5A, sizeof buffer);
    LogCapture capture;
    EXPECT_FALSE(context.encrypt(buffer, sizeof buffer));
    EXPECT_FALSE(context.decrypt(buffer, sizeof buffer));
    for (uint8_t byte : buffer)
        EXPECT_EQ(byte, 0x5A);
    EXPECT_TRUE(
        capture.contains("\aBlowfish requires the input to be a multiple of 8 bytes (64bits) to work.\n"));
}

TEST(BlowfishContextTest, BlockFunctionsInvertEachOtherAfterReset) {
    BlowfishContext context;
    context.setKey("Journey past Copper Ridge");
    uint32_t left = 0x01234567, right = 0x89ABCDEF;
    context.encryptBlock(left, right);
    EXPECT_FALSE(left == 0x01234567 && right == 0x89ABCDEF);
    context.decryptBlock(left, right);
    EXPECT_EQ(left, 0x01234567u);
    EXPECT_EQ(right, 0x89ABCDEFu);
    // reset() drops the key schedule: the empty-key result again.
    context.reset();
    Block block{};
    context.encrypt(block.data(), block.size());
    EXPECT_EQ(block[0], 0x01);
    EXPECT_EQ(block[7], 0xB7);
}
