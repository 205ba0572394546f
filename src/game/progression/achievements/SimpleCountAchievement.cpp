/*
 * Turns notifications into a running count and the count into progress. Initialisation reads the
 * event names and the target, then subscribes; count() filters each arrival, adds amountOf() and
 * refreshes the progress. Subclasses change the weight of an arrival by overriding amountOf(), and
 * the rest of the path stays the same. Completion freezes the count, since arrivals and resets are
 * both ignored afterwards.
 */
#include "game/progression/achievements/SimpleCountAchievement.h"

namespace pello {

bool SimpleCountAchievement::initWithDictionary(Dictionary* data, const std::string& identifier) {
    if (!Achievement::initWithDictionary(data, identifier)) return false;
    currentCount_ = 0;
    event_ = requiredEvent("event");
    if (event_.empty()) return false;
    resetEvent1_ = optionalEvent("resetEvent1");
    resetEvent2_ = optionalEvent("resetEvent2");
    std::optional<double> target = readTarget("count", kMostTarget);
    if (!target) return false;
    targetCount_ = static_cast<int32_t>(*target);
    customValue_ = -2;
    observe(event_, [this](const Notification& n) { count(n); });
    observe(resetEvent1_, [this](const Notification& n) { reset(n); });
    // When both reset keys name the same event, one subscription is enough.
    if (resetEvent2_ != resetEvent1_) observe(resetEvent2_, [this](const Notification& n) { reset(n); });
    return true;
}

int32_t SimpleCountAchievement::amountOf(const Notification&) const {
    return 1;
}

void SimpleCountAchievement::updateProgress() {
    // A target of 0 completes at the first counted event (the progress is clamped).
    setProgress(targetCount_ > 0 ? float(currentCount_) / float(targetCount_) : 1.0f);
}

void SimpleCountAchievement::count(const Notification& notification) {
    if (!canUpdateAchievement() || !customNotificationTest(notification) || isComplete_) return;
    currentCount_ += amountOf(notification);
    updateProgress();
}

void SimpleCountAchievement::reset(const Notification&) {
    // Only the count is cleared; progress is not recomputed until the next counted arrival.
    if (!isComplete_) currentCount_ = 0;
}

void SimpleCountAchievement::readState(Dictionary* state) {
    Achievement::readState(state);
    if (isComplete_) {
        setProgressDirectly(1.0f);
        return;
    }
    currentCount_ = state ? state->intForKey("currentCount", 0) : 0;
    // Restored progress is set directly and held within 0 to 1: a saved 3 of 10 gives 0.3. Unlike
    // in updateProgress(), a target of 0 gives 0 here, because loading is not a counted event.
    float progress = targetCount_ > 0 ? float(currentCount_) / float(targetCount_) : 0.0f;
    setProgressDirectly(progress < 0 ? 0 : (progress > 1 ? 1 : progress));
}

void SimpleCountAchievement::saveState(Dictionary* state) {
    Achievement::saveState(state);
    if (state && !isComplete_) state->set("currentCount", Value(currentCount_));
}

} // namespace pello
