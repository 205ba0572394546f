#pragma once
// Which outside addresses the news board, the pop-up news, pushes and the web pages may open: https
// or the store's scheme only, and only on an allowed host: the store's own host or a host the
// services file names (its "web", "store" and "crossPromotion" hosts). Anything else is logged and
// refused, so a message or page from the network cannot open an arbitrary address.
#include <string>

namespace pello::LinkPolicy {
// The host of an address in lower case, without user part or port; empty when it has none.
std::string hostOf(const std::string& address);
bool mayOpen(const std::string& address);
// Opens the address through the platform's URL opener when allowed; answers whether it opened.
// `who` names the caller in the log line.
bool open(const std::string& address, const char* who);
} // namespace pello::LinkPolicy
