/*
 * Works out each fact anew at every call, taking the first non-empty of environment, services file
 * and built-in value. The family, the text-message answer and the identifier derive from those
 * results, so an override changes them as well.
 */
#include "platform/system/DeviceFacts.h"

#include "platform/net/Digest.h"
#include "platform/net/Services.h"
#include "platform/system/Device.h"

#include <cctype>
#include <cstdlib>

namespace {
std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads the same as one set to nothing, and both fall through to the next
    // source.
    return value ? value : "";
}

std::string firstOf(const std::string& a, const std::string& b, const std::string& c) {
    if (!a.empty()) return a;
    return b.empty() ? c : b;
}

std::string upperCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

std::string DeviceFacts::machineName() {
    return firstOf(fromEnvironment("PELLO_MACHINE"), Services::current().machine, Device::current().machine);
}

std::string DeviceFacts::systemVersion() {
    return firstOf(fromEnvironment("PELLO_SYSVERSION"), Services::current().systemVersion,
                   Device::current().systemVersion);
}

std::string DeviceFacts::hardwareAddress() {
    return upperCase(
        firstOf(fromEnvironment("PELLO_MAC"), Services::current().hardwareAddress, kDefaultHardwareAddress));
}

std::string DeviceFacts::machineFamily() {
    return machineFamily(machineName());
}

std::string DeviceFacts::machineFamily(const std::string& machine) {
    std::string family;
    for (char c : machine) {
        // "iPhone5,2" stops at the 5 and gives "iphone"; a name without digits is kept whole, and
        // one that starts with a digit gives an empty family.
        if (std::isdigit(static_cast<unsigned char>(c))) break;
        family += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return family;
}

bool DeviceFacts::canSendSMS() {
    return canSendSMS(machineName());
}

bool DeviceFacts::canSendSMS(const std::string& machine) {
    return machine.rfind("iPhone", 0) == 0;
}

std::string DeviceFacts::deviceIdentifier() {
    // The digest covers the upper-cased text, so the letter case of an override does not alter the
    // identifier.
    return Digest::md5Hex(hardwareAddress());
}
