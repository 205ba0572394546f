/*
 * Answers the connection type from a choice made at run time or, without one, from the services
 * file in use, and counts the users of the network activity indicator. Both values are shared by
 * the whole process, and changes to them go to the journal.
 */
#include "platform/net/Reachability.h"

#include "platform/net/Services.h"
#include "platform/standins/Journal.h"

#include <optional>

namespace {
std::optional<Reachability::ConnectionType> chosen;
int activityUsers = 0;

std::optional<Reachability::ConnectionType> typeNamed(const std::string& name) {
    if (name == "none") return Reachability::None;
    if (name == "cellular") return Reachability::Cellular;
    if (name == "wifi") return Reachability::WiFi;
    return std::nullopt;
}
} // namespace

Reachability::ConnectionType Reachability::connectionType() {
    // A chosen type outranks the services file, even one loaded later, until resetForTesting
    // clears it.
    if (chosen) return *chosen;
    return typeNamed(Services::current().connection).value_or(WiFi);
}

void Reachability::setConnectionType(ConnectionType type) {
    chosen = type;
    Journal::record("reachability", "connection", {{"type", static_cast<int>(type)}});
}

bool Reachability::setConnectionNamed(const std::string& name) {
    std::optional<ConnectionType> type = typeNamed(name);
    if (!type) return false;
    setConnectionType(*type);
    return true;
}

std::string Reachability::wifiAddress() {
    return connectionType() == WiFi ? "127.0.0.1" : "";
}

void Reachability::setNetworkActivityIndicatorVisible(bool visible) {
    // Hiding at zero stays at zero: show, show, hide, hide, hide counts 1, 2, 1, 0, 0.
    activityUsers += visible ? 1 : (activityUsers > 0 ? -1 : 0);
    Journal::record("reachability", "activityIndicator", {{"visible", visible}, {"users", activityUsers}});
}

int Reachability::networkActivityUsers() {
    return activityUsers;
}

void Reachability::resetForTesting() {
    chosen.reset();
    activityUsers = 0;
}
