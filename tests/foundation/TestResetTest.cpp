// The reset after each test: what a test body autoreleased outside any run-loop event must not
// live on into the next test.
#include "support/TestReset.h"
#include "foundation/objects/Ref.h"

#include <gtest/gtest.h>

namespace {
struct Counted : Object {
    explicit Counted(int* deaths) : deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }
    int* deaths_;
};
} // namespace

TEST(TestResetTest, ReleasesWhatTheTestLeftAutoreleased) {
    int deaths = 0;
    makeAutoreleased<Counted>(&deaths);
    EXPECT_EQ(deaths, 0);
    TestReset::runAll();
    EXPECT_EQ(deaths, 1);
}
