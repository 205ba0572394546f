/*
 * Tracks one leaderboard's score from notification to service. The factory subscribes the object
 * to its event, each arrival passes through setCurrentScore, and submitScore sends the current
 * score when it is above the last one accepted. The two score fields are the whole submission
 * state: they differ until a successful reply raises the second, and both go through the state
 * dictionary.
 */
#include "game/progression/achievements/GKPersistentScore.h"

#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/shell/services/GameCenterService.h"

namespace pello {

Ref<GKPersistentScore> GKPersistentScore::gkPersistentScoreWithLeaderboard(const std::string& identifier,
                                                                           GKGameCenterSubmitter* submitter,
                                                                           const std::string& event) {
    Ref<GKPersistentScore> score = makeRef<GKPersistentScore>();
    score->leaderboardId_ = identifier;
    score->submitter_ = submitter;
    if (!event.empty()) {
        GKPersistentScore* raw = score.get();
        // The observer captures a plain pointer, which keeps nothing alive; the destructor's
        // removeObserver ends the subscription before that pointer goes stale.
        NotificationCenter::defaultCenter()->addObserver(
            raw, event, [raw](const Notification& n) { raw->receivedNotification(n); });
    }
    return score;
}

GKPersistentScore::~GKPersistentScore() {
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void GKPersistentScore::receivedNotification(const Notification& notification) {
    if (notification.userInfo) setCurrentScore(notification.userInfo->integerForKey("value", 0));
}

void GKPersistentScore::setCurrentScore(int64_t score) {
    if (score > currentScore_) currentScore_ = score;
}

void GKPersistentScore::submitScore() {
    if (isSubmitted()) return;
    int64_t reported = currentScore_;
    // The reply may outlive this object, hence the weak reference. It also carries the value that
    // was sent: if 500 is reported and the score reaches 700 before the reply, 500 is recorded and
    // isSubmitted() stays false.
    WeakRef<GKPersistentScore> self(this);
    GameCenterService::current()->submitScore(leaderboardId_, reported, [self, reported](int error) {
        GKPersistentScore* score = self.get();
        if (score && error == 0 && reported > score->lastSubmitedScore_) score->lastSubmitedScore_ = reported;
    });
}

void GKPersistentScore::readState(Dictionary* state) {
    lastSubmitedScore_ = state ? state->integerForKey("lastSubmittedScore", 0) : 0;
    currentScore_ = state ? state->integerForKey("currentScore", 0) : 0;
}

void GKPersistentScore::saveState(Dictionary* state) {
    if (!state) return;
    state->removeAll();
    state->set("lastSubmittedScore", Value(int32_t(lastSubmitedScore_)));
    state->set("currentScore", Value(int32_t(currentScore_)));
    state->set("leaderboard", Value(leaderboardId_));
}

} // namespace pello
