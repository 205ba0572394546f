#include "cvutils/board/LinkPolicy.h"

#include "foundation/Log.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/URLOpener.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace pello {

namespace {
constexpr const char* kStoreHost = "itunes.apple.com";

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// One part of a parsed address; nothing when it is absent.
std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK || !text) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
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
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) return std::nullopt; // without libcurl nothing can be read, so nothing opens
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    if (part(url.get(), CURLUPART_USER) || part(url.get(), CURLUPART_PASSWORD) ||
        part(url.get(), CURLUPART_OPTIONS))
        return std::nullopt;
    std::optional<std::string> scheme = part(url.get(), CURLUPART_SCHEME);
    std::optional<std::string> host = part(url.get(), CURLUPART_HOST);
    if (!scheme || !host || !plainHostName(*host)) return std::nullopt;
    Origin origin{lower(*scheme), lower(*host), part(url.get(), CURLUPART_PORT).value_or("")};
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
