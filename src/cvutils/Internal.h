#pragma once
// The maker's library's device facts, sent to every maker's service: the machine name as the
// system reports it ("iPod2,1") and the device identifier (32 lower-case hexadecimal digits, the
// MD5 of the network hardware address written as six upper-case pairs joined by ":"). Both come
// from the platform's device facts (the services file, never this machine's network card).
#include <string>

namespace pello {

class Internal {
  public:
    static std::string platform();
    static std::string device();
};

} // namespace pello
