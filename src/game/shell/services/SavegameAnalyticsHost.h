#pragma once
// The analytics front's view of the player's progress: the savegame's counters, its play time and
// the front's cloud values ("CLOUD_PROPERTY_SERVICE_DATA", written at once when they change).
#include "coins/analytics/AnalyticsHost.h"

namespace pello {

class SavegameAnalyticsHost : public AnalyticsHost {
  public:
    static SavegameAnalyticsHost* shared();

    int sessionNumber() override;
    void setSessionNumber(int sessions) override;
    int runCount() override;
    float playTime() override;
    void setPlayTime(float seconds) override;
    int playerLevel() override;
    int coinCount() override;
    Ref<Dictionary> cloudPropertyData() override;
    void saveCloudPropertyData(Dictionary* data) override;
};

} // namespace pello
