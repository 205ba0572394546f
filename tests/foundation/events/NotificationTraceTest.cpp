/*
 * Checks that the trace hook sees a post before its observers run, so a post made by an observer
 * is recorded after the one that caused it.
 */
#include "foundation/events/NotificationTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(NotificationTraceTest, NestedPostsAreRecordedInTheOrderTheyWereMade) {
    NotificationCenter center;
    std::vector<std::string> recorded;
    NotificationTrace::setHook([&](const Notification& n) { recorded.push_back(n.name); });
    int observerToken = 0;
    center.addObserver(&observerToken, "outer", [&](const Notification&) { center.post("inner"); });
    center.addObserver(&observerToken, "outer", [&](const Notification&) { recorded.push_back("observer"); });
    center.post("outer");
    NotificationTrace::setHook(nullptr);
    // Posted with the hook cleared, so it must be missing from the record.
    center.post("after");
    std::vector<std::string> expected = {"outer", "inner", "observer"};
    EXPECT_EQ(recorded, expected);
}
