// pello-tool: content and support work on the game's stored formats.
//
//   pello-tool table encode|decode IN OUT     bundle tables (table key)
//   pello-tool docfile encode|decode IN OUT   "_b" documents files (documents-file key)
//   pello-tool savegame dump [--home DIR]     the savegame of a home folder, as XML on stdout
//   pello-tool savegame load FILE [--home DIR]  a savegame (a dump, edited) into a home folder no
//                                               game holds
//   pello-tool plist convert --xml|--binary IN OUT
//
// Encoding reads a plain property list in either form and stores it in the binary form, as the
// game's own writer does; decoding writes XML. Exit status: 0 done, 1 failed, 2 usage.
#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/HomeLock.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "foundation/storage/UserDefaults.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/SavegameBlob.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace pello;

namespace {
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

void printUsage(FILE* to) {
    std::fputs("usage: pello-tool table encode|decode IN OUT\n"
               "       pello-tool docfile encode|decode IN OUT\n"
               "       pello-tool savegame dump [--home DIR]\n"
               "       pello-tool savegame load FILE [--home DIR]\n"
               "       pello-tool plist convert --xml|--binary IN OUT\n"
               "       pello-tool --help\n",
               to);
}

int usage() {
    printUsage(stderr);
    return kUsage;
}

int fail(const char* format, const std::string& path) {
    std::fprintf(stderr, "pello-tool: ");
    std::fprintf(stderr, format, path.c_str());
    std::fputc('\n', stderr);
    return kFailed;
}

bool writeOut(const std::string& path, const Data& bytes) {
    if (path == "-") return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    return FileUtils::writeFileAtomically(path, bytes);
}

int encode(const char* key, const std::string& in, const std::string& out) {
    if (!Paths::fileExists(in)) return fail("cannot read %s", in);
    std::optional<Value> value = PropertyList::readFile(in);
    if (!value) return fail("%s is not a property list", in);
    std::optional<Data> binary = PropertyList::write(*value, PropertyList::Format::Binary);
    if (!binary) return fail("%s has no binary property-list form", in);
    std::optional<Data> file = EncipheredPropertyList::encipher(*binary, key);
    if (!file) return fail("%s is too large for the length header", in);
    if (!writeOut(out, *file)) return fail("cannot write %s", out);
    return kDone;
}

int decode(const char* key, const std::string& in, const std::string& out) {
    std::optional<Data> bytes = FileUtils::readFile(in);
    if (!bytes) return fail("cannot read %s", in);
    std::optional<Value> value = EncipheredPropertyList::read(bytes->data(), bytes->size(), key, in);
    if (!value) return fail("%s does not decipher to a property list", in);
    std::optional<Data> xml = PropertyList::write(*value, PropertyList::Format::XML);
    if (!xml || !writeOut(out, *xml)) return fail("cannot write %s", out);
    return kDone;
}

int cipherCommand(const char* key, const std::vector<std::string>& arguments) {
    if (arguments.size() != 3) return usage();
    if (arguments[0] == "encode") return encode(key, arguments[1], arguments[2]);
    if (arguments[0] == "decode") return decode(key, arguments[1], arguments[2]);
    return usage();
}

int dumpSavegame(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments[0] != "dump") return usage();
    if (arguments.size() == 3 && arguments[1] == "--home")
        Paths::setHome(arguments[2]);
    else if (arguments.size() != 1)
        return usage();
    UserDefaults* defaults = UserDefaults::standard();
    const Data* blob = defaults->dataForKey(Savegame::kDefaultsKey);
    if (!blob || blob->empty()) return fail("no savegame in %s", defaults->filePath());
    Ref<Dictionary> root = SavegameBlob::read(blob->data(), blob->size());
    if (!root) return fail("the savegame in %s cannot be read", defaults->filePath());
    std::optional<Data> xml = PropertyList::write(Value(root), PropertyList::Format::XML);
    if (!xml || !writeOut("-", *xml)) return fail("cannot print the savegame of %s", defaults->filePath());
    return kDone;
}

// The inverse of dump: a play-test or a harness run starts from a prepared savegame.
int loadSavegame(const std::vector<std::string>& arguments) {
    if (arguments.size() == 4 && arguments[2] == "--home")
        Paths::setHome(arguments[3]);
    else if (arguments.size() != 2)
        return usage();
    // A game running on the home would write its own progress over the one loaded.
    if (std::string problem = HomeLock::hold(); !problem.empty()) return fail("%s", problem);
    std::optional<Value> root = PropertyList::readFile(arguments[1]);
    if (!root || !root->dictionary()) return fail("%s holds no savegame dictionary", arguments[1].c_str());
    std::optional<Data> plist = PropertyList::write(*root, PropertyList::Format::Binary);
    if (!plist) return fail("the savegame of %s cannot be written", arguments[1].c_str());
    UserDefaults* defaults = UserDefaults::standard();
    defaults->setObject(Savegame::kDefaultsKey, Value(SavegameBlob::encipher(*plist)));
    if (!defaults->synchronize()) return fail("cannot write %s", defaults->filePath());
    return kDone;
}

int savegameCommand(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments[0] == "load") return loadSavegame(arguments);
    return dumpSavegame(arguments);
}

int convert(const std::vector<std::string>& arguments) {
    if (arguments.size() != 4 || arguments[0] != "convert") return usage();
    PropertyList::Format format;
    if (arguments[1] == "--xml")
        format = PropertyList::Format::XML;
    else if (arguments[1] == "--binary")
        format = PropertyList::Format::Binary;
    else
        return usage();
    const std::string& in = arguments[2];
    if (!Paths::fileExists(in)) return fail("cannot read %s", in);
    std::optional<Value> value = PropertyList::readFile(in);
    if (!value) return fail("%s is not a property list", in);
    std::optional<Data> bytes = PropertyList::write(*value, format);
    if (!bytes || !writeOut(arguments[3], *bytes)) return fail("cannot write %s", arguments[3]);
    return kDone;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        printUsage(stdout);
        return kDone;
    }
    std::vector<std::string> arguments(argv + 2, argv + argc);
    if (command == "table") return cipherCommand(CipherKeys::kTableKey, arguments);
    if (command == "docfile") return cipherCommand(CipherKeys::kDocumentsKey, arguments);
    if (command == "savegame") return savegameCommand(arguments);
    if (command == "plist") return convert(arguments);
    return usage();
}
