/*
 * Checks how log lines reach a sink, with their level and exact text, and how a scoped capture
 * borrows that sink. The first test logs through each front end and queries the capture; the
 * second nests a capture inside a hand-set sink.
 */
#include "foundation/Log.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

TEST(LogTest, EachLineKeepsItsLevelAndItsTextAsPrinted) {
    LogCapture log;
    logLine("plain %d", 1);
    logLine(LogLevel::Warning, "refused %s", "x");
    orreryLog(LogLevel::Error, "cannot %s", "draw");
    orreryLog("started");
    // The raw call adds no newline, so its text runs to the end of the joined log without one.
    logRaw(LogLevel::Debug, "raw %d", 2);
    ASSERT_EQ(log.lines().size(), 5u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text, "plain 1\n");
    EXPECT_EQ(log.lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[1].text, "refused x\n");
    EXPECT_EQ(log.lines()[2].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[2].text, "Orrery: cannot draw\n");
    EXPECT_EQ(log.lines()[3].level, LogLevel::Info);
    EXPECT_EQ(log.lines()[3].text, "Orrery: started\n");
    EXPECT_EQ(log.lines()[4].level, LogLevel::Debug);
    EXPECT_EQ(log.lines()[4].text, "raw 2");
    EXPECT_EQ(log.text(), "plain 1\nrefused x\nOrrery: cannot draw\nOrrery: started\nraw 2");

    EXPECT_TRUE(log.contains(LogLevel::Warning, "refused"));
    EXPECT_FALSE(log.contains(LogLevel::Error, "refused"));
    EXPECT_TRUE(log.contains(LogLevel::Error));
    EXPECT_EQ(log.levelOf("draw"), LogLevel::Error);
    EXPECT_FALSE(log.levelOf("never said"));
    EXPECT_EQ(log.linesAt(LogLevel::Info), (std::vector<std::string>{"plain 1\n", "Orrery: started\n"}));
}

TEST(LogTest, ACaptureGivesTheLinesBackToTheSinkBeforeIt) {
    std::vector<Log::Line> outer;
    Log::Sink previous = Log::setSink([&](const Log::Line& line) { outer.push_back(line); });
    {
        // The capture takes the sink only for this block, so "inside" never reaches the outer
        // list.
        LogCapture inner;
        logLine(LogLevel::Warning, "inside");
        EXPECT_TRUE(inner.contains(LogLevel::Warning, "inside"));
    }
    logLine(LogLevel::Error, "after");
    // Restored before the assertions, because a failing ASSERT_EQ returns at once and would leave
    // a sink holding a reference to the destroyed list.
    Log::setSink(std::move(previous));
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0].level, LogLevel::Error);
    EXPECT_EQ(outer[0].text, "after\n");
}
