#include "platform/system/MainQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

// Answers run in the order they were posted, from any thread, and one posted by an answer waits
// for the next pump, so a callback that keeps posting cannot hold a frame.
TEST(MainQueueTest, RunsInOrderAndWhatACallbackPostsWaitsForTheNextPump) {
    std::string order;
    std::thread other([&] {
        MainQueue::post([&] { order += "a"; });
        MainQueue::post([&] {
            order += "b";
            MainQueue::post([&] { order += "c"; });
        });
    });
    other.join();
    EXPECT_EQ(order, "");
    EXPECT_EQ(MainQueue::pending(), 2u);
    EXPECT_EQ(MainQueue::pump(), 2);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(MainQueue::pump(), 1);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(MainQueue::pump(), 0);
}
