/*
 * Shared plumbing for the maker's services: it picks and vets the URL, reads bundle strings, and
 * runs one JSON POST per call. A caller first asks secureURL and sends nothing if the result is
 * empty, then calls postForJson, which wraps postJson. Bytes are gathered per request, decoded
 * from the charset the response named, parsed, and handed to the caller's callback. The feed's
 * sandbox mode decides both the default host and whether diagnostic lines print.
 */
#include "cvutils/MakerService.h"

#include "cvutils/Newsfeed.h"
#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "platform/net/JsonValue.h"
#include "platform/net/Services.h"
#include "platform/net/TextEncoding.h"

#include <memory>

namespace pello {
namespace MakerService {

namespace {
bool logSwitch = true;
} // namespace

std::string secureURL(const std::string& path, const char* service, const char* hostName) {
    bool development = Newsfeed::hasInstance() && Newsfeed::sharedNewsfeed()->sandBox();
    // A named host wins over the mode: "crossPromotion" is used in sandbox mode too, and only a
    // null hostName chooses between "development" and "service".
    std::string host = hostName ? hostName : development ? "development" : "service";
    std::string url = Services::url(host, path);
    // The bundle's own services file names hosts under ".invalid": the game plays offline.
    std::string base = Services::host(host);
    bool offline = url.empty() || (base.size() > 9 && base.compare(base.size() - 9, 9, ".invalid/") == 0);
    if (offline) {
        // One flag for all services: whichever asks first is named in the log, and later calls
        // return empty without a line.
        static bool told = false;
        if (!told) logLine("%s: the maker's services are offline; nothing is sent to them", service);
        told = true;
        return "";
    }
    if (url.rfind("https://", 0) != 0) {
        logLine(LogLevel::Warning, "%s: the maker's service host is not https; nothing sent", service);
        return "";
    }
    return url;
}

std::string bundleString(const std::string& key) {
    std::optional<Value> info = PropertyList::readFile(Paths::join(Paths::bundle(), "Info.plist"));
    Dictionary* dictionary = info ? info->dictionary() : nullptr;
    if (!dictionary) return "";
    const std::string* text = dictionary->valueForKey(key).string();
    return text ? *text : "";
}

bool shouldLog() {
    return logSwitch && Newsfeed::hasInstance() && Newsfeed::sharedNewsfeed()->sandBox();
}
void setShouldLog(bool shouldLog) {
    logSwitch = shouldLog;
}

Ref<HttpConnection> postJson(const std::string& url, const std::string& json, double timeoutSeconds,
                             std::function<void(const Answer* answer, const std::string& failure)> done) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}, {"Cache-Control", "no-cache"}};
    request.body = json;
    request.timeoutSeconds = timeoutSeconds;
    // Each request collects its own answer: a second request never writes into the first's buffer.
    auto answer = std::make_shared<Answer>();
    // Status and answer are shared pointers because the handlers run after this function has
    // returned. The status starts at 0, so a finish without any response falls outside 200 to 299
    // and is reported as a failure.
    auto status = std::make_shared<long>(0);
    auto callback = std::make_shared<decltype(done)>(std::move(done));
    HttpConnection::Handlers handlers;
    handlers.response = [answer, status](HttpConnection*, const HttpResponse& response) {
        *status = response.status;
        // Each response starts with an empty body, so bytes gathered under an earlier one are not
        // mixed into it.
        answer->body.clear();
        answer->encoding = response.textEncoding.empty() ? "iso-8859-1" : response.textEncoding;
    };
    handlers.data = [answer, status](HttpConnection*, const std::string& bytes) {
        // An error page is not kept: it is never applied.
        if (*status >= 200 && *status < 300) answer->body += bytes;
    };
    handlers.finish = [answer, status, callback, url](HttpConnection*) {
        if (*status < 200 || *status >= 300) {
            logLine(LogLevel::Warning, "Maker's service: %s answered HTTP status %ld; the answer is ignored",
                    HttpClient::redactedURL(url).c_str(), *status);
            (*callback)(nullptr, "HTTP status " + std::to_string(*status));
            return;
        }
        (*callback)(answer.get(), "");
    };
    handlers.fail = [callback](HttpConnection*, const HttpError& error) {
        (*callback)(nullptr, error.message);
    };
    return HttpConnection::start(request, std::move(handlers));
}

std::optional<std::string> decode(const Answer& answer) {
    return TextEncoding::decode(answer.body, answer.encoding.empty() ? "iso-8859-1" : answer.encoding);
}

Ref<HttpConnection> postForJson(const std::string& url, const std::string& json, double timeoutSeconds,
                                const char* service,
                                std::function<void(const Value* answer, bool connected)> done) {
    std::string tag = service;
    return postJson(url, json, timeoutSeconds,
                    [tag, done = std::move(done)](const Answer* answer, const std::string& failure) {
                        // The two failures differ for the caller: no answer gives connected false,
                        // which callers use to plan an early retry, while an answer that cannot be
                        // decoded or parsed gives null with connected true.
                        if (!answer) {
                            if (shouldLog())
                                logLine("%s: Connection failed: %s", tag.c_str(), failure.c_str());
                            done(nullptr, false);
                            return;
                        }
                        std::optional<std::string> text = decode(*answer);
                        std::optional<Value> parsed = text ? JsonValue::parse(*text) : std::nullopt;
                        if (!parsed) {
                            logLine(LogLevel::Warning, "%s: Error parsing response (%zu bytes); ignored",
                                    tag.c_str(), answer->body.size());
                            done(nullptr, true);
                            return;
                        }
                        // The parsed value is local to this callback, so the pointer is good only
                        // during the call; a receiver that needs it later has to copy it or hold
                        // what it takes from it.
                        done(&*parsed, true);
                    });
}

} // namespace MakerService
} // namespace pello
