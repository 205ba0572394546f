#pragma once
// The news statistics: every first view and click of a message and every answer to a popup is
// sent at once to "newsfeed_statisticsV2.php", one event per request, fire and forget (a failed
// event is dropped, never retried).
#include "foundation/objects/Singleton.h"

#include <string>

namespace pello {

class StatsSender : public GameSingleton<StatsSender> {
  public:
    static constexpr const char* kPath = "newsfeed_statisticsV2.php";
    static constexpr double kRequestTimeOut = 10;

    static StatsSender* sharedStatsSender() { return sharedInstance(); }

    // Event codes: 0 viewed, 1 clicked, 2 popup cancelled, 3 popup go. The record carries "time"
    // (whole seconds since boot) and, when the request is built, "seconds_old".
    void sendStats(int event, int messageId, int applicationId, const std::string& deviceId);
    static double getCurrentTimestampSinceBoot();
    int sentCount() const { return sent_; }
    int runningCount() const { return running_; }

  private:
    int sent_ = 0;
    int running_ = 0;
};

} // namespace pello
