#pragma once
// What the game asks of the device and the application around it: its class, screen, system
// version, network and identity.
#include <string>

namespace pello::Utils {

// The device class: 6 to 9 the phones, 3 to 5 the players, 10 a tablet, 2 the tablet
// simulator, 1 another simulator, 0 any later model.
unsigned detectDevice();
bool isIPad();
bool isRetinaDisplay();
bool isAtLeastIOS4();
std::string machineModel();
bool isPlayingExternalMusic();
// The dotted IPv4 address of the interface "en0"; empty when there is none.
std::string getWiFiIPAddress();
// 0 no connection, 1 cellular, 2 wireless LAN.
int getConnectionType();
std::string UUIDString();
inline std::string uniqueID() {
    return UUIDString();
}

} // namespace pello::Utils
