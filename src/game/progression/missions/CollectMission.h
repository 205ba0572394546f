#pragma once
// A number mission that adds the event's userInfo "value" (coins collected, distance...).
#include "game/progression/missions/SimpleMission.h"

namespace pello {

class CollectMission : public SimpleMission {
  public:
    void count(const Notification& notification) override;
};

} // namespace pello
