#pragma once
// The game service's local player on a system without the game service: the player signs in at
// once as the user of this machine, and the achievements and best scores reported for each
// player are kept in the user's data folder ("GameCenter.plist", one section per player id),
// written atomically at each report by the background writer (FileWriteQueue), off the frame.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Object.h"
#include "game/shell/services/GameCenterService.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace pello {

class GameCenterLocalPlayer : public Object, public GameCenterService {
  public:
    // The error codes the completion can report; 0 is success.
    static constexpr int kErrorNone = 0;
    static constexpr int kErrorNotSupported = 16;
    static constexpr int kErrorStoreUnavailable = 2;
    static constexpr int kErrorNotAuthenticated = 6;

    static GameCenterLocalPlayer* localPlayer();
    // The service's classes exist on this system (the stand-in always does).
    static bool classExists() { return true; }

    // Signs the player in and calls the completion with an error code (0 on success) before it
    // returns. It fails only when the data folder cannot be made.
    void authenticateWithCompletionHandler(const std::function<void(int error)>& completion);
    bool isAuthenticated() const override { return authenticated_; }
    std::string playerID() const override;
    // The player signed in as, else the account's user name; none without either.
    std::string alias() const override;
    // Another player of this machine signs in (or, with an empty id, the machine's user again);
    // observers hear of the change.
    void signInAs(const std::string& playerID);
    void signOut();

    // Keeps the highest percentage per achievement and the highest value per score category of
    // the signed-in player and queues the store's write. NO (logged) before sign-in, when the store
    // must not be replaced, or while the last write that ended failed (the write is queued all the
    // same, with every record).
    bool reportAchievement(const std::string& identifier, double percentComplete);
    bool reportScore(const std::string& category, int64_t value);
    double achievementPercent(const std::string& identifier) const;
    int64_t bestScore(const std::string& category) const;
    // The signed-in player's records (identifier -> percent, category -> best), or none.
    Dictionary* achievements() const { return playerSection(kAchievementsKey); }
    Dictionary* scores() const { return playerSection(kScoresKey); }

    void loadAchievements(const AchievementsCompletion& completion) override;
    void submitAchievement(const std::string& identifier, double percent,
                           const Completion& completion) override;
    void submitScore(const std::string& category, int64_t value, const Completion& completion) override;
    void resetAchievements(const Completion& completion) override;

    static std::string storePath();
    // Signs out and forgets what was read (tests).
    void reset();

  private:
    static constexpr const char* kAchievementsKey = "achievements";
    static constexpr const char* kScoresKey = "scores";
    // Removes every value of a read store that is not of the type written there (a number per
    // achievement, a whole number per score, dictionaries above them); answers where the first
    // was, or nothing when all fit.
    static std::string removeMistypedRecords(Dictionary* store);
    void loadStore();
    bool writeStore();
    Dictionary* playerSection(const char* key) const;
    Dictionary* makePlayerSection(const char* key);
    void postChange();

    bool authenticated_ = false;
    std::string playerOverride_;
    Ref<Dictionary> store_;
    // The stored file could be neither read nor moved aside: writing would replace it.
    bool storeMustNotBeReplaced_ = false;
    // Set by the writer's thread when the store's last write failed; shared, so that a write
    // ending after a reset reaches nothing else.
    std::shared_ptr<std::atomic<bool>> writeFailed_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace pello
