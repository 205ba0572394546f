/*
 * Gives the time since boot in two ways: a kernel clock with fractions of a second, and wall-clock
 * time minus a recorded boot time.
 */
#include "platform/system/BootClock.h"

#include <ctime>
#include <fstream>
#include <sstream>

namespace BootClock {
double secondsSinceBoot() {
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double wholeSecondsSinceBootTime(const std::string& procStat) {
    std::ifstream in(procStat);
    std::string line;
    long long bootTime = 0;
    while (std::getline(in, line)) {
        if (line.rfind("btime ", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        // A malformed number becomes 0 and so answers 0. With "btime 1000" and a current time of
        // 1500 the answer is 500.
        if (!(fields >> bootTime)) bootTime = 0;
        break;
    }
    if (bootTime <= 0) return 0;
    return static_cast<double>(static_cast<long long>(std::time(nullptr)) - bootTime);
}
} // namespace BootClock
