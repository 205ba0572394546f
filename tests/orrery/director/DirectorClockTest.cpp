// The fixed-step clock of repeatable runs (--fixed-dt): each reading is one step later, rounded to
// the microsecond without drifting.
#include "orrery/director/CCDirector.h"

#include <gtest/gtest.h>

TEST(DirectorClockTest, FixedStepClockMovesOneStepPerReadingWithoutDrift) {
    CCDirector::WallClock clock = CCDirector::fixedStepWallClock(1.0 / 60);
    struct Reading {
        int index;
        int32_t seconds, micros;
    } expected[] = {{1, 0, 16667}, {2, 0, 33333}, {3, 0, 50000}, {60, 1, 0}, {61, 1, 16667}, {3600, 60, 0}};
    CCTimeVal now;
    int index = 0;
    for (const Reading& r : expected) {
        while (index < r.index) {
            ASSERT_TRUE(clock(now));
            ++index;
        }
        EXPECT_EQ(now.tv_sec, r.seconds) << "reading " << r.index;
        EXPECT_EQ(now.tv_usec, r.micros) << "reading " << r.index;
    }
    // Each clock counts on its own.
    CCDirector::WallClock other = CCDirector::fixedStepWallClock(0.5);
    ASSERT_TRUE(other(now));
    EXPECT_EQ(now.tv_sec, 0);
    EXPECT_EQ(now.tv_usec, 500000);
}
