#pragma once
// What every service of the maker's library shares: the host (the service host, or the
// development host in development mode), the bundle's identity, the log switch, and one JSON
// POST with its answer collected into a buffer of its own.
#include "foundation/objects/Value.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <optional>
#include <string>

namespace pello {
namespace MakerService {

// "https://<service or development host>/<path>" (or the services file's host `hostName` when one
// is named); empty (logged) when the game is offline or the services file names a host that is not
// https: keys and device facts travel only over verified TLS.
std::string secureURL(const std::string& path, const char* service, const char* hostName = nullptr);
// The bundle's "Info.plist" string under `key` (empty when missing).
std::string bundleString(const std::string& key);
// Diagnostic lines print only in development mode with the log switch on.
bool shouldLog();
void setShouldLog(bool shouldLog);

struct Answer {
    std::string body;     // the bytes received
    std::string encoding; // the charset the response named, else "iso-8859-1"
};
// Starts a POST of `json` (UTF-8) to `url` with "Accept-Encoding: gzip"; `done` gets the answer,
// or nothing on failure (with the reason). An answer whose HTTP status is not 2xx is a failure
// (logged): an error page's body is never applied. Callbacks come through the main queue.
Ref<HttpConnection> postJson(const std::string& url, const std::string& json, double timeoutSeconds,
                             std::function<void(const Answer* answer, const std::string& failure)> done);
// The answer's text in UTF-8; nothing when its bytes do not fit the encoding.
std::optional<std::string> decode(const Answer& answer);
// postJson for services that answer JSON text: `done` gets the parsed answer, or nothing when the
// connection failed (`connected` false) or the answer was not JSON text; both are logged under
// `service` ("NF", "CP"...).
Ref<HttpConnection> postForJson(const std::string& url, const std::string& json, double timeoutSeconds,
                                const char* service,
                                std::function<void(const Value* answer, bool connected)> done);

} // namespace MakerService
} // namespace pello
