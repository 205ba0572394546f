#pragma once
// An achievement the game-service submitter advances with its clock.
#include "game/progression/achievements/Achievement.h"

namespace pello {

class TickedAchievement : public Achievement {
  public:
    // The time since the submitter's last tick; nothing here.
    virtual void tick(float seconds) { (void)seconds; }
};

} // namespace pello
