#pragma once
// The desktop stand-in of the platform's remote (push) notification service. No push service
// reaches this machine: registrations are recorded, and the token and the payloads come from the
// control channel ("token <hex> [delay seconds]", "push <json>") or a launch payload, delivered to
// the handlers the program set, through the main queue, never inside the call that asked.
#include "foundation/objects/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class RemoteNotifications {
  public:
    // The platform's notification-type mask.
    static constexpr unsigned kTypeBadge = 1;
    static constexpr unsigned kTypeSound = 2;
    static constexpr unsigned kTypeAlert = 4;

    using TokenHandler = std::function<void(const std::vector<uint8_t>& token)>;
    using PayloadHandler = std::function<void(const Value& payload)>;

    static void registerForRemoteNotificationTypes(unsigned types);
    // The types of the last registration (0 before any) and how many were asked for.
    static unsigned registeredTypes();
    static int registrationCount();

    static void setTokenHandler(TokenHandler handler);
    static void setPayloadHandler(PayloadHandler handler);
    // The token reaches the handler after `delaySeconds` of the run loop (at the next pump for 0).
    static void deliverToken(const std::vector<uint8_t>& token, double delaySeconds = 0);
    // A payload must be a JSON object; false (logged) otherwise.
    static bool deliverPayload(const std::string& json);
    // The payload the application was launched with (nil when none); read from a JSON file.
    static bool setLaunchPayloadFile(const std::string& path);
    static const Value& launchPayload();

    // The token as the services send it: upper-case hexadecimal pairs, no separators.
    static std::string tokenText(const std::vector<uint8_t>& token);

    // Forgets registrations, handlers and the launch payload (tests).
    static void reset();
};
