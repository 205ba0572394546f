/*
 * Checks the numeric helpers: rounding up to a power of two, 2D point arithmetic, line
 * intersection and base64 decoding. The point and line tests compare results with values that can
 * be worked out by hand. The decoding tests go through a small wrapper that returns bytes and
 * error count together, while captured log text shows which kind of damage was reported.
 */
#include "orrery/support/CGPointExtension.h"
#include "orrery/support/base64.h"
#include "orrery/support/ccUtils.h"

#include "foundation/Log.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

TEST(MathTest, NextPowerOfTwo) {
    // Exact powers stay as they are, 1025 goes up to 2048, and 0 stays 0.
    const std::pair<uint32_t, uint32_t> cases[] = {{1, 1},       {2, 2},       {3, 4}, {480, 512},
                                                   {1024, 1024}, {1025, 2048}, {0, 0}};
    for (auto [n, expected] : cases)
        EXPECT_EQ(ccNextPowerOfTwo(n), expected) << n;
}

TEST(MathTest, PointHelpers) {
    EXPECT_FLOAT_EQ(ccPointLength(ccp(3, 4)), 5);
    EXPECT_FLOAT_EQ(ccPointDistance(ccp(1, 1), ccp(4, 5)), 5);
    EXPECT_EQ(ccPointLerp(ccp(0, 10), ccp(10, 20), 0.25f), ccp(2.5f, 12.5f));
    // The bounds may come in either order: 10 and 0 clamp the same way as 0 and 10.
    EXPECT_EQ(ccClampFloat(5, 10, 0), 5);
    EXPECT_EQ(ccClampFloat(-1, 10, 0), 0);
    EXPECT_EQ(ccClampFloat(11, 0, 10), 10);
    EXPECT_EQ(ccPointCompMult(ccp(2, 3), ccp(4, 5)), ccp(8, 15));
    // The offset from the pivot, (1, 0), turns a quarter circle to (0, 1), giving (1, 2). The
    // comparison is approximate because a float can't hold the exact quarter-turn angle.
    CGPoint rotated = ccPointRotateByAngle(ccp(2, 1), ccp(1, 1), 1.5707964f);
    EXPECT_NEAR(rotated.x, 1, 1e-6);
    EXPECT_NEAR(rotated.y, 2, 1e-6);
    CGPoint unit = ccPointNormalize(ccp(0, 5));
    EXPECT_EQ(unit, ccp(0, 1));
    EXPECT_FLOAT_EQ(ccPointToAngle(ccp(0, 1)), 1.5707964f);
}

TEST(MathTest, LineIntersection) {
    float s = 0, t = 0;
    // These are the diagonals of a 2 x 2 square. They cross at (1, 1), halfway along each, so both
    // parameters are 0.5.
    EXPECT_TRUE(ccLineIntersect(ccp(0, 0), ccp(2, 2), ccp(0, 2), ccp(2, 0), &s, &t));
    EXPECT_FLOAT_EQ(s, 0.5f);
    EXPECT_FLOAT_EQ(t, 0.5f);

    // Coinciding horizontal lines: true, with the undivided values.
    EXPECT_TRUE(ccLineIntersect(ccp(0, 0), ccp(1, 0), ccp(2, 0), ccp(3, 0), &s, &t));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(t, 0);
    // Distinct parallel lines.
    EXPECT_FALSE(ccLineIntersect(ccp(0, 0), ccp(1, 0), ccp(0, 1), ccp(1, 1), &s, &t));
    // A degenerate line writes nothing.
    s = t = 42;
    EXPECT_FALSE(ccLineIntersect(ccp(1, 1), ccp(1, 1), ccp(0, 1), ccp(1, 1), &s, &t));
    EXPECT_EQ(s, 42);
}

namespace {
struct Decoded {
    std::vector<unsigned char> bytes;
    int errors;
};
// Decoding yields at most three bytes for four characters, so a buffer longer than the text has
// room to spare. It is then cut to the reported length, which stays 0 unless the decoder sets it.
Decoded decode(const char* text) {
    std::vector<unsigned char> out(std::strlen(text) + 4);
    uint32_t length = 0;
    int errors =
        base64Decode(reinterpret_cast<const unsigned char*>(text), std::strlen(text), out.data(), &length);
    out.resize(length);
    return {out, errors};
}
} // namespace

TEST(MathTest, Base64Decoding) {
    LogCapture log;
    EXPECT_EQ(decode("QUJD").bytes, (std::vector<unsigned char>{0x41, 0x42, 0x43}));
    EXPECT_EQ(decode("QUI=").bytes, (std::vector<unsigned char>{0x41, 0x42}));
    EXPECT_EQ(decode("QQ==").bytes, (std::vector<unsigned char>{0x41}));
    // Line breaks are skipped even inside a group of four characters.
    EXPECT_EQ(decode("QU\nJD\r\nQQ==").bytes, (std::vector<unsigned char>{0x41, 0x42, 0x43, 0x41}));
    EXPECT_EQ(decode("QUJD").errors, 0);
    // This has to come before the damaged inputs, because one capture covers the whole test.
    EXPECT_FALSE(log.contains("base64"));

    // A single character carries 6 bits and a byte needs 8, hence the 2 missing bits.
    Decoded missing = decode("Q===");
    EXPECT_EQ(missing.errors, 1);
    EXPECT_TRUE(log.contains("base64Decode: encoding incomplete: at least 2 bits missing"));

    // Without its fourth character the group is dropped whole, so even the complete leading bytes
    // aren't returned.
    Decoded truncated = decode("QUJ");
    EXPECT_EQ(truncated.errors, 1);
    EXPECT_TRUE(truncated.bytes.empty());
    EXPECT_TRUE(log.contains("base64 encoding incomplete: at least 6 bits truncated"));
}

TEST(MathTest, Base64ToBuffer) {
    unsigned char* buffer = nullptr;
    const char* text = "SGVsbG8=";
    int length = base64DecodeToBuffer(reinterpret_cast<const unsigned char*>(text), 8, &buffer);
    ASSERT_EQ(length, 5);
    EXPECT_EQ(std::memcmp(buffer, "Hello", 5), 0);
    // The decoder allocates the buffer and the caller releases it with free.
    std::free(buffer);

    // A non-null starting value shows that the failing call itself resets the pointer. It is only
    // compared, never dereferenced or freed.
    buffer = reinterpret_cast<unsigned char*>(1);
    EXPECT_EQ(base64DecodeToBuffer(reinterpret_cast<const unsigned char*>("QUJ"), 3, &buffer), 0);
    EXPECT_EQ(buffer, nullptr);
}
