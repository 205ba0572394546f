#pragma once
// What the game asks of the device and the application around it: its class, screen, system
// version, network and identity.
#include <string>

namespace pello {

class DeviceUtils {
  public:
    // The device class: 6 to 9 the phones, 3 to 5 the players, 10 a tablet, 2 the tablet
    // simulator, 1 another simulator, 0 any later model.
    static unsigned detectDevice();
    static bool isIPad();
    static bool isRetinaDisplay();
    static bool isAtLeastIOS4();
    static std::string machineModel();
    static bool isPlayingExternalMusic();
    // The dotted IPv4 address of the interface "en0"; empty when there is none.
    static std::string getWiFiIPAddress();
    // 0 no connection, 1 cellular, 2 wireless LAN.
    static int getConnectionType();
    static std::string UUIDString();
    static std::string uniqueID() { return UUIDString(); }

  protected:
    DeviceUtils() = default;
};

} // namespace pello
