/*
 * Owns one libcurl URL handle: the constructor parses into it, `part` copies pieces out, and a
 * failed parse leaves it null, which `part` and `resolve` test first.
 */
#include "platform/net/ParsedURL.h"

ParsedURL::ParsedURL(const std::string& address, unsigned flags) : handle_(curl_url()) {
    if (handle_ && curl_url_set(handle_, CURLUPART_URL, address.c_str(), flags) != CURLUE_OK) {
        curl_url_cleanup(handle_);
        handle_ = nullptr;
    }
}

ParsedURL::~ParsedURL() {
    if (handle_) curl_url_cleanup(handle_);
}

std::optional<std::string> ParsedURL::part(CURLUPart which, unsigned flags) const {
    char* text = nullptr;
    if (!handle_ || curl_url_get(handle_, which, &text, flags) != CURLUE_OK || !text) return std::nullopt;
    // Copied before curl_free, because libcurl allocated this text.
    std::string value(text);
    curl_free(text);
    return value;
}

bool ParsedURL::resolve(const std::string& location) {
    return handle_ && curl_url_set(handle_, CURLUPART_URL, location.c_str(), 0) == CURLUE_OK;
}
