/*
 * Accumulates running time towards a target. Start and stop events switch isTimeCounting_, and
 * tick() adds time only while that flag is set and the game is not paused. Stopping keeps the time
 * gathered so far, so a later start continues from it, while a reset clears it and stops the
 * clock. Both the time and the flag are saved, so a clock that was running resumes after a load.
 */
#include "game/progression/achievements/TimedAchievement.h"

#include "game/shell/Manager.h"
#include "game/shell/interfaces/GameLayerInterface.h"
#include "game/shell/screens/PauseSystem.h"

namespace pello {

bool TimedAchievement::initWithDictionary(Dictionary* data, const std::string& identifier) {
    if (!TickedAchievement::initWithDictionary(data, identifier)) return false;
    startEvent_ = requiredEvent("startTimerEvent");
    if (startEvent_.empty()) return false;
    stopEvent_ = optionalEvent("stopTimerEvent");
    resetEvent_ = optionalEvent("resetEvent");
    std::optional<double> target = readTarget("time", kMostTarget);
    if (!target) return false;
    targetTime_ = static_cast<float>(*target);
    isTimeCounting_ = false;
    observe(startEvent_, [this](const Notification& n) { startTimer(n); });
    observe(stopEvent_, [this](const Notification& n) { stopTimer(n); });
    observe(resetEvent_, [this](const Notification& n) { reset(n); });
    return true;
}

void TimedAchievement::startTimer(const Notification&) {
    if (!isComplete_) isTimeCounting_ = true;
}

void TimedAchievement::stopTimer(const Notification&) {
    if (!isComplete_) isTimeCounting_ = false;
}

void TimedAchievement::reset(const Notification&) {
    if (isComplete_) return;
    currentTime_ = 0;
    isTimeCounting_ = false;
}

void TimedAchievement::tick(float seconds) {
    if (!isTimeCounting_) return;
    // The pause test applies only when there is a manager, a run and a pause system; if one is
    // absent, time counts. A paused tick is dropped whole, so its seconds are not made up later.
    if (Manager::isInitialized()) {
        GameLayerInterface* run = Manager::sharedManager()->gameLayer();
        PauseSystem* pauses = run ? run->pauseSystem() : nullptr;
        if (pauses && pauses->isTimePaused()) return;
    }
    currentTime_ += seconds;
    // A target of 0 gives full progress and avoids the division.
    setProgress(targetTime_ > 0 ? currentTime_ / targetTime_ : 1.0f);
    // The time must pass the target, not just equal it: with a target of 10, a tick of 0.3 at 9.8
    // gives 10.1 and completes. The clock is stopped first, so later ticks return at the top.
    if (currentTime_ > targetTime_) {
        isTimeCounting_ = false;
        achievementComplete();
    }
}

void TimedAchievement::readState(Dictionary* state) {
    TickedAchievement::readState(state);
    if (isComplete_) return;
    currentTime_ = state ? state->floatForKey("currentTime", 0) : 0;
    // The flag is stored as 1 or 0; a null state or a missing key leaves the clock stopped.
    isTimeCounting_ = state && state->intForKey("isStarted", 0) != 0;
    float progress = targetTime_ > 0 ? currentTime_ / targetTime_ : 0.0f;
    setProgressDirectly(progress < 0 ? 0 : (progress > 1 ? 1 : progress));
}

void TimedAchievement::saveState(Dictionary* state) {
    TickedAchievement::saveState(state);
    if (!state || isComplete_) return;
    state->set("currentTime", Value(currentTime_));
    state->set("isStarted", Value(isTimeCounting_ ? 1 : 0));
}

} // namespace pello
