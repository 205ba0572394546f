/*
 * Advances a mission by the notification's "value", or by zero when there is none.
 */
#include "game/progression/missions/CollectMission.h"

namespace pello {

void CollectMission::count(const Notification& notification) {
    int value = notification.userInfo ? notification.userInfo->intForKey("value", 0) : 0;
    addToCount(float(value));
}

} // namespace pello
