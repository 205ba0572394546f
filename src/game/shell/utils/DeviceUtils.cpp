/*
 * Answers questions about the hardware, system version, audio and network, mostly by reading the
 * current device profile or walking the system's interface list. The tablet test is built on the
 * device class, and the connection type on the address lookup. Apart from the random generator
 * behind the identifiers, nothing is kept between calls.
 */
#include "game/shell/utils/DeviceUtils.h"

#include "platform/sound/AudioSession.h"
#include "platform/system/Device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <random>
#include <utility>

namespace pello {

unsigned Utils::detectDevice() {
    const DeviceProfile& device = Device::current();
    static const std::pair<const char*, unsigned> kMachines[] = {
        {"iPhone1,1", 6}, {"iPhone1,2", 7}, {"iPhone2,1", 8}, {"iPhone3,1", 9},
        {"iPod1,1", 3},   {"iPod2,1", 4},   {"iPod3,1", 5},   {"iPad1,1", 10}};
    // The exact machine name is tried first; the broader model name below catches tablets missing
    // from the table, which then share class 10.
    for (const auto& [machine, deviceClass] : kMachines)
        if (device.machine == machine) return deviceClass;
    if (device.model == "iPad") return 10;
    if (device.model == "iPad Simulator") return 2;
    return device.machine == "i386" ? 1 : 0;
}

bool Utils::isIPad() {
    unsigned deviceClass = detectDevice();
    return deviceClass == 10 || deviceClass == 2;
}

bool Utils::isRetinaDisplay() {
    // A threshold just under 2 avoids an exact comparison of floats.
    return Device::current().scale > 1.9f;
}

namespace {
// Numeric comparison of dotted version strings ("4.10" is above "4.9").
int compareVersions(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // Each round reads one number from both strings, and an exhausted string gives 0, so "4"
        // equals "4.0" and "4.0.1" is above it.
        long x = 0, y = 0;
        while (i < a.size() && a[i] != '.')
            x = x * 10 + (std::isdigit(static_cast<unsigned char>(a[i])) ? a[i] - '0' : 0), ++i;
        while (j < b.size() && b[j] != '.')
            y = y * 10 + (std::isdigit(static_cast<unsigned char>(b[j])) ? b[j] - '0' : 0), ++j;
        if (x != y) return x < y ? -1 : 1;
        // This steps over the dots. An index may pass the end of its string, which is why the
        // loops test with "<".
        ++i, ++j;
    }
    return 0;
}
} // namespace

bool Utils::isAtLeastIOS4() {
    return compareVersions(Device::current().systemVersion, "4.0") >= 0;
}

std::string Utils::machineModel() {
    return Device::current().machine;
}

bool Utils::isPlayingExternalMusic() {
    return AudioSession::sharedInstance()->isOtherAudioPlaying();
}

std::string Utils::getWiFiIPAddress() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return "";
    std::string address;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An interface can come without an address, so the pointer is tested before its family is
        // read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        if ((entry->ifa_flags & IFF_LOOPBACK) || std::string(entry->ifa_name) != "en0") continue;
        char text[INET_ADDRSTRLEN] = {};
        auto* inet = reinterpret_cast<sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &inet->sin_addr, text, sizeof text)) {
            // The text is copied out before the list is freed; every path after a successful
            // getifaddrs must reach that call.
            address = text;
            break;
        }
    }
    freeifaddrs(list);
    return address;
}

int Utils::getConnectionType() {
    // A desktop has no cellular link: reachable means some non-loopback IPv4 interface is up.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return 0;
    bool reachable = false;
    // The walk ends at the first interface that qualifies.
    for (ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next)
        reachable = entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET && (entry->ifa_flags & IFF_UP) &&
                    !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    if (!reachable) return 0;
    return getWiFiIPAddress().empty() ? 0 : 2;
}

std::string Utils::UUIDString() {
    // Both objects are static: the generator is seeded once, on the first call, and later calls
    // continue its sequence.
    static std::random_device device;
    static std::mt19937_64 generator(device());
    uint64_t high = generator(), low = generator();
    // The mask clears bits 12 to 15 before the 4 is set, so the third group begins with "4". In
    // the low half the top two bits become 10, so the fourth group begins with 8, 9, A or B.
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull; // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;   // variant 1
    // 32 hexadecimal digits, 4 hyphens and the terminator.
    char text[37];
    std::snprintf(text, sizeof text, "%08X-%04X-%04X-%04X-%012llX", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

} // namespace pello
