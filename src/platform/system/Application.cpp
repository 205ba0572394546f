/*
 * Keeps one lifecycle state and moves it through guarded steps, so an event that does not apply in
 * the current state tells nobody anything. Each move changes the state first, then calls the
 * delegate, then posts the notification, so both already see the new state. Surface events reach
 * these moves through a poll source on the main run loop. Nothing moves until launch() has taken
 * the state out of NotRunning.
 */
#include "platform/system/Application.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/AutoreleasePool.h"

namespace {
Application* shared = nullptr;

void post(const char* name) {
    NotificationCenter::defaultCenter()->post(name);
}
} // namespace

Application* Application::sharedApplication() {
    return shared;
}

Application::Application(ApplicationDelegate* delegate) : delegate_(delegate) {
    shared = this;
}

Application::~Application() {
    // The source's callback holds a raw surface pointer and the surface holds this object as its
    // listener, so both ties are cut here.
    if (pollSource_) RunLoop::main()->removePollSource(pollSource_);
    if (surface_) surface_->setListener(nullptr);
    if (shared == this) shared = nullptr;
}

void Application::attachSurface(GLSurface* surface) {
    // Detaches the previous surface completely first, so attaching twice leaves one poll source; a
    // null surface just detaches.
    if (pollSource_) RunLoop::main()->removePollSource(pollSource_);
    pollSource_ = 0;
    if (surface_) surface_->setListener(nullptr);
    surface_ = surface;
    if (!surface_) return;
    surface_->setListener(this);
    pollSource_ = RunLoop::main()->addPollSource([surface] { surface->pollEvents(); });
}

bool Application::launch() {
    if (state_ != State::NotRunning) return false;
    state_ = State::Inactive;
    bool launched = !delegate_ || delegate_->didFinishLaunching(this);
    // Drained before the result is checked, so a failed launch releases its temporary objects too.
    AutoreleasePool::drainCurrent();
    if (!launched) {
        state_ = State::Terminated;
        return false;
    }
    // Posted once the delegate's launch has returned, before the first activation.
    post(UIApplicationDidFinishLaunchingNotification);
    becomeActive();
    return true;
}

int Application::run() {
    if (!launch()) return 1;
    // The delegate or an observer may have called terminate() during launch, which still answers
    // true; the loop is then never entered and the exit code is 0.
    if (state_ != State::Terminated) RunLoop::main()->run();
    return 0;
}

void Application::resignActive() {
    if (state_ != State::Active) return;
    state_ = State::Inactive;
    if (delegate_) delegate_->applicationWillResignActive(this);
    post(UIApplicationWillResignActiveNotification);
}

void Application::becomeActive() {
    if (state_ != State::Inactive) return;
    state_ = State::Active;
    if (delegate_) delegate_->applicationDidBecomeActive(this);
    post(UIApplicationDidBecomeActiveNotification);
}

void Application::enterBackground() {
    // From Active this passes through Inactive, so the resignation is told first. From Background
    // or NotRunning it does nothing and the check below ends the call.
    resignActive();
    if (state_ != State::Inactive) return;
    state_ = State::Background;
    if (delegate_) delegate_->applicationDidEnterBackground(this);
    post(UIApplicationDidEnterBackgroundNotification);
}

void Application::enterForeground() {
    if (state_ != State::Background) return;
    state_ = State::Inactive;
    if (delegate_) delegate_->applicationWillEnterForeground(this);
    post(UIApplicationWillEnterForegroundNotification);
}

void Application::significantTimeChange() {
    if (state_ == State::NotRunning || state_ == State::Terminated) return;
    if (delegate_) delegate_->applicationSignificantTimeChange(this);
    post(UIApplicationSignificantTimeChangeNotification);
}

void Application::terminate() {
    if (state_ == State::Terminated || state_ == State::NotRunning) return;
    // Set before the resignation, whose handlers can then already tell that it is the last one.
    terminating_ = true;
    resignActive();
    state_ = State::Terminated;
    if (delegate_) delegate_->applicationWillTerminate(this);
    post(UIApplicationWillTerminateNotification);
    RunLoop::main()->stop();
}

void Application::surfaceCloseRequested() {
    // From Active the states run Inactive, Background, Terminated; the resignation inside
    // terminate() then finds nothing to do, so it is told once.
    enterBackground();
    terminate();
}

void Application::surfaceFocusChanged(bool focused) {
    if (focused) {
        // Takes effect only from Background; from Inactive just the activation below does.
        enterForeground();
        becomeActive();
    } else {
        resignActive();
    }
}

void Application::surfaceMinimizedChanged(bool minimized) {
    if (minimized) {
        enterBackground();
    } else {
        enterForeground();
        becomeActive();
    }
}
