/*
 * Keeps the shared director, its scene stack and its frame timing. Scene calls only edit the stack
 * and record nextScene_; setNextScene later makes the switch and sends the enter and exit calls.
 * calculateDeltaTime measures each frame against lastUpdate_, which resume also resets. The view
 * must be set before the GL defaults are applied, and end drops it last.
 */
#include "orrery/director/CCDirector.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "orrery/director/CCDirectorDisplayLink.h"
#include "orrery/director/CCDirectorFast.h"
#include "orrery/director/CCDirectorFastThreaded.h"
#include "orrery/director/CCDirectorLinks.h"
#include "orrery/director/CCDirectorTimer.h"
#include "orrery/director/CCGL.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/nodes/CCTransitionScene.h"
#include "orrery/overlay/OverlayHost.h"
#include "platform/system/Device.h"

#include <sys/time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
CCDirector* sharedDirectorValue = nullptr;

// Compares dotted version strings numerically, component by component.
int compareVersions(const std::string& a, const std::string& b) {
    // At the end of a string strtol sees the terminator and gives 0, so "3.1" equals "3.1.0".
    // Numbers are compared, not characters: "3.10" is above "3.9".
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        long x = std::strtol(a.c_str() + i, nullptr, 10);
        long y = std::strtol(b.c_str() + j, nullptr, 10);
        if (x != y) return x < y ? -1 : 1;
        i = a.find('.', i);
        j = b.find('.', j);
        i = i == std::string::npos ? a.size() : i + 1;
        j = j == std::string::npos ? b.size() : j + 1;
    }
    return 0;
}
} // namespace

CCDirector* CCDirector::sharedDirector() {
    if (!sharedDirectorValue) return makeShared<CCDirectorTimer>();
    return sharedDirectorValue;
}

bool CCDirector::hasSharedDirector() {
    return sharedDirectorValue != nullptr;
}

// The pointer is cleared by the destructor, not here, so a director still held elsewhere stays the
// shared one until its last holder lets go.
void CCDirector::purgeSharedDirector() {
    if (CCDirector* director = sharedDirectorValue) director->release();
}

bool CCDirector::setDirectorType(CCDirectorType type) {
    switch (type) {
    case kCCDirectorTypeNSTimer:
        CCDirectorTimer::sharedDirector();
        return true;
    case kCCDirectorTypeMainLoop:
        CCDirectorFast::sharedDirector();
        return true;
    case kCCDirectorTypeThreadMainLoop:
        CCDirectorFastThreaded::sharedDirector();
        return true;
    case kCCDirectorTypeDisplayLink:
        // Refused before any director is made, so the caller can still choose another type: "3.0"
        // gives 3 = 3, then 0 < 1, hence -1.
        if (compareVersions(Device::current().systemVersion, "3.1") < 0) return false;
        CCDirectorDisplayLink::sharedDirector();
        return true;
    default:
        PELLO_ASSERT(false, kCCDirectorSource, "Unknown director type");
    }
}

CCDirector::CCDirector() {
    PELLO_ASSERT(sharedDirectorValue == nullptr, kCCDirectorSource,
                 "Attempted to allocate a second instance of a singleton.");
    // makeShared relies on this: it drops its own pointer and asks sharedDirector, which would
    // otherwise find none and try to make another.
    sharedDirectorValue = this;
    scenesStack_.reserve(10);
}

bool CCDirector::init() {
    // The thread that creates the director is recorded as the running one.
    runningThread_ = std::this_thread::get_id();
    return true;
}

CCDirector::~CCDirector() {
    if (sharedDirectorValue == this) sharedDirectorValue = nullptr;
}

bool CCDirector::systemWallClock(CCTimeVal& now) {
    struct timeval tv;
    if (gettimeofday(&tv, nullptr) != 0) return false;
    now.tv_sec = int32_t(tv.tv_sec);
    now.tv_usec = int32_t(tv.tv_usec);
    return true;
}

CCDirector::WallClock CCDirector::fixedStepWallClock(double step) {
    return [step, time = 0.0](CCTimeVal& now) mutable {
        // The running total is rounded, not each step, so errors do not pile up: steps of 1/60
        // read 16667, 33333, 50000 microseconds.
        time += step;
        long long micros = std::llround(time * 1e6);
        now.tv_sec = int32_t(micros / 1000000);
        now.tv_usec = int32_t(micros % 1000000);
        return true;
    };
}

void CCDirector::setWallClock(WallClock clock) {
    wallClock_ = std::move(clock);
}

// When the clock fails, the old baseline is returned, so storing the result changes nothing. With
// a fixed-step clock each call uses up a step.
CCTimeVal CCDirector::readClockOrLast() {
    CCTimeVal now;
    bool ok = wallClock_ ? wallClock_(now) : systemWallClock(now);
    return ok ? now : lastUpdate_;
}

void CCDirector::calculateDeltaTime() {
    CCTimeVal now;
    bool ok = wallClock_ ? wallClock_(now) : systemWallClock(now);
    // lastUpdate_ and the zero request are left as they were, so the next good reading deals with
    // them.
    if (!ok) {
        dt = 0;
        return;
    }
    if (nextDeltaTimeZero_) {
        dt = 0;
        nextDeltaTimeZero_ = false;
    } else {
        // Seconds and microseconds are subtracted as integers first, because a float cannot hold a
        // full clock reading precisely. From 10 s 900000 to 11 s 100000: 1 - 0.8 = 0.2. A clock
        // set back gives 0.
        dt = float(now.tv_sec - lastUpdate_.tv_sec) + float(now.tv_usec - lastUpdate_.tv_usec) / 1000000.0f;
        if (dt < 0) dt = 0;
    }
    lastUpdate_ = now;
}

// Scenes

void CCDirector::setNextScene() {
    // Must be read before runningScene_ is overwritten, since it decides below whether the
    // incoming scene is entered.
    bool runningIsTransition = runningScene_ && isKindOf<CCTransitionScene>(runningScene_.get());
    bool newIsTransition = isKindOf<CCTransitionScene>(nextScene_);
    // A scene giving way to a transition is not exited here, and one following a transition is not
    // entered here. Cleanup comes after onExit, and only when the scene was replaced or popped, as
    // a pushed-over scene will return.
    if (!newIsTransition && runningScene_) {
        runningScene_->onExit();
        if (sendCleanupToScene_) runningScene_->cleanup();
    }
    runningScene_ = nextScene_;
    nextScene_ = nullptr;
    if (!runningIsTransition && runningScene_) {
        runningScene_->onEnter();
        runningScene_->onEnterTransitionDidFinish();
    }
}

void CCDirector::runWithScene(CCScene* scene) {
    PELLO_ASSERT(scene, kCCDirectorSource, "Argument must be non-nil");
    PELLO_ASSERT(!runningScene_, kCCDirectorSource,
                 "You can't run an scene if another Scene is running. Use replaceScene or pushScene instead");
    // This only queues the scene; runningScene_ stays null until setNextScene runs.
    pushScene(scene);
    startAnimation();
}

void CCDirector::pushScene(CCScene* scene) {
    PELLO_ASSERT(scene, kCCDirectorSource, "Argument must be non-nil");
    sendCleanupToScene_ = false;
    scenesStack_.emplace_back(scene);
    nextScene_ = scene;
}

void CCDirector::replaceScene(CCScene* scene) {
    PELLO_ASSERT(scene, kCCDirectorSource, "Argument must be non-nil");
    PELLO_ASSERT(!scenesStack_.empty(), kCCDirectorSource, "A running Scene is needed");
    sendCleanupToScene_ = true;
    // The stack lets go of the old scene here, but runningScene_ holds it until the switch, so it
    // can still receive onExit.
    scenesStack_.back() = scene;
    nextScene_ = scene;
}

void CCDirector::popScene() {
    PELLO_ASSERT(runningScene_, kCCDirectorSource, "A running Scene is needed");
    scenesStack_.pop_back();
    // Popping the last scene ends the director at once, while any other pop waits for
    // setNextScene.
    if (scenesStack_.empty()) {
        end();
    } else {
        sendCleanupToScene_ = true;
        nextScene_ = scenesStack_.back();
    }
}

void CCDirector::end() {
    if (runningScene_) {
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    runningScene_ = nullptr;
    // Cleared along with the stack, which is what keeps this raw pointer valid.
    nextScene_ = nullptr;
    scenesStack_.clear();
    stopAnimation();
    FPSLabel_ = nullptr;
    projectionDelegate_ = nullptr;
    projectionDelegateHolder_ = nullptr;
    // The overlay's panels let go of their textures while the view's context still lives.
    OverlayHost::purgeShared();
    CCDirectorLinks::purgeSharedCaches();
    openGLView_ = nullptr;
}

// Time

void CCDirector::pause() {
    // A second pause would otherwise save the slow interval as the one to restore.
    if (isPaused_) return;
    oldAnimationInterval_ = animationInterval_;
    // The screen keeps being drawn, four times a second.
    setAnimationInterval(1 / 4.0);
    isPaused_ = true;
}

void CCDirector::resume() {
    if (!isPaused_) return;
    setAnimationInterval(oldAnimationInterval_);
    // Moves the baseline to now, so the next frame does not count time from before the resume.
    lastUpdate_ = readClockOrLast();
    isPaused_ = false;
    dt = 0;
}

// View and drawing

void CCDirector::setOpenGLView(EAGLView* view) {
    PELLO_ASSERT(view, kCCDirectorSource, "OpenGLView must be non-nil");
    openGLView_ = view;
    CGSize size = view->bounds().size;
    // Points and pixels start out equal, and both are set before setGLDefaultValues applies the
    // projection.
    winSizeInPoints_ = size;
    winSizeInPixels_ = size;
    setGLDefaultValues();
}

void CCDirector::setGLDefaultValues() {
    PELLO_ASSERT(openGLView_, kCCDirectorSource, "openGLView_ must be initialized");
    setAlphaBlending(true);
    setDepthTest(false);
    // Virtual, so a subclass applies its matrices here; the base version only records the mode.
    setProjection(projection_);
    if (!FPSLabel_) FPSLabel_ = CCDirectorLinks::makeFPSLabel();
}

void CCDirector::setProjection(CCDirectorProjection projection) {
    projection_ = projection;
}

void CCDirector::setProjectionDelegate(CCProjectionProtocol* delegate) {
    projectionDelegate_ = delegate;
    // Gives null for a delegate that is not an Object; such a delegate is not held, and its owner
    // must keep it alive while it is set.
    projectionDelegateHolder_ = dynamic_cast<Object*>(delegate);
}

void CCDirector::reshapeProjection(CGSize newWindowSize) {
    winSizeInPoints_ = newWindowSize;
    winSizeInPixels_ = newWindowSize;
    setProjection(projection_);
}

float CCDirector::getZEye() const {
    // Proportional to the height in pixels: 320 gives about 276.7.
    return winSizeInPixels_.height / 1.1566f;
}

void CCDirector::setAlphaBlending(bool on) {
    if (on) {
        glEnable(GL_BLEND);
        glBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
    } else {
        glDisable(GL_BLEND);
    }
    ccGLCheckError("setAlphaBlending");
}

void CCDirector::setDepthTest(bool on) {
    if (on) {
        glClearDepthf(1.0f);
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so of two things drawn at the same depth the later one shows on top.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    ccGLCheckError("setDepthTest");
}

void CCDirector::setNotificationNode(CCNode* node) {
    // The new node is held before the old one leaves: setting the same node again makes it exit
    // and enter again without being freed in between.
    Ref<CCNode> incoming(node);
    if (notificationNode_) notificationNode_->onExit();
    notificationNode_ = incoming;
    if (notificationNode_) notificationNode_->onEnter();
}

void CCDirector::updateFPS() {
    ++frames_;
    accumDt_ += dt;
    // Averages over a little more than 0.1 s, which also keeps the divisor above zero. With dt =
    // 0.03 the fourth frame reaches 0.12, and 4 / 0.12 shows as 33.3.
    if (accumDt_ > 0.1f) {
        frameRate_ = float(frames_) / accumDt_;
        frames_ = 0;
        accumDt_ = 0;
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", frameRate_);
        if (FPSLabel_) CCDirectorLinks::setFPSLabelText(FPSLabel_, text);
    }
}

void CCDirector::showFPS() {
    if (FPSLabel_) FPSLabel_->draw();
}

void CCDirector::purgeCachedData() {
    CCDirectorLinks::purgeCachedData();
}
