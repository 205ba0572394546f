#include "game/shell/data/Savegame.h"

#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/PropertyList.h"
#include "foundation/UserDefaults.h"
#include "game/shell/Utils.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/SavegameBlob.h"

#include <cmath>
#include <limits>

namespace pello {

namespace {
// Floats kept in memory are stored as whole numbers, cut toward zero (59.9 is stored as 59).
int32_t truncatedForStorage(float value) {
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

Savegame::Savegame()
    : requestForReviewData_(Dictionary::create()), defeatPopupData_(Dictionary::create()),
      downloadManagerData_(Dictionary::create()), flags_(Dictionary::create()) {
    std::string suitsPath = Utils::bundlePathForResource("suitsList", "plist");
    if (!suitsPath.empty()) suitsConfig_ = Decrypt::arrayByDecryptingFile(suitsPath, CipherKeys::kTableKey);
    readSavegameInfo();
}

void Savegame::readSavegameInfo() {
    missions_.clear();
    consumables_.clear();
    suits_.clear();

    UserDefaults* defaults = UserDefaults::standard();
    const Value& storedValue = defaults->objectForKey(kDefaultsKey);
    const Data* stored = storedValue.data();
    if (storedValue.isNil() || (stored && stored->empty())) return;
    Ref<Dictionary> root = stored ? SavegameBlob::read(stored->data(), stored->size()) : nullptr;
    if (!root) {
        // Keep what cannot be read before any write replaces it; the first such copy is the one
        // that may still hold the player's progress, so a later one never replaces it.
        if (defaults->objectForKey(kUnreadableCopyKey).isNil()) {
            defaults->setObject(kUnreadableCopyKey, storedValue);
            logLine(
                LogLevel::Warning,
                "Savegame: the stored savegame cannot be read; it is kept under \"%s\" and the game starts "
                "from the defaults",
                kUnreadableCopyKey);
        } else {
            logLine(
                LogLevel::Warning,
                "Savegame: the stored savegame cannot be read; an earlier unreadable copy is already kept "
                "under \"%s\"; the game starts from the defaults",
                kUnreadableCopyKey);
        }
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
        for (const auto& [name, entry] : *consumables)
            consumables_[name] = SavegameConsumableInfo::createWithDictionary(entry.dictionary());
    }
    if (Array* suits = root->arrayForKey("suits")) {
        for (const Value& entry : *suits)
            suits_.push_back(SavegameSuitInfo::createWithDictionary(entry.dictionary()));
    }
    readVars(root);
}

void Savegame::readVars(Dictionary* root) {
    // A key missing from a blob that parses reads as its default, never as 0 or NO.
    auto integer = [root](const char* key, int32_t fallback) {
        return savegameIntegerValue(root->valueForKey(key), fallback);
    };
    auto boolean = [root](const char* key, bool fallback) {
        return root->valueForKey(key).boolValue(fallback);
    };

    isMusicEnabled_ = boolean("isMusicEnabled", true);
    isSoundEnabled_ = boolean("isSoundEnabled", true);
    coinCount_ = integer("coinCount", 0);
    cloneCount_ = integer("cloneCount", 0);
    sessionNumber_ = integer("sessionNumber", 0);
    playTime_ = static_cast<float>(integer("playTime", 0));
    controlType_ = integer("controlType", 0);
    jumpType_ = integer("jumpType", 0);
    playerLevel_ = integer("playerLevel", 1);
    currLevelUpIndex_ = integer("currLevelUpIndex", 0);
    skipCount_ = integer("skipCount", 2);
    selectedMissionIds_[0] = integer("selectedMission1Id", -1);
    selectedMissionIds_[1] = integer("selectedMission2Id", -1);
    selectedMissionIds_[2] = integer("selectedMission3Id", -1);
    requestForReviewData_ = dictionaryOrEmpty(root->valueForKey("reviewData"));
    defeatPopupData_ = dictionaryOrEmpty(root->valueForKey("defeatPopupData"));
    downloadManagerData_ = dictionaryOrEmpty(root->valueForKey("downlaodManagerData"));
    flags_ = dictionaryOrEmpty(root->valueForKey("flags"));
    shouldLevelUp_ = boolean("shouldLevelUp", false);
    missionCompletedInLastRun_ = boolean("missionCompletedInLastRun", false);
    suitId_ = integer("suiId", 0);
    showedTutorial_ = boolean("showedTutorial", false);
    unlockedSlot1_ = boolean("unlockedSlot1", false);
    unlockedSlot2_ = boolean("unlockedSlot2", false);
    bestDistance_ = integer("bestDistance", 0);
    bestCoins_ = integer("bestCoins", 0);
    lastRunCoins_ = integer("lastRunCoins", 0);
    lastRunDistance_ = static_cast<float>(integer("lastRunDistance", 0));
    timesLeftToExplainET_ = integer("dangerEt", 3);
    timesLeftToExplainHazard_ = integer("dangerHazard", 3);
    currMoneyOnConsumables_ = integer("currMoneyOnConsumables", 0);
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
    bool sameVersion = lastVersion && *lastVersion == bundleVersion;
    isVersionUpdate_ = !sameVersion;
    isFirstRunInVersion_ = !sameVersion;
}

void Savegame::writeVars(Dictionary* root) const {
    root->set("isMusicEnabled", isMusicEnabled_);
    root->set("isSoundEnabled", isSoundEnabled_);
    std::string bundleVersion = Utils::getBundleVersion();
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
    if (coinsServiceInfo_) root->set("COINS_SERVICE_INFO", coinsServiceInfo_);
    if (cloudPropertyServiceData_) root->set("CLOUD_PROPERTY_SERVICE_DATA", cloudPropertyServiceData_);
}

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

    std::optional<Data> serialised = PropertyList::write(Value(root), PropertyList::Format::Binary);
    if (!serialised) {
        logLine(LogLevel::Error, "Error while saving game: %s",
                "the savegame has no binary property-list form");
        return false;
    }
    if (serialised->size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()) - 16) {
        logLine(LogLevel::Error, "Error while saving game: %s",
                "the savegame is too large for its length field");
        return false;
    }
    UserDefaults* defaults = UserDefaults::standard();
    defaults->setObject(kDefaultsKey, SavegameBlob::encipher(*serialised));
    if (!defaults->synchronize()) {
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
        return outOfRangeMission_;
    }
    while (missions_.size() <= static_cast<std::size_t>(missionId))
        missions_.push_back(SavegameMissionInfo::create());
    return missions_[missionId];
}

SavegameConsumableInfo* Savegame::getInfoForConsumableWithName(const std::string& name) {
    auto found = consumables_.find(name);
    if (found != consumables_.end()) return found->second;
    return createConsumableInfoWithName(name);
}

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
    while (suits_.size() <= static_cast<std::size_t>(suitId)) {
        Ref<SavegameSuitInfo> suit = SavegameSuitInfo::create();
        // Suit 0 is the one every player starts with.
        suit->setPurchased(suits_.empty());
        suits_.push_back(suit);
    }
    return suits_[suitId];
}

bool Savegame::hasAvailableSuits() const {
    int purchased = 0;
    for (const auto& suit : suits_)
        purchased += suit->purchased() ? 1 : 0;
    return purchased > 1;
}

SavegameSuitInfo* Savegame::suitAt(int32_t suitId, const char* operation) {
    bool known = suitsConfig_ ? getSuitConfigForId(suitId) != nullptr : (suitId >= 0 && suitId <= 7);
    if (!known && (suitId < 0 || static_cast<std::size_t>(suitId) >= suits_.size())) {
        logLine(LogLevel::Warning, "Savegame: %s: unknown suit id %d", operation, suitId);
        return nullptr;
    }
    return getInfoForSuitWithId(suitId);
}

bool Savegame::isLocked(int suitId) {
    SavegameSuitInfo* suit = suitAt(suitId, "isLocked");
    return !suit || !suit->purchased();
}

void Savegame::unlockSuitWithId(int suitId) {
    SavegameSuitInfo* suit = suitAt(suitId, "unlockSuitWithId");
    if (!suit) return;
    suit->setPurchased(true);
    NotificationCenter::defaultCenter()->post(Utils::suitNotificationFromSuitId(suitId));
}

std::string Savegame::suitIdToIconName(int suitId) const {
    return Utils::suitIdToIconName(suitId);
}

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

std::string Savegame::descriptionForSuitId(int suitId) const {
    Dictionary* config = getSuitConfigForId(suitId);
    if (!config) return "";
    return LocalizationManager::sharedLocalizationManager()->textForKey(config->stringForKey("name"));
}

void Savegame::recordRunInfoCoins(int32_t coins, float distance) {
    // A tutorial run records nothing.
    if (!showedTutorial_) return;
    lastRunCoins_ = coins;
    lastRunDistance_ = distance;
    int32_t whole = truncatedForStorage(distance);
    // Only a best that actually rises is news: 120.6 after 120 changes nothing.
    if (whole > bestDistance_) {
        bestDistance_ = whole;
        NotificationCenter::defaultCenter()->post("BEAT_SCORE");
    }
    if (bestCoins_ < coins) bestCoins_ = coins;
}

} // namespace pello
