/*
 * Turns a table of named entries into consumable objects and answers queries about them. Loading
 * goes from the bundle path through decryption to a dictionary, where a key must match the
 * registry before its object is made, initialised and listed. Lookups walk that one list and give
 * out plain pointers, which hold no reference, so callers must not keep them across a reload. If
 * the table cannot be read at construction, the list stays empty and lookups answer null, an empty
 * vector or false.
 */
#include "game/progression/consumables/ConsumablesManager.h"

#include "foundation/Log.h"
#include "foundation/objects/NamedFactoryTable.h"
#include "game/progression/consumables/ConsumableAmplifier.h"
#include "game/progression/consumables/ConsumableBoost.h"
#include "game/progression/consumables/ConsumableJewelBox.h"
#include "game/progression/consumables/ConsumableMagnet.h"
#include "game/progression/consumables/ConsumableRevive.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/utils/BundleUtils.h"

namespace pello {

namespace {
using ConsumableKinds = NamedFactoryTable<Consumable>;

// The only kinds the table may name ("Consumable" + key), in the screen's order.
const ConsumableKinds& registry() {
    // Built on the first call and shared by all managers; getAllConsumables follows the order of
    // these entries, not the table's.
    static const ConsumableKinds kinds = {
        ConsumableKinds::entry<ConsumableAmplifier>("Amplifier"),
        ConsumableKinds::entry<ConsumableJewelBox>("JewelBox"),
        ConsumableKinds::entry<ConsumableBoost>("Boost"),
        ConsumableKinds::entry<ConsumableRevive>("Revive"),
        ConsumableKinds::entry<ConsumableMagnet>("Magnet"),
    };
    return kinds;
}
} // namespace

const std::vector<std::string>& ConsumablesManager::kindNames() {
    return registry().names();
}

// The new object is blank: its name, values and saved level arrive only with initWithNameAndInfo.
// An unknown key gives null, which the loader tests.
Ref<Consumable> ConsumablesManager::createConsumableNamed(const std::string& key) {
    return registry().create(key);
}

ConsumablesManager::ConsumablesManager() {
    std::string path = Utils::bundlePathForResource(kTableName, "plist");
    loadConsumablesFrom(path);
}

ConsumablesManager::ConsumablesManager(const Dictionary* table) {
    loadConsumablesFromDictionary(table);
}

void ConsumablesManager::loadConsumablesFrom(const std::string& path) {
    Ref<Dictionary> table =
        path.empty() ? nullptr : Decrypt::dictionaryByDecryptingFile(path, CipherKeys::kTableKey);
    if (!table) {
        logLine(LogLevel::Warning,
                "ConsumablesManager: the table %s cannot be read; there are no consumables", kTableName);
        return;
    }
    loadConsumablesFromDictionary(table.get());
}

void ConsumablesManager::loadConsumablesFromDictionary(const Dictionary* table) {
    // Clearing comes before the null test, so a null table empties the manager instead of keeping
    // the former consumables.
    consumables_.clear();
    if (!table) return;
    for (const auto& [key, value] : *table) {
        Ref<Consumable> consumable = createConsumableNamed(key);
        if (!consumable) {
            logLine(LogLevel::Warning,
                    "consumables.plist: \"%s\" names no consumable class (Consumable%s); skipped",
                    key.c_str(), key.c_str());
            continue;
        }
        Dictionary* entry = value.dictionary();
        if (!entry) {
            logLine(LogLevel::Warning, "consumables.plist: the entry of \"%s\" is not a dictionary; skipped",
                    key.c_str());
            continue;
        }
        consumable->initWithNameAndInfo(key, entry);
        consumables_.emplace_back(key, consumable);
    }
}

ConsumableInterface* ConsumablesManager::getConsumableWithName(const std::string& key) const {
    for (const auto& [name, consumable] : consumables_)
        if (name == key) return consumable.get();
    return nullptr;
}

// The list stops at the first kind the table lacks.
std::vector<ConsumableInterface*> ConsumablesManager::getAllConsumables() const {
    std::vector<ConsumableInterface*> all;
    for (const std::string& name : kindNames()) {
        // With no "Boost" in the table the result is Amplifier and JewelBox; Revive and Magnet are
        // left out here but can still be found by name.
        ConsumableInterface* consumable = getConsumableWithName(name);
        if (!consumable) break;
        all.push_back(consumable);
    }
    return all;
}

std::vector<ConsumableInterface*> ConsumablesManager::getActiveConsumables() const {
    std::vector<ConsumableInterface*> active;
    for (const auto& [name, consumable] : consumables_)
        if (consumable->active()) active.push_back(consumable.get());
    return active;
}

// Only the active flags drop; levels stay as they are.
void ConsumablesManager::clearActiveConsumables() {
    for (const auto& [name, consumable] : consumables_)
        consumable->reset();
}

bool ConsumablesManager::existsUnlockedConsumables() const {
    // Level 0 means locked, so a single consumable at level 1 makes the answer true.
    for (const auto& [name, consumable] : consumables_)
        if (!consumable->isLocked()) return true;
    return false;
}

void ConsumablesManager::increaseLevelOfConsumable(ConsumableInterface* consumable) {
    if (consumable) consumable->levelUp();
}

} // namespace pello
