#pragma once
// Reachability of the outside services. There is no real link to probe here (the platform's
// 169.254.0.0 check means nothing on this machine): the connection type comes from the services
// file's "connection" ("none", "cellular", "wifi"; WiFi when it names none) and the control
// channel's "net" command. The network activity indicator is a counter, journaled.
#include <string>

class Reachability {
  public:
    enum ConnectionType { None = 0, Cellular = 1, WiFi = 2 };

    static ConnectionType connectionType();
    static void setConnectionType(ConnectionType type);
    // "none", "cellular", "wifi"; false for another word.
    static bool setConnectionNamed(const std::string& name);
    static bool hasInternet() { return connectionType() != None; }
    // The WiFi interface's address: "127.0.0.1" on WiFi, empty otherwise.
    static std::string wifiAddress();

    // Each "visible" adds one user of the indicator, each "hidden" takes one away.
    static void setNetworkActivityIndicatorVisible(bool visible);
    static int networkActivityUsers();

    static void resetForTesting();
};
