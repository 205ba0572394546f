// The achievements save ("achievement.plist_b_b" in the documents folder) through its cipher, as
// the submitter reads it when it is made: whatever the deciphered list holds (players, states,
// values of any type), each achievement keeps its progress within 0..1, and a save written
// afterwards is read back with no achievement going backwards.
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "game/progression/achievements/Achievement.h"
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

using namespace pello;

namespace {
struct Setting {
    TemporaryFolder folder{"fuzz-achievement-save"};
    Setting() {
        Paths::setHome(folder.path());
        Paths::setBundle(folder.path());
        Log::setSink([](const Log::Line&) {}); // damaged saves log by design
        auto count = [](const char* name, int target) {
            return Dictionary::create(
                {{"class", "SimpleCountAchievement"},
                 {"params", Dictionary::create({{"name", name}, {"event", "JUMP"}, {"count", target}})}});
        };
        GKGameCenterSubmitter::setTablesForTesting(
            Dictionary::create({{"a", Value(count("jumps", 3))}, {"b", Value(count("manyJumps", 1000))}}),
            Dictionary::create({{"leaderboards", Array::create({Dictionary::create(
                                                     {{"leaderboardId", "far"}, {"event", "DISTANCE"}})})}}));
    }
};

std::vector<float> progressOf(GKGameCenterSubmitter* submitter) {
    std::vector<float> progress;
    for (const Ref<Achievement>& each : submitter->activeAchievements()) {
        float value = each->progress();
        if (!(value >= 0.0f && value <= 1.0f)) std::abort();
        progress.push_back(value);
    }
    return progress;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Setting setting;
    AutoreleasePool pool;
    // Copies set aside by earlier inputs would pile up.
    std::error_code ignored;
    std::filesystem::remove_all(Paths::documents(), ignored);
    Paths::createDirectories(Paths::documents());
    // The input is the saved property list; the game's cipher wraps it as the game writes it.
    std::optional<Data> file =
        EncipheredPropertyList::encipher(Data(data, data + size), CipherKeys::kDocumentsKey);
    const std::string path = Paths::join(Paths::documents(), "achievement.plist_b_b");
    if (!file || !FileUtils::writeFileAtomically(path, *file)) return 0;

    GKGameCenterSubmitter::destroySharedInstanceForTesting();
    GKGameCenterSubmitter* submitter = GKGameCenterSubmitter::sharedGKGameCenterSubmitter();
    (void)progressOf(submitter);
    NotificationCenter::defaultCenter()->post("JUMP");
    std::vector<float> before = progressOf(submitter);
    submitter->saveAchievementData();

    GKGameCenterSubmitter::destroySharedInstanceForTesting();
    std::vector<float> after = progressOf(GKGameCenterSubmitter::sharedGKGameCenterSubmitter());
    if (after.size() != before.size()) std::abort();
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] < before[i]) std::abort();
    GKGameCenterSubmitter::destroySharedInstanceForTesting();
    return 0;
}
