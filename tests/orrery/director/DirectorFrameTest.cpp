// One frame's steps in their order, the scene switch, the pause at 0.25 s and the frame time.
#include "orrery/DirectorTestFixture.h"

#include "foundation/Log.h"
#include "orrery/director/CCDirectorDisplayLink.h"
#include "orrery/director/CCDirectorTimer.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/nodes/CCTransitionScene.h"

#include <string>
#include <vector>

namespace {
// Points at the running test's log, set in SetUp and reset to null in TearDown. The recording
// nodes reach it through note(), so they need no link to the fixture.
std::vector<std::string>* journal = nullptr;
// Drops the line when no journal is set, so a node whose callbacks fire outside a test writes
// nothing.
void note(const std::string& line) {
    if (journal) journal->push_back(line);
}

// Logs the callback's name before handing over to Base, so a node's own line comes before whatever
// Base does in that step. The call to Base must stay in every override: the node's real behaviour,
// such as isRunning() changing on enter and exit, comes from there.
template <class Base> class Recording : public Base {
  public:
    explicit Recording(std::string name) : name_(std::move(name)) {}
    void onEnter() override {
        note(name_ + " enter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note(name_ + " enterDone");
        Base::onEnterTransitionDidFinish();
    }
    void onExit() override {
        note(name_ + " exit");
        Base::onExit();
    }
    void cleanup() override {
        note(name_ + " cleanup");
        Base::cleanup();
    }
    void visit() override {
        note(name_ + " visit");
        // Runs after the visit line is logged and before Base::visit, so the probe sees the GL
        // state exactly as the director left it for the node.
        if (probe) probe();
        Base::visit();
    }
    // Optional. An empty std::function tests false and is skipped above; calling it while empty
    // would throw std::bad_function_call.
    std::function<void()> probe;

  private:
    std::string name_;
};
using RecordingScene = Recording<CCScene>;
using RecordingTransition = Recording<CCTransitionScene>;
using RecordingNode = Recording<CCNode>;

// Serves as the scheduler target and as the place where the frame times collect: one entry per
// update call, so the size of dts counts the updates.
class Ticker : public Object {
  public:
    std::vector<float> dts;
};
} // namespace

class DirectorFrameTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        // Set after the base set-up, so nothing that happens while the fixture is being built gets
        // into the log.
        journal = &log;
    }
    void TearDown() override {
        // The base goes first, while journal still points at log: scenes that leave during the
        // tear-down can still write to it. The pointer is cleared before the fixture, and log with
        // it, is destroyed.
        DirectorTest::TearDown();
        journal = nullptr;
    }
    // Registers a scheduler update that records its frame times.
    Ref<Ticker> addTicker() {
        auto ticker = makeRef<Ticker>();
        Ticker* raw = ticker.get();
        // The closure takes a raw pointer and so adds no reference of its own. Callers hold the
        // returned Ref until they have unscheduled the update, which keeps the pointer valid.
        CCScheduler::sharedScheduler()->scheduleUpdateForTarget(
            raw,
            [raw](float dt) {
                raw->dts.push_back(dt);
                note("update");
            },
            0, false);
        return ticker;
    }
    std::vector<std::string> log;
};

TEST_F(DirectorFrameTest, StepsRunInTheirOrderWithTheNodeDrawingState) {
    auto scene = makeRef<RecordingScene>("scene");
    auto overlay = makeRef<RecordingNode>("notification");
    // The node enters at once, without waiting for a frame, which is why its line is checked and
    // cleared before the frame is drawn.
    director->setNotificationNode(overlay);
    EXPECT_EQ(log, std::vector<std::string>{"notification enter"});
    log.clear();
    Ref<Ticker> ticker = addTicker();

    // Last frame's pixels are red; this frame must clear them before the scene draws.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Back to black, so that a clear made with the current colour gives a red byte of 0, while a
    // missing clear leaves the 255 painted above.
    glClearColor(0, 0, 0, 1);
    unsigned presentedBefore = surface()->presentedFrames();
    // The probe captures the test's locals by reference, so the scene may be visited only while
    // this test body is running. Its three notes land in the journal between the scene's visit and
    // the overlay's visit.
    scene->probe = [&] {
        note(surface()->presentedFrames() > presentedBefore ? "already presented" : "not presented");
        uint8_t pixel[4];
        Screenshot::readPixel(5, 5, pixel);
        note(pixel[0] == 0 ? "cleared" : "not cleared");
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        // The model-view stack starts at depth 1, so 2 means that exactly one matrix has been
        // pushed around the drawing. The check after the frame expects 1 again.
        bool state = glIsEnabled(GL_TEXTURE_2D) && glIsEnabled(GL_VERTEX_ARRAY) &&
                     glIsEnabled(GL_COLOR_ARRAY) && glIsEnabled(GL_TEXTURE_COORD_ARRAY) && depth == 2;
        note(state ? "node state" : "wrong state");
    };

    director->runWithScene(scene);
    EXPECT_EQ(director->runningScene(), nullptr) << "the switch waits for the first frame";
    director->drawScene();

    // The update comes before the scene enters, so the scheduler ticks ahead of the scene switch.
    // The notification node is visited last and therefore draws over the scene.
    std::vector<std::string> expected = {"update",      "scene enter",       "scene enterDone",
                                         "scene visit", "not presented",     "cleared",
                                         "node state",  "notification visit"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(director->runningScene(), scene.get());
    EXPECT_EQ(surface()->presentedFrames(), presentedBefore + 1);
    // After the frame the arrays and texturing are off again and the matrix is popped.
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    CCScheduler::sharedScheduler()->unscheduleUpdateForTarget(ticker);
}

TEST_F(DirectorFrameTest, PausedDirectorRedrawsEveryQuarterSecondWithoutUpdates) {
    director->runWithScene(makeRef<RecordingScene>("scene"));
    Ref<Ticker> ticker = addTicker();
    unsigned start = surface()->presentedFrames();
    runFor(1.0);
    // One second at 1/60 s gives 60 frames. The margin of one allows for a frame that falls on
    // either edge of the period.
    EXPECT_NEAR(int(surface()->presentedFrames() - start), 60, 1);
    EXPECT_NEAR(int(ticker->dts.size()), 60, 1);

    director->pause();
    // If the second call saved the interval again, it would save 0.25, and resume() would bring
    // back four frames a second instead of sixty.
    director->pause(); // twice: the interval saved is still 1/60
    EXPECT_TRUE(director->isPaused());
    EXPECT_DOUBLE_EQ(director->animationInterval(), 0.25);
    runLoopClock.advance(0.001); // the restarted link's first frame
    // Lets that first frame happen before counting starts. The update list and the frame count are
    // reset afterwards, so the two seconds below hold only frames at the paused interval: 2.0 /
    // 0.25 = 8.
    RunLoop::main()->runOnce();
    ticker->dts.clear();
    start = surface()->presentedFrames();
    runFor(2.0);
    EXPECT_NEAR(int(surface()->presentedFrames() - start), 8, 1) << "redrawn four times a second";
    EXPECT_TRUE(ticker->dts.empty()) << "nothing advances while paused";

    // Moves the wall clock alone, without running the loop. Frame times are taken from this clock,
    // so resume() has to take a new starting point, or these 30 seconds would reach the updates.
    wallSeconds += 30; // a long time paused
    director->resume();
    EXPECT_DOUBLE_EQ(director->animationInterval(), 1.0 / 60);
    EXPECT_FALSE(director->isPaused());
    wallSeconds += 0.5;
    // Drawn by hand, so exactly one update arrives. It must be 0.5; a frame time still measured
    // from before the pause would be above 30.
    director->drawScene();
    ASSERT_EQ(ticker->dts.size(), 1u);
    EXPECT_NEAR(ticker->dts[0], 0.5, 1e-4) << "only the time since resume counts";
    CCScheduler::sharedScheduler()->unscheduleUpdateForTarget(ticker);
}

TEST_F(DirectorFrameTest, FrameTimeFollowsTheWallClock) {
    director->runWithScene(makeRef<RecordingScene>("scene"));
    Ref<Ticker> ticker = addTicker();
    // Uses up the time since the start, so the first step below measures only its own advance.
    director->drawScene(); // from startAnimation to now
    struct Step {
        const char* what;
        double advance;
        bool zeroNext;
        bool fails;
        float expected;
    } steps[] = {
        {"steady frame", 1.0 / 60, false, false, 1.0f / 60},
        {"next delta zero", 0.5, true, false, 0.0f},
        {"flag cleared after one frame", 0.25, false, false, 0.25f},
        {"clock going backwards", -3.0, false, false, 0.0f},
        {"unreadable clock", 1.0, false, true, 0.0f},
        {"after the failed read, from the last good reading", 0.5, false, false, 1.5f},
        {"a long stall is one large frame", 40.0, false, false, 40.0f},
    };
    // The steps depend on their order, since each frame time is measured from the last good
    // reading. Let the clock read t after the third step. Going back stores t - 3 and gives 0. The
    // failed read at t - 2 gives 0 and stores nothing. The next read at t - 1.5 then gives 1.5.
    // Had the backward reading not been stored, that difference would be -1.5.
    for (const Step& s : steps) {
        wallSeconds += s.advance;
        // Assigned on every step, so a failure lasts for one frame and the next read works again.
        clockFails = s.fails;
        if (s.zeroNext) director->setNextDeltaTimeZero(true);
        ticker->dts.clear();
        director->drawScene();
        ASSERT_EQ(ticker->dts.size(), 1u) << s.what;
        EXPECT_NEAR(ticker->dts[0], s.expected, 1e-4) << s.what;
        // Checked after every step, not just the one that set it: drawing the frame has to use up
        // the flag.
        EXPECT_FALSE(director->nextDeltaTimeZero()) << s.what;
    }
    CCScheduler::sharedScheduler()->unscheduleUpdateForTarget(ticker);
}

TEST_F(DirectorFrameTest, SceneStackSwitchesAtTheNextFrame) {
    auto first = makeRef<RecordingScene>("first");
    director->runWithScene(first);
    director->drawScene();
    log.clear();

    // Two replacements before a frame: only the second runs; the first never enters.
    auto a = makeRef<RecordingScene>("a");
    auto b = makeRef<RecordingScene>("b");
    director->replaceScene(a);
    director->replaceScene(b);
    // The flag tells the next switch whether the outgoing scene also gets cleanup(). Replacing
    // sets it, and pushing, further down, clears it.
    EXPECT_TRUE(director->sendCleanupToScene());
    director->drawScene();
    EXPECT_EQ(log,
              (std::vector<std::string>{"first exit", "first cleanup", "b enter", "b enterDone", "b visit"}));
    // Two replacements leave one entry, because each takes the place of the top of the stack
    // instead of adding to it.
    EXPECT_EQ(director->sceneStackSize(), 1u);
    log.clear();

    // Into a transition: the outgoing scene is left to it. Out of it: the incoming is not entered.
    auto transition = makeRef<RecordingTransition>("transition");
    director->replaceScene(transition);
    director->drawScene();
    // There is no "b exit" or "b cleanup" here: the director leaves both to the transition.
    EXPECT_EQ(log,
              (std::vector<std::string>{"transition enter", "transition enterDone", "transition visit"}));
    log.clear();
    auto c = makeRef<RecordingScene>("c");
    director->replaceScene(c);
    director->drawScene();
    // The director visits c without entering it. This bare transition has no scenes of its own to
    // enter, so "c enter" first appears after the pop below.
    EXPECT_EQ(log, (std::vector<std::string>{"transition exit", "transition cleanup", "c visit"}));
    log.clear();

    // Push keeps the scene below without cleanup; pop returns to it.
    auto pushed = makeRef<RecordingScene>("pushed");
    director->pushScene(pushed);
    EXPECT_FALSE(director->sendCleanupToScene());
    director->drawScene();
    EXPECT_EQ(log, (std::vector<std::string>{"c exit", "pushed enter", "pushed enterDone", "pushed visit"}));
    log.clear();
    director->popScene();
    director->drawScene();
    EXPECT_EQ(log, (std::vector<std::string>{"pushed exit", "pushed cleanup", "c enter", "c enterDone",
                                             "c visit"}));
    log.clear();

    // Popping the last scene ends the director: the scene leaves, the view is dropped.
    director->popScene();
    // No frame is drawn between popScene() and this check, so ending takes effect immediately,
    // unlike the switches above.
    EXPECT_EQ(log, (std::vector<std::string>{"c exit", "c cleanup"}));
    EXPECT_EQ(director->runningScene(), nullptr);
    EXPECT_EQ(director->openGLView(), nullptr);
    EXPECT_EQ(director->sceneStackSize(), 0u);
}

TEST_F(DirectorFrameTest, NotificationNodeRunsOverEveryScene) {
    auto overlay = makeRef<RecordingNode>("overlay");
    director->setNotificationNode(overlay);
    EXPECT_TRUE(overlay->isRunning());
    // There is no shortcut for an unchanged node: the old one exits before the new one enters,
    // even when both are the same object.
    director->setNotificationNode(overlay); // the same node exits and enters again
    EXPECT_EQ(log, (std::vector<std::string>{"overlay enter", "overlay exit", "overlay enter"}));
    EXPECT_TRUE(overlay->isRunning());
    director->setNotificationNode(nullptr);
    EXPECT_FALSE(overlay->isRunning());
}

TEST_F(DirectorFrameTest, DisplayLinkFollowsTheIntervalOnlyWhileRunning) {
    director->setAnimationInterval(1.0 / 30); // stopped: stored only
    EXPECT_EQ(director->animationInterval(), 1.0 / 30);
    director->runWithScene(makeRef<RecordingScene>("scene"));
    // The cast is unchecked, so it relies on the fixture having created the display-link kind of
    // director.
    auto* link = static_cast<CCDirectorDisplayLink*>(static_cast<CCDirector*>(director))->displayLink();
    ASSERT_TRUE(link);
    // Counted in screen refreshes: at 60 a second, an interval of 1/30 s is two of them.
    EXPECT_EQ(link->frameInterval(), 2);
    director->stopAnimation();
    unsigned start = surface()->presentedFrames();
    runFor(0.5);
    EXPECT_EQ(surface()->presentedFrames(), start) << "no frames at all while stopped";
    director->startAnimation();
    runFor(1.0);
    // Still counted from before the stop. The stopped half second added nothing, so all 30 frames
    // come from the second after the restart.
    EXPECT_NEAR(int(surface()->presentedFrames() - start), 30, 1);
}

TEST_F(DirectorFrameTest, DisplayLinkNeedsSystem31) {
    // The type can be chosen only while there is no shared director; with one in place the request
    // leaves it as it is, as the last setDirectorType call below shows.
    director->end();
    CCDirector::purgeSharedDirector();
    DeviceProfile old = Device::current();
    old.systemVersion = "3.0";
    Device::setCurrent(old);
    EXPECT_FALSE(CCDirector::setDirectorType(kCCDirectorTypeDisplayLink));
    EXPECT_FALSE(CCDirector::hasSharedDirector());
    old.systemVersion = "3.1";
    Device::setCurrent(old);
    EXPECT_TRUE(CCDirector::setDirectorType(kCCDirectorTypeDisplayLink));
    EXPECT_TRUE(CCDirector::setDirectorType(kCCDirectorTypeNSTimer)) << "the existing director is kept";
    EXPECT_TRUE(isKindOf<CCDirectorDisplayLink>(CCDirector::sharedDirector()));
    // The fixture's pointer still refers to the director purged above, so it has to be moved to
    // the new one.
    director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
}

TEST_F(DirectorFrameTest, TimerDriverDrawsOnARepeatingTimer) {
    director->end();
    CCDirector::purgeSharedDirector();
    ASSERT_TRUE(CCDirector::setDirectorType(kCCDirectorTypeNSTimer));
    director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
    EXPECT_TRUE(isKindOf<CCDirectorTimer>(director));
    // The new director starts without a view, so it has to be given the fixture's view before a
    // scene can run.
    director->setOpenGLView(view);
    director->runWithScene(makeRef<RecordingScene>("scene"));
    unsigned start = surface()->presentedFrames();
    runFor(1.0);
    EXPECT_NEAR(int(surface()->presentedFrames() - start), 60, 1);
    director->pause();
    start = surface()->presentedFrames();
    runFor(1.0);
    // The pause interval holds for this driver as well: 1.0 / 0.25 = 4 frames.
    EXPECT_NEAR(int(surface()->presentedFrames() - start), 4, 1);
}

TEST_F(DirectorFrameTest, StartingTwiceIsAProgrammerError) {
    director->runWithScene(makeRef<RecordingScene>("scene"));
    // runWithScene() has already started the animation, so this is the second start. The message
    // is matched as a regular expression, hence the escaped question mark. The death happens in a
    // child process, and this process goes on with its director unchanged.
    EXPECT_DEATH(director->startAnimation(), "displayLink must be nil. Calling startAnimation twice\\?");
    director->drawScene(); // the scene runs only from the first frame on
    EXPECT_DEATH(director->runWithScene(makeRef<RecordingScene>("other")),
                 "You can't run an scene if another Scene is running");
    EXPECT_DEATH(director->pushScene(nullptr), "Argument must be non-nil");
}
