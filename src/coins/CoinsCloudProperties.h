#pragma once
// The free-coins module's cloud properties, each with the rule its value must pass: the server's
// answers set coin rewards, ad priorities and a text sent to the player's contacts. Rewards are
// whole numbers up to a cap (the configuration's "cs-maximum-coin-reward", else
// kDefaultMaximumCoinReward), priorities integers, "sms-enabled" 0 or 1, "sms-message" one line
// of at most kMaximumMessageLength bytes.
#include "cvutils/CVCPS.h"
#include "foundation/objects/Dictionary.h"

#include <string>
#include <vector>

namespace pello {

namespace CoinsCloudProperties {
inline constexpr int64_t kDefaultMaximumCoinReward = 100000;
inline constexpr std::size_t kMaximumMessageLength = 300;

struct Registration {
    const char* property;
    const char* configurationKey; // the default comes from this key of the configuration
};
// The module's seven, in registration order, then the three ad priorities.
const std::vector<Registration>& moduleProperties();
const std::vector<Registration>& priorityProperties();

// The rule of one property of the module (any for a name it does not know).
CVCPSValueRule ruleFor(const std::string& property, Dictionary* configuration);
// Registers the ten with their configuration defaults, all policy 0.
void registerAll(CVCPS* service, Dictionary* configuration);
} // namespace CoinsCloudProperties

} // namespace pello
