// orrery-demo: shows an engine scene by name, in a window or headless, with the same frame and
// screenshot options as the game.
#include "DemoScenes.h"

#include "orrery/director/CCDirectorHost.h"
#include "orrery/nodes/CCScene.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
struct Driver {
    const char* name;
    CCDirectorType type;
};
constexpr Driver kDrivers[] = {{"display-link", kCCDirectorTypeDisplayLink},
                               {"timer", kCCDirectorTypeNSTimer},
                               {"fast", kCCDirectorTypeMainLoop},
                               {"threaded", kCCDirectorTypeThreadMainLoop}};

// Sets `type` from a driver name; false for a name that is none of them.
bool driverNamed(const std::string& name, CCDirectorType& type) {
    for (const Driver& driver : kDrivers) {
        if (name == driver.name) {
            type = driver.type;
            return true;
        }
    }
    return false;
}

// The value of "--name VALUE" or "--name=VALUE" at args[i]; advances i past it. Answers false
// when args[i] is not that option; sets `error` when its value is missing.
bool takeOption(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                std::string& value, std::string& error) {
    if (args[i] == name) {
        if (i + 1 >= args.size())
            error = "option " + name + " needs a value";
        else
            value = args[++i];
    } else if (args[i].rfind(name + "=", 0) == 0) {
        value = args[i].substr(name.size() + 1);
    } else {
        return false;
    }
    ++i;
    return true;
}

void printHelp(FILE* to) {
    std::fprintf(to,
                 "Usage: orrery-demo --scene NAME [options]\n       orrery-demo --list\n\nOptions:\n"
                 "  --scene NAME        the scene to show (--list prints the names)\n"
                 "  --list              print the scene names and what each shows\n"
                 "  --driver NAME       what calls the frames: display-link (default), timer, fast (as fast\n"
                 "                      as it can on the main loop) or threaded (paced by a thread)\n"
                 "  --map FILE          the TMX map the tmx-map scene shows\n%s",
                 CCDirectorHostOptions::help_text().c_str());
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CCDirectorHostOptions options;
    std::string sceneName;
    bool list = false;
    for (std::size_t i = 0; i < args.size();) {
        std::string error;
        if (args[i] == "--list") {
            list = true;
            ++i;
            continue;
        }
        std::string driver;
        if (takeOption(args, i, "--driver", driver, error)) {
            if (error.empty() && !driverNamed(driver, options.directorType))
                error = "unknown driver \"" + driver + "\" (one of: display-link, timer, fast, threaded)";
        } else if (!takeOption(args, i, "--scene", sceneName, error) &&
                   !takeOption(args, i, "--map", DemoOptions::mapFile, error) &&
                   !options.parse(args, i, &error)) {
            error = "unknown option \"" + args[i] + "\"";
        }
        if (!error.empty()) {
            std::fprintf(stderr, "orrery-demo: %s\n\n", error.c_str());
            printHelp(stderr);
            return 2;
        }
    }
    if (options.help) {
        printHelp(stdout);
        return 0;
    }
    if (list) {
        for (const DemoScene& scene : DemoScenes::all())
            std::printf("%-20s %s\n", scene.name, scene.description);
        return 0;
    }
    const DemoScene* scene = DemoScenes::named(sceneName);
    if (!scene) {
        std::fprintf(stderr, "orrery-demo: %s\n",
                     sceneName.empty()
                         ? "no scene named; use --scene NAME (--list prints the names)"
                         : ("no scene named \"" + sceneName + "\"; --list prints the names").c_str());
        return 2;
    }
    CCDirectorHost host(options, "orrery-demo", "Pellodrome",
                        [scene] { return DemoScenes::onScreen(scene->make()); });
    const int code = host.run();
    // A scene refused its input (a map it cannot show): say why, as for a bad option.
    if (!DemoOptions::sceneError.empty()) {
        std::fprintf(stderr, "orrery-demo: %s\n", DemoOptions::sceneError.c_str());
        return 2;
    }
    return code;
}
