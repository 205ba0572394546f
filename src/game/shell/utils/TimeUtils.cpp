/*
 * Subtracts the kernel's uptime from the wall clock to get the boot time, then answers the seconds
 * since then.
 */
#include "game/shell/utils/TimeUtils.h"

#include <sys/sysinfo.h>

#include <ctime>

namespace pello {

double Utils::getCurrentTimestampSinceBoot() {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return 0;
    std::time_t now = std::time(nullptr);
    std::time_t boot = now - static_cast<std::time_t>(info.uptime);
    if (boot <= 0) return 0;
    return static_cast<double>(now - boot);
}

} // namespace pello
