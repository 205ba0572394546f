// parallax-gallery: the run's parallax worlds from the built bundle, in a window or headless, with
// the same frame and screenshot options as the game. The camera scrolls as a run's would; a world
// is reached by passing the seams before it, and "seam" shows the cover between two worlds.
#include "ParallaxWorldScene.h"

#include "foundation/storage/Paths.h"
#include "orrery/director/CCDirectorHost.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

ParallaxWorldChoice worldChoice;

void printHelp(FILE* to) {
    std::fprintf(
        to,
        "Usage: parallax-gallery [--world N] [--seam X] [--zoom Z] [--speed S] [options]\n\nOptions:\n"
        "  --world N           seams passed before the view: 0 the neutral world, 1 the city,\n"
        "                      3 the dusk, 5 the night (even: neutral, odd: themed)\n"
        "  --seam X            the next seam stands at screen x X (shows the cover)\n"
        "  --zoom Z            the camera's zoom (default 1)\n"
        "  --speed S           the camera's speed in units a second (default 600)\n%s",
        CCDirectorHostOptions::help_text().c_str());
}

bool number(const std::vector<std::string>& args, std::size_t& i, const char* name, float* out) {
    if (args[i] != name || i + 1 >= args.size()) return false;
    *out = std::strtof(args[i + 1].c_str(), nullptr);
    i += 2;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CCDirectorHostOptions options;
    for (std::size_t i = 0; i < args.size();) {
        float value = 0;
        if (number(args, i, "--world", &value)) {
            worldChoice.seams = int(value);
            continue;
        }
        if (number(args, i, "--seam", &worldChoice.seamX) || number(args, i, "--zoom", &worldChoice.zoom) ||
            number(args, i, "--speed", &worldChoice.speed))
            continue;
        std::string error;
        if (!options.parse(args, i, &error)) error = "unknown option \"" + args[i] + "\"";
        if (!error.empty()) {
            std::fprintf(stderr, "parallax-gallery: %s\n\n", error.c_str());
            printHelp(stderr);
            return 2;
        }
    }
    if (options.help) {
        printHelp(stdout);
        return 0;
    }
    if (!options.bundle.empty()) {
        Paths::setBundle(options.bundle);
    } else {
        std::string besideBin =
            Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle");
        if (Paths::isDirectory(besideBin)) Paths::setBundle(besideBin);
    }
    CCDirectorHost host(options, "parallax-gallery", "Pellodrome parallax worlds",
                        [] { return makeParallaxWorldScene(worldChoice, true); });
    return host.run();
}
