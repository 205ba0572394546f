#pragma once
// Which outside addresses the news board, the pop-up news, pushes and the web pages may open: https
// or the store's scheme only, and only on an allowed host: the store's own host or a host the
// services file names (its "web", "store" and "crossPromotion" hosts). Anything else is logged and
// refused, so a message or page from the network cannot open an arbitrary address.
//
// Addresses are read by libcurl's URL parser, and only those that every reader (the parser, the
// URL opener, a browser) takes for the same host pass: no user information, no backslash, no
// blank, control or non-ASCII byte, no percent sign in the host, and no port but the scheme's own
// or the one the services file gives that host.
#include <optional>
#include <string>

namespace pello::LinkPolicy {
struct Origin {
    std::string scheme; // lower case
    std::string host;   // lower case
    std::string port;   // empty for the scheme's default
    bool operator==(const Origin&) const = default;
};
// The origin of an address, or nothing for one the policy cannot read unambiguously (above).
std::optional<Origin> originOf(const std::string& address);
// The host of such an address; empty when it has none or is refused.
std::string hostOf(const std::string& address);
bool mayOpen(const std::string& address);
// Opens the address through the platform's URL opener when allowed; answers whether it opened.
// `who` names the caller in the log line.
bool open(const std::string& address, const char* who);
} // namespace pello::LinkPolicy
