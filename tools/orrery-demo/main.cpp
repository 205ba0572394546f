// orrery-demo: shows an engine scene by name, in a window or headless, with the same frame and
// screenshot options as the game.
#include "DemoScenes.h"

#include "orrery/director/CCDirectorHost.h"
#include "orrery/nodes/CCScene.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
void printHelp(FILE* to) {
    std::fprintf(to,
                 "Usage: orrery-demo --scene NAME [options]\n       orrery-demo --list\n\nOptions:\n"
                 "  --scene NAME        the scene to show (--list prints the names)\n"
                 "  --list              print the scene names and what each shows\n%s",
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
        if (args[i] == "--scene" || args[i].rfind("--scene=", 0) == 0) {
            if (args[i] == "--scene") {
                if (i + 1 >= args.size())
                    error = "option --scene needs a value";
                else
                    sceneName = args[++i];
            } else {
                sceneName = args[i].substr(8);
            }
            ++i;
        } else if (!options.parse(args, i, &error)) {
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
    CCDirectorHost host(options, "orrery-demo", "Pellodrome", scene->make);
    return host.run();
}
