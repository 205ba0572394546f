#pragma once
// The application: runs the main run loop and turns the window's focus, minimise and close into
// the lifecycle (resign active, enter background, enter foreground, become active, terminate),
// told to the delegate and posted as the platform's notifications.
#include "platform/system/ApplicationDelegate.h"
#include "platform/window/GLSurface.h"

#include <string>

inline constexpr const char* UIApplicationDidFinishLaunchingNotification =
    "UIApplicationDidFinishLaunchingNotification";
inline constexpr const char* UIApplicationWillResignActiveNotification =
    "UIApplicationWillResignActiveNotification";
inline constexpr const char* UIApplicationDidBecomeActiveNotification =
    "UIApplicationDidBecomeActiveNotification";
inline constexpr const char* UIApplicationDidEnterBackgroundNotification =
    "UIApplicationDidEnterBackgroundNotification";
inline constexpr const char* UIApplicationWillEnterForegroundNotification =
    "UIApplicationWillEnterForegroundNotification";
inline constexpr const char* UIApplicationWillTerminateNotification =
    "UIApplicationWillTerminateNotification";
inline constexpr const char* UIApplicationSignificantTimeChangeNotification =
    "UIApplicationSignificantTimeChangeNotification";

class Application : public GLSurface::Listener {
  public:
    enum class State { NotRunning, Active, Inactive, Background, Terminated };

    // The running application; null outside run() (and outside tests that make one).
    static Application* sharedApplication();

    explicit Application(ApplicationDelegate* delegate);
    ~Application() override;

    // Launches (the delegate's didFinishLaunching, then become active) and runs the main run loop
    // until terminate(). Answers the exit code: 0, or 1 when the launch failed.
    int run();
    // Launch without running the loop (tests drive the loop themselves).
    bool launch();

    // Window events come in through this: the surface's events are polled on every turn of the loop.
    void attachSurface(GLSurface* surface);

    State state() const { return state_; }
    // True from the start of terminate(): the resignation it begins with is the application's last,
    // and the termination that follows it can still write.
    bool isTerminating() const { return terminating_; }
    ApplicationDelegate* delegate() const { return delegate_; }

    // The moves of the lifecycle; each does nothing from a state where it does not apply.
    void resignActive();
    void becomeActive();
    void enterBackground();
    void enterForeground();
    void significantTimeChange();
    // Resigns (when active), tells the delegate and stops the run loop.
    void terminate();

    void surfaceFocusChanged(bool focused) override;
    void surfaceMinimizedChanged(bool minimized) override;
    // Closing the window is leaving the game: it goes to the background (whose saves and records
    // the delegate and observers keep there) and then ends.
    void surfaceCloseRequested() override;

  private:
    ApplicationDelegate* delegate_;
    State state_ = State::NotRunning;
    bool terminating_ = false;
    GLSurface* surface_ = nullptr;
    int pollSource_ = 0;
};
