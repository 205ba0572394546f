/*
 * Weighs each arrival by its integer "value"; without a payload or that key it adds 0.
 */
#include "game/progression/achievements/SimpleSumAchievement.h"

namespace pello {

int32_t SimpleSumAchievement::amountOf(const Notification& notification) const {
    return notification.userInfo ? notification.userInfo->intForKey("value", 0) : 0;
}

} // namespace pello
