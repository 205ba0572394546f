// The free coins in a real window under Xvfb, played with the mouse: the shop's "Free coins"
// button opens the panel, its video offer plays the video that the scenario makes ready, and the
// reward shows in the balance of the trace and again after a restart.
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;
using WindowSession::Session;

const std::string kFixtures = std::string(PELLO_SOURCE_DIR) + "/tests/game/menus/fixtures/";
const std::string kSmallWindow = "256x192";

const auto state = WindowSession::stateField;

int freeCoins(const fs::path& folder) {
    // One AdColony video, ready soon after launch, two seconds long.
    const fs::path scenario = folder / "scenario.json";
    std::ofstream(scenario) << R"({"ads": {"adcolony": {"ready": true, "fillDelay": 0.2, "duration": 2}}})";
    setenv("PELLO_SCENARIO", scenario.c_str(), 1);
    Session session(folder);
    if (!session.loadSavegame(kFixtures + "journey-savegame.plist")) {
        std::fprintf(stderr, "the savegame could not be prepared\n");
        return 9;
    }
    if (!session.launch({"--seed", "1", "--frame-pixels", kSmallWindow, "--fixed-dt", "--unpaced",
                         "--journal", (folder / "journal").string()})) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return 10;
    }
    auto failed = [&](int code) { return session.report(code); };
    std::size_t at = session.waitFor(state("screen", "MainMenu"), 0);
    if (at == std::string::npos) return failed(11);
    session.tapScreenPoint(700, 580); // the logo
    session.tapScreenPoint(870, 310); // the shop
    at = session.waitFor(state("screen", "ShopMenu"), at);
    if (at == std::string::npos) return failed(12);
    session.tapScreenPoint(635, 740); // "Free coins"
    session.tapScreenPoint(656, 334); // "Watch a video"
    at = session.waitFor(state("coins", "20100"), at);
    if (at == std::string::npos) return failed(13);
    if (!session.stop()) {
        std::fprintf(stderr, "the program did not end when asked to\n");
        return 14;
    }
    Session again(folder / "again");
    if (!again.launchOnHomeOf(session,
                              {"--seed", "1", "--frame-pixels", kSmallWindow, "--fixed-dt", "--unpaced"})) {
        std::fprintf(stderr, "%s\n", again.failure().c_str());
        return 15;
    }
    if (again.waitFor(state("coins", "20100"), 0) == std::string::npos) {
        std::fprintf(stderr, "%s\n%s\n", again.failure().c_str(), again.trace().substr(0, 2000).c_str());
        return 16;
    }
    again.stop();
    return 0;
}
} // namespace

TEST(FreeCoinsWindowTest, ShopFreeCoinsWatchAVideoAndKeepTheReward) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    EXPECT_EQ(XvfbServer::driveInChild("pello-free-coins-window", freeCoins), 0)
        << "see the messages above (-1: the driving process crashed)";
}
