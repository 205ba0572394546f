// The front end's journey in a real window under Xvfb, played with the mouse through xdotool, from
// the prepared savegame of the scripted journey: play, equip two powers, start a run with them,
// come back, equip two again and take one off (refunded), buy and equip a suit, switch the sound
// and the music off. The trace's state lines say what each click did; the savegame tool shows what
// the quit kept, and a second start in a window shows the same state. Every wait counts the game's
// ticks, so a loaded machine only makes the journey slower.
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using WindowSession::Session;

const std::string kFixtures = std::string(PELLO_SOURCE_DIR) + "/tests/game/menus/fixtures/";

const auto state = WindowSession::stateField;

// The window is small (nothing here looks at the picture) and a click at a fraction of it lands on
// the same point of the tablet's 1024 x 768 points.
const std::string kSmallWindow = "256x192";

// Runs in the child that owns the X server. Answers 0 when every step showed in the trace and the
// savegame.
int journey(const fs::path& folder) {
    Session session(folder);
    if (!session.loadSavegame(kFixtures + "journey-savegame.plist")) {
        std::fprintf(stderr, "the savegame could not be prepared\n");
        return 9;
    }
    if (!session.launch({"--seed", "1", "--frame-pixels", kSmallWindow, "--fixed-dt", "--unpaced"})) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return 10;
    }
    auto failed = [&](int code) { return session.report(code); };
    auto step = [&](double x, double y, const std::string& expected, std::size_t& at) {
        session.tapScreenPoint(x, y);
        at = session.waitFor(expected, at);
        return at != std::string::npos;
    };
    std::size_t at = session.waitFor(state("screen", "MainMenu"), 0);
    if (at == std::string::npos) return failed(11);
    // The logo: touch to continue; then play.
    session.tapScreenPoint(700, 580);
    if (!step(800, 530, state("screen", "ConsumablesMenu"), at)) return failed(12);
    // Two powers: slot 1 costs 150, slot 2 300.
    if (!step(920, 315, state("consumablesSpent", "150"), at)) return failed(13);
    if (!step(920, 478, state("consumablesSpent", "450"), at)) return failed(14);
    // Start: the run has both, and ends by itself without input; its results follow.
    if (!step(900, 720, state("activeConsumables", "jewelbox,amplifier"), at)) return failed(15);
    at = session.waitFor(state("screen", "run standard"), at);
    if (at == std::string::npos) return failed(16);
    at = session.waitFor(state("screen", "ConsumablesMenu"), at);
    if (at == std::string::npos) return failed(17);
    // Both again, then the second off: its 300 comes back.
    session.waitTicks(120);
    if (!step(920, 315, state("consumablesSpent", "150"), at)) return failed(18);
    if (!step(920, 478, state("consumablesSpent", "450"), at)) return failed(19);
    if (!step(920, 478, state("consumablesSpent", "150"), at)) return failed(20);
    // Back (refunds the first), the shop, the suits: Pella bought after the confirmation, equipped.
    if (!step(150, 705, state("screen", "MainMenu"), at)) return failed(21);
    session.tapScreenPoint(870, 310);
    if (!step(512, 505, state("screen", "SuitMenu"), at)) return failed(22);
    session.tapScreenPoint(700, 540);
    session.tapScreenPoint(880, 665);
    if (!step(410, 452, state("ownedSuits", "0,1"), at)) return failed(23);
    if (!step(880, 665, state("suitId", "1"), at)) return failed(24);
    // Back twice, the options: sound and music off, back.
    session.tapScreenPoint(150, 705);
    if (!step(150, 705, state("screen", "MainMenu"), at)) return failed(25);
    if (!step(850, 420, state("screen", "OptionsMenu"), at)) return failed(26);
    if (!step(857, 190, state("sound", "off"), at)) return failed(27);
    if (!step(857, 300, state("music", "off"), at)) return failed(28);
    if (!step(140, 710, state("screen", "MainMenu"), at)) return failed(29);
    if (!session.stop()) {
        std::fprintf(stderr, "the program did not end when asked to\n");
        return 30;
    }

    // What the quit kept.
    const std::string dump = session.dumpSavegame();
    for (const char* kept : {"<key>suiId</key>\n\t<integer>1</integer>",
                             "<key>isSoundEnabled</key>\n\t<false/>", "<key>isMusicEnabled</key>\n\t<false/>",
                             "<key>currMoneyOnConsumables</key>\n\t<integer>0</integer>"})
        if (dump.find(kept) == std::string::npos) {
            std::fprintf(stderr, "the savegame lacks %s\n%s\n", kept, dump.c_str());
            return 31;
        }
    // A second start in a window begins where this one ended.
    Session again(folder / "again");
    if (!again.launchOnHomeOf(session,
                              {"--seed", "1", "--frame-pixels", kSmallWindow, "--fixed-dt", "--unpaced"})) {
        std::fprintf(stderr, "%s\n", again.failure().c_str());
        return 32;
    }
    const std::string restarted = state("suitId", "1") + "," + state("ownedSuits", "0,1") + "," +
                                  state("sound", "off") + "," + state("music", "off");
    if (again.waitFor(restarted, 0) == std::string::npos) {
        std::fprintf(stderr, "%s\n%s\n", again.failure().c_str(), again.trace().substr(0, 2000).c_str());
        return 33;
    }
    again.stop();
    return 0;
}
} // namespace

TEST(MenuJourneyWindowTest, EquipRunRefundBuyASuitAndSwitchSoundOffWithTheMouse) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    EXPECT_EQ(XvfbServer::driveInChild("pello-journey-window", journey), 0)
        << "see the messages above (-1: the driving process crashed)";
}
