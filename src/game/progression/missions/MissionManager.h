#pragma once
// The single owner of every mission: builds them from the enciphered "MissionsList" table, keeps
// three active, draws new ones, skips, saves and loads them through the savegame, and shows the
// "mission completed" pop-ups over whatever scene runs.
#include "foundation/objects/Singleton.h"
#include "game/progression/missions/MYMission.h"
#include "game/shell/interfaces/MissionManagerInterface.h"

#include <string>
#include <vector>

class HttpConnection;

namespace pello {

class MissionPopup;

class MissionManager : public GameSingleton<MissionManager>, public MissionManagerInterface {
  public:
    static constexpr const char* kTableName = "MissionsList";
    static constexpr int kActiveCount = 3;
    static constexpr int kHighestLevel = 5;

    static MissionManager* sharedMissionManager() { return sharedInstance(); }
    // The manager while it exists (also during its own creation), else none; never creates it.
    static MissionManager* existingManager();

    ~MissionManager() override;

    // Texts "msn_<id>_start", "msn_<id>_end" and any other key, localised.
    static std::string getDescriptionTextWithIndex(unsigned missionId);
    static std::string getCompletedTextWithIndex(unsigned missionId);
    static std::string localizedText(const std::string& key);

    // One mission per readable entry of the table's "missions" list, in table order.
    static std::vector<Ref<MYMission>> missionsFromTable(const Dictionary* table);
    // Tests: the table the next manager reads instead of the bundle's (none: the bundle's).
    static void setTableForTesting(Ref<Dictionary> table);

    const std::vector<Ref<MYMission>>& missions() const { return missions_; }
    const std::vector<Ref<MYMission>>& getActiveMissions() const { return activeMissions_; }
    MYMission* getActiveMission(int index) const;
    MYMission* getMissionWithIdentifier(const std::string& identifier) const;
    bool activateMissionsWithIdentifiers(const std::string* first, const std::string* second,
                                         const std::string* third);
    std::vector<MYMission*> gatherPossibleMissionsForLevel(int level) const;
    static std::vector<MYMission*> clearMissionArray(const std::vector<MYMission*>& candidates,
                                                     const std::vector<MYMission*>& others);
    void activateMissions();
    void fetchNewMissions() override;
    void skipActiveMissionWithIndex(int index);
    void seenMissionWithIdentifier(const std::string& identifier);
    // By identifier, for developers' checks; an unknown identifier is logged and changes nothing.
    void completeMissionWithIdentifier(const std::string& identifier);
    void skipMissionWithIdentifier(const std::string& identifier);
    // The table's first three missions, in table order (NO with fewer than three).
    bool activateInitMissions();
    // A developer's mission table, read unenciphered from "MissionsList.plist" on the services
    // file's "development" host: HTTPS only (certificate verified by the HTTP client), at most
    // kRemoteTableLimit bytes. Its missions replace the bundle's when the answer holds a readable
    // table with missions; the saved active ids are kept when the new table has them, else three
    // are drawn. Any other answer keeps the current missions and logs why. Answers whether the
    // request was sent; the result arrives later through the run loop.
    bool createMissionsFromDropbox();
    static constexpr std::size_t kRemoteTableLimit = 512 * 1024;
    static constexpr const char* kRemoteTableHost = "development";
    // While a remote table is on its way.
    bool isFetchingRemoteTable() const { return remoteTable_ != nullptr; }
    void processActiveMissionsForGameStart();
    bool allActiveMissionsCompleted() override;
    void save() override;
    void load();
    void restart();

    void showPopup(MYMission* mission);
    void popupAnimationComplete(MissionPopup* popup);
    void initMissionPopup();
    std::size_t idlePopupCount() const { return bakery_.size(); }
    int viewsInQueue() const { return viewsInQueue_; }

    bool isLoading() const { return isLoading_; }
    void setIsLoading(bool loading) { isLoading_ = loading; }

  protected:
    friend class GameSingleton<MissionManager>;
    MissionManager();
    static MissionManager* allocateSharedInstance();
    void init();

  private:
    void createMissions();
    // The saved ids, or a fresh draw when they are new or no longer in the table.
    void loadOrDraw();
    // Reads the progress of every mission whose record the savegame stored, activating none.
    void loadStoredRecords();
    void useRemoteTable(const std::string& bytes);

    std::vector<Ref<MYMission>> missions_;
    std::vector<Ref<MYMission>> activeMissions_;
    bool hasActiveList_ = false;
    std::vector<Ref<MissionPopup>> bakery_;
    bool bakeryMade_ = false;
    int viewsInQueue_ = 0;
    bool isLoading_ = false;
    Ref<HttpConnection> remoteTable_;
    std::string remoteBytes_;
    long remoteStatus_ = 0;
};

} // namespace pello
