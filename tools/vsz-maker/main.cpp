// vsz-maker: compiles animation sources into ".vsz" files, and writes the animation list.
//   vsz-maker SOURCE.json OUT.vsz
//   vsz-maker --list OUT.plist SOURCE.json...   (the sources marked "list", with their rates)
// The output depends only on the sources: the same sources give the same bytes.
#include "AnimationCompiler.h"
#include "AnimationSource.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/PropertyList.h"
#include "game/gameplay/animation/VSZLayout.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: vsz-maker SOURCE.json OUT.vsz\n       vsz-maker --list OUT.plist SOURCE.json...\n");
    return 2;
}

int writeList(const std::string& out, const std::vector<std::string>& sources) {
    Ref<Array> list = Array::create();
    for (const std::string& path : sources) {
        vszmaker::AnimationSource source;
        std::string error;
        if (!vszmaker::loadAnimationSource(path, source, error)) {
            std::fprintf(stderr, "vsz-maker: %s\n", error.c_str());
            return 1;
        }
        if (source.listed)
            list->add(Value(Dictionary::create({{"name", source.name + ".vsz"}, {"fps", source.fps}})));
    }
    if (!PropertyList::writeFile(Value(list), out, PropertyList::Format::XML)) {
        std::fprintf(stderr, "vsz-maker: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--list")
        return writeList(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (args.size() != 2) return usage();
    vszmaker::AnimationSource source;
    pello::vsz_layout layout;
    std::string error;
    if (!vszmaker::loadAnimationSource(args[0], source, error) ||
        !vszmaker::compileAnimation(source, layout, error)) {
        std::fprintf(stderr, "vsz-maker: %s\n", error.c_str());
        return 1;
    }
    // Checked as the game will read it, so a source that compiles is a file the game accepts.
    const std::vector<uint8_t> bytes = pello::writeVSZData(layout);
    std::string refusal;
    if (pello::vsz_layout* check = pello::readVSZData(bytes.data(), bytes.size(), 1.0f, &refusal)) {
        delete check;
    } else {
        std::fprintf(stderr, "vsz-maker: %s compiles to a file the reader refuses: %s\n", args[0].c_str(),
                     refusal.c_str());
        return 1;
    }
    if (!FileUtils::writeFileAtomically(args[1], bytes.data(), bytes.size())) {
        std::fprintf(stderr, "vsz-maker: cannot write %s\n", args[1].c_str());
        return 1;
    }
    return 0;
}
