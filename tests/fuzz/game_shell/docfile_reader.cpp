// The "_b" documents-file reader on arbitrary file bytes, through the same path the game uses.
#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "game/shell/Utils.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <unistd.h>

using namespace pello;

namespace {
// Where each input is written as a documents file, removed when the run ends.
struct TemporaryFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pello-fuzz-docfile-" + std::to_string(::getpid()));
    TemporaryFolder() { std::filesystem::create_directories(path); }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TemporaryFolder folder;
    static const std::string path = [] {
        Log::setSink([](const std::string&) {});
        return (folder.path / "achievement.plist_b_b").string();
    }();
    if (!FileUtils::writeFileAtomically(path, data, size)) return 0;
    Ref<Dictionary> state = Utils::dictionaryWithContentsOfFile(path, 1);
    if (state) (void)state->description();
    Ref<Array> list = Utils::arrayWithContentsOfFile(path);
    if (list) (void)list->description();
    return 0;
}
