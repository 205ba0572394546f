/*
 * Completes on a single event, provided the achievement is armed when it arrives. The flag
 * isStarted_ carries that condition: the start and disable events switch it, successEvent() tests
 * it, and saving and loading preserve it between sessions. Initialisation decides its first value
 * before any saved state is read.
 */
#include "game/progression/achievements/SimpleOneShotAchievement.h"

namespace pello {

bool SimpleOneShotAchievement::initWithDictionary(Dictionary* data, const std::string& identifier) {
    if (!Achievement::initWithDictionary(data, identifier)) return false;
    successEvent_ = requiredEvent("event");
    if (successEvent_.empty()) return false;
    isStarted_ = false;
    // The presence of the key decides, not its value: a table that has "startEvent" begins
    // disarmed and waits for that event.
    if (data_->contains("startEvent")) {
        startEvent_ = optionalEvent("startEvent");
        observe(startEvent_, [this](const Notification& n) { start(n); });
    } else {
        isStarted_ = true;
    }
    disableEvent_ = optionalEvent("disableEvent");
    observe(successEvent_, [this](const Notification& n) { successEvent(n); });
    observe(disableEvent_, [this](const Notification& n) { disableEvent(n); });
    return true;
}

void SimpleOneShotAchievement::start(const Notification&) {
    isStarted_ = true;
}

void SimpleOneShotAchievement::disableEvent(const Notification&) {
    if (!isComplete_) isStarted_ = false;
}

void SimpleOneShotAchievement::successEvent(const Notification& notification) {
    // An event that arrives while disarmed is dropped, not remembered, so arming later needs a
    // fresh one.
    if (canUpdateAchievement() && customNotificationTest(notification) && isStarted_ && !isComplete_)
        achievementComplete();
}

void SimpleOneShotAchievement::readState(Dictionary* state) {
    Achievement::readState(state);
    if (isComplete_) {
        setProgressDirectly(1.0f);
        return;
    }
    // A state without the key leaves the value chosen at initialisation.
    if (state && state->contains("wasStarted")) isStarted_ = state->boolForKey("wasStarted");
}

void SimpleOneShotAchievement::saveState(Dictionary* state) {
    Achievement::saveState(state);
    if (state && !isComplete_) state->set("wasStarted", Value(isStarted_));
}

} // namespace pello
