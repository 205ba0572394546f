#pragma once
// Seconds since the machine started, as the analytics and the news statistics report them.
#include <string>

namespace BootClock {
// The boot-time clock (it counts suspended time too); 0 when the system cannot tell.
double secondsSinceBoot();
// Now in whole seconds minus the kernel's boot time ("btime" of /proc/stat); 0 when it cannot be
// read or reads 0.
double wholeSecondsSinceBootTime(const std::string& procStat = "/proc/stat");
} // namespace BootClock
