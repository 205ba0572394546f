/*
 * An ordinary death adds 1; a notification without userInfo has an empty type, matches no reset
 * event and counts too.
 */
#include "game/progression/missions/DeathMission.h"

namespace pello {

void DeathMission::count(const Notification& notification) {
    std::string type = notification.userInfo ? notification.userInfo->stringForKey("type") : std::string();
    if ((eventReset1_ && type == *eventReset1_) || (eventReset2_ && type == *eventReset2_)) return;
    addToCount(1.0f);
}

} // namespace pello
