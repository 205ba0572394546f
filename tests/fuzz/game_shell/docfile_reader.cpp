// The "_b" documents-file reader on arbitrary file bytes, through the same path the game uses.
#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "game/shell/Utils.h"
#include "support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Where each input is written as a documents file, removed when the run ends.
    static const TemporaryFolder folder("fuzz-docfile");
    static const std::string path = [] {
        Log::setSink([](const Log::Line&) {});
        return folder.file("achievement.plist_b_b");
    }();
    if (!FileUtils::writeFileAtomically(path, data, size)) return 0;
    Ref<Dictionary> state = Utils::dictionaryWithContentsOfFile(path, 1);
    if (state) (void)state->description();
    Ref<Array> list = Utils::arrayWithContentsOfFile(path);
    if (list) (void)list->description();
    return 0;
}
