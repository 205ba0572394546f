// The display link calls once per frame interval of the run loop's clock.
#include "platform/window/DisplayLink.h"

#include "foundation/events/RunLoop.h"

#include <gtest/gtest.h>

class DisplayLinkTest : public ::testing::Test {
  protected:
    void SetUp() override { RunLoop::main()->setClock(&clock); }
    void TearDown() override {
        RunLoop::main()->clearFrameCallback();
        RunLoop::main()->setClock(nullptr);
    }
    int framesOver(double seconds, double step = 1.0 / 240) {
        int before = calls;
        for (double t = 0; t < seconds - 1e-9; t += step) {
            clock.advance(step);
            RunLoop::main()->runOnce();
        }
        return calls - before;
    }
    ManualClock clock;
    int calls = 0;
};

TEST_F(DisplayLinkTest, CallsEveryNthRefreshUntilInvalidated) {
    Ref<DisplayLink> link = DisplayLink::displayLinkWithTarget([this](DisplayLink*) { ++calls; });
    link->addToRunLoop(RunLoop::main());
    RunLoop::main()->runOnce(); // the first call comes at once
    EXPECT_EQ(calls, 1);
    // Rounding of the clock steps may shift one call across the edge of the second.
    EXPECT_NEAR(framesOver(1.0), 60, 1);

    link->setFrameInterval(15); // a quarter second
    RunLoop::main()->runOnce();
    calls = 0;
    EXPECT_NEAR(framesOver(2.0), 8, 1);

    link->setFrameInterval(0);
    EXPECT_EQ(link->frameInterval(), 1);

    link->invalidate();
    EXPECT_FALSE(link->isValid());
    EXPECT_EQ(framesOver(0.5), 0);
}

TEST_F(DisplayLinkTest, ACallbackMayInvalidateAndDropItsLink) {
    Ref<DisplayLink> link = DisplayLink::displayLinkWithTarget([&](DisplayLink* sender) {
        ++calls;
        sender->invalidate();
        link = nullptr;
    });
    link->addToRunLoop(RunLoop::main());
    EXPECT_EQ(framesOver(0.2), 1);
    EXPECT_FALSE(RunLoop::main()->hasFrameCallback());
}
