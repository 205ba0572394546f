// ui-gallery: the UI toolkit's widgets from the built bundle, in a window or headless, with the
// same frame and screenshot options as the game. Events are printed one per line.
#include "GalleryScenes.h"

#include "foundation/storage/Paths.h"
#include "game/ui/GameUIClasses.h"
#include "orrery/director/CCDirectorHost.h"
#include "platform/media/TextRenderer.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
void printHelp(FILE* to) {
    std::fprintf(to,
                 "Usage: ui-gallery [--scene gallery|messagebox|table] [options]\n\nOptions:\n"
                 "  --scene NAME        what to show (default: gallery)\n%s",
                 CCDirectorHostOptions::help_text().c_str());
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CCDirectorHostOptions options;
    std::string sceneName = "gallery";
    // The loop has no increment: the --scene branch steps over the option and its value, and for
    // other arguments options.parse receives i and has to move it on.
    for (std::size_t i = 0; i < args.size();) {
        std::string error;
        // A --scene at the very end has no value to take, so it falls through to options.parse
        // like other arguments.
        if (args[i] == "--scene" && i + 1 < args.size()) {
            sceneName = args[i + 1];
            i += 2;
            continue;
        }
        if (!options.parse(args, i, &error)) error = "unknown option \"" + args[i] + "\"";
        if (!error.empty()) {
            std::fprintf(stderr, "ui-gallery: %s\n\n", error.c_str());
            printHelp(stderr);
            return 2;
        }
    }
    // Help is answered after the whole command line is read, so a bad option still ends with 2,
    // but before the scene name is looked up, so --help works beside an unknown scene.
    if (options.help) {
        printHelp(stdout);
        return 0;
    }
    // This picks a function and builds nothing yet; the host receives it after the bundle, fonts
    // and classes are set up.
    Ref<CCScene> (*make)() = sceneName == "gallery"      ? GalleryScenes::gallery
                             : sceneName == "messagebox" ? GalleryScenes::messageBox
                             : sceneName == "table"      ? GalleryScenes::table
                                                         : nullptr;
    if (!make) {
        std::fprintf(stderr, "ui-gallery: no scene named \"%s\"\n", sceneName.c_str());
        return 2;
    }
    if (!options.bundle.empty()) {
        Paths::setBundle(options.bundle);
    } else {
        // With the executable in build/bin this looks for build/bundle; when that is not a
        // directory, the bundle path stays as it was.
        std::string besideBin =
            Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle");
        if (Paths::isDirectory(besideBin)) Paths::setBundle(besideBin);
    }
    // The bundle's fonts (the labels name them by file).
    TextRenderer::addFontFolder(Paths::bundle());
    pello::registerGameUIClasses();
    CCDirectorHost host(options, "ui-gallery", "Pellodrome UI gallery", make);
    return host.run();
}
