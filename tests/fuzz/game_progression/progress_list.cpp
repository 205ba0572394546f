// The level-up list reader on arbitrary property lists: kinds, coins and indexes are outside data,
// and so is the savegame's position in the list. Every entry read is made or skipped, and the list
// hands out entries from any saved position without leaving it.
#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "game/progression/levelup/LevelUpObject.h"
#include "game/progression/levelup/ProgressManager.h"
#include "game/shell/interfaces/LevelUpSavegameDelegate.h"

#include <cstddef>
#include <cstdint>

using namespace pello;

namespace {
class SavedPosition : public LevelUpSavegameDelegate {
  public:
    int32_t getCurrLevelUpIndex() const override { return index; }
    void setCurrLevelUpIndex(int32_t value) override { index = value; }
    bool shouldLevelUp() const override { return due; }
    void setShouldLevelUp(bool value) override { due = value; }
    int32_t playerLevel() const override { return level; }
    void setPlayerLevel(int32_t value) override { level = value; }
    int32_t index = 0;
    bool due = false;
    int32_t level = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true);
    (void)quiet;
    std::optional<Value> root = PropertyList::read(data, size);
    if (!root) return 0;
    // An array is the table; a dictionary holds the table as "list" and a saved position as "at".
    const Array* table = root->array();
    SavedPosition save;
    if (const Dictionary* both = root->dictionary()) {
        table = both->arrayForKey("list");
        save.index = both->intForKey("at");
    }
    ProgressManager* manager = ProgressManager::sharedProgressManager();
    manager->setupFromArray(table, &save);
    const int count = manager->levelUpCount();
    for (const Ref<LevelUpObject>& entry : manager->levelUpArray())
        if (entry->coinsAwarded() == 0) __builtin_trap(); // zero coins reads as the default
    for (int i = 0; i < 4; ++i) {
        if (!manager->getNextLevelUp()) __builtin_trap(); // there is always a reward
        if (count > 0 && (save.index < 0 || save.index > count)) __builtin_trap();
    }
    manager->setupFromArray(nullptr, nullptr);
    return 0;
}
