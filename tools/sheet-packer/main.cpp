// sheet-packer: packs a folder of frame images into sheet pages with their frame lists.
#include "SheetPacker.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static void usage() {
    std::fprintf(stderr,
                 "usage: sheet-packer [--suffix S] [--max-size N] [--padding N] "
                 "INPUT_FOLDER OUTPUT_FOLDER SHEET_NAME\n"
                 "  writes OUTPUT_FOLDER/SHEET_NAME<S>.png and .plist (more pages: SHEET_NAME2<S>, ...)\n");
}

// Exit codes: 0 for success or help, 1 when packing fails, 2 for a wrong command line.
int main(int argc, char** argv) {
    SheetPacker::Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after an option and advances i, so the loop does not see that value
        // again as a positional one. When the option comes last, it prints the usage and ends the
        // program.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--suffix")
            options.suffix = value();
        else if (arg == "--max-size")
            options.maxSize = std::atoi(value());
        else if (arg == "--padding")
            options.padding = std::atoi(value());
        else if (arg == "-h" || arg == "--help") {
            usage();
            return 0;
        } else
            positional.push_back(arg);
    }
    // atoi gives 0 for text that is not a number, so "--max-size abc" is caught here. A padding of
    // 0 is allowed and packs frames edge to edge.
    if (positional.size() != 3 || options.maxSize <= 0 || options.padding < 0) {
        usage();
        return 2;
    }
    options.inputFolder = positional[0];
    options.outputFolder = positional[1];
    options.sheetName = positional[2];
    SheetPacker packer(options);
    std::string error;
    if (!packer.run(error)) {
        std::fprintf(stderr, "sheet-packer: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
