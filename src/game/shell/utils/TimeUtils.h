#pragma once
// Clock readings and time-unit conversions.

namespace pello::Utils {

// Whole seconds since the kernel's boot time; 0 when it cannot be read.
double getCurrentTimestampSinceBoot();
inline float getMinutesFromSeconds(float seconds) {
    return seconds / 60;
}
inline float getHoursFromSeconds(float seconds) {
    return getMinutesFromSeconds(seconds) / 60;
}

} // namespace pello::Utils
