// The main of every test program: GoogleTest's, plus the reset of shared state after each test.
#include "support/TestReset.h"

#include <gtest/gtest.h>

#include <algorithm>

void TestReset::runAll() {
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
