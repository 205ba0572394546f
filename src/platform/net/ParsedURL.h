#pragma once
// An address as libcurl's URL parser reads it: the one reading the HTTP client and the link policy
// share, so that both see the same host, port and scheme in a given text.
#include <curl/curl.h>

#include <optional>
#include <string>

class ParsedURL {
  public:
    // `flags` are curl_url_set's (CURLU_NON_SUPPORT_SCHEME for links of any scheme).
    explicit ParsedURL(const std::string& address, unsigned flags = 0);
    ~ParsedURL();
    ParsedURL(const ParsedURL&) = delete;
    ParsedURL& operator=(const ParsedURL&) = delete;

    // False when the text is no address the parser reads, or libcurl is missing.
    bool valid() const { return handle_ != nullptr; }
    // One part of the address; nothing when it is absent (or the address is not valid).
    std::optional<std::string> part(CURLUPart which, unsigned flags = 0) const;
    // Moves to `location`, read against the current address (a redirect's relative Location);
    // false, with the address unchanged, when it cannot be read.
    bool resolve(const std::string& location);

  private:
    CURLU* handle_ = nullptr;
};
