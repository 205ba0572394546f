#pragma once

namespace pello {
// The maker's A/B tester. Without its server no test variant is assigned: it only records that it
// was started, so that every variant question answers the default.
class ABTester {
  public:
    static void start();
    static bool isStarted();
    // Forgets the start (tests).
    static void reset();
};

} // namespace pello
