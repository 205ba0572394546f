/*
 * Loads one library that exists and one that does not, and checks that both failures, a library or
 * an entry not found, give null and a logged error.
 */
#include "platform/system/OnDemandLibrary.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(OnDemandLibraryTest, AnOpenedLibraryGivesItsEntriesAndAMissingOneSaysSoOnceAndGivesNone) {
    LogCapture log;
    OnDemandLibrary maths("libm.so.6", "no sums");
    ASSERT_TRUE(maths.isAvailable());
    // The entry comes back untyped, so the caller must cast it to the function's true signature.
    auto cosine = reinterpret_cast<double (*)(double)>(maths.entry("cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(maths.entry("no_such_entry_point"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "libm.so.6 has no no_such_entry_point; no sums"));

    log.clear();
    OnDemandLibrary missing("libpellodrome-missing.so.9", "nothing is drawn");
    EXPECT_FALSE(missing.isAvailable());
    EXPECT_EQ(missing.entry("anything"), nullptr);
    // Asked twice on purpose: the single error below was logged for the library, not for each
    // request.
    EXPECT_EQ(missing.entry("anything"), nullptr);
    ASSERT_EQ(log.linesAt(LogLevel::Error).size(), 1u) << log.text();
    EXPECT_TRUE(log.contains(LogLevel::Error, "libpellodrome-missing.so.9 cannot be loaded"));
    EXPECT_TRUE(log.contains("nothing is drawn"));
}
