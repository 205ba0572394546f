/*
 * Compares the project's own generator with the C library's, draw by draw, and checks the shared
 * Random front over a default, a seeded and an injected source. The chosen source outlives a test,
 * so each test that changes it ends with the default or goes back to it.
 */
#include "foundation/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

TEST(RandomTest, TheDefaultSequenceIsTheCLibrarysUnseededOne) {
    // The C library's random() without a seed is its sequence for seed 1.
    ::srandom(1);
    CLibraryRandom ours;
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(ours.next(), ::random()) << "draw " << i;
    ::srandom(12345);
    CLibraryRandom seeded(12345);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(seeded.next(), ::random());

    // Going back to the default also restarts it, so the next draw equals the first one of a fresh
    // generator.
    Random::useDefault();
    CLibraryRandom fresh;
    EXPECT_EQ(Random::random(), fresh.next()) << "from the start of the sequence";
    EXPECT_FALSE(Random::isSeeded());
}

TEST(RandomTest, ASeedMakesEveryDrawRepeatable) {
    auto draws = [](uint64_t seed) {
        Random::seed(seed);
        std::vector<long> out;
        for (int i = 0; i < 20; ++i) {
            // The three kinds of draw are interleaved, so a seed must govern them all for two runs
            // to match.
            out.push_back(Random::random());
            out.push_back(long(Random::arc4random()));
            out.push_back(long(Random::arc4randomUniform(7)));
        }
        return out;
    };
    EXPECT_EQ(draws(1), draws(1));
    EXPECT_NE(draws(1), draws(2));
    EXPECT_TRUE(Random::isSeeded());
    Random::useDefault();
}

TEST(RandomTest, AnInjectedSourceAnswersEveryDrawAndBoundsHold) {
    // 1073741824 is 2^30, half of the range 2^31, hence the unit value 0.5. The other draw, 10,
    // leaves 2 when divided by 4. A bound of 0 must give 0.
    struct Fixed : RandomSource {
        long nextRandom() override { return 1073741824; }
        uint32_t nextArc4() override { return 10; }
    };
    Random::setSource(std::make_shared<Fixed>());
    EXPECT_EQ(Random::random(), 1073741824);
    EXPECT_DOUBLE_EQ(Random::unit(), 0.5);
    EXPECT_EQ(Random::arc4randomUniform(4), 2u);
    EXPECT_EQ(Random::arc4randomUniform(0), 0u);
    Random::useDefault();
    for (int i = 0; i < 1000; ++i) {
        long r = Random::random();
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 2147483648L);
    }
}
