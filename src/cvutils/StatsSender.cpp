/*
 * Posts one statistics record, wrapped in a JSON array, through MakerService and counts the
 * requests. sent_ grows with every request handed over, whatever becomes of it; running_ drops
 * again when the callback comes.
 */
#include "cvutils/StatsSender.h"

#include "cvutils/MakerService.h"
#include "foundation/Log.h"
#include "platform/system/BootClock.h"

#include <nlohmann/json.hpp>

namespace pello {

double StatsSender::getCurrentTimestampSinceBoot() {
    return BootClock::wholeSecondsSinceBootTime();
}

void StatsSender::sendStats(int event, int messageId, int applicationId, const std::string& deviceId) {
    double time = getCurrentTimestampSinceBoot();
    std::string url = MakerService::secureURL(kPath, "STATS");
    // Fire and forget: an event that cannot go now is dropped.
    if (url.empty()) return;
    nlohmann::json record = {{"message_id", messageId},
                             {"application_id", applicationId},
                             {"is_in_event", event},
                             {"time", time},
                             {"device_id", deviceId}};
    // The clock is read a second time, so this is the time passed since the top of the function,
    // normally 0.
    record["seconds_old"] = getCurrentTimestampSinceBoot() - time;
    nlohmann::json body = nlohmann::json::array({record});
    if (MakerService::shouldLog()) logLine("STATS: trying to send stats %s", body.dump().c_str());
    ++sent_;
    ++running_;
    MakerService::postJson(url, body.dump(), kRequestTimeOut,
                           [](const MakerService::Answer*, const std::string&) {
                               // The sender is looked up again because it may be gone when the
                               // answer arrives.
                               if (StatsSender::hasInstance()) --StatsSender::sharedStatsSender()->running_;
                           });
}

} // namespace pello
