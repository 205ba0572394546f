#pragma once
// The one object that owns the GL view, drives the frame loop, keeps the scene stack, measures the
// time between frames, ticks the scheduler, sets the projection and the device orientation and
// converts points between the view and the scene. CCDirector holds what does not depend on the
// platform; CCDirectorIOS adds the projection, orientation, content scale and the frame; the
// drivers (display link, timer, fast loop, pacing thread) differ only in what calls the frame.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "orrery/support/ccTypes.h"

#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

class CCNode;
class CCScene;
class EAGLView;

inline constexpr const char* kCCDirectorSource = "libs/Orrery/CCDirector";
inline constexpr const char* kCCDirectorIOSSource = "libs/Orrery/Platforms/iOS/CCDirectorIOS";

// Frame drivers.
using CCDirectorType = int;
inline constexpr CCDirectorType kCCDirectorTypeNSTimer = 0;
inline constexpr CCDirectorType kCCDirectorTypeMainLoop = 1;
inline constexpr CCDirectorType kCCDirectorTypeThreadMainLoop = 2;
inline constexpr CCDirectorType kCCDirectorTypeDisplayLink = 3;

using CCDirectorProjection = int;
inline constexpr CCDirectorProjection kCCDirectorProjection2D = 0;
inline constexpr CCDirectorProjection kCCDirectorProjection3D = 1;
inline constexpr CCDirectorProjection kCCDirectorProjectionCustom = 2;
inline constexpr CCDirectorProjection kCCDirectorProjectionDefault = kCCDirectorProjection3D;

// Sets the GL projection and model-view matrices itself (the custom projection).
class CCProjectionProtocol {
  public:
    virtual ~CCProjectionProtocol() = default;
    virtual void updateProjection() = 0;
};

// A wall-clock reading: seconds and microseconds, as the platform gives them.
struct CCTimeVal {
    int32_t tv_sec = 0;
    int32_t tv_usec = 0;
};

class CCDirector : public Object {
  public:
    // The director; the first call makes a timer director.
    static CCDirector* sharedDirector();
    static bool hasSharedDirector();
    // Chooses the driver; a display link answers NO on systems before 3.1. A director that
    // already exists is kept.
    static bool setDirectorType(CCDirectorType type);
    // Destroys the shared director (tests; the game keeps it for the process).
    static void purgeSharedDirector();

    ~CCDirector() override;

    // Reads the wall clock; answers false when it cannot be read. Replaceable for runs that need
    // repeatable time (tests, --fixed-dt); null restores the system clock.
    using WallClock = std::function<bool(CCTimeVal&)>;
    void setWallClock(WallClock clock);
    static bool systemWallClock(CCTimeVal& now);
    // A clock that starts at 0 and moves on by `step` seconds at every reading: each frame then
    // measures exactly `step`.
    static WallClock fixedStepWallClock(double step);

    // The view.
    EAGLView* openGLView() const { return openGLView_.get(); }
    virtual void setOpenGLView(EAGLView* view);

    // Scenes.
    CCScene* runningScene() const { return runningScene_.get(); }
    void runWithScene(CCScene* scene);
    void pushScene(CCScene* scene);
    void replaceScene(CCScene* scene);
    void popScene();
    virtual void end();
    bool sendCleanupToScene() const { return sendCleanupToScene_; }
    CCScene* nextScene() const { return nextScene_; }
    std::size_t sceneStackSize() const { return scenesStack_.size(); }

    // Time.
    void pause();
    void resume();
    bool isPaused() const { return isPaused_; }
    virtual void startAnimation() {}
    virtual void stopAnimation() {}
    double animationInterval() const { return animationInterval_; }
    virtual void setAnimationInterval(double interval) { animationInterval_ = interval; }
    bool nextDeltaTimeZero() const { return nextDeltaTimeZero_; }
    void setNextDeltaTimeZero(bool zero) { nextDeltaTimeZero_ = zero; }
    // The frame time of the current frame.
    float deltaTime() const { return dt; }

    // Drawing.
    virtual void drawScene() {}
    CCDirectorProjection projection() const { return projection_; }
    virtual void setProjection(CCDirectorProjection projection);
    CCProjectionProtocol* projectionDelegate() const { return projectionDelegate_; }
    // Held (when it is an object) until the director ends.
    void setProjectionDelegate(CCProjectionProtocol* delegate);
    virtual void reshapeProjection(CGSize newWindowSize);
    float getZEye() const;
    void setAlphaBlending(bool on);
    void setDepthTest(bool on);

    // Sizes and conversions.
    virtual CGSize winSize() const { return winSizeInPoints_; }
    virtual CGSize winSizeInPixels() const { return winSizeInPixels_; }
    CGSize displaySizeInPixels() const { return winSizeInPixels_; }
    virtual CGPoint convertToGL(CGPoint point) const { return CGPointZero; }
    virtual CGPoint convertToUI(CGPoint point) const { return CGPointZero; }

    // Drawn over the running scene every frame, and running while set.
    CCNode* notificationNode() const { return notificationNode_.get(); }
    void setNotificationNode(CCNode* node);

    // Frame rate.
    bool displayFPS() const { return displayFPS_; }
    void setDisplayFPS(bool display) { displayFPS_ = display; }
    unsigned frames() const { return frames_; }
    float frameRate() const { return frameRate_; }
    CCNode* fpsLabel() const { return FPSLabel_.get(); }

    void purgeCachedData();
    virtual void showProfilers() {}
    std::thread::id runningThread() const { return runningThread_; }

  protected:
    CCDirector();
    // The shared director, made as a T when none exists.
    template <class T> static CCDirector* makeShared();
    virtual bool init();

    void calculateDeltaTime();
    void setNextScene();
    void setGLDefaultValues();
    // The frame counter's figures (once a frame) and its label's draw (in each visit of the frame).
    void updateFPS();
    void showFPS();
    CCTimeVal readClockOrLast();

    Ref<EAGLView> openGLView_;
    double animationInterval_ = 1.0 / 60;
    double oldAnimationInterval_ = 1.0 / 60;
    bool displayFPS_ = false;
    uint32_t frames_ = 0;
    float accumDt_ = 0;
    float frameRate_ = 0;
    Ref<CCNode> FPSLabel_;
    bool isPaused_ = false;
    Ref<CCScene> runningScene_;
    Ref<CCNode> notificationNode_;
    CCScene* nextScene_ = nullptr; // the stack holds it
    bool sendCleanupToScene_ = false;
    std::vector<Ref<CCScene>> scenesStack_;
    CCTimeVal lastUpdate_;
    float dt = 0;
    bool nextDeltaTimeZero_ = false;
    CCDirectorProjection projection_ = kCCDirectorProjectionDefault;
    CCProjectionProtocol* projectionDelegate_ = nullptr;
    Ref<Object> projectionDelegateHolder_;
    CGSize winSizeInPoints_;
    CGSize winSizeInPixels_;
    std::thread::id runningThread_;
    WallClock wallClock_;
};

template <class T> CCDirector* CCDirector::makeShared() {
    if (!hasSharedDirector()) {
        T* director = new T();
        director->init();
    }
    return sharedDirector();
}
