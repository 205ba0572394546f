#pragma once
// One leaderboard's best score for the player in use: it follows the notification its table
// entry names (the "value" of each is a candidate score), keeps the highest, and reports it to
// the game service until the service has taken it.
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/WeakRef.h"

#include <cstdint>
#include <string>

namespace pello {

class GKGameCenterSubmitter;

class GKPersistentScore : public Object {
  public:
    static Ref<GKPersistentScore> gkPersistentScoreWithLeaderboard(const std::string& identifier,
                                                                   GKGameCenterSubmitter* submitter,
                                                                   const std::string& event);
    static Ref<GKPersistentScore> gkPersistentScoreWithLeaderboard(const std::string& identifier,
                                                                   GKGameCenterSubmitter* submitter) {
        return gkPersistentScoreWithLeaderboard(identifier, submitter, "");
    }
    ~GKPersistentScore() override;

    void receivedNotification(const Notification& notification);
    // Keeps the score only when it beats the current one.
    void setCurrentScore(int64_t score);
    bool isSubmitted() const { return lastSubmitedScore_ >= currentScore_; }
    void submitScore();
    void readState(Dictionary* state);
    void saveState(Dictionary* state);

    const std::string& gkId() const { return leaderboardId_; }
    int64_t currentScore() const { return currentScore_; }
    int64_t lastSubmitedScore() const { return lastSubmitedScore_; }
    bool isValid() const { return isValid_; }

  private:
    WeakRef<GKGameCenterSubmitter> submitter_; // not held
    std::string leaderboardId_;
    int64_t lastSubmitedScore_ = 0;
    int64_t currentScore_ = 0;
    bool isValid_ = true;
};

} // namespace pello
