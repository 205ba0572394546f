#pragma once
// The single link between the game and the game service: builds the achievements and the
// leaderboard scores from their enciphered description tables, keeps their state per service
// player in the documents file "achievement.plist_b" (stored with a further "_b"), reports to the
// service at every screen switch and when the application leaves, follows the signed-in player,
// shows the service's views, runs the timed achievements' clock (every 5 s) and keeps the pool of
// achievement banners.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Singleton.h"
#include "game/progression/achievements/Achievement.h"
#include "game/progression/achievements/GKPersistentScore.h"
#include "game/progression/achievements/TimedAchievement.h"
#include "game/shell/interfaces/GKGameCenterSubmitterInterface.h"
#include "game/shell/services/GKAchievement.h"

#include <functional>
#include <string>
#include <vector>

class CCNode;

namespace pello {

class AchievementPopup;

// Answers whether achievements may count (the Manager: once the tutorial has been shown).
class GKGameCenterSubmitterDataSource {
  public:
    virtual ~GKGameCenterSubmitterDataSource() = default;
    virtual bool areAchievementsEnabled() const = 0;
};

class GKGameCenterSubmitter : public GameSingleton<GKGameCenterSubmitter>,
                              public GKGameCenterSubmitterInterface {
  public:
    static constexpr const char* kNoLoginPlayerId = "__++GCSubmitterNoLogin++__";
    static constexpr const char* kFileName = "achievement.plist_b";
    static constexpr const char* kAchievementsTable = "AchievementsDescription";
    static constexpr const char* kLeaderboardsTable = "LeaderboardsDescription";
    static constexpr float kTickSeconds = 5.0f;
    static constexpr int kPoolSize = 3;

    // The one submitter, made on first use.
    static GKGameCenterSubmitter* sharedGKGameCenterSubmitter() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }
    // "<bundle identifier>.<name>".
    static std::string processGameKitName(const std::string& name);
    // Tests: the tables the next submitter reads instead of the bundle's (none: the bundle's).
    static void setTablesForTesting(Ref<Dictionary> achievements, Ref<Dictionary> leaderboards);
    // Empties the pool.
    static void clearCache();

    ~GKGameCenterSubmitter() override;

    void initAchievementData();
    void initLeaderboardData();
    void initAchievementDataWithGKAchievements(const std::vector<Ref<GKAchievement>>& achievements);
    void readPlayerAchievementState();
    void readPlayerLeaderboardsState();
    void readSavedState();
    void saveAchievementData();
    void resubmitAchievements();
    // The file as a new dictionary, or none when it cannot be read. A damaged file is moved aside
    // (numbered, never over an earlier copy); one that cannot be opened or moved is left where it
    // is and `mustNotReplace` is set, since saving would then replace it. A file that reads but
    // holds values of the wrong type is damaged too: it is moved aside all the same, and what fits
    // is answered without those values, with `repaired` set (the caller writes it back).
    static Ref<Dictionary> readFile(const std::string& path, bool* mustNotReplace = nullptr,
                                    bool* repaired = nullptr);
    // The documents path the file is written through (the writer adds "_b").
    static std::string savePath();

    Dictionary* getLocalPlayerAchievementData();
    Dictionary* getActiveAchievementData(const std::string& identifier);
    Dictionary* getLocalPlayerLeaderboardData();
    Dictionary* getActiveLeaderboardData(const std::string* identifier);
    void updateScore(int64_t score, const std::string& leaderboardName);
    bool canUpdateAchievements() const;
    void tick(float seconds);

    void authenticationChanged();
    void resetAchievements();
    // The service's views, drawn by the engine over the current screen.
    void showAchievements();
    void showAllLeaderboards();
    void showLeaderboards() { showAllLeaderboards(); }
    void achievementViewControllerDidFinish();
    void leaderboardViewControllerDidFinish();
    void applicationLeaving(const Notification& notification);
    void applicationTerminating(const Notification& notification);

    void initAchievementPopup() override;
    void showPopup(const std::string& identifier);
    void popupAnimationComplete(AchievementPopup* popup);
    std::string nameForIdentifier(const std::string& identifier) const;
    std::string imageForIdentifier(const std::string& identifier) const;

    GKGameCenterSubmitterDataSource* dataSource() const { return dataSource_; }
    void setDataSource(GKGameCenterSubmitterDataSource* source) { dataSource_ = source; }
    const std::string& lastPlayerId() const { return lastPlayerId_; }
    Dictionary* saveData() const { return saveData_.get(); }
    Achievement* achievement(const std::string& identifier) const;
    // In table order.
    const std::vector<Ref<Achievement>>& activeAchievements() const { return activeAchievements_; }
    const std::vector<Ref<TimedAchievement>>& timedAchievements() const { return timedAchievements_; }
    GKPersistentScore* score(const std::string& identifier) const;
    const std::vector<Ref<GKPersistentScore>>& activeLeaderboardScores() const {
        return activeLeaderboardScores_;
    }
    int viewsInQueue() const { return viewsInQueue_; }
    std::size_t idlePopupCount() const { return bakery_.size(); }
    bool hasPopupPool() const { return poolMade_; }
    CCNode* openView() const { return openView_.get(); }

  protected:
    friend class GameSingleton<GKGameCenterSubmitter>;
    GKGameCenterSubmitter() = default;
    static GKGameCenterSubmitter* allocateSharedInstance();
    void init();

  private:
    Ref<Dictionary> readTable(const char* name) const;
    void presentView(bool achievements);
    void dismissView();

    Dictionary* achievementSaveData_ = nullptr;
    Dictionary* leaderboardSaveData_ = nullptr;
    Ref<Dictionary> saveData_;
    int viewsInQueue_ = 0;
    std::vector<Ref<AchievementPopup>> bakery_;
    bool poolMade_ = false;
    // The stored file could be neither read nor set aside: saving would destroy it.
    bool savingRefused_ = false;
    std::vector<Ref<Achievement>> activeAchievements_;
    std::vector<Ref<TimedAchievement>> timedAchievements_;
    std::vector<Ref<TimedAchievement>> tickWalk_; // tick's copy of the above
    std::string lastPlayerId_;
    std::vector<Ref<GKPersistentScore>> activeLeaderboardScores_;
    Ref<CCNode> openView_;
    GKGameCenterSubmitterDataSource* dataSource_ = nullptr; // the Manager, which outlives it
};

} // namespace pello
