#pragma once
// What the analytics front reads and writes of the player's progress: the game's savegame stands
// behind it (the front never names the game).
#include "foundation/objects/Dictionary.h"

namespace pello {

class AnalyticsHost {
  public:
    virtual ~AnalyticsHost() = default;
    virtual int sessionNumber() = 0;
    virtual void setSessionNumber(int sessions) = 0;
    // Finished runs ("cloneCount").
    virtual int runCount() = 0;
    // Seconds of counted play.
    virtual float playTime() = 0;
    virtual void setPlayTime(float seconds) = 0;
    virtual int playerLevel() = 0;
    virtual int coinCount() = 0;
    // The front's cloud values ("CLOUD_PROPERTY_SERVICE_DATA"); saving writes the savegame at once.
    virtual Ref<Dictionary> cloudPropertyData() = 0;
    virtual void saveCloudPropertyData(Dictionary* data) = 0;
};

} // namespace pello
