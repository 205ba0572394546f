#include "cvutils/Internal.h"

#include "platform/DeviceFacts.h"

namespace pello {

std::string Internal::platform() {
    return DeviceFacts::machineName();
}

std::string Internal::device() {
    return DeviceFacts::deviceIdentifier();
}

} // namespace pello
