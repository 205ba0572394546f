// The drivers that draw as fast as they can: the main-loop driver and the thread-paced driver.
#include "DirectorTestFixture.h"

#include "foundation/Log.h"
#include "orrery/director/CCDirectorFast.h"
#include "orrery/director/CCDirectorFastThreaded.h"
#include "orrery/director/CCScheduler.h"

#include "support/LogCapture.h"
#include "support/WaitUntil.h"
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {
// A scene that notes each frame it is drawn in and runs a probe then.
class FrameScene : public CCScene {
  public:
    // The count goes up before the probe runs, so the probe sees 1 in the first frame. The probe
    // may stop or pause the director here; the rest of the frame is still drawn afterwards.
    void visit() override {
        ++visits;
        visitThreads.push_back(std::this_thread::get_id());
        if (onVisit) onVisit();
        CCScene::visit();
    }
    int visits = 0;
    std::vector<std::thread::id> visitThreads;
    std::function<void()> onVisit;
};

class Counter : public Object {
  public:
    int updates = 0;
};
} // namespace

class DirectorDriversTest : public DirectorTest {
  protected:
    // Replaces the fixture's display-link director with a director of `type` on the same view.
    template <class Driver> Driver* useDriver(CCDirectorType type) {
        // The old director is ended and purged before the type is set, so that sharedDirector()
        // then builds one of the requested type.
        director->end();
        CCDirector::purgeSharedDirector();
        EXPECT_TRUE(CCDirector::setDirectorType(type));
        auto* made = dynamic_cast<Driver*>(CCDirector::sharedDirector());
        EXPECT_TRUE(made);
        director = made;
        director->setOpenGLView(view);
        return made;
    }

    // The scheduled callback holds a bare pointer, so callers keep the returned Ref and unschedule
    // it before letting go.
    Ref<Counter> countUpdates() {
        auto counter = makeRef<Counter>();
        Counter* raw = counter.get();
        CCScheduler::sharedScheduler()->scheduleUpdateForTarget(
            raw, [raw](float) { ++raw->updates; }, 0, false);
        return counter;
    }

    // Turns the main run loop until `done` or a generous limit (a hung driver fails, not hangs).
    static bool turnUntil(const std::function<bool()>& done) {
        // The main loop has to be turned while waiting, because frames are drawn from it. The
        // yield gives the pacing thread a chance to ask for the next one.
        return WaitUntil(done, std::chrono::seconds(20), [] {
            RunLoop::main()->runOnce();
            std::this_thread::yield();
        });
    }
};

TEST_F(DirectorDriversTest, FastDriverDrawsUntilStoppedAndRunsTheLoopBetweenFrames) {
    auto* fast = useDriver<CCDirectorFast>(kCCDirectorTypeMainLoop);
    ASSERT_TRUE(fast);
    auto scene = makeRef<FrameScene>();
    std::vector<std::string> order;
    scene->onVisit = [&] {
        order.push_back("frame " + std::to_string(scene->visits));
        // An event queued during a frame is handled before the next frame.
        int frame = scene->visits;
        // The event copies the frame number, since the local is gone by the time the event runs.
        // Its position in the order list shows that the driver lets the run loop work after each
        // frame.
        RunLoop::main()->performOnMainThread(
            [&order, frame] { order.push_back("event " + std::to_string(frame)); });
        // Stopping inside the third frame does not cut it short: it is still presented, and the
        // event queued in it is still handled.
        if (scene->visits == 3) fast->stopAnimation();
    };
    unsigned presented = surface()->presentedFrames();

    fast->runWithScene(scene);
    EXPECT_TRUE(fast->isRunning());
    EXPECT_EQ(scene->visits, 0) << "the loop starts from the run loop, not inside runWithScene";
    // A single turn covers all three frames, because the driver's loop does not return until it is
    // stopped.
    RunLoop::main()->runOnce();

    EXPECT_FALSE(fast->isRunning());
    EXPECT_EQ(scene->visits, 3);
    EXPECT_EQ(surface()->presentedFrames(), presented + 3);
    std::vector<std::string> expected = {"frame 1", "event 1", "frame 2", "event 2", "frame 3", "event 3"};
    EXPECT_EQ(order, expected);

    // Started again, it draws again; a stop before the first frame draws nothing.
    scene->onVisit = [&] { fast->stopAnimation(); };
    fast->startAnimation();
    RunLoop::main()->runOnce();
    EXPECT_EQ(scene->visits, 4);
    // The start has queued a loop that the stop cannot take back. When it runs, it must notice the
    // stop before drawing.
    fast->startAnimation();
    fast->stopAnimation();
    RunLoop::main()->runOnce();
    EXPECT_EQ(scene->visits, 4);
}

TEST_F(DirectorDriversTest, FastDriverEndedFromAnEventDrawsNoMoreFrames) {
    auto* fast = useDriver<CCDirectorFast>(kCCDirectorTypeMainLoop);
    ASSERT_TRUE(fast);
    auto scene = makeRef<FrameScene>();
    scene->onVisit = [&] {
        // The end comes from an event handled between frames, so the loop must check again after
        // its events, or it would draw a third frame with no scene.
        if (scene->visits == 2) RunLoop::main()->performOnMainThread([fast] { fast->end(); });
    };
    fast->runWithScene(scene);
    RunLoop::main()->runOnce();
    EXPECT_EQ(scene->visits, 2);
    EXPECT_FALSE(fast->isRunning());
    EXPECT_EQ(fast->runningScene(), nullptr);
}

TEST_F(DirectorDriversTest, FastDriverPausedKeepsDrawingWithoutUpdates) {
    auto* fast = useDriver<CCDirectorFast>(kCCDirectorTypeMainLoop);
    ASSERT_TRUE(fast);
    Ref<Counter> counter = countUpdates();
    auto scene = makeRef<FrameScene>();
    scene->onVisit = [&] {
        // The update of frame 2 has already happened when the scene is drawn, so the pause takes
        // effect from frame 3. That leaves two updates for four drawn frames.
        if (scene->visits == 2) fast->pause();
        if (scene->visits == 4) fast->stopAnimation();
    };
    LogCapture log;
    fast->runWithScene(scene);
    RunLoop::main()->runOnce();
    EXPECT_EQ(scene->visits, 4);
    EXPECT_EQ(counter->updates, 2) << "frames 3 and 4 are drawn paused";
    EXPECT_TRUE(log.contains("FastDirectory doesn't support setAnimationInterval, yet"));
    EXPECT_EQ(fast->animationInterval(), 1.0 / 60) << "the request changes nothing";
    CCScheduler::sharedScheduler()->unscheduleUpdateForTarget(counter);
}

// The extra thread only sets the pace; scene and scheduler are touched on the main thread alone,
// which is why the test can read their counters without a lock.
TEST_F(DirectorDriversTest, ThreadedDriverHasEveryFrameDrawnOnTheMainThread) {
    auto* threaded = useDriver<CCDirectorFastThreaded>(kCCDirectorTypeThreadMainLoop);
    ASSERT_TRUE(threaded);
    Ref<Counter> counter = countUpdates();
    auto scene = makeRef<FrameScene>();
    unsigned presented = surface()->presentedFrames();

    threaded->runWithScene(scene);
    EXPECT_TRUE(threaded->isRunning());
    ASSERT_TRUE(turnUntil([&] { return scene->visits >= 5; }));
    threaded->stopAnimation();
    EXPECT_FALSE(threaded->isRunning());
    // Requests queued before the stop draw nothing.
    int drawn = scene->visits;
    // Several turns with yields give a late request from the pacing thread time to arrive and be
    // ignored.
    for (int i = 0; i < 20; ++i) {
        RunLoop::main()->runOnce();
        std::this_thread::yield();
    }
    EXPECT_EQ(scene->visits, drawn);
    EXPECT_EQ(surface()->presentedFrames(), presented + unsigned(drawn));
    // Each drawn frame carried exactly one scheduler update, so no request was handled twice or
    // without drawing.
    EXPECT_EQ(counter->updates, drawn);

    std::thread::id mainThread = std::this_thread::get_id();
    for (std::thread::id id : scene->visitThreads)
        EXPECT_EQ(id, mainThread);
    std::thread::id pacer = threaded->loopThreadId();
    // A default id stands for no thread, so this checks that a pacing thread exists before it is
    // compared with the main one.
    EXPECT_NE(pacer, std::thread::id());
    EXPECT_NE(pacer, mainThread);

    // A restart is paced by the same thread.
    threaded->startAnimation();
    ASSERT_TRUE(turnUntil([&] { return scene->visits >= drawn + 3; }));
    EXPECT_EQ(threaded->loopThreadId(), pacer);
    CCScheduler::sharedScheduler()->unscheduleUpdateForTarget(counter);
}

TEST_F(DirectorDriversTest, ThreadedDriverPausedStillDrawsAndLogsTheIntervalRequest) {
    auto* threaded = useDriver<CCDirectorFastThreaded>(kCCDirectorTypeThreadMainLoop);
    ASSERT_TRUE(threaded);
    Ref<Counter> counter = countUpdates();
    auto scene = makeRef<FrameScene>();
    threaded->runWithScene(scene);
    ASSERT_TRUE(turnUntil([&] { return scene->visits >= 2; }));
    LogCapture log;
    threaded->pause();
    EXPECT_TRUE(log.contains("FastDirector doesn't support setAnimationInterval, yet"));
    int updates = counter->updates;
    int visits = scene->visits;
    // Waiting for two more drawn frames makes the unchanged update count meaningful: the driver
    // was at work, not just idle.
    ASSERT_TRUE(turnUntil([&] { return scene->visits >= visits + 2; }));
    EXPECT_EQ(counter->updates, updates);
    threaded->resume();
    ASSERT_TRUE(turnUntil([&] { return counter->updates > updates; }));
    CCScheduler::sharedScheduler()->unscheduleUpdateForTarget(counter);
}

TEST_F(DirectorDriversTest, ThreadedDirectorDestroyedWhileAFrameIsAskedForStopsItsThread) {
    auto* threaded = useDriver<CCDirectorFastThreaded>(kCCDirectorTypeThreadMainLoop);
    ASSERT_TRUE(threaded);
    auto scene = makeRef<FrameScene>();
    threaded->runWithScene(scene);
    // One drawn frame proves that the thread is up and asking before the director is destroyed.
    ASSERT_TRUE(turnUntil([&] { return scene->visits >= 1; }));
    // The thread may be waiting for a frame the main thread has not drawn: destroying the
    // director must neither hang nor let that request draw through a dead director.
    CCDirector::purgeSharedDirector();
    // The pointer would otherwise dangle. The scene outlives the director through the local Ref,
    // so its count can still be read.
    director = nullptr;
    int visits = scene->visits;
    for (int i = 0; i < 20; ++i)
        RunLoop::main()->runOnce();
    EXPECT_EQ(scene->visits, visits);
    // The fixture's tear-down expects a director.
    ASSERT_TRUE(CCDirector::setDirectorType(kCCDirectorTypeDisplayLink));
    director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
}

using DirectorDriversDeathTest = DirectorDriversTest;

TEST_F(DirectorDriversDeathTest, StartingARunningDriverIsAProgrammerError) {
    // This style runs the test afresh in the child instead of going on from a plain fork, which
    // would copy only the calling thread and is unreliable once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto* fast = useDriver<CCDirectorFast>(kCCDirectorTypeMainLoop);
    ASSERT_TRUE(fast);
    fast->startAnimation();
    // The message is matched as a pattern, so its question mark is escaped.
    EXPECT_DEATH(fast->startAnimation(), "isRunning must be NO. Calling startAnimation twice\\?");
    fast->stopAnimation();
    // Empties the queue while this director still exists, because the next useDriver call replaces
    // it.
    RunLoop::main()->runOnce(); // the queued loop returns at once

    auto* threaded = useDriver<CCDirectorFastThreaded>(kCCDirectorTypeThreadMainLoop);
    ASSERT_TRUE(threaded);
    threaded->startAnimation();
    EXPECT_DEATH(threaded->startAnimation(), "isRunning must be NO. Calling startAnimation twice\\?");
    threaded->stopAnimation();
}
