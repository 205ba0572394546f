#pragma once
// The analytics front's view of the player's progress: the savegame's counters, its play time and
// the front's cloud values ("CLOUD_PROPERTY_SERVICE_DATA", written at once when they change).
#include "coins/analytics/AnalyticsHost.h"
#include "foundation/objects/Singleton.h"

namespace pello {

// One for the process: the service table hands it to the front (its `analyticsHost` entry).
class SavegameAnalyticsHost : public GameSingleton<SavegameAnalyticsHost>, public AnalyticsHost {
  public:
    static SavegameAnalyticsHost* shared() { return sharedInstance(); }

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
