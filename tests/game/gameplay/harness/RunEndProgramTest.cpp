// How runs end, from outside: the built program plays seeded runs with seeded taps until the
// runner dies, and the traces are read for what the run posts while dying and after its end.
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr int kFrames = 2400;
constexpr unsigned kSeeds = 6;

// What only play posts: none of it may follow the run's end.
const std::set<std::string> kPlayEvents = {"JUMP",
                                           "DOUBLE_JUMP",
                                           "LIFT_ROLL",
                                           "LIFT_RAISE",
                                           "LIFT_RAISE_TUTORIAL",
                                           "LIFT_LOWER_TUTORIAL",
                                           "LAND_PERFECT",
                                           "LAND_NORMAL",
                                           "LANDED_ON_TOWER",
                                           "LANDED_ON_DIFFERENT_TOWER",
                                           "MAX_LIFT_HEIGHT",
                                           "COLLECT_COIN",
                                           "COLLECT_JEWEL",
                                           "COLLECT_REWARD",
                                           "GRAZE_APE",
                                           "BULLSEYE",
                                           "DIE_ANY",
                                           "DIE_TRUE",
                                           "END_RUN",
                                           "BOOST_END",
                                           "PASSED_BY_TOWER",
                                           "TRAVEL_NOTDJ",
                                           "TRAVEL_NOTLIFT",
                                           "TRAVEL_5000",
                                           "TRAVEL_LIFT",
                                           "TRAVEL_AIR",

                                           "COMBO_X",
                                           "BREAK_DYNAMIC_TOWER"};

class RunEndProgramTest : public ::testing::Test {
  protected:
    // Taps drawn from the seed: on the right half a lift raised for a moment, on the left a jump.
    std::string writeScript(unsigned seed) const {
        std::uint32_t state = seed * 2654435761u + 1;
        auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return state >> 8;
        };
        std::ostringstream out;
        out << "# seeded taps\n";
        for (int frame = 120; frame < kFrames - 60;) {
            bool lift = next() % 2 == 0;
            int hold = lift ? 4 + int(next() % 40) : 3;
            int x = lift ? 800 : 200;
            out << frame << " began " << x << " 400\n" << frame + hold << " ended " << x << " 400\n";
            frame += hold + 10 + int(next() % 70);
        }
        std::string path = (root_ / ("taps" + std::to_string(seed) + ".txt")).string();
        std::ofstream(path) << out.str();
        return path;
    }
    // The names the run posted, in order.
    std::vector<std::string> play(unsigned seed) const {
        std::string trace = (root_ / ("trace" + std::to_string(seed) + ".jsonl")).string();
        std::string home = (root_ / ("home" + std::to_string(seed))).string();
        int code =
            RunCommand::Command(RunCommand::gameProgram(),
                                {"--headless", "--fixed-dt", "--frame-pixels", "1x1", "--home", home, "--run",
                                 "standard", "--seed", std::to_string(seed), "--frames",
                                 std::to_string(kFrames), "--script", writeScript(seed), "--trace", trace})
                .env("LP_NUM_THREADS", "0")
                .errorsTo("/dev/null")
                .run();
        EXPECT_EQ(code, 0) << "seed " << seed;
        std::vector<std::string> names;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) {
            auto at = line.find("\"name\":\"");
            if (at == std::string::npos) continue;
            at += 8;
            names.push_back(line.substr(at, line.find('"', at) - at));
        }
        return names;
    }

    TemporaryFolder folder_{"run-end"};
    const std::filesystem::path root_ = folder_.root();
};
} // namespace

TEST_F(RunEndProgramTest, ADeathIsNoGrazeAndNothingOfPlayFollowsTheEndOfTheRun) {
    int rolls = 0;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        std::vector<std::string> names = play(seed);
        auto end = std::find(names.begin(), names.end(), "END_RUN");
        ASSERT_NE(end, names.end()) << "seed " << seed << ": the runner dies within the frames";
        // The final death: its "DIE_ANY", then straight on to "DIE_TRUE".
        auto dieTrue = std::find(names.begin(), end, "DIE_TRUE");
        ASSERT_NE(dieTrue, end) << "seed " << seed;
        auto lastDeath = std::find(std::make_reverse_iterator(dieTrue), names.rend(), "DIE_ANY");
        ASSERT_NE(lastDeath, names.rend()) << "seed " << seed;
        EXPECT_EQ(std::count(lastDeath.base(), dieTrue, "GRAZE_APE"), 0) << "seed " << seed;
        for (auto name = end + 1; name != names.end(); ++name)
            EXPECT_EQ(kPlayEvents.count(*name), 0u)
                << "seed " << seed << ": \"" << *name << "\" after END_RUN";
        // The first suit's skill: every roll onto a lift is paid as it starts.
        for (auto name = names.begin(); name != end; ++name) {
            if (*name != "LIFT_ROLL") continue;
            ++rolls;
            // Missions counting the award's coins may post between the two.
            auto from = name - std::min<std::ptrdiff_t>(4, name - names.begin());
            EXPECT_NE(std::find(from, name, "COLLECT_REWARD"), name)
                << "seed " << seed << ": a roll without its award";
        }
    }
    EXPECT_GT(rolls, 0) << "the taps roll the runner onto a lift now and then";
}
