/*
 * Moves the player's progress between memory and one enciphered property list in the user
 * defaults. The constructor loads the suit table, reads the stored state and writes it back if
 * reading had to repair something. After that, changes live in memory until writeSavegameInfo
 * rebuilds the whole dictionary and passes it to storeState. Mission and suit records are found by
 * position, so their lists grow with default records up to the id asked for, while consumables are
 * found by name. Pointers handed out are borrowed from these collections.
 */
#include "game/shell/data/Savegame.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/PropertyList.h"
#include "foundation/storage/UserDefaults.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/SavegameBlob.h"
#include "game/shell/data/TableEntryReader.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/shell/utils/SuitUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pello {

namespace {
// Floats kept in memory are stored as whole numbers, cut toward zero (59.9 is stored as 59).
int32_t truncatedForStorage(float value) {
    // Converting NaN or an out-of-range float to an integer is undefined in C++, so these cases
    // are settled before the cast. As a float, 2147483647 becomes 2147483648; the next float below
    // it is 2147483520, which fits, so the comparison lets nothing too large through.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

Ref<Dictionary> dictionaryOrEmpty(const Value& value) {
    // The stored dictionaries are kept as they are; anything else starts empty.
    if (Dictionary* dictionary = value.dictionary()) return dictionary;
    return Dictionary::create();
}
} // namespace

// These four dictionaries are created up front because readSavegameInfo returns early when nothing
// usable is stored, and writeVars stores them without a null test. The two service dictionaries
// are not created here and are tested there.
Savegame::Savegame()
    : requestForReviewData_(Dictionary::create()), defeatPopupData_(Dictionary::create()),
      downloadManagerData_(Dictionary::create()), flags_(Dictionary::create()) {
    std::string suitsPath = Utils::bundlePathForResource("suitsList", "plist");
    if (!suitsPath.empty())
        suitsConfig_ =
            usableSuitsTable(Decrypt::arrayByDecryptingFile(suitsPath, CipherKeys::kTableKey).get());
    // Has to follow the loading of the suit table. Without it isKnownSuit accepts only ids 0 to 7,
    // so a player wearing a suit 8 from the table would be put back into suit 0, and the repair
    // would be saved.
    readSavegameInfo();
    // What was clamped or replaced is stored at once, so the next launch reads it clean.
    if (repairedOnRead_) writeSavegameInfo();
}

// Returns a new array of checked copies. Null means there was no table at all; a table without one
// usable entry gives an empty array, and then no suit counts as known, because the fallback to ids
// 0 to 7 applies only to null.
Ref<Array> Savegame::usableSuitsTable(const Array* table) {
    if (!table) return nullptr;
    Ref<Array> usable = Array::create();
    // Counts rejected entries as well, so the number in a message is the entry's place in the
    // file, starting at 0.
    int position = -1;
    for (const Value& value : *table) {
        ++position;
        Dictionary* entry = value.dictionary();
        if (!entry) {
            logLine(LogLevel::Warning, "suitsList.plist: entry %d is not a dictionary; it is left out",
                    position);
            continue;
        }
        TableEntryReader reader(entry, "suitsList", "suit " + std::to_string(position));
        // A suit id is also a position in suits_, so it is held to the same limit that
        // getInfoForSuitWithId enforces.
        if (!tableNumberWithin(entry->valueForKey("index"), 0, kMaximumRecordId - 1)) {
            reader.reportUnusable("index", "a suit id within 0..4095");
            continue;
        }
        if (!entry->valueForKey("title").string()) {
            reader.reportUnusable("title", "a text");
            continue;
        }
        // The entry is rewritten below, so the work is done on a deep copy and the table passed in
        // stays unchanged.
        Ref<Dictionary> suit(Value(entry).deepCopy().dictionary());
        for (const char* key : {"name", "value"})
            if (reader.has(key) && !entry->valueForKey(key).string())
                suit->set(key, Value(reader.readString(key, "")));
        // The id and the price are written back in checked form. Every suit in the result
        // therefore has an "index" and a "cost", whereas a missing "name" or "value" stays
        // missing.
        suit->set("index", Value(entry->valueForKey("index").intValue()));
        suit->set("cost", Value(reader.readPrice("cost")));
        usable->add(Value(suit));
    }
    return usable;
}

// The collections are emptied first, so a second read does not append to the records of the first.
// The early returns below leave the remaining members as they were, which straight after
// construction means their defaults.
void Savegame::readSavegameInfo() {
    repairedOnRead_ = false;
    missions_.clear();
    consumables_.clear();
    suits_.clear();

    UserDefaults* defaults = UserDefaults::standard();
    const Value& storedValue = defaults->objectForKey(kDefaultsKey);
    const Data* stored = storedValue.data();
    // No value, or a blob of zero length, counts as a new player: no copy is put aside and no
    // warning is logged. A value of any other type falls through with a null root and is kept as
    // unreadable.
    if (storedValue.isNil() || (stored && stored->empty())) return;
    Ref<Dictionary> root = stored ? SavegameBlob::read(stored->data(), stored->size()) : nullptr;
    if (!root) {
        keepUnreadableCopy(storedValue);
        return;
    }

    if (Array* missions = root->arrayForKey("missions")) {
        for (const Value& entry : *missions) {
            // The index is the mission's id: a damaged entry keeps its place as a default record.
            if (!entry.dictionary())
                logLine(LogLevel::Warning, "Savegame: a mission record is not a dictionary; using defaults");
            missions_.push_back(SavegameMissionInfo::createWithDictionary(entry.dictionary()));
        }
    }
    if (Dictionary* consumables = root->dictionaryForKey("consumables")) {
        for (const auto& [name, entry] : *consumables) {
            Ref<SavegameConsumableInfo> info =
                SavegameConsumableInfo::createWithDictionary(entry.dictionary());
            if (info->currentCount() < 0) {
                logLine(LogLevel::Warning, "Savegame: consumable \"%s\" has a count of %d; read as 0",
                        name.c_str(), info->currentCount());
                info->setCurrentCount(0);
                repairedOnRead_ = true;
            }
            consumables_[name] = info;
        }
    }
    if (Array* suits = root->arrayForKey("suits")) {
        // A suit's position is its id too, so a damaged entry still takes its place. Skipping the
        // entry of suit 2 would hand the record of suit 3 to id 2.
        for (const Value& entry : *suits)
            suits_.push_back(SavegameSuitInfo::createWithDictionary(entry.dictionary()));
    }
    readVars(root);
}

// Number 1 gives the bare key and number 2 the key followed by ".2". Searching and storing both go
// through this method, so copies already kept stay findable only while the scheme stays the same.
std::string Savegame::unreadableCopyKey(int number) {
    return number <= 1 ? std::string(kUnreadableCopyKey)
                       : std::string(kUnreadableCopyKey) + "." + std::to_string(number);
}

void Savegame::keepUnreadableCopy(const Value& stored) {
    // Every unreadable blob is kept before a write replaces it, each under a key of its own, so
    // that no copy that may still hold the player's progress is ever replaced. The same blob met
    // again (a session that could not save) is kept once.
    UserDefaults* defaults = UserDefaults::standard();
    // The search stops at the first free key, and number then names the place to write to. If
    // every key is taken, the loop ends one past the maximum, which the test after it recognises.
    int number = 1;
    for (; number <= kMaximumUnreadableCopies; ++number) {
        const Value& kept = defaults->objectForKey(unreadableCopyKey(number));
        if (kept.isNil()) break;
        if (kept == stored) {
            logLine(
                LogLevel::Warning,
                "Savegame: the savegame stored in \"%s\" cannot be read; it is already kept under \"%s\"; "
                "the game starts from the defaults",
                defaults->filePath().c_str(), unreadableCopyKey(number).c_str());
            return;
        }
    }
    if (number > kMaximumUnreadableCopies) {
        logLine(LogLevel::Error,
                "Savegame: the savegame stored in \"%s\" cannot be read and %d unreadable copies are kept "
                "already; the game starts from the defaults and the next save replaces it",
                defaults->filePath().c_str(), kMaximumUnreadableCopies);
        return;
    }
    defaults->setObject(unreadableCopyKey(number), stored);
    logLine(LogLevel::Warning,
            "Savegame: the savegame stored in \"%s\" cannot be read; it is kept under \"%s\" and the game "
            "starts from the defaults",
            defaults->filePath().c_str(), unreadableCopyKey(number).c_str());
}

void Savegame::readVars(Dictionary* root) {
    // A key missing from a blob that parses reads as its default, never as 0 or NO.
    auto integer = [root](const char* key, int32_t fallback) {
        return savegameIntegerValue(root->valueForKey(key), fallback);
    };
    // Counts and balances are outside data too: one out of its range is clamped into it, so that
    // no screen shows a negative balance and no later save stores one.
    auto counted = [this, &integer](const char* key, int32_t fallback, int32_t lowest,
                                    int32_t highest = std::numeric_limits<int32_t>::max()) {
        // A stored coinCount of -5 is clamped to 0, logged and marked as repaired, which makes the
        // constructor save again. A missing coinCount takes the fallback 0, passes the range test
        // and marks nothing.
        int32_t value = integer(key, fallback);
        if (value >= lowest && value <= highest) return value;
        int32_t clamped = std::clamp(value, lowest, highest);
        logLine(LogLevel::Warning, "Savegame: \"%s\" is %d, outside %d..%d; read as %d", key, value, lowest,
                highest, clamped);
        repairedOnRead_ = true;
        return clamped;
    };
    auto boolean = [root](const char* key, bool fallback) {
        return root->valueForKey(key).boolValue(fallback);
    };

    isMusicEnabled_ = boolean("isMusicEnabled", true);
    isSoundEnabled_ = boolean("isSoundEnabled", true);
    coinCount_ = counted("coinCount", 0, 0);
    cloneCount_ = counted("cloneCount", 0, 0);
    sessionNumber_ = counted("sessionNumber", 0, 0);
    // Saved as a whole number, so the fraction collected in memory does not survive a restart.
    playTime_ = static_cast<float>(counted("playTime", 0, 0));
    controlType_ = integer("controlType", 0);
    jumpType_ = integer("jumpType", 0);
    playerLevel_ = counted("playerLevel", 1, 1);
    currLevelUpIndex_ = counted("currLevelUpIndex", 0, 0);
    skipCount_ = counted("skipCount", 2, 0);
    // -1 is the default and the one value allowed here that is not a record id. The upper bound is
    // the last id getInfoForMissionWithId accepts.
    selectedMissionIds_[0] = counted("selectedMission1Id", -1, -1, kMaximumRecordId - 1);
    selectedMissionIds_[1] = counted("selectedMission2Id", -1, -1, kMaximumRecordId - 1);
    selectedMissionIds_[2] = counted("selectedMission3Id", -1, -1, kMaximumRecordId - 1);
    requestForReviewData_ = dictionaryOrEmpty(root->valueForKey("reviewData"));
    defeatPopupData_ = dictionaryOrEmpty(root->valueForKey("defeatPopupData"));
    // The spelling of the key is part of the stored format, as with "suiId" below. It has to match
    // writeVars, and a change would make existing savegames read as if the entry were absent.
    downloadManagerData_ = dictionaryOrEmpty(root->valueForKey("downlaodManagerData"));
    flags_ = dictionaryOrEmpty(root->valueForKey("flags"));
    shouldLevelUp_ = boolean("shouldLevelUp", false);
    missionCompletedInLastRun_ = boolean("missionCompletedInLastRun", false);
    suitId_ = integer("suiId", 0);
    if (!isKnownSuit(suitId_)) {
        int32_t first = firstSuitId();
        logLine(LogLevel::Warning,
                "Savegame: the equipped suit %d is not a suit of the game; the first suit (%d) "
                "is equipped and saved",
                suitId_, first);
        suitId_ = first;
        repairedOnRead_ = true;
    }
    showedTutorial_ = boolean("showedTutorial", false);
    unlockedSlot1_ = boolean("unlockedSlot1", false);
    unlockedSlot2_ = boolean("unlockedSlot2", false);
    bestDistance_ = counted("bestDistance", 0, 0);
    bestCoins_ = counted("bestCoins", 0, 0);
    lastRunCoins_ = counted("lastRunCoins", 0, 0);
    lastRunDistance_ = static_cast<float>(counted("lastRunDistance", 0, 0));
    timesLeftToExplainET_ = counted("dangerEt", 3, 0);
    timesLeftToExplainHazard_ = counted("dangerHazard", 3, 0);
    currMoneyOnConsumables_ = counted("currMoneyOnConsumables", 0, 0);
    coinsServiceInfo_ = dictionaryOrEmpty(root->valueForKey("COINS_SERVICE_INFO"));
    cloudPropertyServiceData_ = dictionaryOrEmpty(root->valueForKey("CLOUD_PROPERTY_SERVICE_DATA"));

    const std::string* lastVersion = root->valueForKey("lastVersion").string();
    storedVersion_ = lastVersion ? *lastVersion : "";
    std::string bundleVersion = Utils::getBundleVersion();
    if (bundleVersion.empty() && lastVersion) {
        // Without the bundle's version nothing says this is an update; the stored one is kept.
        logLine("Savegame: the bundle's version cannot be read; keeping the stored version \"%s\"",
                storedVersion_.c_str());
        bundleVersion = storedVersion_;
    }
    // A savegame without a stored version counts as an update, as does one whose version differs
    // from the bundle's. When the bundle's version is unreadable, the stored one was substituted
    // above, so the two compare equal and both flags stay false.
    bool sameVersion = lastVersion && *lastVersion == bundleVersion;
    isVersionUpdate_ = !sameVersion;
    isFirstRunInVersion_ = !sameVersion;
}

// Each key must be spelled as in readVars, since an unmatched one silently reads as its default on
// the next launch.
void Savegame::writeVars(Dictionary* root) const {
    root->set("isMusicEnabled", isMusicEnabled_);
    root->set("isSoundEnabled", isSoundEnabled_);
    std::string bundleVersion = Utils::getBundleVersion();
    // With no readable bundle version the old one is written back. Storing an empty text instead
    // would make the next normal launch look like an update.
    root->set("lastVersion", bundleVersion.empty() ? storedVersion_ : bundleVersion);
    root->set("coinCount", coinCount_);
    root->set("cloneCount", cloneCount_);
    root->set("sessionNumber", sessionNumber_);
    root->set("playTime", truncatedForStorage(playTime_));
    root->set("controlType", controlType_);
    root->set("jumpType", jumpType_);
    root->set("playerLevel", playerLevel_);
    root->set("currLevelUpIndex", currLevelUpIndex_);
    root->set("skipCount", skipCount_);
    root->set("selectedMission1Id", selectedMissionIds_[0]);
    root->set("selectedMission2Id", selectedMissionIds_[1]);
    root->set("selectedMission3Id", selectedMissionIds_[2]);
    root->set("reviewData", requestForReviewData_);
    root->set("defeatPopupData", defeatPopupData_);
    root->set("downlaodManagerData", downloadManagerData_);
    root->set("flags", flags_);
    root->set("shouldLevelUp", shouldLevelUp_);
    root->set("missionCompletedInLastRun", missionCompletedInLastRun_);
    root->set("suiId", suitId_);
    root->set("showedTutorial", showedTutorial_);
    root->set("unlockedSlot1", unlockedSlot1_);
    root->set("unlockedSlot2", unlockedSlot2_);
    root->set("bestDistance", bestDistance_);
    root->set("bestCoins", bestCoins_);
    root->set("lastRunCoins", lastRunCoins_);
    root->set("lastRunDistance", truncatedForStorage(lastRunDistance_));
    root->set("dangerEt", timesLeftToExplainET_);
    root->set("dangerHazard", timesLeftToExplainHazard_);
    root->set("currMoneyOnConsumables", currMoneyOnConsumables_);
    // These can still be null when no savegame has been read. The key is then left out, and the
    // next read supplies an empty dictionary.
    if (coinsServiceInfo_) root->set("COINS_SERVICE_INFO", coinsServiceInfo_);
    if (cloudPropertyServiceData_) root->set("CLOUD_PROPERTY_SERVICE_DATA", cloudPropertyServiceData_);
}

// Writes everything each time, not just what changed. Missions and suits go out in list order,
// because their position is the id under which they are read back.
bool Savegame::writeSavegameInfo() {
    Ref<Dictionary> root = Dictionary::create();
    Ref<Array> missions = Array::create();
    for (const auto& mission : missions_) {
        Ref<Dictionary> record = Dictionary::create();
        mission->writeToDictionary(record);
        missions->add(record);
    }
    root->set("missions", missions);
    Ref<Dictionary> consumables = Dictionary::create();
    for (const auto& [name, consumable] : consumables_) {
        Ref<Dictionary> record = Dictionary::create();
        consumable->writeToDictionary(record);
        consumables->set(name, record);
    }
    root->set("consumables", consumables);
    Ref<Array> suits = Array::create();
    for (const auto& suit : suits_) {
        Ref<Dictionary> record = Dictionary::create();
        suit->writeToDictionary(record);
        suits->add(record);
    }
    root->set("suits", suits);
    writeVars(root);

    return storeState(root);
}

// The return value and lastWriteFailed_ answer different questions. If the state reached the user
// defaults but the background write could not be started, this returns false while
// lastWriteFailed_ is already false.
bool Savegame::storeState(Dictionary* root) {
    // Until the state reaches the user defaults it is not saved; once there, their own flush and
    // its report (UserDefaults::lastSaveFailed) take over.
    lastWriteFailed_ = true;
    // An entry the list cannot hold is left out there, logged: the rest is stored.
    std::optional<Data> serialised = PropertyList::write(Value(root), PropertyList::Format::Binary);
    if (!serialised) {
        logLine(LogLevel::Error, "Error while saving game: %s",
                "the savegame has no binary property-list form");
        return false;
    }
    // The largest size accepted is 2147483631 bytes, 16 below the largest signed 32-bit number.
    if (serialised->size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()) - 16) {
        logLine(LogLevel::Error, "Error while saving game: %s",
                "the savegame is too large for its length field");
        return false;
    }
    UserDefaults* defaults = UserDefaults::standard();
    // Reached only after both checks, so a state that cannot be serialised leaves the previous
    // savegame in place.
    defaults->setObject(kDefaultsKey, SavegameBlob::encipher(*serialised));
    lastWriteFailed_ = false;
    // The file is written on the writer's thread: a frame never waits on the disk. The
    // application flushes it when it resigns, goes to the background and ends.
    if (!defaults->synchronizeInBackground()) {
        // A session that cannot save said so when it started.
        if (defaults->canSave())
            logLine("Error while saving game: %s", "the user defaults could not be written");
        return false;
    }
    return true;
}

SavegameMissionInfo* Savegame::getInfoForMissionWithId(int32_t missionId) {
    if (missionId < 0 || missionId >= kMaximumRecordId) {
        logLine(LogLevel::Warning, "Savegame: mission id %d is out of range; its progress is not kept",
                missionId);
        // A detached record: callers get defaults and nothing of the stored list changes.
        outOfRangeMission_ = SavegameMissionInfo::create();
        // The member holds the reference, so the returned pointer stays good until the next
        // out-of-range request replaces the record.
        return outOfRangeMission_;
    }
    // Asking for mission 5 on an empty list creates records 0 to 5. Growing the list moves the
    // references, not the records, so pointers returned earlier remain usable; the range check
    // above keeps a stray id from growing it without limit.
    while (missions_.size() <= static_cast<std::size_t>(missionId))
        missions_.push_back(SavegameMissionInfo::create());
    return missions_[missionId];
}

SavegameConsumableInfo* Savegame::getInfoForConsumableWithName(const std::string& name) {
    auto found = consumables_.find(name);
    if (found != consumables_.end()) return found->second;
    return createConsumableInfoWithName(name);
}

// Replaces a record that already exists under the name with a default one, losing its count.
// getInfoForConsumableWithName calls this only when there is none.
SavegameConsumableInfo* Savegame::createConsumableInfoWithName(const std::string& name) {
    Ref<SavegameConsumableInfo>& slot = consumables_[name];
    slot = SavegameConsumableInfo::create();
    return slot;
}

SavegameSuitInfo* Savegame::getInfoForSuitWithId(int32_t suitId) {
    if (suitId < 0 || suitId >= kMaximumRecordId) {
        logLine(LogLevel::Warning, "Savegame: suit id %d is out of range; it is not owned", suitId);
        outOfRangeSuit_ = SavegameSuitInfo::create();
        return outOfRangeSuit_;
    }
    // The list is empty only while record 0 is being made, so asking for suit 2 on an empty list
    // gives suit 0 as purchased and suits 1 and 2 as not purchased.
    while (suits_.size() <= static_cast<std::size_t>(suitId)) {
        Ref<SavegameSuitInfo> suit = SavegameSuitInfo::create();
        // Suit 0 is the one every player starts with.
        suit->setPurchased(suits_.empty());
        suits_.push_back(suit);
    }
    return suits_[suitId];
}

// Suit 0 starts out purchased, so more than one is needed before there is a choice. Only existing
// records are counted; none are created.
bool Savegame::hasAvailableSuits() const {
    int purchased = 0;
    for (const auto& suit : suits_)
        purchased += suit->purchased() ? 1 : 0;
    return purchased > 1;
}

bool Savegame::isKnownSuit(int32_t suitId) const {
    if (suitId < 0) return false;
    // Without the suit table the game's eight suits are known by their ids.
    return suitsConfig_ ? getSuitConfigForId(suitId) != nullptr : suitId <= 7;
}

// First means first in the table, not the lowest id: a table listing 3 before 1 gives 3. Without a
// table, or with no usable entry, the answer is 0.
int32_t Savegame::firstSuitId() const {
    if (suitsConfig_) {
        for (const Value& entry : *suitsConfig_) {
            Dictionary* config = entry.dictionary();
            if (!config || !config->contains("index")) continue;
            int32_t id = config->intForKey("index");
            if (id >= 0 && id < kMaximumRecordId) return id;
        }
    }
    return 0;
}

// Lets through a suit of the table and also one that already has a record, so a purchase stays
// reachable if its suit leaves the table. Any other id is refused here, before
// getInfoForSuitWithId could grow the list for it.
SavegameSuitInfo* Savegame::suitAt(int32_t suitId, const char* operation) {
    bool known = suitsConfig_ ? getSuitConfigForId(suitId) != nullptr : (suitId >= 0 && suitId <= 7);
    if (!known && (suitId < 0 || static_cast<std::size_t>(suitId) >= suits_.size())) {
        logLine(LogLevel::Warning, "Savegame: %s: unknown suit id %d", operation, suitId);
        return nullptr;
    }
    return getInfoForSuitWithId(suitId);
}

// An unknown suit counts as locked. The method is not const because the lookup may add records.
bool Savegame::isLocked(int suitId) {
    SavegameSuitInfo* suit = suitAt(suitId, "isLocked");
    return !suit || !suit->purchased();
}

// The purchase is recorded before the notification is posted, so an observer that asks isLocked
// gets the new answer. It is posted again if the suit was already owned. Nothing is saved here;
// the change lasts only once writeSavegameInfo runs.
void Savegame::unlockSuitWithId(int suitId) {
    SavegameSuitInfo* suit = suitAt(suitId, "unlockSuitWithId");
    if (!suit) return;
    suit->setPurchased(true);
    NotificationCenter::defaultCenter()->post(Utils::suitNotificationFromSuitId(suitId));
}

std::string Savegame::suitIdToIconName(int suitId) const {
    return Utils::suitIdToIconName(suitId);
}

// If two entries share an id, the earlier one wins. The dictionary belongs to suitsConfig_.
Dictionary* Savegame::getSuitConfigForId(int suitId) const {
    if (!suitsConfig_) return nullptr;
    for (const Value& entry : *suitsConfig_) {
        Dictionary* config = entry.dictionary();
        if (config && config->contains("index") && config->intForKey("index") == suitId) return config;
    }
    return nullptr;
}

std::string Savegame::nameForSuitId(int suitId) const {
    Dictionary* config = getSuitConfigForId(suitId);
    if (!config) return "";
    return LocalizationManager::sharedLocalizationManager()->textForKey(config->stringForKey("title"));
}

// The description comes from the table's "name" entry, while the suit's displayed name comes from
// "title".
std::string Savegame::descriptionForSuitId(int suitId) const {
    Dictionary* config = getSuitConfigForId(suitId);
    if (!config) return "";
    return LocalizationManager::sharedLocalizationManager()->textForKey(config->stringForKey("name"));
}

// The last run's figures are overwritten even by a worse run; the bests only rise. The distance
// stays a float in memory, while the best is a whole number, so both are compared after cutting.
void Savegame::recordRunInfoCoins(int32_t coins, float distance) {
    // A tutorial run records nothing.
    if (!showedTutorial_) return;
    lastRunCoins_ = coins;
    lastRunDistance_ = distance;
    int32_t whole = truncatedForStorage(distance);
    // Only a best that actually rises is news: 120.6 after 120 changes nothing.
    if (whole > bestDistance_) {
        // Raised before the notification, so an observer reads the new best distance. The best
        // coin count is updated only after it, and without a notification of its own.
        bestDistance_ = whole;
        NotificationCenter::defaultCenter()->post("BEAT_SCORE");
    }
    if (bestCoins_ < coins) bestCoins_ = coins;
}

} // namespace pello
