#include "foundation/events/RunLoop.h"
#include "foundation/objects/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
// The main loop with a hand-driven clock; everything scheduled is cleared afterwards.
struct RunLoopTest : ::testing::Test {
    ManualClock clock;
    RunLoop* loop = RunLoop::main();
    std::vector<Ref<Timer>> timers;

    void SetUp() override {
        clock.set(1000);
        loop->setClock(&clock);
        loop->runOnce(); // drop anything an earlier test left queued
    }
    void TearDown() override {
        for (auto& timer : timers)
            timer->invalidate();
        loop->clearFrameCallback();
        loop->runOnce();
        loop->setClock(nullptr);
    }
    // Advances the clock in steps, turning the loop after each.
    void drive(double seconds, double step) {
        for (double t = 0; t < seconds - 1e-9; t += step) {
            clock.advance(step);
            loop->runOnce();
        }
    }
};

struct Mortal : Object {
    explicit Mortal(int* deaths) : deaths_(deaths) {}
    ~Mortal() override { ++*deaths_; }
    int* deaths_;
};
} // namespace

TEST_F(RunLoopTest, OneSecondTimerFiresOncePerSecondOfTheClock) {
    int fired = 0;
    timers.push_back(loop->scheduleTimer(1.0, true, [&](Timer*) { ++fired; }));
    drive(0.875, 0.125);
    EXPECT_EQ(fired, 0);
    drive(5.125, 0.125);
    EXPECT_EQ(fired, 6);
    drive(2.5, 0.25);
    EXPECT_EQ(fired, 8);
}

TEST_F(RunLoopTest, TimerThatFellBehindFiresOnceAndReschedulesFromNow) {
    std::vector<double> times;
    timers.push_back(loop->scheduleTimer(1.0, true, [&](Timer*) { times.push_back(clock.now()); }));
    clock.advance(10.5);
    loop->runOnce();
    loop->runOnce();
    EXPECT_EQ(times, std::vector<double>{1010.5});
    clock.advance(1.0);
    loop->runOnce();
    EXPECT_EQ(times, (std::vector<double>{1010.5, 1011.5}));
}

TEST_F(RunLoopTest, DelayedCallsFireOnceAndCanBeCancelled) {
    int fired = 0, cancelled = 0, owner = 0;
    loop->performAfterDelay(0.5, [&] { ++fired; });
    loop->performAfterDelay(
        0.5, [&] { ++cancelled; }, &owner);
    loop->cancelPerforms(&owner);
    drive(3, 0.25);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(RunLoopTest, TimerInvalidatedFromItsOwnCallStops) {
    int fired = 0;
    timers.push_back(loop->scheduleTimer(0.1, true, [&](Timer* timer) {
        if (++fired == 3) timer->invalidate();
    }));
    drive(2, 0.1);
    EXPECT_EQ(fired, 3);
}

TEST_F(RunLoopTest, FrameCallbackRunsAtItsIntervalWithoutCatchUp) {
    int frames = 0;
    loop->setFrameCallback([&](double) { ++frames; }, 1.0 / 60.0);
    drive(1.0, 1.0 / 120.0);
    EXPECT_NEAR(frames, 60, 1);
    frames = 0;
    clock.advance(1.0); // a long stall gives one frame, not sixty
    loop->runOnce();
    loop->runOnce();
    EXPECT_EQ(frames, 1);
}

TEST_F(RunLoopTest, EveryEventDrainsTheAutoreleasePool) {
    int deaths = 0;
    std::vector<int> deathsSeenByNextEvent;
    int pollId = loop->addPollSource([&] { makeAutoreleased<Mortal>(&deaths); });
    loop->performOnMainThread([&] {
        deathsSeenByNextEvent.push_back(deaths);
        makeAutoreleased<Mortal>(&deaths);
    });
    loop->performAfterDelay(0, [&] {
        deathsSeenByNextEvent.push_back(deaths);
        makeAutoreleased<Mortal>(&deaths);
    });
    loop->setFrameCallback([&](double) {
        deathsSeenByNextEvent.push_back(deaths);
        makeAutoreleased<Mortal>(&deaths);
    });
    loop->runOnce();
    loop->removePollSource(pollId);
    // Queued call, then poll, then delayed call, then frame: each sees the one before it gone.
    EXPECT_EQ(deathsSeenByNextEvent, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(deaths, 4);
}

TEST_F(RunLoopTest, CallsFromOtherThreadsWakeASleepingRun) {
    loop->setClock(nullptr); // run() sleeps on the real clock
    int ran = 0;
    std::thread other([&] {
        loop->performOnMainThread([&] { ++ran; });
        loop->performOnMainThread([&] { loop->stop(); });
    });
    int sleeper = 0;
    loop->performAfterDelay(
        3600, [] {}, &sleeper); // nothing else due for an hour: only a wake-up ends the sleep
    loop->run();
    other.join();
    loop->cancelPerforms(&sleeper);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(loop->isRunning());
    loop->setClock(&clock);
}

// Unpaced, an hour of frames and timers runs without waiting for the hour, keeps the spacing
// of paced time (so the count of frames before a timer is exact), and a call from another
// thread still wakes a loop that has nothing due.
TEST_F(RunLoopTest, UnpacedRunMovesItsClockToTheNextEventInsteadOfSleeping) {
    loop->setUnpaced(true);
    EXPECT_TRUE(loop->isUnpaced());
    int frames = 0;
    int framesAtHalfMinute = -1;
    loop->setFrameCallback([&](double) { ++frames; }, 1.0 / 60);
    loop->performAfterDelay((1800 + 0.5) / 60, [&] { framesAtHalfMinute = frames; });
    loop->performAfterDelay(3600, [&] { loop->stop(); });
    loop->run();
    EXPECT_EQ(framesAtHalfMinute, 1801); // the first frame comes at once
    EXPECT_NEAR(frames, 3600 * 60, 1);

    loop->clearFrameCallback();
    int ran = 0;
    std::thread other([&] { loop->performOnMainThread([&] { ++ran, loop->stop(); }); });
    loop->run(); // nothing due: it sleeps until the other thread's call
    other.join();
    EXPECT_EQ(ran, 1);

    loop->setClock(&clock); // another clock ends the unpaced mode
    EXPECT_FALSE(loop->isUnpaced());
}
