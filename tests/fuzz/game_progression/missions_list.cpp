// The mission table reader on arbitrary property lists: kinds, ids, levels and targets are all
// outside data. Every mission read is then asked what the manager and the pause screen ask.
#include "foundation/Log.h"
#include "foundation/storage/PropertyList.h"
#include "game/progression/missions/MissionManager.h"

#include <cstddef>
#include <cstdint>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true);
    (void)quiet;
    std::optional<Value> root = PropertyList::read(data, size);
    if (!root || !root->dictionary()) return 0;
    for (const Ref<MYMission>& mission : MissionManager::missionsFromTable(root->dictionary())) {
        mission->activate();
        for (int level = -1; level <= 6; ++level)
            (void)mission->isOfLevel(level);
        (void)mission->description();
        (void)mission->completedDescription();
        mission->skip();
        mission->levelUp();
        mission->activate();
        (void)mission->description();
    }
    return 0;
}
