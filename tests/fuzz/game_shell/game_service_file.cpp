// The local game service's store ("GameCenter.plist" in the data folder) on arbitrary file bytes:
// signing in reads it, damaged stores are moved aside, and whatever was read answers the game's
// questions and takes new reports. A reported score is never answered lower afterwards.
#include "foundation/Log.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "game/shell/services/GameCenterLocalPlayer.h"
#include "support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

using namespace pello;

namespace {
struct TemporaryHome {
    TemporaryFolder folder{"fuzz-game-service"};
    TemporaryHome() { Paths::setHome(folder.path()); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TemporaryHome home;
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true); // damaged stores log by design
    (void)quiet;
    AutoreleasePool pool;
    // Copies set aside by earlier inputs would pile up.
    std::error_code ignored;
    std::filesystem::remove_all(Paths::userData(), ignored);
    Paths::createDirectories(Paths::userData());
    if (!FileUtils::writeFileAtomically(GameCenterLocalPlayer::storePath(), data, size)) return 0;

    GameCenterLocalPlayer* player = GameCenterLocalPlayer::localPlayer();
    player->reset();
    player->authenticateWithCompletionHandler(nullptr);
    for (const char* who : {"", "local:other"}) {
        if (*who) player->signInAs(who);
        player->loadAchievements([](int, const std::vector<Ref<GKAchievement>>& list) {
            for (const Ref<GKAchievement>& each : list)
                (void)each->percentComplete();
        });
        (void)player->achievementPercent("a");
        int64_t before = player->bestScore("far");
        player->reportScore("far", 12);
        player->reportAchievement("a", 50.0);
        if (player->bestScore("far") < before) std::abort();
    }
    player->reset();
    return 0;
}
