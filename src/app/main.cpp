// The program's entry: options, then the application main loop with the game's application
// delegate, which launches the game.
#include "app/GameModules.h"
#include "app/RunHarness.h"
#include "app/SetupChecks.h"
#include "foundation/AutoreleasePool.h"
#include "foundation/Paths.h"
#include "foundation/RunLoop.h"
#include "game/shell/GameIOSAppDelegate.h"
#include "orrery/director/CCDirectorHost.h"
#include "platform/Application.h"
#include "platform/FrameLimit.h"
#include "platform/StartupTrace.h"
#include "platform/TextRenderer.h"
#include "quibell/SimpleAudioEngine.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace pello;

namespace {
void printHelp(FILE* to) {
    std::fprintf(to, "Usage: pellodrome [options]\n\nOptions:\n%s%s",
                 CCDirectorHostOptions::help_text().c_str(), RunHarnessOptions::helpText().c_str());
    std::fprintf(to, "\nExit codes: 0 done, 1 the launch or the screenshot failed, 2 bad options or bundle,\n"
                     "3 the progress could not be read or saved.\n");
}

} // namespace

int main(int argc, char** argv) {
    StartupTrace::mark("main");
    std::vector<std::string> args(argv + 1, argv + argc);
    CCDirectorHostOptions options;
    RunHarnessOptions harnessOptions;
    for (std::size_t i = 0; i < args.size();) {
        std::string error;
        bool known = harnessOptions.parse(args, i, &error) || options.parse(args, i, &error);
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
    if (std::string problem = bundleProblem(Paths::bundle()); !problem.empty()) {
        std::fprintf(stderr, "pellodrome: %s; give the built bundle with --bundle DIR\n", problem.c_str());
        return kExitBadBundle;
    }
    if (!options.home.empty()) Paths::setHome(options.home);
    // Labels name the bundle's fonts by file.
    TextRenderer::addFontFolder(Paths::bundle());
    removeLeftoversOfInterruptedSaves();
    if (std::string problem = savegameOpeningProblem(); !problem.empty()) {
        std::fprintf(stderr, "pellodrome: the progress cannot be read: %s\n", problem.c_str());
        return kExitNotSaved;
    }
    installGameModules();
    StartupTrace::mark("modules-installed");

    RunHarness harness(harnessOptions);
    {
        std::string error;
        if (!harness.prepare(&error)) {
            std::fprintf(stderr, "pellodrome: %s\n", error.c_str());
            return 2;
        }
    }

    AutoreleasePool pool;
    GameIOSAppDelegate delegate({options.headless, options.fixedDt, "Pellodrome", options.framePixels});
    Application application(&delegate);
    // The harness attaches to the surface once it exists and feeds its script every turn.
    bool harnessAttached = false;
    int harnessPoll = RunLoop::main()->addPollSource([&] {
        GLSurface* surface = delegate.window();
        if (!surface) return;
        if (!harnessAttached) {
            harness.attach(surface);
            harnessAttached = true;
        }
        harness.poll();
    });
    FrameLimit limit(
        application, [&delegate] { return delegate.window(); }, options.frames, options.screenshot,
        "pellodrome", [&harness] { harness.finish(); });
    int code = application.run();
    RunLoop::main()->removePollSource(harnessPoll);
    harness.finish();
    // The sound device is closed before the process ends, as the audio library asks.
    SimpleAudioEngine::end();
    if (code != 0 && !delegate.launchError().empty())
        std::fprintf(stderr, "pellodrome: %s\n", delegate.launchError().c_str());
    if (code != 0) return code;
    if (std::string problem = saveProblem(); !problem.empty()) {
        std::fprintf(stderr, "pellodrome: %s\n", problem.c_str());
        return kExitNotSaved;
    }
    return limit.succeeded() ? 0 : 1;
}
