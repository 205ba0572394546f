// The tutorial's lift step as a newcomer plays it, in a real window under Xvfb with the mouse:
// the first two steps are tapped through, then the right side is held the way different people
// hold it when the hint says "hold until time slows down, then tap the left side": at once or a
// while after the step begins, letting go at the slowdown or well after it, or letting go once
// too early and holding again. Every one of them must pass the step without a fall. Waits count
// the game's ticks (the trace marks them), so a loaded machine only makes the test longer.
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;
using WindowSession::Session;

// The tutorial's tap areas: the left half jumps, the right half raises the lift.
constexpr double kLeftX = 0.2, kRightX = 0.8, kTapY = 0.6;

std::string event(const char* name) {
    return "\"name\":\"" + std::string(name) + "\"";
}

// How one player holds the right side in the lift step, in the game's ticks (60 a second).
struct LiftTiming {
    const char* name;
    long pressAfter;        // from the step's start to the press
    long firstHold;         // a hold let go too early before the real one (0: none)
    long holdAfterSlowdown; // how long the player keeps holding once time has slowed down
    long tapAfterRelease;   // from letting go to the tap on the left side
};

std::ostream& operator<<(std::ostream& out, const LiftTiming& timing) {
    return out << timing.name;
}

// The tick of the trace's line that ends at `at` (where a wait answered).
long pelloLiftTickAt(const Session& session, std::size_t at) {
    return Session::tickOfLineAt(session.trace(), at == 0 ? 0 : at - 1);
}

// Holds the right side down until the game took it (the lift's raise shows in the trace after
// `from`); answers the tick it took it on, or -1.
long pelloLiftPress(Session& session, std::size_t& from) {
    session.press(kRightX, kTapY);
    std::size_t at = session.waitFor(event("LIFT_RAISE_TUTORIAL"), from, {}, 120);
    if (at == std::string::npos) return -1;
    from = at;
    return pelloLiftTickAt(session, at);
}

// Lets go and waits until the game took it (the lift's lowering); answers its tick, or -1.
long pelloLiftRelease(Session& session, std::size_t& from) {
    session.release();
    std::size_t at = session.waitFor(event("LIFT_LOWER_TUTORIAL"), from, {}, 120);
    if (at == std::string::npos) return -1;
    from = at;
    return pelloLiftTickAt(session, at);
}

// Runs in the child that owns the X server; answers 0 when the lift step passed without a fall.
int playTheLiftStep(const fs::path& folder, const LiftTiming& timing) {
    Session session(folder);
    // A small window (nothing here looks at the picture): a click at a fraction of it lands on the
    // same point of the phone's 480 x 320 points, and a frame costs little on a loaded machine.
    // The trace marks every tick, so the holds below are exact to the tick.
    if (!session.launch({"--device", "phone", "--run", "tutorial", "--seed", "3", "--fixed-dt",
                         "--frame-pixels", "240x160"},
                        1)) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return 10;
    }
    auto failed = [&](int code) { return session.report(code); };
    std::size_t at = session.waitFor(event("levelAfterLoadComplete"), 0);
    if (at == std::string::npos) return failed(11);

    // The jumps, then the double jumps: taps on the left side until each step ends.
    at = session.waitFor(event("tutorialEnd"), at, [&] { session.click(kLeftX, kTapY); });
    if (at == std::string::npos) return failed(12);
    const std::size_t doubleJumpsFrom = at;
    at = session.waitFor(event("tutorialEnd"), at, [&] {
        const std::size_t before = session.trace().size();
        session.click(kLeftX, kTapY);
        // The second tap a few ticks after the game took the first, as a player taps twice.
        std::size_t jumped = session.waitFor(event("JUMP"), before, {}, 30);
        if (jumped == std::string::npos) {
            // Not on the ground yet: the next try taps again.
            session.forgetFailure();
            return;
        }
        if (!session.waitUntilTick(pelloLiftTickAt(session, jumped) + 9)) return;
        // No second tap once the first ended the step: it would fall into the lift step.
        if (session.trace().find(event("tutorialEnd"), doubleJumpsFrom) == std::string::npos)
            session.click(kLeftX, kTapY);
    });
    if (at == std::string::npos) return failed(13);
    // The lift step begins when its tower breaks ahead of the runner: its hint and its tap area
    // show from then on. Timings count from there, in the game's ticks, whatever the machine's
    // pace (a press seen by the game before the step began would be one no player makes).
    at = session.waitFor(event("BREAK_DYNAMIC_TOWER"), at, {}, 120);
    if (at == std::string::npos) return failed(13);
    const std::size_t stepStart = at;
    const long stepTick = pelloLiftTickAt(session, at);

    // The lift step, held as this player holds it: each hold counts from the tick the game took
    // the press on to the tick it took the release on.
    if (!session.waitUntilTick(stepTick + timing.pressAfter)) return failed(14);
    std::size_t seen = stepStart;
    if (timing.firstHold > 0) {
        const long pressed = pelloLiftPress(session, seen);
        if (pressed < 0 || !session.waitUntilTick(pressed + timing.firstHold)) return failed(15);
        const long released = pelloLiftRelease(session, seen);
        if (released < 0 || !session.waitUntilTick(released + 20)) return failed(15);
    }
    if (pelloLiftPress(session, seen) < 0) return failed(16);
    at = session.waitFor(event("MAX_LIFT_HEIGHT"), stepStart, {}, 900);
    if (at == std::string::npos) {
        session.release();
        return failed(16);
    }
    if (!session.waitUntilTick(pelloLiftTickAt(session, at) + timing.holdAfterSlowdown)) return failed(17);
    const long released = pelloLiftRelease(session, seen);
    if (released < 0 || !session.waitUntilTick(released + timing.tapAfterRelease)) return failed(17);
    // One tap, as the hint asks; then the player watches. Taps on and on after it would jump the
    // runner off wherever it stands, a fall the step rightly answers with "try again".
    session.click(kLeftX, kTapY);
    at = session.waitFor(event("tutorialEnd"), stepStart, {}, 1200);
    if (at == std::string::npos) return failed(18);
    std::string trace = session.trace();
    if (trace.find(event("DIE_ANY"), stepStart) < at) {
        session.fail("the runner fell during the lift step");
        return failed(19);
    }
    session.stop();
    return 0;
}

class TutorialLiftWindowTest : public ::testing::TestWithParam<LiftTiming> {};

TEST_P(TutorialLiftWindowTest, ANewcomerPassesTheLiftStep) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    const LiftTiming timing = GetParam();
    EXPECT_EQ(
        XvfbServer::driveInChild(std::string("pello-lift-") + timing.name,
                                 [&](const fs::path& folder) { return playTheLiftStep(folder, timing); }),
        0)
        << timing.name << ": see the messages above (-1: the driving process crashed)";
}

INSTANTIATE_TEST_SUITE_P(Timings, TutorialLiftWindowTest,
                         ::testing::Values(
                             // Holds as soon as the step begins, lets go at the slowdown.
                             LiftTiming{"early", 0, 0, 0, 12},
                             // Waits a second and a half before holding.
                             LiftTiming{"late", 90, 0, 0, 12},
                             // Keeps holding a second and a half into the slowdown.
                             LiftTiming{"long", 30, 0, 90, 20},
                             // Lets go after 0.7 s, then holds again until the slowdown.
                             LiftTiming{"again", 20, 42, 6, 15},
                             // Lets go the moment time slows down and taps at once.
                             LiftTiming{"short", 30, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<LiftTiming>& param) { return param.param.name; });

} // namespace
