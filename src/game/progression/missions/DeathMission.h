#pragma once
// A number mission on deaths: a death whose userInfo "type" is one of the reset events does not
// count (that death's own notification resets the progress).
#include "game/progression/missions/SimpleMission.h"

namespace pello {

class DeathMission : public SimpleMission {
  public:
    void count(const Notification& notification) override;
};

} // namespace pello
