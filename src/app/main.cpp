// The program's entry: options, then the application main loop with the game's application
// delegate, which launches the game.
#include "app/GameModules.h"
#include "app/RunHarness.h"
#include "app/SetupChecks.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/HeapRelease.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/HomeLock.h"
#include "foundation/storage/Paths.h"
#include "game/shell/GameIOSAppDelegate.h"
#include "orrery/director/CCDirectorHost.h"
#include "platform/media/TextRenderer.h"
#include "platform/net/Services.h"
#include "platform/standins/ControlChannel.h"
#include "platform/standins/Journal.h"
#include "platform/standins/StandInCommands.h"
#include "platform/system/Application.h"
#include "platform/system/CommandLine.h"
#include "platform/system/RemoteNotifications.h"
#include "platform/system/StartupTrace.h"
#include "platform/system/URLOpener.h"
#include "platform/window/FrameLimit.h"
#include "platform/window/GLSurface.h"
#include "quibell/SimpleAudioEngine.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace pello;

namespace {
// Where the outside services are and where the platform's stand-ins journal what they are asked.
struct OutsideOptions {
    std::string services; // empty: the bundle's "services.json"
    std::string journal;

    bool parse(const std::vector<std::string>& args, std::size_t& i, std::string* error) {
        for (auto [name, value] : {std::pair{"--services", &services}, std::pair{"--journal", &journal}}) {
            if (!CommandLine::isOption(args[i], name)) continue;
            if (CommandLine::takeValue(args, i, name, *value, error)) ++i;
            return true;
        }
        return false;
    }
    static std::string helpText() {
        return "  --services FILE     the services file (hosts, keys, CA file, device facts); default: the\n"
               "                      bundle's services.json, whose hosts resolve nowhere\n"
               "  --journal DIR       write what the platform's stand-ins are asked, as JSON lines, into "
               "DIR\n"
               "  $PELLO_CONTROL      a named pipe whose lines drive the stand-ins (\"app background\", "
               "...)\n";
    }
};

void printHelp(FILE* to) {
    std::fprintf(to, "Usage: pellodrome [options]\n\nOptions:\n%s%s%s",
                 CCDirectorHostOptions::help_text().c_str(), RunHarnessOptions::helpText().c_str(),
                 OutsideOptions::helpText().c_str());
    std::fprintf(
        to, "\nThe home (--home DIR, else $XDG_DATA_HOME/pellodrome) is held by one running game at a time:\n"
            "an advisory lock on the folder itself, taken before anything in it is read or written.\n");
    std::fprintf(to, "\nExit codes: 0 done, 1 the launch or the screenshot failed, 2 bad options or bundle,\n"
                     "3 the progress could not be read or saved, 4 another copy of the game is running on\n"
                     "the home (nothing in it was read or written).\n");
}

// Ends the process once every save asked for is on disk and the sound device is closed. What is
// left is memory, the GL context and idle threads, which the system takes back at once, while
// freeing them one by one (the scenes, the textures, the driver and its compiled shaders) takes
// longer than a frame. Sanitizer builds free everything, so that their leak check sees only what
// the program itself lost.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEndsAtOnce = false;
#else
constexpr bool kEndsAtOnce = true;
#endif

int endProcess(int code) {
    if (!kEndsAtOnce) return code;
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace

int main(int argc, char** argv) {
    StartupTrace::mark("main");
    HeapRelease::limitArenas();
    std::vector<std::string> args(argv + 1, argv + argc);
    CCDirectorHostOptions options;
    RunHarnessOptions harnessOptions;
    OutsideOptions outside;
    for (std::size_t i = 0; i < args.size();) {
        std::string error;
        bool known = outside.parse(args, i, &error) || harnessOptions.parse(args, i, &error) ||
                     options.parse(args, i, &error);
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

    if (options.headless) GLSurface::prepareHeadlessInBackground();
    Device::setCurrent(options.device);
    if (!options.bundle.empty()) {
        Paths::setBundle(options.bundle);
    } else if (!Paths::isDirectory(Paths::bundle())) {
        // The build writes the bundle beside bin/, not inside it. Where neither place holds one,
        // the message names the build's place, unless something else lies in bin/ under the name.
        std::string besideBin =
            Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle");
        if (Paths::isDirectory(besideBin) || !Paths::fileExists(Paths::bundle())) Paths::setBundle(besideBin);
    }
    if (std::string problem = bundleProblem(Paths::bundle()); !problem.empty()) {
        std::fprintf(stderr, "pellodrome: %s; give the built bundle with --bundle DIR\n", problem.c_str());
        return kExitBadBundle;
    }
    if (!options.home.empty()) Paths::setHome(options.home);
    // Before anything in the home is read or written: a second copy of the game on it would
    // write its own progress over the first one's.
    if (std::string problem = HomeLock::hold(); !problem.empty()) {
        std::fprintf(stderr, "pellodrome: %s\n", problem.c_str());
        return kExitHomeInUse;
    }
    if (!outside.journal.empty()) Journal::setFolder(outside.journal);
    // A missing or bad file is logged and the game plays offline.
    Services::load(outside.services.empty() ? Paths::join(Paths::bundle(), "services.json")
                                            : outside.services);
    // Nobody sits at a headless or journaled run: an opened address leaves the game instead of
    // starting a browser.
    if (options.headless || Journal::isOn()) URLOpener::shared()->setLeavesApplication(true);
    StandInCommands::install();
    if (const char* control = std::getenv("PELLO_CONTROL"); control && *control)
        ControlChannel::shared()->open(control);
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
    GameIOSAppDelegate delegate(
        {options.headless, options.fixedDt, "Pellodrome", options.framePixels, options.unpaced, kEndsAtOnce});
    Application application(&delegate);
    RemoteNotifications::setTokenHandler([&delegate](const std::vector<uint8_t>& token) {
        delegate.didRegisterForRemoteNotificationsWithDeviceToken(token);
    });
    RemoteNotifications::setPayloadHandler([&delegate](const Value& payload) {
        if (Dictionary* notification = payload.dictionary())
            delegate.didReceiveRemoteNotification(notification);
    });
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
    harness.setEndProgram([&harness, &application] {
        harness.finish();
        application.terminate();
    });
    int code = application.run();
    ControlChannel::shared()->close();
    RemoteNotifications::setTokenHandler(nullptr);
    RemoteNotifications::setPayloadHandler(nullptr);
    RunLoop::main()->removePollSource(harnessPoll);
    harness.finish();
    // The sound device is closed before the process ends, as the audio library asks.
    SimpleAudioEngine::end();
    // Whatever ended the loop, every save asked for is on disk before the process ends.
    FileWriteQueue::shared().flush();
    if (code != 0 && !delegate.launchError().empty())
        std::fprintf(stderr, "pellodrome: %s\n", delegate.launchError().c_str());
    if (code != 0) return endProcess(code);
    if (std::string problem = saveProblem(); !problem.empty()) {
        std::fprintf(stderr, "pellodrome: %s\n", problem.c_str());
        return endProcess(kExitNotSaved);
    }
    return endProcess(limit.succeeded() ? 0 : 1);
}
