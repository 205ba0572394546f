#pragma once
// Clock readings and time-unit conversions.

namespace pello {

class TimeUtils {
  public:
    // Whole seconds since the kernel's boot time; 0 when it cannot be read.
    static double getCurrentTimestampSinceBoot();
    static float getMinutesFromSeconds(float seconds) { return seconds / 60; }
    static float getHoursFromSeconds(float seconds) { return getMinutesFromSeconds(seconds) / 60; }

  protected:
    TimeUtils() = default;
};

} // namespace pello
