// The main of every test program: GoogleTest's, plus the reset of shared state after each test.
#include "foundation/objects/AutoreleasePool.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>

#include <algorithm>

void TestReset::runAll() {
    // A test body runs outside any run-loop event, so nothing drains what it autoreleased: a
    // sprite left there would release its texture in the next test's GL context, deleting the
    // texture there that reuses its name. It goes now, while the singletons it may reach stand.
    AutoreleasePool::drainCurrent();
    std::vector<Entry> entries = all();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.layer > b.layer; });
    for (const Entry& entry : entries)
        entry.reset();
}

namespace {
class ResetAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { TestReset::runAll(); }
};
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest);
    return RUN_ALL_TESTS();
}
