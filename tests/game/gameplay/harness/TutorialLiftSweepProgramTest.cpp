// The tutorial's lift step swept over the timings of a player who fails it once and tries again at
// once: the first hold let go too soon (the runner crosses without the lift and the step fails),
// the second begun while the failure shows or a little later, let go at the lift's top or after
// it, the left side tapped at once or later; then, once the step starts again, one hold as the hint
// says. Every path must end the tutorial, and between the step's start and that end the step must
// either complete or start again (its tower breaks anew) within a bounded time: a step that stops
// doing either leaves the runner on a tower that follows it for good, an endless row of lift
// pieces. The hints are read from the trace as they change: the running hint ("Hold the right
// side...") only after a landing in the attempt and before its slowdown, never after it.
#include "TutorialPlayer.h"
#include "TutorialScriptRun.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
const std::string kSweepFixture = std::string(PELLO_TEST_DATA) + "/harness/fixtures/tutorial-to-lift.txt";

// Frames enough for two failed attempts, a passed one and the tutorial's end after it.
constexpr int kSweepFrames = 2700;
// Longest stretch in the step with neither its completion nor its restart: an attempt in which
// the player does nothing lasts some ten seconds (the crossing, the failure, the retry text).
constexpr long kSweepLongestAttempt = 900;
// The second press of the path the player reported: ten ticks after the failing crossing.
constexpr long kSweepReportedPress = 10;

const char* const kRunningHint = "Hold the right side until time slows down!";
const char* const kStepHint = "Now tap the left side to jump to the next tower!";

using SweepLine = tutorial_player::TraceLine;

std::vector<SweepLine> sweepTrace(const std::string& path) {
    std::ifstream in(path);
    std::vector<SweepLine> lines;
    for (std::string line; std::getline(in, line);) {
        SweepLine entry = tutorial_player::readTraceLine(line);
        if (!entry.name.empty()) lines.push_back(entry);
    }
    return lines;
}

// One player's timings, in ticks.
struct SweepPath {
    long firstRelease;  // from the first press (30 ticks into the step) to letting go: too soon
    long secondPress;   // from the failing crossing to the second press
    long secondRelease; // from the lift's top to letting go
    long tapAfter;      // from letting go to the first tap on the left side
};

std::string sweepName(const SweepPath& path) {
    return "release" + std::to_string(path.firstRelease) + "-press" + std::to_string(path.secondPress) +
           "-top" + std::to_string(path.secondRelease) + "-tap" + std::to_string(path.tapAfter);
}

std::string sweepScript(const SweepPath& path) {
    std::ifstream fixture(kSweepFixture);
    std::stringstream script;
    script << fixture.rdbuf();
    script << "30 began 800 400\n" << 30 + path.firstRelease << " ended 800 400\n";
    script << "after LANDED_ON_DIFFERENT_TOWER\n" << path.secondPress << " began 800 400\n";
    script << "after MAX_LIFT_HEIGHT\n" << path.secondRelease << " ended 800 400\n";
    for (long tap = path.secondRelease + path.tapAfter, n = 0; n < 2; ++n, tap += 30)
        script << tap << " began 200 400\n" << tap + 2 << " ended 200 400\n";
    // Once the step starts again: hold, let go just after time slows down, tap.
    script << "after BREAK_DYNAMIC_TOWER\n30 began 800 400\n"
           << "after MAX_LIFT_HEIGHT\n1 ended 800 400\n1 began 200 400\n3 ended 200 400\n";
    return script.str();
}

// The faults of one played path, one a line (empty when it holds).
std::string sweepFaults(const std::vector<SweepLine>& lines) {
    std::string faults;
    auto fault = [&faults](long tick, const std::string& what) {
        faults += "  tick " + std::to_string(tick) + ": " + what + "\n";
    };
    long stepAt = -1, finishedAt = -1, lastProgress = -1, lastTick = 0;
    bool landed = false, slowed = false, stepHintShown = false;
    std::string hint;
    for (const SweepLine& line : lines) {
        lastTick = line.tick;
        if (finishedAt >= 0) break;
        if (line.name == "BREAK_DYNAMIC_TOWER" || line.name == "tutorialEnd" ||
            line.name == "FINISHED_TUTORIAL") {
            if (stepAt < 0 && line.name != "BREAK_DYNAMIC_TOWER") continue; // an earlier step's end
            if (stepAt < 0) stepAt = line.tick;
            if (lastProgress >= 0 && line.tick - lastProgress > kSweepLongestAttempt)
                fault(line.tick, "the step neither completed nor started again for " +
                                     std::to_string(line.tick - lastProgress) + " ticks");
            lastProgress = line.tick;
            if (line.name == "FINISHED_TUTORIAL") finishedAt = line.tick;
            if (line.name == "BREAK_DYNAMIC_TOWER") landed = slowed = stepHintShown = false;
            continue;
        }
        if (stepAt < 0) continue;
        if (line.name == "LANDED_ON_TOWER") landed = true;
        if (line.name == "MAX_LIFT_HEIGHT") slowed = true;
        if (!line.hasHint || line.hint == hint) continue;
        hint = line.hint;
        if (hint == kStepHint) stepHintShown = true;
        if (hint == kRunningHint && (!landed || slowed || stepHintShown))
            fault(line.tick, std::string("\"") + kRunningHint + "\" shown " +
                                 (stepHintShown ? "after the step's hint"
                                  : slowed      ? "after the lift's top"
                                                : "before a landing in the attempt"));
    }
    if (stepAt < 0) fault(lastTick, "the lift step never began");
    if (finishedAt < 0)
        fault(lastTick, "the tutorial did not end (last completion or restart at tick " +
                            std::to_string(lastProgress) + ")");
    return faults;
}

// The sweep's paths for one second-press time: each shard is a test of its own so that the test
// run can play them side by side.
std::vector<SweepPath> sweepShard(long secondPress) {
    std::vector<SweepPath> paths;
    struct Release {
        long afterTop, tapAfter;
    };
    // Let go on the top's own tick and tap at once; a tick later and tap a little later; well
    // after the top and tap at once; hold on long after the top.
    const Release releases[] = {{0, 0}, {1, 3}, {12, 0}, {150, 10}};
    for (long firstRelease : {10L, 40L})
        for (const Release& release : releases)
            paths.push_back({firstRelease, secondPress, release.afterTop, release.tapAfter});
    return paths;
}

class TutorialLiftSweepProgramTest : public ::testing::TestWithParam<long> {
  protected:
    std::vector<SweepLine> play(const SweepPath& path) {
        const std::string name = sweepName(path);
        const std::string trace = playTutorialScript(folder_, name, sweepScript(path), kSweepFrames);
        return sweepTrace(trace);
    }

    TemporaryFolder folder_{"tutorial-sweep"};
};

TEST_P(TutorialLiftSweepProgramTest, EveryPathEndsTheStepOrStartsItAgain) {
    std::vector<SweepPath> paths = sweepShard(GetParam());
#if defined(__SANITIZE_ADDRESS__)
    // The instrumented program is several times slower: it plays the reported timing only, and
    // the Release pass sweeps.
    if (GetParam() != kSweepReportedPress) GTEST_SKIP() << "swept in the Release pass";
    paths.resize(1);
#endif
    for (const SweepPath& path : paths) {
        std::string faults = sweepFaults(play(path));
        EXPECT_TRUE(faults.empty()) << sweepName(path) << ":\n" << faults;
    }
}

// The second press from the failing crossing on: within the failure's first second (where a
// finished slowdown fell while the step was failing), later in the failure, and in its retry text.
INSTANTIATE_TEST_SUITE_P(SecondPress, TutorialLiftSweepProgramTest,
                         ::testing::Values(0L, 10L, 25L, 45L, 70L, 130L),
                         [](const ::testing::TestParamInfo<long>& param) {
                             return "after" + std::to_string(param.param) + "ticks";
                         });

// The sweep's judge on the traces of the reported faults: the trap (nothing of the step after the
// crossing, for good) and the running hint flashing back after the step's are faults; the step
// played as its hints say is none.
TEST(TutorialLiftSweepFaultsTest, ASilentTraceAfterTheStepIsAFault) {
    std::vector<SweepLine> trapped = {{696, "BREAK_DYNAMIC_TOWER", {}},
                                      {995, "LANDED_ON_DIFFERENT_TOWER", {}},
                                      {1139, "LANDED_ON_TOWER", {}},
                                      {2700, "harness.tick", {}}};
    EXPECT_NE(sweepFaults(trapped), "");
    std::vector<SweepLine> flicker = {{696, "BREAK_DYNAMIC_TOWER", {}},
                                      {754, "LANDED_ON_TOWER", {}},
                                      {811, "MAX_LIFT_HEIGHT", {}},
                                      {812, "harnessState", kStepHint, true},
                                      {813, "harnessState", kRunningHint, true},
                                      {988, "tutorialEnd", {}},
                                      {1290, "FINISHED_TUTORIAL", {}}};
    EXPECT_NE(sweepFaults(flicker).find("after the step's hint"), std::string::npos);
    std::vector<SweepLine> sound = flicker;
    sound.erase(sound.begin() + 4);
    EXPECT_EQ(sweepFaults(sound), "");
}
} // namespace
