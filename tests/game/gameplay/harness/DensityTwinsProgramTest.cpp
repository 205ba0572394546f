// A run plays the same on a double-density screen as on its single-density twin: the same seed
// and touches (in points) give the same trace, tick for tick. The camera, the course and the
// player work in points; pixels are only how finely a frame is drawn.
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {
const std::string kTwinsLiftFixture = std::string(PELLO_TEST_DATA) + "/harness/fixtures/tutorial-to-lift.txt";

struct TwinsCase {
    const char* single;
    const char* twice;
    const char* level;
    const char* script; // empty: no touches
    int frames;
};

std::string readWhole(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

class DensityTwinsProgramTest : public ::testing::TestWithParam<TwinsCase> {
  protected:
    std::string play(const TwinsCase& run, const std::string& device) {
        const std::string trace = folder_.file(device + ".jsonl");
        RunCommand::Command game(RunCommand::gameProgram(),
                                 {"--headless", "--frame-pixels", "1x1", "--fixed-dt", "--seed", "3",
                                  "--device", device, "--home", folder_.file("home-" + device), "--run",
                                  run.level, "--frames", std::to_string(run.frames), "--trace", trace});
        if (*run.script) game.arg("--script").arg(run.script);
        game.env("LP_NUM_THREADS", "0").errorsTo(folder_.file(device + ".err"));
        EXPECT_EQ(game.run(), 0) << device;
        return readWhole(trace);
    }

    TemporaryFolder folder_{"density-twins"};
};

TEST_P(DensityTwinsProgramTest, TheSameSeedAndTouchesGiveTheSameTrace) {
    const TwinsCase& run = GetParam();
    const std::string single = play(run, run.single), twice = play(run, run.twice);
    ASSERT_FALSE(single.empty());
    // Compared line by line, so that a failure names the first tick where the twins part.
    std::istringstream a(single), b(twice);
    std::string lineA, lineB;
    for (int line = 1; std::getline(a, lineA); ++line) {
        ASSERT_TRUE(std::getline(b, lineB)) << run.twice << " ended at line " << line;
        ASSERT_EQ(lineA, lineB) << run.single << " and " << run.twice << " part at line " << line;
    }
    EXPECT_FALSE(std::getline(b, lineB)) << run.twice << " goes on: " << lineB;
}

// The tutorial up to its lift step, the camera zooming out over its wide gaps. (A standard run's
// coins are placed on whole pixels, so there a pick-up may come a tick apart.)
INSTANTIATE_TEST_SUITE_P(
    Runs, DensityTwinsProgramTest,
    ::testing::Values(TwinsCase{"tablet", "tablet-retina", "tutorial", kTwinsLiftFixture.c_str(), 1400},
                      TwinsCase{"phone", "phone-retina", "tutorial", kTwinsLiftFixture.c_str(), 1400}),
    [](const ::testing::TestParamInfo<TwinsCase>& row) {
        return std::string(row.param.level) + "_" + (row.param.single[0] == 't' ? "tablets" : "phones");
    });
