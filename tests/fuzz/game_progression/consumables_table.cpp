// The "consumables" reader on arbitrary table contents: whatever the deciphered table holds
// (unknown kinds, missing keys, values of any type), the consumables are made or skipped and every
// one answers its values, prices and texts at every level.
#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/progression/consumables/ConsumablesManager.h"
#include "support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Log::setSink([](const Log::Line&) {});                 // damaged tables log by design
        static const TemporaryFolder home{"fuzz-consumables"}; // removed when the process ends
        Paths::setHome(home.path());
        return true;
    }();
    (void)ready;
    std::optional<Value> value = PropertyList::read(data, size);
    if (!value) return 0;
    Ref<ConsumablesManager> manager = makeRef<ConsumablesManager>(value->dictionary());
    for (ConsumableInterface* consumable : manager->getAllConsumables()) {
        for (int level = -1; level <= 5; ++level)
            (void)consumable->valueForLevel(level);
        (void)consumable->upgradeIncrementValue();
        (void)consumable->valueDescritionText();
        (void)consumable->upgradeIncrementText();
        (void)consumable->getUnlockCostToUpgrade();
        (void)consumable->getTextForCurrLevel();
    }
    (void)manager->existsUnlockedConsumables();
    return 0;
}
