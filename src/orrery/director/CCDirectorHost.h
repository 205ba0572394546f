#pragma once
// Runs the director in a window or headless for a program: makes the GL surface, the view and the
// display-link director, runs a first scene, answers the lifecycle (pause, stop, start, resume,
// end), stops after a number of frames and saves the last frame as a PNG. orrery-demo runs through
// it; the options are the game's too.
#include "foundation/objects/Ref.h"
#include "orrery/director/CCDirector.h"
#include "platform/system/ApplicationDelegate.h"
#include "platform/system/Device.h"
#include "platform/window/GLSurface.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCScene;
class EAGLView;

struct CCDirectorHostOptions {
    bool headless = false;
    unsigned frames = 0; // 0: until the window closes
    bool fixedDt = false;
    // With fixedDt, a window plays as fast as it draws too, as a headless run always does.
    bool unpaced = false;
    std::string screenshot;
    // The frame's size in pixels in place of the device's; zero: the device's (GLSurface::createForProgram).
    CGSize framePixels{};
    DeviceProfile device = Device::defaultProfile();
    std::string bundle;
    std::string home;
    bool help = false;
    // The frame driver; a refused display link falls back to the timer.
    CCDirectorType directorType = kCCDirectorTypeDisplayLink;

    // Reads the option at args[i] (and its value) when it is one of the common ones; advances i
    // past what it used. Answers false when args[i] is not a common option; sets `error` when it
    // is one but its value is missing or wrong.
    bool parse(const std::vector<std::string>& args, std::size_t& i, std::string* error);
    // The help lines of the common options.
    static std::string help_text();
    // Whether the run loop skips its waits: fixed steps that nobody watches in real time.
    bool playsUnpaced() const { return fixedDt && (headless || unpaced); }
};

class CCDirectorHost : public ApplicationDelegate {
  public:
    using SceneFactory = std::function<Ref<CCScene>()>;
    // `programName` starts the messages; `windowTitle` names the window.
    CCDirectorHost(CCDirectorHostOptions options, std::string programName, std::string windowTitle,
                   SceneFactory firstScene);
    ~CCDirectorHost() override;

    // Runs until the frames are done or the window closes. Answers the exit code.
    int run();

    bool didFinishLaunching(Application* application) override;
    void applicationWillResignActive(Application* application) override;
    void applicationDidBecomeActive(Application* application) override;
    void applicationDidEnterBackground(Application* application) override;
    void applicationWillEnterForeground(Application* application) override;
    void applicationWillTerminate(Application* application) override;
    void applicationSignificantTimeChange(Application* application) override;

    GLSurface* surface() const { return surface_.get(); }
    const std::string& errorMessage() const { return error_; }

  private:
    CCDirectorHostOptions options_;
    std::string programName_;
    std::string windowTitle_;
    SceneFactory firstScene_;
    std::unique_ptr<GLSurface> surface_;
    int exitCode_ = 0;
    std::string error_;
};
