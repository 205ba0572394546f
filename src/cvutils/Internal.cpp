/*
 * Thin forwarding layer: device facts come from DeviceFacts and both hexadecimal forms from
 * Digest, so nothing is computed, checked or cached here.
 */
#include "cvutils/Internal.h"

#include "platform/net/Digest.h"
#include "platform/system/DeviceFacts.h"

namespace pello {

std::string Internal::platform() {
    return DeviceFacts::machineName();
}

std::string Internal::device() {
    return DeviceFacts::deviceIdentifier();
}

std::string Internal::md5(std::string_view bytes) {
    return Digest::md5Hex(bytes);
}

std::string Internal::hexStringValue(const std::vector<uint8_t>& bytes) {
    return Digest::upperHex(bytes);
}

} // namespace pello
