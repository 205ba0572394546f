/*
 * Holds two tables that tie each cloud property to the configuration key of its default, and picks
 * from a property's name the rule its received value must pass. registerAll walks both tables in
 * order, looks up each default and hands it to the service with the rule from ruleFor. The reward
 * rule is the one that also depends on the configuration, which may supply its cap.
 */
#include "coins/CoinsCloudProperties.h"

#include "foundation/Log.h"

namespace pello {
namespace CoinsCloudProperties {

const std::vector<Registration>& moduleProperties() {
    // The login and like rewards read each other's configuration key, as the module names them.
    static const std::vector<Registration> properties = {
        {"sms-coin-reward", "cs-sms-coin-reward"},
        {"fbinvites-coin-reward", "cs-fbinvites-coin-reward"},
        {"video-ads-coin-reward", "cs-video-ads-coin-reward"},
        {"facebook-like-coin-reward", "cs-facebook-login-coin-reward"},
        {"facebook-login-coin-reward", "cs-facebook-like-coin-reward"},
        {"sms-message", "cs-sms-message"},
        {"sms-enabled", "cs-sms-enabled"}};
    return properties;
}

const std::vector<Registration>& priorityProperties() {
    static const std::vector<Registration> properties = {{"flurryads-priority", "cs-flurryads-priority"},
                                                         {"adcolonyads-priority", "cs-adcolonyads-priority"},
                                                         {"vungleads-priority", "cs-vungleads-priority"}};
    return properties;
}

namespace {
// The cap must be an Integer of zero or more: 500 gives 500, and 0 is accepted. A nil cap falls
// back to the default silently; a negative number or another type does so with a warning.
int64_t maximumReward(Dictionary* configuration) {
    if (!configuration) return kDefaultMaximumCoinReward;
    const Value& cap = configuration->valueForKey("cs-maximum-coin-reward");
    if (cap.type() == Value::Type::Integer && cap.integerValue() >= 0) return cap.integerValue();
    if (!cap.isNil())
        logLine(LogLevel::Warning,
                "CoinsService: \"cs-maximum-coin-reward\" is not a whole number; %lld taken",
                static_cast<long long>(kDefaultMaximumCoinReward));
    return kDefaultMaximumCoinReward;
}
} // namespace

CVCPSValueRule ruleFor(const std::string& property, Dictionary* configuration) {
    if (property == "sms-message") return CVCPSValueRule::text(kMaximumMessageLength);
    if (property == "sms-enabled") return CVCPSValueRule::onOff();
    // The name must be longer than the suffix, so a bare "-priority" does not match.
    // "vungleads-priority" has 18 characters, is compared from index 9 and gets the integer rule.
    if (property.size() > 9 && property.compare(property.size() - 9, 9, "-priority") == 0)
        return CVCPSValueRule::integer();
    if (property.size() > 12 && property.compare(property.size() - 12, 12, "-coin-reward") == 0)
        return CVCPSValueRule::wholeNumber(maximumReward(configuration));
    return CVCPSValueRule::any();
}

void registerAll(CVCPS* service, Dictionary* configuration) {
    if (!service) return;
    for (const auto* list : {&moduleProperties(), &priorityProperties()})
        for (const Registration& registration : *list) {
            // Without a configuration the defaults are nil and the rewards get the default cap.
            Value defaultValue =
                configuration ? configuration->valueForKey(registration.configurationKey) : Value();
            service->registerForUpdatingPropertyWithName(registration.property, defaultValue, 0,
                                                         ruleFor(registration.property, configuration));
        }
}

} // namespace CoinsCloudProperties
} // namespace pello
