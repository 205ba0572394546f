/*
 * Reads the command-line options and carries a program from launch to exit code. run() applies the
 * device and paths, then hands control to the Application, which calls back into this object as
 * its delegate. didFinishLaunching builds the surface, the director and the view in that order and
 * starts the first scene; the later lifecycle calls are passed on to the shared director. A failed
 * launch leaves its message in error_ and 1 in exitCode_, which run() returns.
 */
#include "orrery/director/CCDirectorHost.h"

#include "foundation/events/RunLoop.h"

#include "foundation/Log.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/Paths.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCScene.h"
#include "platform/system/Application.h"
#include "platform/system/CommandLine.h"
#include "platform/window/FrameLimit.h"

#include <cstdio>
#include <cstdlib>

// True means only that the option was recognized: a missing or wrong value also answers true, with
// the reason in error, so a caller has to look at both. False leaves i where it was, for the
// caller to try its own options on the same argument.
bool CCDirectorHostOptions::parse(const std::vector<std::string>& args, std::size_t& i, std::string* error) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == "--headless") {
        headless = true;
    } else if (arg == "--fixed-dt") {
        fixedDt = true;
    } else if (arg == "--unpaced") {
        unpaced = true;
    } else if (arg == "--help" || arg == "-h") {
        help = true;
    } else if (CommandLine::isOption(arg, "--frames")) {
        if (!CommandLine::takeValue(args, i, "--frames", value, error)) return true;
        char* end = nullptr;
        long n = std::strtol(value.c_str(), &end, 10);
        // end stops at the first character that is not part of the number, so "12x" is refused
        // rather than read as 12. The upper limit also refuses values too long for strtol, which
        // it clamps to the largest or smallest long, and keeps the cast to unsigned exact.
        if (value.empty() || *end != '\0' || n <= 0 || n > 100000000) {
            if (error) *error = "--frames needs a whole number above 0, not \"" + value + "\"";
            return true;
        }
        frames = unsigned(n);
    } else if (CommandLine::isOption(arg, "--frame-pixels")) {
        if (!CommandLine::takeValue(args, i, "--frame-pixels", value, error)) return true;
        char* end = nullptr;
        long width = std::strtol(value.c_str(), &end, 10);
        // For "640x480" the first strtol stops at the x, and the second reads 480 and leaves end
        // on the terminator. For "640" there is no x, so height stays 0 and the test below refuses
        // it.
        long height = *end == 'x' ? std::strtol(end + 1, &end, 10) : 0;
        if (value.empty() || value[0] == '-' || *end != '\0' || width <= 0 || height <= 0 || width > 8192 ||
            height > 8192) {
            if (error) *error = "--frame-pixels needs WIDTHxHEIGHT in whole pixels, not \"" + value + "\"";
            return true;
        }
        framePixels = CGSize{float(width), float(height)};
    } else if (CommandLine::isOption(arg, "--screenshot")) {
        if (CommandLine::takeValue(args, i, "--screenshot", value, error)) screenshot = value;
    } else if (CommandLine::isOption(arg, "--device")) {
        if (!CommandLine::takeValue(args, i, "--device", value, error)) return true;
        auto profile = Device::profileNamed(value);
        // The message lists the known names, so that a mistyped one can be corrected from the
        // output alone.
        if (!profile) {
            std::string names;
            for (const DeviceProfile& p : Device::profiles())
                names += (names.empty() ? "" : ", ") + p.name;
            if (error) *error = "unknown device \"" + value + "\" (one of: " + names + ")";
            return true;
        }
        device = *profile;
    } else if (CommandLine::isOption(arg, "--bundle")) {
        if (CommandLine::takeValue(args, i, "--bundle", value, error)) bundle = value;
    } else if (CommandLine::isOption(arg, "--home")) {
        if (CommandLine::takeValue(args, i, "--home", value, error)) home = value;
    } else {
        return false;
    }
    ++i;
    return true;
}

std::string CCDirectorHostOptions::help_text() {
    return "  --headless          draw off-screen (no window; no display needed)\n"
           "  --frames N          stop after N frames\n"
           "  --fixed-dt          give every frame 1/60 s, for repeatable runs\n"
           "  --unpaced           with --fixed-dt, a window also plays as fast as the machine draws\n"
           "                      (headless runs always do), for tests that wait on the game's ticks\n"
           "  --screenshot FILE   save the last frame as an RGB PNG\n"
           "  --frame-pixels WxH  draw into a frame (or window) of W x H pixels only: the game keeps the\n"
           "                      device's size, layout, touches and ticks, and each frame costs less;\n"
           "                      the frame holds just its corner of the picture (not scaled), for runs\n"
           "                      that look at the trace and not at the picture (1x1: next to no drawing)\n"
           "  --device NAME       phone, phone-retina, phone-tall, tablet, tablet-retina (default tablet,\n"
           "                      a 1024 x 768 window in landscape)\n"
           "  --bundle DIR        read the game's content from DIR\n"
           "  --home DIR          keep documents, caches and settings under DIR\n"
           "  --help              show this help\n";
}

CCDirectorHost::CCDirectorHost(CCDirectorHostOptions options, std::string programName,
                               std::string windowTitle, SceneFactory firstScene)
    : options_(std::move(options)), programName_(std::move(programName)),
      windowTitle_(std::move(windowTitle)), firstScene_(std::move(firstScene)) {}

CCDirectorHost::~CCDirectorHost() {
    // The unpaced setting lives in the main run loop and not in this object, so it is taken back
    // here; otherwise whatever turns the loop next would run without its waits.
    if (options_.playsUnpaced()) RunLoop::main()->setUnpaced(false);
}

// The first failure decides the exit code: 1 from a failed launch stays, then a frame limit that
// did not succeed gives 1, and only then does the application's own code count. If the limit fails
// and the application returns 3, the answer is 1.
int CCDirectorHost::run() {
    Device::setCurrent(options_.device);
    if (!options_.bundle.empty()) Paths::setBundle(options_.bundle);
    if (!options_.home.empty()) Paths::setHome(options_.home);
    Application application(this);
    // The surface is handed over as a function because it does not exist yet: didFinishLaunching
    // makes it during application.run(), and until then the function answers null.
    FrameLimit limit(
        application, [this] { return surface_.get(); }, options_.frames, options_.screenshot, programName_);
    int code = application.run();
    if (!limit.succeeded() && exitCode_ == 0) exitCode_ = 1;
    if (code != 0 && exitCode_ == 0) exitCode_ = code;
    return exitCode_;
}

bool CCDirectorHost::didFinishLaunching(Application* application) {
    const DeviceProfile& device = options_.device;
    CGSize points = device.landscapeSizeInPoints();
    // framePixels changes only what the surface is made with. The view below takes its size from
    // the device's points, so the layout stays the same with a smaller frame.
    surface_ =
        GLSurface::createForProgram(windowTitle_, device, options_.headless, &error_, options_.framePixels);
    if (!surface_) {
        std::fprintf(stderr, "%s: %s\n", programName_.c_str(), error_.c_str());
        exitCode_ = 1;
        return false;
    }
    application->attachSurface(surface_.get());
    EAGLView::setMainSurface(surface_.get());

    // Chosen before this function first asks for the shared director, since the type decides which
    // driver that will be.
    if (!CCDirector::setDirectorType(options_.directorType))
        CCDirector::setDirectorType(kCCDirectorTypeNSTimer);
    // The cast relies on the frame drivers deriving from CCDirectorIOS; a director type that did
    // not would break it.
    auto* director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
    Ref<EAGLView> view =
        EAGLView::viewWithFrame(CGRectMake(0, 0, points.width, points.height), kEAGLColorFormatRGB565, 0);
    if (!view) {
        error_ = "cannot make an OpenGL ES 1.1 context";
        std::fprintf(stderr, "%s: %s\n", programName_.c_str(), error_.c_str());
        exitCode_ = 1;
        return false;
    }
    view->setMultipleTouchEnabled(true);
    surface_->touches().setView(view);
    director->setOpenGLView(view);
    // The threshold is the one convertToGL and convertToUI use to decide on scaling points, so the
    // two must stay equal. The view is set first because setContentScaleFactor passes the factor
    // on only when there is a view.
    if (device.scale > 1.9f) director->setContentScaleFactor(2.0f);
    // The window is the landscape screen itself: the director draws unrotated.
    director->setDeviceOrientation(kCCDeviceOrientationPortrait);
    director->setAnimationInterval(1.0 / 60);
    director->setNotificationNode(CCScene::node());
    // Installed before the scene starts, so that its first frames are measured by the fixed clock
    // too.
    if (options_.fixedDt) director->setWallClock(CCDirector::fixedStepWallClock(1.0 / 60));
    // Nobody watches a headless run on the fixed step: it plays as fast as the machine draws.
    if (options_.playsUnpaced()) RunLoop::main()->setUnpaced(true);
    // No factory at all gives an empty scene, but a factory that answers null counts as a failed
    // launch.
    Ref<CCScene> scene = firstScene_ ? firstScene_() : CCScene::node();
    if (!scene) {
        error_ = "no scene to run";
        std::fprintf(stderr, "%s: %s\n", programName_.c_str(), error_.c_str());
        exitCode_ = 1;
        return false;
    }
    director->runWithScene(scene);
    return true;
}

// Pausing stops the scheduler's ticks but not the drawing: drawScene still visits and shows the
// scene while the director is paused.
void CCDirectorHost::applicationWillResignActive(Application*) {
    CCDirector::sharedDirector()->pause();
}

void CCDirectorHost::applicationDidBecomeActive(Application*) {
    CCDirector::sharedDirector()->resume();
}

// Goes further than a pause, as the driver stops asking for frames altogether until
// applicationWillEnterForeground starts it again.
void CCDirectorHost::applicationDidEnterBackground(Application*) {
    CCDirector::sharedDirector()->stopAnimation();
}

void CCDirectorHost::applicationWillEnterForeground(Application*) {
    CCDirector::sharedDirector()->startAnimation();
}

void CCDirectorHost::applicationWillTerminate(Application*) {
    // A launch that failed at the surface never asked for a director, and sharedDirector() would
    // make one just to end it.
    if (CCDirector::hasSharedDirector()) CCDirector::sharedDirector()->end();
}

void CCDirectorHost::applicationSignificantTimeChange(Application*) {
    // The clock may have jumped, and without this the next frame would take the jump for time
    // played and move everything by it.
    CCDirector::sharedDirector()->setNextDeltaTimeZero(true);
}
