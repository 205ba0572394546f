// The savegame on an arbitrary stored blob: the length field and every key are outside data.
#include "foundation/AutoreleasePool.h"
#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "foundation/UserDefaults.h"
#include "game/shell/data/Savegame.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <unistd.h>

using namespace pello;

namespace {
// The savegame's home and bundle for the run, removed when it ends.
struct TemporaryHome {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pello-fuzz-savegame-" + std::to_string(::getpid()));
    TemporaryHome() {
        Paths::setHome(folder.string());
        Paths::setBundle(folder.string());
    }
    ~TemporaryHome() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TemporaryHome home;
    static const Ref<Savegame> game = [] {
        Log::setSink([](const std::string&) {});
        return Savegame::create();
    }();
    AutoreleasePool pool;
    UserDefaults* defaults = UserDefaults::standard();
    defaults->removeObject(Savegame::kUnreadableCopyKey);
    defaults->setObject(Savegame::kDefaultsKey, Data(data, data + size));
    game->readSavegameInfo();
    // Whatever was read must serialise again (nothing is written to disk here).
    Ref<Dictionary> root = Dictionary::create();
    game->writeVars(root);
    game->getInfoForMissionWithId(game->selectedMission1Id());
    game->isLocked(game->suitId());
    return 0;
}
