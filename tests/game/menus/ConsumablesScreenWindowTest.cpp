// The consumables screen in a real window under Xvfb, played with the mouse through xdotool:
// a skip that the balance cannot pay, and the tabs after a level-up reached by skipping the three
// missions. The trace's state lines say what each click did (the message box shown, the
// free-coins screen, the highlighted tab and the lists drawn).
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

// Named, so that the unity build keeps these apart from the other window tests' helpers.
namespace ConsumablesScreenWindow {
namespace fs = std::filesystem;
using WindowSession::Session;

const std::string kFixtures = std::string(PELLO_SOURCE_DIR) + "/tests/game/menus/fixtures/";
const auto state = WindowSession::stateField;
const std::string kSmallWindow = "256x192";

// Points of the tablet's 1024 x 768 screen.
constexpr double kSkipX = 912, kRowY[] = {355, 465, 575};
constexpr double kMissionsTabX = 795, kTabY = 175;
constexpr double kBoxLeftX = 400, kBoxRightX = 640, kBoxButtonY = 452; // the box's two buttons
constexpr double kFreeCoinsCloseX = 836, kFreeCoinsCloseY = 152;
constexpr double kRewardOkX = 512, kRewardOkY = 612;

// Starts the game on the fixture's savegame and plays it to the consumables screen.
bool openConsumablesScreen(Session& session, const std::string& fixture, std::size_t& at) {
    if (!session.loadSavegame(kFixtures + fixture)) return session.fail("the savegame could not be prepared");
    if (!session.launch({"--seed", "1", "--frame-pixels", kSmallWindow, "--fixed-dt", "--unpaced"}))
        return false;
    at = session.waitFor(state("screen", "MainMenu"), 0);
    if (at == std::string::npos) return false;
    session.tapScreenPoint(700, 580); // the logo
    session.tapScreenPoint(800, 530); // play
    at = session.waitFor(state("screen", "ConsumablesMenu"), at);
    return at != std::string::npos;
}

// The last value of a state key in the trace (empty when none).
std::string lastState(const std::string& trace, const std::string& key) {
    const std::string field = "\"" + key + "\":\"";
    std::size_t at = trace.rfind(field);
    if (at == std::string::npos) return {};
    at += field.size();
    return trace.substr(at, trace.find('"', at) - at);
}

// Taps a point and waits for `expected` in the trace after `at`, moving `at` to where it stood.
bool tapAndWait(Session& session, double x, double y, const std::string& expected, std::size_t& at) {
    session.tapScreenPoint(x, y);
    at = session.waitFor(expected, at);
    return at != std::string::npos;
}

// 318 coins, a skip costs 750: the box tells the price and the coins missing; No drops the skip,
// and so does the free-coins screen closed without enough coins. Nothing is paid or skipped.
int shortBalance(const fs::path& folder) {
    Session session(folder);
    std::size_t at = 0;
    auto failed = [&](int code) { return session.report(code); };
    auto step = [&](double x, double y, const std::string& expected) {
        return tapAndWait(session, x, y, expected, at);
    };
    if (!openConsumablesScreen(session, "short-balance-savegame.plist", at)) return failed(10);
    // Nothing unlocked: the missions tab is up.
    if (session.waitFor(state("consumablesTabs", "Missions|Missions"), at) == std::string::npos)
        return failed(11);
    if (!step(kSkipX, kRowY[0], state("messageBox", "notEnoughCoins"))) return failed(12);
    if (!step(kBoxRightX, kBoxButtonY, state("messageBox", ""))) return failed(13);
    if (!step(kSkipX, kRowY[0], state("messageBox", "notEnoughCoins"))) return failed(14);
    if (!step(kBoxLeftX, kBoxButtonY, state("freeCoins", "shown"))) return failed(15);
    if (!step(kFreeCoinsCloseX, kFreeCoinsCloseY, state("freeCoins", ""))) return failed(16);
    session.waitTicks(60);
    const std::string trace = session.trace();
    if (trace.find("\"USE_SKIP\"") != std::string::npos) {
        session.fail("a mission was skipped without its coins");
        return failed(17);
    }
    if (lastState(trace, "coins") != "318" || !lastState(trace, "messageBox").empty()) {
        session.fail("the balance or the box changed: coins " + lastState(trace, "coins") + ", box '" +
                     lastState(trace, "messageBox") + "'");
        return failed(18);
    }
    session.stop();
    return 0;
}

// Three skips bring the level-up whose reward unlocks Boost: the powers come forward, and the
// lists drawn agree with the highlighted tab once the screen has settled.
int levelUpTabs(const fs::path& folder) {
    Session session(folder);
    std::size_t at = 0;
    auto failed = [&](int code) { return session.report(code); };
    auto step = [&](double x, double y, const std::string& expected) {
        return tapAndWait(session, x, y, expected, at);
    };
    if (!openConsumablesScreen(session, "level-up-savegame.plist", at)) return failed(10);
    if (!step(kMissionsTabX, kTabY, state("consumablesTabs", "Missions|Missions"))) return failed(11);
    for (double y : kRowY) {
        if (!step(kSkipX, y, state("messageBox", "skipConfirmation"))) return failed(12);
        if (!step(kBoxLeftX, kBoxButtonY, "\"name\":\"USE_SKIP\"")) return failed(13);
    }
    at = session.waitFor("\"name\":\"LEVEL_UP\"", at);
    if (at == std::string::npos) return failed(14);
    // The reward's OK shows once its animation has run.
    at = session.waitFor("\"name\":\"PLAYER_LEVEL_CHANGED\"", at,
                         [&] { session.click(kRewardOkX / 1024, kRewardOkY / 768); });
    if (at == std::string::npos) return failed(15);
    session.waitTicks(120);
    const std::string tabs = lastState(session.trace(), "consumablesTabs");
    if (tabs != "Powers|Powers") {
        session.fail("after the level-up the highlighted tab and the lists drawn are " + tabs);
        return failed(16);
    }
    session.stop();
    return 0;
}
} // namespace ConsumablesScreenWindow

TEST(ConsumablesScreenWindowTest, ASkipTheBalanceCannotPayOffersFreeCoinsAndPaysNothing) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    EXPECT_EQ(XvfbServer::driveInChild("pello-short-balance-window", ConsumablesScreenWindow::shortBalance),
              0)
        << "see the messages above (-1: the driving process crashed)";
}

TEST(ConsumablesScreenWindowTest, AfterALevelUpTheListDrawnIsTheHighlightedTabs) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    EXPECT_EQ(XvfbServer::driveInChild("pello-level-up-tabs-window", ConsumablesScreenWindow::levelUpTabs), 0)
        << "see the messages above (-1: the driving process crashed)";
}
