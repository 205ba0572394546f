// The window's focus, minimise and close become the application lifecycle, in the platform's order.
#include "platform/system/Application.h"

#include "foundation/events/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Writes down each delegate call as one word, so a whole lifecycle can be compared as a list.
// launchAnswer is what didFinishLaunching returns; false refuses the launch.
struct RecordingDelegate : ApplicationDelegate {
    std::vector<std::string> calls;
    bool launchAnswer = true;
    bool didFinishLaunching(Application*) override {
        calls.push_back("launch");
        return launchAnswer;
    }
    void applicationWillResignActive(Application*) override { calls.push_back("resign"); }
    void applicationDidBecomeActive(Application*) override { calls.push_back("active"); }
    void applicationDidEnterBackground(Application*) override { calls.push_back("background"); }
    void applicationWillEnterForeground(Application*) override { calls.push_back("foreground"); }
    void applicationWillTerminate(Application*) override { calls.push_back("terminate"); }
    void applicationSignificantTimeChange(Application*) override { calls.push_back("time"); }
};
} // namespace

// Drives one application from launch to termination by window events and compares two records of
// it, the delegate's calls and the posted notifications. Repeated events, and a focus change while
// in the background, must add to neither.
TEST(ApplicationTest, WindowEventsMoveThroughTheLifecycle) {
    RecordingDelegate delegate;
    Application app(&delegate);
    EXPECT_EQ(Application::sharedApplication(), &app);
    std::vector<std::string> posted;
    // Serves as the observer's key through its address; the value is not used.
    int token;
    NotificationCenter::defaultCenter()->addObserver(&token, "", [&](const Notification& n) {
        if (n.name.rfind("UIApplication", 0) == 0) posted.push_back(n.name);
    });

    ASSERT_TRUE(app.launch());
    EXPECT_EQ(app.state(), Application::State::Active);
    app.surfaceFocusChanged(false);    // focus lost: resign
    app.surfaceFocusChanged(false);    // again: nothing
    app.surfaceFocusChanged(true);     // back: active
    app.surfaceMinimizedChanged(true); // minimised: resign, background
    EXPECT_EQ(app.state(), Application::State::Background);
    app.surfaceFocusChanged(false);     // nothing while in the background
    app.surfaceMinimizedChanged(false); // restored: foreground, active
    app.significantTimeChange();
    app.surfaceCloseRequested(); // close: resign, background, terminate
    EXPECT_EQ(app.state(), Application::State::Terminated);
    // A second close after termination adds nothing: the expected list has a single "terminate",
    // at its end.
    app.surfaceCloseRequested();

    std::vector<std::string> expected = {"launch", "active",     "resign",     "active",
                                         "resign", "background", "foreground", "active",
                                         "time",   "resign",     "background", "terminate"};
    EXPECT_EQ(delegate.calls, expected);
    // Each delegate call has one notification, so both lists have 12 entries and share their
    // indexes: entry 5 is the first move to the background, entry 10 the one before terminating.
    // Asserted first because the checks below index into the list.
    ASSERT_EQ(posted.size(), expected.size());
    EXPECT_EQ(posted[0], UIApplicationDidFinishLaunchingNotification);
    EXPECT_EQ(posted[1], UIApplicationDidBecomeActiveNotification);
    EXPECT_EQ(posted[5], UIApplicationDidEnterBackgroundNotification);
    EXPECT_EQ(posted[6], UIApplicationWillEnterForegroundNotification);
    EXPECT_EQ(posted[posted.size() - 2], UIApplicationDidEnterBackgroundNotification);
    EXPECT_EQ(posted.back(), UIApplicationWillTerminateNotification);
    // The callback refers to the local posted list, so it must be removed before the test returns.
    NotificationCenter::defaultCenter()->removeObserver(&token);
}

// A refused launch makes run return 1 and leaves the state Terminated, yet the delegate hears no
// resign, background or terminate call, since it never became active.
TEST(ApplicationTest, RefusedLaunchEndsWithoutRunning) {
    RecordingDelegate delegate;
    delegate.launchAnswer = false;
    Application app(&delegate);
    EXPECT_EQ(app.run(), 1);
    EXPECT_EQ(app.state(), Application::State::Terminated);
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"launch"});
}
