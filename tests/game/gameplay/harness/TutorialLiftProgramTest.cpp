// The tutorial's lift step played to the tick from outside, the way its hint reads: hold the right
// side until time slows down, then tap the left side. The player lets go within three ticks of
// the slowdown, either side of it, and taps at once or a few ticks later, then taps again every
// half second as a newcomer does until the runner is on the next tower. Letting go after the
// slowdown and tapping ends the step on the next tower without a fall; letting go before it, or
// not holding at all, is not what the step asks: the runner's crossing fails the step, which
// starts again.
#include "TutorialScriptRun.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {
const std::string kLiftFixture = std::string(PELLO_TEST_DATA) + "/harness/fixtures/tutorial-to-lift.txt";

// The hold starts this many ticks after the step's tower breaks (the step begins).
constexpr long kLiftPressAfterBreak = 30;

struct LiftTraceEvent {
    long tick;
    std::string name;
};

std::vector<LiftTraceEvent> liftTraceEvents(const std::string& path) {
    std::ifstream in(path);
    std::vector<LiftTraceEvent> events;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("{\"tick\":", 0) != 0) continue;
        auto at = line.find("\"name\":\"");
        if (at == std::string::npos) continue;
        at += 8;
        events.push_back({std::atol(line.c_str() + 8), line.substr(at, line.find('"', at) - at)});
    }
    return events;
}

std::size_t liftFind(const std::vector<LiftTraceEvent>& events, const std::string& name,
                     std::size_t from = 0) {
    for (std::size_t i = from; i < events.size(); ++i)
        if (events[i].name == name) return i;
    return events.size();
}

// The fixture's taps on the left side of a phone's screen rather than a tablet's.
std::string liftFixtureOnPhone() {
    std::ifstream fixture(kLiftFixture);
    std::stringstream lines;
    lines << fixture.rdbuf();
    std::string script = lines.str();
    for (std::size_t at = script.find("200 400"); at != std::string::npos; at = script.find("200 400", at))
        script.replace(at, 7, "100 160");
    return script;
}

class TutorialLiftProgramTest : public ::testing::Test {
  protected:
    // Plays the tutorial up to the lift step, then `liftTouches` (script lines counted from the
    // step's start); answers the trace's events.
    std::vector<LiftTraceEvent> play(const std::string& name, const std::string& liftTouches,
                                     int frames = 1300, const std::string& device = "tablet") {
        std::stringstream script;
        if (device == "tablet") {
            std::ifstream fixture(kLiftFixture);
            script << fixture.rdbuf();
        } else {
            script << liftFixtureOnPhone();
        }
        script << liftTouches;
        const std::string trace = playTutorialScript(folder_, name, script.str(), frames, device);
        return liftTraceEvents(trace);
    }

    TemporaryFolder folder_{"tutorial-lift"};
};

TEST_F(TutorialLiftProgramTest, ARunnerThatNeverHoldsFailsTheStepAndIsAskedAgain) {
    // No touch at all once the step begins: the runner rolls off the step's tower onto the next.
    std::vector<LiftTraceEvent> events = play("no-hold", "", 1700);
    const std::size_t stepAt = liftFind(events, "BREAK_DYNAMIC_TOWER");
    ASSERT_LT(stepAt, events.size()) << "the lift step began";
    const std::size_t crossedAt = liftFind(events, "LANDED_ON_DIFFERENT_TOWER", stepAt);
    ASSERT_LT(crossedAt, events.size()) << "the runner rolled onto the next tower";
    EXPECT_EQ(liftFind(events, "tutorialEnd", stepAt), events.size()) << "the step never completed";
    EXPECT_EQ(liftFind(events, "FINISHED_TUTORIAL", stepAt), events.size());
    EXPECT_EQ(liftFind(events, "MAX_LIFT_HEIGHT", stepAt), events.size());
    EXPECT_LT(liftFind(events, "BREAK_DYNAMIC_TOWER", crossedAt), events.size())
        << "the step started again after its failure";
}

TEST_F(TutorialLiftProgramTest, LettingGoAfterTheSlowdownEndsTheStepAndBeforeItAsksAgain) {
    // Where time slows down for this hold: the first "MAX_LIFT_HEIGHT" of a hold never let go.
    std::vector<LiftTraceEvent> held =
        play("held", std::to_string(kLiftPressAfterBreak) + " began 800 400\n");
    const std::size_t breakAt = liftFind(held, "BREAK_DYNAMIC_TOWER");
    ASSERT_LT(breakAt, held.size()) << "the lift step began";
    const std::size_t slowAt = liftFind(held, "MAX_LIFT_HEIGHT", breakAt);
    ASSERT_LT(slowAt, held.size()) << "the held lift reached its top";
    const long slowdown = held[slowAt].tick - held[breakAt].tick;

    // A release scripted on the slowdown's own tick is taken before the lift reaches its top; the
    // first tick a player can let go on after seeing it is the next one, and the sweep centres there.
    for (long releaseAround = -3; releaseAround <= 3; ++releaseAround) {
        for (long tapAfter = 0; tapAfter <= 4; ++tapAfter) {
            const std::string name =
                "release" + std::to_string(releaseAround + 3) + "-tap" + std::to_string(tapAfter);
            SCOPED_TRACE("release " + std::to_string(releaseAround) + " tap " + std::to_string(tapAfter));
            const long release = slowdown + 1 + releaseAround;
            std::string touches = std::to_string(kLiftPressAfterBreak) + " began 800 400\n" +
                                  std::to_string(release) + " ended 800 400\n";
            // Taps on the left side every half second until well past the next tower.
            for (long tap = release + tapAfter; tap < release + tapAfter + 600; tap += 30)
                touches +=
                    std::to_string(tap) + " began 200 400\n" + std::to_string(tap + 2) + " ended 200 400\n";

            // A failed step starts again some five seconds after the crossing.
            const bool heldToTheSlowdown = releaseAround >= 0;
            std::vector<LiftTraceEvent> events = play(name, touches, heldToTheSlowdown ? 1300 : 1700);
            // A combination that fails goes on to the next: the sweep shows every failing one.
            const std::size_t stepAt = liftFind(events, "BREAK_DYNAMIC_TOWER");
            const std::size_t loweredAt = liftFind(events, "LIFT_LOWER_TUTORIAL", stepAt);
            if (loweredAt >= events.size()) {
                ADD_FAILURE() << "the release did not lower the lift";
                continue;
            }
            // Which side of the slowdown the release fell on, as the sweep meant it.
            EXPECT_EQ(liftFind(events, "MAX_LIFT_HEIGHT", stepAt) < loweredAt, heldToTheSlowdown);
            const std::size_t endAt = liftFind(events, "tutorialEnd", stepAt);
            const std::size_t crossedAt = liftFind(events, "LANDED_ON_DIFFERENT_TOWER", stepAt);
            const std::size_t againAt = liftFind(events, "BREAK_DYNAMIC_TOWER", stepAt + 1);
            if (crossedAt >= events.size()) {
                ADD_FAILURE() << "the runner never reached the next tower";
                continue;
            }
            EXPECT_LT(crossedAt, endAt) << "the step ends on the next tower, if at all";
            if (heldToTheSlowdown) {
                EXPECT_LT(endAt, againAt) << "the lift step ended without starting again";
                EXPECT_GT(liftFind(events, "DIE_ANY", stepAt), endAt)
                    << "the runner did not fall in the step";
            } else {
                EXPECT_LT(againAt, endAt)
                    << "a crossing without the slowdown fails the step, which starts again";
            }
        }
    }
}

TEST_F(TutorialLiftProgramTest, ARunnerHeldLongAtTheLiftsTopCrossesWhenItsTowerEnds) {
    // Held twenty seconds past the slowdown (then let go), or held on: the runner rides the raised
    // lift to the end of its tower and goes on to the next tower, which ends the step.
    struct Case {
        const char* device;
        const char* touches;
    } cases[] = {
        {"tablet", "94 began 800 400\nafter MAX_LIFT_HEIGHT\n1200 ended 800 400\n"},
        {"phone", "94 began 400 160\nafter MAX_LIFT_HEIGHT\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + ": " + c.touches);
        std::vector<LiftTraceEvent> events =
            play(std::string("long-hold-") + c.device, c.touches, 2000, c.device);
        const std::size_t stepAt = liftFind(events, "BREAK_DYNAMIC_TOWER");
        ASSERT_LT(stepAt, events.size()) << "the lift step began";
        const std::size_t crossedAt = liftFind(events, "LANDED_ON_DIFFERENT_TOWER", stepAt);
        const std::size_t endAt = liftFind(events, "tutorialEnd", stepAt);
        const std::size_t finishedAt = liftFind(events, "FINISHED_TUTORIAL", stepAt);
        EXPECT_LT(crossedAt, endAt) << "the runner landed on the next tower and ended the step";
        EXPECT_LT(endAt, finishedAt);
        EXPECT_LT(finishedAt, events.size()) << "the tutorial ended";
        EXPECT_GT(liftFind(events, "DIE_ANY", stepAt), finishedAt) << "the runner did not fall in the step";
        EXPECT_EQ(liftFind(events, "BREAK_DYNAMIC_TOWER", stepAt + 1), events.size())
            << "the step did not start again";
    }
}

TEST_F(TutorialLiftProgramTest, ALateHoldAfterTwoFailedTriesEndsTheStepOnTheNextTower) {
    // The step fails twice (the runner does nothing), then the player holds late: the runner
    // stood on its tower since the retry, and the jump from the lift's top lands it straight on
    // the next tower.
    const std::string touches =
        "after BREAK_DYNAMIC_TOWER\nafter BREAK_DYNAMIC_TOWER\n200 began 400 160\n"
        "after MAX_LIFT_HEIGHT\n14 ended 400 160\n16 began 100 160\n20 ended 100 160\n";
    for (const char* device : {"phone", "phone-tall", "phone-retina"}) {
        SCOPED_TRACE(device);
        std::vector<LiftTraceEvent> events = play(std::string("late-hold-") + device, touches, 2800, device);
        std::size_t stepAt = liftFind(events, "BREAK_DYNAMIC_TOWER");
        for (int again = 0; again < 2 && stepAt < events.size(); ++again)
            stepAt = liftFind(events, "BREAK_DYNAMIC_TOWER", stepAt + 1);
        ASSERT_LT(stepAt, events.size()) << "the step's third try began";
        const std::size_t crossedAt = liftFind(events, "LANDED_ON_DIFFERENT_TOWER", stepAt);
        ASSERT_LT(crossedAt, events.size()) << "the runner reached the next tower";
        const std::size_t landedAt = liftFind(events, "LANDED_ON_TOWER", stepAt);
        EXPECT_EQ(events[landedAt].tick, events[crossedAt].tick)
            << "its first landing in this try is the one on the next tower";
        const std::size_t endAt = liftFind(events, "tutorialEnd", crossedAt);
        ASSERT_LT(endAt, events.size()) << "the step ended with the landing";
        EXPECT_LE(events[endAt].tick, events[crossedAt].tick + 1);
        EXPECT_LT(liftFind(events, "FINISHED_TUTORIAL", endAt), events.size()) << "the tutorial ended";
    }
}
} // namespace
