#pragma once

namespace pello {
// What the central game object asks of the game-service submitter (run progression, reached
// through GameServices::gameCenterSubmitter, which answers the single submitter).
class GKGameCenterSubmitterInterface {
  public:
    virtual ~GKGameCenterSubmitterInterface() = default;
    virtual void initAchievementPopup() = 0;
};

} // namespace pello
