// font-maker: renders a font into a bitmap font (".fnt" text file and its PNG page).
#include "FontMaker.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

static void usage() {
    std::fprintf(
        stderr,
        "usage: font-maker [--size PX] [--outline PX] [--outline-colour RRGGBB] [--padding PX]\n"
        "                  [--chars TEXT | --chars-file FILE] FONT OUTPUT_FOLDER NAME\n"
        "  writes OUTPUT_FOLDER/NAME.fnt and OUTPUT_FOLDER/NAME.png; default characters: printable ASCII\n");
}

int main(int argc, char** argv) {
    FontMaker::Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after the current option and leaves i on it, so the loop's own ++i
        // then steps past both. An option that comes last has no value: the usage text is printed
        // and the program ends with status 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--size")
            options.pixelSize = std::atoi(value().c_str());
        else if (arg == "--outline")
            options.outline = std::atoi(value().c_str());
        else if (arg == "--outline-colour") {
            const unsigned long rgb = std::strtoul(value().c_str(), nullptr, 16);
            // The casts keep the low eight bits of each shift: FF8040 gives FF, then FF80 cut to
            // 80, then 40.
            options.outlineColour[0] = static_cast<uint8_t>(rgb >> 16);
            options.outlineColour[1] = static_cast<uint8_t>(rgb >> 8);
            options.outlineColour[2] = static_cast<uint8_t>(rgb);
        } else if (arg == "--padding")
            options.padding = std::atoi(value().c_str());
        else if (arg == "--chars")
            options.characters = FontMaker::decodeUtf8(value());
        else if (arg == "--chars-file") {
            std::ifstream file(value(), std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            std::string chars = text.str();
            // Line breaks only wrap the list and are not characters to render. Dropping them
            // before decoding cannot split a character, since every byte of a multi-byte UTF-8
            // sequence is 0x80 or above.
            std::erase(chars, '\n');
            options.characters = FontMaker::decodeUtf8(chars);
        } else if (arg == "-h" || arg == "--help") {
            usage();
            return 0;
        } else
            positional.push_back(arg);
    }
    // An unknown option lands among the positional arguments and so upsets their count. atoi gives
    // 0 for text that is not a number, so "--size abc" is refused here too.
    if (positional.size() != 3 || options.pixelSize <= 0 || options.outline < 0 || options.padding < 0) {
        usage();
        return 2;
    }
    options.fontPath = positional[0];
    options.outputFolder = positional[1];
    options.name = positional[2];
    FontMaker maker(options);
    std::string error;
    // A failed run ends with status 1, which tells it apart from the 2 of a bad command line.
    if (!maker.run(error)) {
        std::fprintf(stderr, "font-maker: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
