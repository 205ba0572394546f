// The program's entry: options, then the application main loop. Until the game shell exists the
// director runs an empty scene.
#include "orrery/CCDirectorHost.h"
#include "orrery/CCScene.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
void printHelp(FILE* to) {
    std::fprintf(to, "Usage: pellodrome [options]\n\nOptions:\n%s",
                 CCDirectorHostOptions::help_text().c_str());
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
    CCDirectorHost host(options, "pellodrome", [] { return CCScene::node(); });
    return host.run();
}
