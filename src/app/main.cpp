// The program's entry: options, then the application main loop with the game's application
// delegate, which launches the game.
#include "foundation/AutoreleasePool.h"
#include "foundation/Paths.h"
#include "foundation/RunLoop.h"
#include "game/gameplay/animation/AnimationServices.h"
#include "game/menus/MenusClasses.h"
#include "game/progression/ProgressionClasses.h"
#include "game/shell/GameIOSAppDelegate.h"
#include "game/ui/GameUIClasses.h"
#include "orrery/director/CCDirectorHost.h"
#include "platform/Application.h"
#include "platform/Screenshot.h"
#include "quibell/SimpleAudioEngine.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace pello;

namespace {
void printHelp(FILE* to) {
    std::fprintf(to, "Usage: pellodrome [options]\n\nOptions:\n%s",
                 CCDirectorHostOptions::help_text().c_str());
}

bool saveScreenshot(GLSurface* surface, const std::string& path) {
    // The framebuffer still holds the last frame presented.
    std::string error;
    int w = surface->pixelWidth(), h = surface->pixelHeight();
    if (Screenshot::writePNG(path, w, h, Screenshot::readRGB(w, h), &error)) return true;
    std::fprintf(stderr, "pellodrome: cannot save the screenshot: %s\n", error.c_str());
    return false;
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CCDirectorHostOptions options;
    for (std::size_t i = 0; i < args.size();) {
        std::string error;
        bool known = options.parse(args, i, &error);
        if (!known) error = "unknown option \"" + args[i] + "\"";
        if (!error.empty()) {
            std::fprintf(stderr, "pellodrome: %s\n\n", error.c_str());
            printHelp(stderr);
            return 2;
        }
    }
    if (options.help) {
        printHelp(stdout);
        return 0;
    }

    Device::setCurrent(options.device);
    if (!options.bundle.empty()) {
        Paths::setBundle(options.bundle);
    } else if (!Paths::isDirectory(Paths::bundle())) {
        // The build writes the bundle beside bin/, not inside it.
        std::string besideBin =
            Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle");
        if (Paths::isDirectory(besideBin)) Paths::setBundle(besideBin);
    }
    if (!options.home.empty()) Paths::setHome(options.home);
    // The later subsystems' classes that the shell makes by name.
    registerGameUIClasses();
    registerProgressionClasses();
    registerMenusClasses();
    registerAnimationServices();

    int exitCode = 0;
    AutoreleasePool pool;
    GameIOSAppDelegate delegate({options.headless, options.fixedDt});
    Application application(&delegate);
    int framePoll = 0;
    if (options.frames > 0) {
        framePoll = RunLoop::main()->addPollSource([&] {
            GLSurface* surface = delegate.window();
            if (!surface || surface->presentedFrames() < options.frames) return;
            RunLoop::main()->removePollSource(framePoll);
            framePoll = 0;
            if (!options.screenshot.empty() && !saveScreenshot(surface, options.screenshot)) exitCode = 1;
            application.terminate();
        });
    }
    int code = application.run();
    if (framePoll) RunLoop::main()->removePollSource(framePoll);
    // The sound device is closed before the process ends, as the audio library asks.
    SimpleAudioEngine::end();
    if (code != 0 && !delegate.launchError().empty())
        std::fprintf(stderr, "pellodrome: %s\n", delegate.launchError().c_str());
    return code != 0 ? code : exitCode;
}
