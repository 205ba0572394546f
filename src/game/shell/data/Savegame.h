#pragma once
// The player's persistent state, stored as one enciphered blob under the user-defaults key
// "saveGameInfo": read once when the instance is made, written whenever a caller asks.
//
// A blob that cannot be read (another key, damage, a bad length) is logged and kept under
// "saveGameInfoUnreadable" (then "saveGameInfoUnreadable.2", ".3"...) before anything replaces it,
// so that the progress can be recovered; an earlier unreadable copy is never overwritten.
//
// Values read are checked: counts and balances outside their range are clamped, an unknown
// equipped suit falls back to the first suit, each with a log line; `repairedOnRead()` then says
// that the stored blob differs from what a write would store.
#include "game/shell/GameSingletonWithInstances.h"
#include "game/shell/data/SavegameConsumableInfo.h"
#include "game/shell/data/SavegameMissionInfo.h"
#include "game/shell/data/SavegameSuitInfo.h"
#include "game/shell/interfaces/LevelUpSavegameDelegate.h"
#include "game/shell/interfaces/LevelUpSuitManagerDelegate.h"

#include "foundation/objects/Array.h"

#include <map>
#include <string>
#include <vector>

namespace pello {

class Savegame : public GameSingletonWithInstances<Savegame>,
                 public LevelUpSavegameDelegate,
                 public LevelUpSuitManagerDelegate {
  public:
    static constexpr const char* kDefaultsKey = "saveGameInfo";
    static constexpr const char* kUnreadableCopyKey = "saveGameInfoUnreadable";
    // Record ids are list indices; ids this large are programming errors, not data to grow for.
    static constexpr int32_t kMaximumRecordId = 4096;
    // Unreadable blobs kept at most (a few kilobytes each).
    static constexpr int kMaximumUnreadableCopies = 100;
    // The key of the n-th kept unreadable blob (1 is kUnreadableCopyKey).
    static std::string unreadableCopyKey(int number);

    static Savegame* sharedSavegame() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }
    // A separate instance reading the stored blob as it is now (tests and tools).
    static Ref<Savegame> create() { return makeRef<Savegame>(); }

    // Defaults, the suit table, then the stored blob.
    Savegame();

    // Persistence
    void readSavegameInfo();
    // Hands the state to the user defaults, whose file is written on the writer's thread (see
    // FileWriteQueue). Answers false when this session cannot save it.
    bool writeSavegameInfo();
    // The last write could not store the state (none has since): the progress is not saved.
    bool lastWriteFailed() const { return lastWriteFailed_; }
    void readVars(Dictionary* root);
    void writeVars(Dictionary* root) const;

    // Records. Ids beyond the list grow it with default records up to the id.
    SavegameMissionInfo* getInfoForMissionWithId(int32_t missionId);
    SavegameConsumableInfo* getInfoForConsumableWithName(const std::string& name);
    SavegameConsumableInfo* createConsumableInfoWithName(const std::string& name);
    SavegameSuitInfo* getInfoForSuitWithId(int32_t suitId);
    bool isSuitIdPurchased(int32_t suitId) { return getInfoForSuitWithId(suitId)->purchased(); }
    bool hasAvailableSuits() const;
    std::size_t missionCount() const { return missions_.size(); }
    std::size_t suitCount() const { return suits_.size(); }
    std::size_t consumableCount() const { return consumables_.size(); }

    // LevelUpSuitManagerDelegate
    bool isLocked(int suitId) override;
    void unlockSuitWithId(int suitId) override;
    std::string suitIdToIconName(int suitId) const override;
    std::string nameForSuitId(int suitId) const override;
    std::string descriptionForSuitId(int suitId) const override;
    Dictionary* getSuitConfigForId(int suitId) const;
    // Whether the suit table (or, without it, the game's eight ids) has the id.
    bool isKnownSuit(int32_t suitId) const;
    // The suit of the table's first entry: the one every player starts with.
    int32_t firstSuitId() const;

    void recordRunInfoCoins(int32_t coins, float distance);

    bool hasFlag(const std::string& name) const { return flags_->contains(name); }
    void setFlag(const std::string& name) { flags_->set(name, 1); }

    // LevelUpSavegameDelegate
    int32_t getCurrLevelUpIndex() const override { return currLevelUpIndex_; }
    void setCurrLevelUpIndex(int32_t value) override { currLevelUpIndex_ = value; }
    bool shouldLevelUp() const override { return shouldLevelUp_; }
    void setShouldLevelUp(bool value) override { shouldLevelUp_ = value; }
    int32_t playerLevel() const override { return playerLevel_; }
    void setPlayerLevel(int32_t value) override { playerLevel_ = value; }

    bool isMusicEnabled() const { return isMusicEnabled_; }
    void setIsMusicEnabled(bool value) { isMusicEnabled_ = value; }
    bool isSoundEnabled() const { return isSoundEnabled_; }
    void setIsSoundEnabled(bool value) { isSoundEnabled_ = value; }
    int32_t selectedMission1Id() const { return selectedMissionIds_[0]; }
    void setSelectedMission1Id(int32_t value) { selectedMissionIds_[0] = value; }
    int32_t selectedMission2Id() const { return selectedMissionIds_[1]; }
    void setSelectedMission2Id(int32_t value) { selectedMissionIds_[1] = value; }
    int32_t selectedMission3Id() const { return selectedMissionIds_[2]; }
    void setSelectedMission3Id(int32_t value) { selectedMissionIds_[2] = value; }
    int32_t sessionNumber() const { return sessionNumber_; }
    void setSessionNumber(int32_t value) { sessionNumber_ = value; }
    float playTime() const { return playTime_; }
    void setPlayTime(float value) { playTime_ = value; }
    int32_t coinCount() const { return coinCount_; }
    void setCoinCount(int32_t value) { coinCount_ = value; }
    int32_t cloneCount() const { return cloneCount_; }
    void setCloneCount(int32_t value) { cloneCount_ = value; }
    int32_t controlType() const { return controlType_; }
    void setControlType(int32_t value) { controlType_ = value; }
    int32_t jumpType() const { return jumpType_; }
    void setJumpType(int32_t value) { jumpType_ = value; }
    int32_t skipCount() const { return skipCount_; }
    void setSkipCount(int32_t value) { skipCount_ = value; }
    bool missionCompletedInLastRun() const { return missionCompletedInLastRun_; }
    void setMissionCompletedInLastRun(bool value) { missionCompletedInLastRun_ = value; }
    bool isInit() const { return isInit_; }
    void setIsInit(bool value) { isInit_ = value; }
    int32_t suitId() const { return suitId_; }
    void setSuitId(int32_t value) { suitId_ = value; }
    bool showedTutorial() const { return showedTutorial_; }
    void setShowedTutorial(bool value) { showedTutorial_ = value; }
    bool unlockedSlot1() const { return unlockedSlot1_; }
    void setUnlockedSlot1(bool value) { unlockedSlot1_ = value; }
    bool unlockedSlot2() const { return unlockedSlot2_; }
    void setUnlockedSlot2(bool value) { unlockedSlot2_ = value; }
    int32_t bestDistance() const { return bestDistance_; }
    void setBestDistance(int32_t value) { bestDistance_ = value; }
    int32_t bestCoins() const { return bestCoins_; }
    void setBestCoins(int32_t value) { bestCoins_ = value; }
    int32_t lastRunCoins() const { return lastRunCoins_; }
    void setLastRunCoins(int32_t value) { lastRunCoins_ = value; }
    float lastRunDistance() const { return lastRunDistance_; }
    void setLastRunDistance(float value) { lastRunDistance_ = value; }
    int32_t numberOfTimesLeftToExplainHazard() const { return timesLeftToExplainHazard_; }
    void setNumberOfTimesLeftToExplainHazard(int32_t value) { timesLeftToExplainHazard_ = value; }
    int32_t numberOfTimesLeftToExplainET() const { return timesLeftToExplainET_; }
    void setNumberOfTimesLeftToExplainET(int32_t value) { timesLeftToExplainET_ = value; }
    int32_t currMoneyOnConsumables() const { return currMoneyOnConsumables_; }
    void setCurrMoneyOnConsumables(int32_t value) { currMoneyOnConsumables_ = value; }
    Dictionary* requestForReviewData() const { return requestForReviewData_; }
    Dictionary* defeatPopupData() const { return defeatPopupData_; }
    Dictionary* downloadManagerData() const { return downloadManagerData_; }
    bool isVersionUpdate() const { return isVersionUpdate_; }
    bool isFirstRunInVersion() const { return isFirstRunInVersion_; }
    Array* suitsConfig() const { return suitsConfig_; }
    // The suit table as the game may use it: entries without a usable "index" or "title" are left
    // out, a text that is no text reads as "", and a price that cannot be read is one no balance can
    // pay; each repair is logged naming the entry and the key.
    static Ref<Array> usableSuitsTable(const Array* table);
    // Held, not copied.
    Dictionary* coinsServiceInfo() const { return coinsServiceInfo_; }
    void setCoinsServiceInfo(Dictionary* value) { coinsServiceInfo_ = value; }
    Dictionary* cloudPropertyServiceData() const { return cloudPropertyServiceData_; }
    void setCloudPropertyServiceData(Dictionary* value) { cloudPropertyServiceData_ = value; }

    // Whether the read clamped or replaced a stored value (each logged).
    bool repairedOnRead() const { return repairedOnRead_; }

  private:
    bool storeState(Dictionary* root);
    void keepUnreadableCopy(const Value& stored);
    SavegameSuitInfo* suitAt(int32_t suitId, const char* operation);

    std::vector<Ref<SavegameMissionInfo>> missions_;
    std::map<std::string, Ref<SavegameConsumableInfo>> consumables_;
    std::vector<Ref<SavegameSuitInfo>> suits_;
    Ref<Array> suitsConfig_;
    // What an out-of-range id gets: a default record that belongs to no list (valid until the
    // next such request).
    Ref<SavegameMissionInfo> outOfRangeMission_;
    Ref<SavegameSuitInfo> outOfRangeSuit_;

    bool isInit_ = false;
    bool repairedOnRead_ = false;
    bool isVersionUpdate_ = false;
    bool isFirstRunInVersion_ = true;

    bool isMusicEnabled_ = true;
    bool isSoundEnabled_ = true;
    int32_t coinCount_ = 0;
    int32_t cloneCount_ = 0;
    int32_t sessionNumber_ = 0;
    float playTime_ = 0;
    int32_t controlType_ = 0;
    int32_t jumpType_ = 0;
    int32_t playerLevel_ = 1;
    int32_t currLevelUpIndex_ = 0;
    int32_t skipCount_ = 2;
    int32_t selectedMissionIds_[3] = {-1, -1, -1};
    Ref<Dictionary> requestForReviewData_;
    Ref<Dictionary> defeatPopupData_;
    Ref<Dictionary> downloadManagerData_;
    Ref<Dictionary> flags_;
    bool shouldLevelUp_ = false;
    bool missionCompletedInLastRun_ = false;
    int32_t suitId_ = 0;
    bool showedTutorial_ = false;
    bool unlockedSlot1_ = false;
    bool unlockedSlot2_ = false;
    int32_t bestDistance_ = 0;
    int32_t bestCoins_ = 0;
    int32_t lastRunCoins_ = 0;
    float lastRunDistance_ = 0;
    int32_t timesLeftToExplainET_ = 3;
    int32_t timesLeftToExplainHazard_ = 3;
    int32_t currMoneyOnConsumables_ = 0;
    Ref<Dictionary> coinsServiceInfo_;
    Ref<Dictionary> cloudPropertyServiceData_;
    // The stored "lastVersion", written back when the bundle's own version cannot be read.
    std::string storedVersion_;
    bool lastWriteFailed_ = false;
};

} // namespace pello
