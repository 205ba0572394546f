/*
 * Turns the level-up table into a list of reward entries and hands them out one at a time. Setup
 * takes the starting index from the savegame and builds the list; getNextLevelUp then moves the
 * index in memory and passes it back to the savegame. When the list is empty a coins entry made on
 * demand takes its place. The entries call back into performCharacterLevelUp once their reward has
 * been given.
 */
#include "game/progression/levelup/ProgressManager.h"

#include "coins/AnalyticsMixpanel.h"
#include "foundation/Log.h"
#include "foundation/objects/NamedFactoryTable.h"
#include "game/progression/levelup/LevelUpCoins.h"
#include "game/progression/levelup/LevelUpConsumableAmplifier.h"
#include "game/progression/levelup/LevelUpConsumableBoost.h"
#include "game/progression/levelup/LevelUpConsumableJewelBox.h"
#include "game/progression/levelup/LevelUpConsumableMagnet.h"
#include "game/progression/levelup/LevelUpConsumableRevive.h"
#include "game/progression/levelup/LevelUpSlot.h"
#include "game/progression/levelup/LevelUpSuit.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/utils/BundleUtils.h"

#include <utility>

namespace pello {

namespace {
using LevelUpClasses = NamedFactoryTable<LevelUpObject>;

// The only kinds a level-up table may name.
const LevelUpClasses& registry() {
    // Built once, on the first call. A new kind of reward must be added here, or table entries
    // that name it are skipped.
    static const LevelUpClasses classes = {
        LevelUpClasses::entry<LevelUpCoins>(LevelUpCoins::kClassName),
        LevelUpClasses::entry<LevelUpSuit>(LevelUpSuit::kClassName),
        LevelUpClasses::entry<LevelUpSlot>(LevelUpSlot::kClassName),
        LevelUpClasses::entry<LevelUpConsumableAmplifier>(LevelUpConsumableAmplifier::kClassName),
        LevelUpClasses::entry<LevelUpConsumableBoost>(LevelUpConsumableBoost::kClassName),
        LevelUpClasses::entry<LevelUpConsumableJewelBox>(LevelUpConsumableJewelBox::kClassName),
        LevelUpClasses::entry<LevelUpConsumableMagnet>(LevelUpConsumableMagnet::kClassName),
        LevelUpClasses::entry<LevelUpConsumableRevive>(LevelUpConsumableRevive::kClassName),
    };
    return classes;
}
} // namespace

const std::vector<std::string>& ProgressManager::levelUpClassNames() {
    return registry().names();
}

Ref<LevelUpObject> ProgressManager::createLevelUpNamed(const std::string& className) {
    return registry().create(className);
}

// Skipped entries leave no gap: if the middle one of three is bad, the third gets list index 1.
// The saved index counts positions in this shortened list, while the position in the warning
// counts rows of the table.
std::vector<Ref<LevelUpObject>> ProgressManager::createLevelUpFromArray(const Array* table) {
    std::vector<Ref<LevelUpObject>> list;
    if (!table) return list;
    int position = 0;
    for (const Value& value : *table) {
        Dictionary* entry = value.dictionary();
        std::string type = entry ? entry->stringForKey("type") : std::string();
        Ref<LevelUpObject> made = entry ? createLevelUpNamed(type) : nullptr;
        if (!made) {
            logLine(LogLevel::Warning,
                    "progressList.plist: entry %d names no level-up kind in \"type\" (\"%s\"); skipped",
                    position, type.c_str());
        } else {
            made->initObjWithValues(entry, this);
            list.push_back(made);
        }
        ++position;
    }
    // The last entry is the one handed out again past the end, so a kind that can refuse is
    // reported here. The list is still used as it is.
    if (!list.empty() && !dynamic_cast<LevelUpCoins*>(list.back().get()))
        logLine(LogLevel::Warning,
                "progressList.plist: the last entry (%s) can fail; a coins reward is paid when it does",
                list.back()->className());
    return list;
}

std::vector<Ref<LevelUpObject>> ProgressManager::createLevelUpFromPlistPath(const std::string& tableName) {
    std::string path = Utils::bundlePathForResource(tableName, "plist");
    // An empty path skips the decryption, so a missing table and an unreadable one both end in the
    // warning and an empty list.
    Ref<Array> table = path.empty() ? nullptr : Decrypt::arrayByDecryptingFile(path, CipherKeys::kTableKey);
    if (!table) {
        logLine(LogLevel::Warning, "ProgressManager: the table %s cannot be read; level-ups pay coins only",
                tableName.c_str());
        return {};
    }
    return createLevelUpFromArray(table.get());
}

void ProgressManager::setupFromPlistPath(const std::string& tableName, Savegame* savegame) {
    saveObj_ = savegame;
    // The index is read from the savegame only at setup; from then on the copy in memory decides
    // which entry comes next. Without a savegame the list starts at 0.
    currLevelUpIndex_ = savegame ? savegame->getCurrLevelUpIndex() : 0;
    levelUpArray_ = createLevelUpFromPlistPath(tableName);
}

void ProgressManager::setupFromArray(const Array* table, LevelUpSavegameDelegate* savegame) {
    saveObj_ = savegame;
    currLevelUpIndex_ = savegame ? savegame->getCurrLevelUpIndex() : 0;
    levelUpArray_ = createLevelUpFromArray(table);
}

LevelUpEntry* ProgressManager::getNextLevelUp() {
    // Must come first: with an empty list, count - 1 below would wrap round and there would be no
    // last entry to return.
    if (levelUpArray_.empty()) return fallbackLevelUp();
    std::size_t count = levelUpArray_.size();
    // A damaged (negative) index reads as beyond the end, as the unsigned comparison has it.
    if (static_cast<uint32_t>(currLevelUpIndex_) < count) {
        LevelUpObject* entry = levelUpArray_[std::size_t(currLevelUpIndex_)].get();
        // The index moves on when the entry is handed out, not when it succeeds, so an entry that
        // then fails has still used up its turn.
        ++currLevelUpIndex_;
        if (saveObj_) saveObj_->setCurrLevelUpIndex(currLevelUpIndex_);
        return entry;
    }
    // The savegame gets the last valid index while the one in memory stays past the end. With
    // three entries, the third call saves 3 and the fourth saves 2; a later launch then starts at
    // 2 and hands out the last entry again.
    if (saveObj_) saveObj_->setCurrLevelUpIndex(int32_t(count - 1));
    return levelUpArray_.back().get();
}

// Made on first use and kept for later calls. It stays outside levelUpArray_, so it changes
// neither the count nor the index.
LevelUpEntry* ProgressManager::fallbackLevelUp() {
    if (!fallback_) {
        fallback_ = Ref<LevelUpObject>(makeRef<LevelUpCoins>().get());
        fallback_->initObjWithValues(nullptr, this);
    }
    return fallback_.get();
}

void ProgressManager::performCharacterLevelUp() {
    performCharacterLevelUpOn(saveObj_ ? saveObj_ : Savegame::sharedSavegame());
}

// Static, so an entry without a manager can use it too. The level goes up by exactly one per call,
// from 4 to 5 for instance, so it must be called once per reward.
void ProgressManager::performCharacterLevelUpOn(LevelUpSavegameDelegate* savegame) {
    if (!savegame) return;
    savegame->setShouldLevelUp(false);
    savegame->setPlayerLevel(savegame->playerLevel() + 1);
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->levelup();
}

} // namespace pello
