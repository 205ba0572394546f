#pragma once
// What the outside services are told about the device: the machine name, the system version and
// the network hardware address. Each comes from the environment (PELLO_MACHINE, PELLO_SYSVERSION,
// PELLO_MAC) when set, else from the services file, else from the device class of the run (the
// address from a fixed default, never from this machine's network card).
#include <string>

class DeviceFacts {
  public:
    static std::string machineName();     // "iPhone5,2"
    static std::string systemVersion();   // "6.1"
    static std::string hardwareAddress(); // "AA:BB:CC:DD:EE:FF"

    // The machine name cut before its first decimal digit, in lower case: "iphone", "ipod", "ipad".
    static std::string machineFamily();
    static std::string machineFamily(const std::string& machine);
    // Only a phone sends text messages: the machine name begins with "iPhone".
    static bool canSendSMS();
    static bool canSendSMS(const std::string& machine);
    // The maker's device identifier: the lower-case MD5 of the hardware address as written
    // (six upper-case pairs joined by ":").
    static std::string deviceIdentifier();

    static constexpr const char* kDefaultHardwareAddress = "02:00:00:00:00:01";
};
