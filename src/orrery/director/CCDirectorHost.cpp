#include "orrery/director/CCDirectorHost.h"

#include "foundation/AutoreleasePool.h"
#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "foundation/RunLoop.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/director/EAGLView.h"
#include "platform/Application.h"
#include "platform/Screenshot.h"

#include <cstdio>
#include <cstdlib>

namespace {
bool takeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value, std::string* error) {
    const std::string& arg = args[i];
    if (arg.size() > name.size() && arg.compare(0, name.size() + 1, name + "=") == 0) {
        value = arg.substr(name.size() + 1);
        return true;
    }
    if (i + 1 >= args.size()) {
        if (error) *error = "option " + name + " needs a value";
        return false;
    }
    value = args[++i];
    return true;
}

bool isOption(const std::string& arg, const std::string& name) {
    return arg == name || arg.rfind(name + "=", 0) == 0;
}
} // namespace

bool CCDirectorHostOptions::parse(const std::vector<std::string>& args, std::size_t& i, std::string* error) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == "--headless") {
        headless = true;
    } else if (arg == "--fixed-dt") {
        fixedDt = true;
    } else if (arg == "--help" || arg == "-h") {
        help = true;
    } else if (isOption(arg, "--frames")) {
        if (!takeValue(args, i, "--frames", value, error)) return true;
        char* end = nullptr;
        long n = std::strtol(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || n <= 0 || n > 100000000) {
            if (error) *error = "--frames needs a whole number above 0, not \"" + value + "\"";
            return true;
        }
        frames = unsigned(n);
    } else if (isOption(arg, "--screenshot")) {
        if (takeValue(args, i, "--screenshot", value, error)) screenshot = value;
    } else if (isOption(arg, "--device")) {
        if (!takeValue(args, i, "--device", value, error)) return true;
        auto profile = Device::profileNamed(value);
        if (!profile) {
            std::string names;
            for (const DeviceProfile& p : Device::profiles())
                names += (names.empty() ? "" : ", ") + p.name;
            if (error) *error = "unknown device \"" + value + "\" (one of: " + names + ")";
            return true;
        }
        device = *profile;
    } else if (isOption(arg, "--bundle")) {
        if (takeValue(args, i, "--bundle", value, error)) bundle = value;
    } else if (isOption(arg, "--home")) {
        if (takeValue(args, i, "--home", value, error)) home = value;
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
           "  --screenshot FILE   save the last frame as an RGB PNG\n"
           "  --device NAME       phone, phone-retina, phone-tall, tablet, tablet-retina (default tablet,\n"
           "                      a 1024 x 768 window in landscape)\n"
           "  --bundle DIR        read the game's content from DIR\n"
           "  --home DIR          keep documents, caches and settings under DIR\n"
           "  --help              show this help\n";
}

CCDirectorHost::CCDirectorHost(CCDirectorHostOptions options, std::string programName,
                               SceneFactory firstScene)
    : options_(std::move(options)), programName_(std::move(programName)), firstScene_(std::move(firstScene)) {
}

CCDirectorHost::~CCDirectorHost() {
    if (framePoll_) RunLoop::main()->removePollSource(framePoll_);
}

int CCDirectorHost::run() {
    Device::setCurrent(options_.device);
    if (!options_.bundle.empty()) Paths::setBundle(options_.bundle);
    if (!options_.home.empty()) Paths::setHome(options_.home);
    Application application(this);
    application_ = &application;
    int code = application.run();
    application_ = nullptr;
    if (code != 0 && exitCode_ == 0) exitCode_ = code;
    return exitCode_;
}

bool CCDirectorHost::didFinishLaunching(Application* application) {
    const DeviceProfile& device = options_.device;
    CGSize points = device.landscapeSizeInPoints();
    CGSize pixels = device.landscapeSizeInPixels();
    if (options_.headless) {
        surface_ = GLSurface::createHeadless(int(pixels.width), int(pixels.height), &error_);
        if (!surface_) error_ = "cannot draw off-screen: " + error_;
    } else {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!display || !*display) && (!wayland || !*wayland)) {
            error_ =
                "no display to open a window on (DISPLAY is not set); run with --headless to draw off-screen";
        } else {
            surface_ = GLSurface::createWindow("Pellodrome", points, device.scale, &error_);
            if (!surface_) error_ += "; run with --headless to draw off-screen";
        }
    }
    if (!surface_) {
        std::fprintf(stderr, "%s: %s\n", programName_.c_str(), error_.c_str());
        exitCode_ = 1;
        return false;
    }
    application->attachSurface(surface_.get());
    EAGLView::setMainSurface(surface_.get());

    if (!CCDirector::setDirectorType(options_.directorType))
        CCDirector::setDirectorType(kCCDirectorTypeNSTimer);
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
    if (device.scale > 1.9f) director->setContentScaleFactor(2.0f);
    // The window is the landscape screen itself: the director draws unrotated.
    director->setDeviceOrientation(kCCDeviceOrientationPortrait);
    director->setAnimationInterval(1.0 / 60);
    director->setNotificationNode(CCScene::node());
    if (options_.fixedDt) {
        // Every reading of the clock is one frame later: each frame measures exactly 1/60 s.
        director->setWallClock([this](CCTimeVal& now) {
            fixedTime_ += 1.0 / 60;
            long long micros = (long long)(fixedTime_ * 1e6 + 0.5);
            now.tv_sec = int32_t(micros / 1000000);
            now.tv_usec = int32_t(micros % 1000000);
            return true;
        });
    }
    Ref<CCScene> scene = firstScene_ ? firstScene_() : CCScene::node();
    if (!scene) {
        error_ = "no scene to run";
        std::fprintf(stderr, "%s: %s\n", programName_.c_str(), error_.c_str());
        exitCode_ = 1;
        return false;
    }
    director->runWithScene(scene);
    framePoll_ = RunLoop::main()->addPollSource([this] { checkFrames(); });
    return true;
}

void CCDirectorHost::checkFrames() {
    if (!surface_ || options_.frames == 0 || surface_->presentedFrames() < options_.frames) return;
    RunLoop::main()->removePollSource(framePoll_);
    framePoll_ = 0;
    if (!options_.screenshot.empty() && !saveScreenshot()) exitCode_ = 1;
    if (application_) application_->terminate();
}

bool CCDirectorHost::saveScreenshot() {
    // The framebuffer still holds the last frame presented.
    std::string error;
    int w = surface_->pixelWidth(), h = surface_->pixelHeight();
    if (!Screenshot::writePNG(options_.screenshot, w, h, Screenshot::readRGB(w, h), &error)) {
        std::fprintf(stderr, "%s: cannot save the screenshot: %s\n", programName_.c_str(), error.c_str());
        return false;
    }
    return true;
}

void CCDirectorHost::applicationWillResignActive(Application*) {
    CCDirector::sharedDirector()->pause();
}

void CCDirectorHost::applicationDidBecomeActive(Application*) {
    CCDirector::sharedDirector()->resume();
}

void CCDirectorHost::applicationDidEnterBackground(Application*) {
    CCDirector::sharedDirector()->stopAnimation();
}

void CCDirectorHost::applicationWillEnterForeground(Application*) {
    CCDirector::sharedDirector()->startAnimation();
}

void CCDirectorHost::applicationWillTerminate(Application*) {
    if (CCDirector::hasSharedDirector()) CCDirector::sharedDirector()->end();
}

void CCDirectorHost::applicationSignificantTimeChange(Application*) {
    CCDirector::sharedDirector()->setNextDeltaTimeZero(true);
}
