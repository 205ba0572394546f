// The "suitsList" reader on arbitrary table contents: the savegame reads the suit table from the
// bundle when it is made, then answers every suit question from it and checks the equipped suit
// against it. Whatever the table holds, the equipped suit read back is one the table (or, without
// a table, the game's eight ids) knows.
#include "foundation/Log.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "foundation/storage/UserDefaults.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/SavegameBlob.h"
#include "game/shell/utils/SuitUtils.h"
#include "support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pello;

namespace {
struct TemporaryBundle {
    TemporaryFolder folder{"fuzz-suits"};
    TemporaryBundle() {
        Paths::setHome(folder.path());
        Paths::setBundle(folder.path());
    }
};

// A stored savegame that equips `suit`.
void storeEquippedSuit(int32_t suit) {
    std::optional<Data> plist =
        PropertyList::write(Value(Dictionary::create({{"suiId", suit}})), PropertyList::Format::Binary);
    if (plist) UserDefaults::standard()->setObject(Savegame::kDefaultsKey, SavegameBlob::encipher(*plist));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TemporaryBundle bundle;
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true); // damaged tables log by design
    (void)quiet;
    AutoreleasePool pool;
    // The input is the table's property list; the build's cipher wraps it as the bundle has it.
    std::optional<Data> file =
        EncipheredPropertyList::encipher(Data(data, data + size), CipherKeys::kTableKey);
    if (!file || !FileUtils::writeFileAtomically(Paths::join(Paths::bundle(), "suitsList.plist"), *file))
        return 0;
    for (int32_t equipped : {0, 3, -7, 9999}) {
        storeEquippedSuit(equipped);
        Ref<Savegame> game = Savegame::create();
        if (!game->isKnownSuit(game->suitId()) && game->suitId() != 0) std::abort();
        for (int32_t id : {game->firstSuitId(), game->suitId(), 1, 7, -1, 2147483647}) {
            (void)game->nameForSuitId(id);
            (void)game->descriptionForSuitId(id);
            (void)game->getSuitConfigForId(id);
            (void)game->isLocked(id);
            game->unlockSuitWithId(id);
            (void)Utils::suitIdToIconName(id);
        }
        Ref<Dictionary> root = Dictionary::create();
        game->writeVars(root);
    }
    return 0;
}
