// The run in a real window under Xvfb, played with the mouse through xdotool: clicks on the right
// half make the runner jump, a held button on the left half raises the lift. The program's
// trace says what the clicks did; the test clicks until it shows both, and its waits count the
// game's ticks, so a loaded machine only makes it longer.
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;
using WindowSession::Session;

std::string runEvent(const char* name) {
    return "\"name\":\"" + std::string(name) + "\"";
}

// Runs in the child that owns the X server. Returns 0 when the trace shows a jump and a raise.
int playWithTheMouse(const fs::path& folder) {
    Session session(folder);
    if (!session.launch({"--device", "phone", "--run", "standard", "--seed", "7"})) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return 10;
    }
    auto failed = [&](int code) { return session.report(code); };
    std::size_t at = session.waitFor(runEvent("levelAfterLoadComplete"), 0);
    if (at == std::string::npos) return failed(11);
    // Hold the left half a moment, then click the right half, until the trace shows what each did.
    auto play = [&] {
        session.press(0.25, 0.5);
        session.waitTicks(9);
        session.release();
        session.click(0.75, 0.5);
    };
    if (session.waitFor(runEvent("JUMP"), at, play) == std::string::npos) return failed(12);
    if (session.waitFor(runEvent("LIFT_RAISE_TUTORIAL"), at, play) == std::string::npos) return failed(13);
    session.stop();
    return 0;
}
} // namespace

TEST(RunWindowTest, ClicksOnTheTwoHalvesMakeTheRunnerJumpAndRaiseTheLift) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    EXPECT_EQ(XvfbServer::driveInChild("pello-run-window", playWithTheMouse), 0)
        << "see the messages above (-1: the driving process crashed)";
}
