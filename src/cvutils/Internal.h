#pragma once
// The maker's library's device facts, sent to every maker's service: the machine name as the
// system reports it ("iPod2,1") and the device identifier (32 lower-case hexadecimal digits, the
// MD5 of the network hardware address written as six upper-case pairs joined by ":"). Both come
// from the platform's device facts (the services file, never this machine's network card).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pello {

class Internal {
  public:
    static std::string platform();
    static std::string device();
    // MD5 of the bytes as 32 lower-case hexadecimal digits.
    static std::string md5(std::string_view bytes);
    // The bytes as upper-case hexadecimal pairs, no separators (the push token's form).
    static std::string hexStringValue(const std::vector<uint8_t>& bytes);
};

} // namespace pello
