#include "cvutils/board/LinkPolicy.h"

#include "foundation/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ParsedURL.h"
#include "platform/net/Services.h"
#include "platform/system/URLOpener.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace pello {

namespace {
constexpr const char* kStoreHost = "itunes.apple.com";

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// What browsers and the parser could read differently: a backslash (a browser takes it for a
// slash, the parser for part of a user name), blanks and control bytes (a browser drops some),
// bytes beyond ASCII (international host names).
bool unambiguousBytes(const std::string& address) {
    return std::all_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7F && c != '\\';
    });
}

bool plainHostName(const std::string& host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
}
} // namespace

std::optional<LinkPolicy::Origin> LinkPolicy::originOf(const std::string& address) {
    if (!unambiguousBytes(address)) return std::nullopt;
    // Without libcurl nothing can be read, so nothing opens.
    ParsedURL url(address, CURLU_NON_SUPPORT_SCHEME);
    if (!url.valid()) return std::nullopt;
    if (url.part(CURLUPART_USER) || url.part(CURLUPART_PASSWORD) || url.part(CURLUPART_OPTIONS))
        return std::nullopt;
    std::optional<std::string> scheme = url.part(CURLUPART_SCHEME);
    std::optional<std::string> host = url.part(CURLUPART_HOST);
    if (!scheme || !host || !plainHostName(*host)) return std::nullopt;
    Origin origin{lower(*scheme), lower(*host), url.part(CURLUPART_PORT).value_or("")};
    // The parser forgives what a browser may read otherwise (more slashes, an encoded host): the
    // address must spell the scheme and host it read, as "scheme://host[:port]".
    const std::size_t slashes = address.find("://");
    if (slashes == std::string::npos || lower(address.substr(0, slashes)) != origin.scheme)
        return std::nullopt;
    const std::size_t start = slashes + 3;
    const std::size_t end = std::min(address.find_first_of("/?#", start), address.size());
    const std::string authority = lower(address.substr(start, end - start));
    if (authority.substr(0, authority.find(':')) != origin.host) return std::nullopt;
    // An explicit default port is the default port.
    if ((origin.scheme == "https" && origin.port == "443") ||
        (origin.scheme == "http" && origin.port == "80"))
        origin.port.clear();
    return origin;
}

std::string LinkPolicy::hostOf(const std::string& address) {
    std::optional<Origin> origin = originOf(address);
    return origin ? origin->host : std::string();
}

bool LinkPolicy::mayOpen(const std::string& address) {
    std::optional<Origin> link = originOf(address);
    if (!link || (link->scheme != "https" && link->scheme != URLOpener::kStoreScheme)) return false;
    if (link->host == kStoreHost && link->port.empty()) return true;
    for (const char* name : {"web", "store", "crossPromotion"}) {
        std::optional<Origin> allowed = originOf(Services::host(name));
        if (allowed && allowed->host == link->host && allowed->port == link->port) return true;
    }
    return false;
}

bool LinkPolicy::open(const std::string& address, const char* who) {
    if (address.empty()) return false;
    if (!mayOpen(address)) {
        logLine(LogLevel::Warning, "%s: refused to open %s: only https or store links to allowed hosts open",
                who,
                unambiguousBytes(address) ? HttpClient::redactedURL(address).c_str()
                                          : "(an address with blanks, control characters or backslashes)");
        return false;
    }
    return URLOpener::shared()->openURL(address);
}

} // namespace pello
