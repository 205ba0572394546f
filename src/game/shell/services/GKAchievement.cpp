/*
 * Makes achievement records that start at 0 percent and not hidden, and passes their progress to
 * whichever game service is current when the report is made.
 */
#include "game/shell/services/GKAchievement.h"

#include "game/shell/services/GameCenterService.h"

namespace pello {

Ref<GKAchievement> GKAchievement::achievementWithIdentifier(const std::string& identifier) {
    Ref<GKAchievement> made = makeRef<GKAchievement>();
    made->identifier_ = identifier;
    return made;
}

void GKAchievement::reportAchievementWithCompletionHandler(const std::function<void(int error)>& completion) {
    GameCenterService::current()->submitAchievement(identifier_, percentComplete_, completion);
}

} // namespace pello
