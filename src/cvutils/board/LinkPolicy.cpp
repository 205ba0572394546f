#include "cvutils/board/LinkPolicy.h"

#include "foundation/Log.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/URLOpener.h"

#include <algorithm>
#include <cctype>

namespace pello {

namespace {
constexpr const char* kStoreHost = "itunes.apple.com";

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
} // namespace

std::string LinkPolicy::hostOf(const std::string& address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string::npos) return "";
    std::size_t start = scheme + 3;
    std::size_t end = address.find_first_of("/?#", start);
    std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (const std::size_t colon = authority.rfind(':'); colon != std::string::npos) authority.erase(colon);
    return lower(authority);
}

bool LinkPolicy::mayOpen(const std::string& address) {
    const std::string scheme = URLOpener::schemeOf(address);
    if (scheme != "https" && scheme != URLOpener::kStoreScheme) return false;
    const std::string host = hostOf(address);
    if (host.empty()) return false;
    if (host == kStoreHost) return true;
    for (const char* name : {"web", "store", "crossPromotion"}) {
        const std::string allowed = hostOf(Services::host(name));
        if (!allowed.empty() && allowed == host) return true;
    }
    return false;
}

bool LinkPolicy::open(const std::string& address, const char* who) {
    if (address.empty()) return false;
    if (!mayOpen(address)) {
        logLine(LogLevel::Warning, "%s: refused to open %s: only https or store links to allowed hosts open",
                who, HttpClient::redactedURL(address).c_str());
        return false;
    }
    return URLOpener::shared()->openURL(address);
}

} // namespace pello
