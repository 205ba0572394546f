// The savegame on an arbitrary stored blob: the length field and every key are outside data.
#include "foundation/Log.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/UserDefaults.h"
#include "game/shell/data/Savegame.h"
#include "support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>

using namespace pello;

namespace {
// The savegame's home and bundle for the run, removed when it ends.
struct TemporaryHome {
    TemporaryFolder folder{"fuzz-savegame"};
    TemporaryHome() {
        Paths::setHome(folder.path());
        Paths::setBundle(folder.path());
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TemporaryHome home;
    static const Ref<Savegame> game = [] {
        Log::setSink([](const Log::Line&) {});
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
