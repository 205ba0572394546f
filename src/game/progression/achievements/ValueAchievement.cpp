/*
 * Ties one achievement to one event: initWithDictionary reads the goal and subscribes, and
 * valueChanged then judges each posted event until the achievement is complete.
 */
#include "game/progression/achievements/ValueAchievement.h"

namespace pello {

bool ValueAchievement::initWithDictionary(Dictionary* data, const std::string& identifier) {
    if (!Achievement::initWithDictionary(data, identifier)) return false;
    valueName_ = optionalEvent("valueName");
    event_ = requiredEvent("event");
    if (event_.empty()) return false;
    std::optional<double> target = readTarget("valueToReach", kMostTarget);
    if (!target) return false;
    valueToReach_ = *target;
    observe(event_, [this](const Notification& n) { valueChanged(n); });
    return true;
}

void ValueAchievement::valueChanged(const Notification& notification) {
    if (isComplete_ || !canUpdateAchievement()) return;
    Dictionary* info = notification.userInfo.get();
    if (!info) return;
    const Value& reached = info->valueForKey("valueToReach");
    // With a target of 50, a reported 50 passes and 49.9 does not; a value that is not a number is
    // ignored.
    if (!reached.isNumber() || reached.doubleValue() < valueToReach_) return;
    if (info->stringForKey("valueName") != valueName_) return;
    achievementComplete();
}

} // namespace pello
