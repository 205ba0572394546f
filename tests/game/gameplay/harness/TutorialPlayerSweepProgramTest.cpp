// The whole tutorial played on every device by a new player who follows the hints, reacting a
// fraction of a second after each, but slips once (TutorialPlayer.h): looks away for up to two
// minutes at a random hint, with a finger on the right side or none; keeps holding up to 25 s
// past "Now tap the left side"; lets the lift step fail up to three times; or holds late. Every
// path must end the tutorial within about a minute of the player's return to the hints: a retry
// after a death or a failure builds a course it can be passed on, and a step reached completes.
#include "TutorialPlayer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {
using namespace tutorial_player;

constexpr long kPlayerTicksPerSecond = 60;
// From the player's return to the tutorial's end: the rest of the tutorial played as its hints
// say takes some 30 s, a minute leaves room for a step that fails once more.
constexpr long kPlayerAfterReturn = 60 * kPlayerTicksPerSecond;
// The tutorial as its hints say takes some 30 s from the program's start: a slip starts within
// that, the player looks away two minutes at most, and has a minute once back.
constexpr long kPlayerLongestPath =
    40 * kPlayerTicksPerSecond + 120 * kPlayerTicksPerSecond + kPlayerAfterReturn;

struct SweptDevice {
    const char* name;
    float width, height; // the screen in points, landscape
};
const SweptDevice kSweptDevices[] = {{"phone", 480, 320},
                                     {"phone-retina", 480, 320},
                                     {"phone-tall", 568, 320},
                                     {"tablet", 1024, 768},
                                     {"tablet-retina", 1024, 768}};

// Each device's paths are split into this many shards, each a test of its own that the test run
// plays beside the others; a shard plays one path of each slip.
constexpr int kPlayerShards = 2;

// The path `index` of a device: its slip, drawn from the path's own seed.
Slip playerPathSlip(unsigned seed, int index) {
    std::mt19937 random(seed);
    Slip slip;
    auto ticks = [&random](long from, long to) {
        return std::uniform_int_distribution<long>(from, to)(random);
    };
    switch (index % 5) {
    case 0:
    case 1:
        slip.kind = index % 5 == 0 ? Slip::Kind::LookAwayHolding : Slip::Kind::LookAwayLetGo;
        // The hints of a tutorial played as they say: three for the jumps, two for the double
        // jumps, three for the lift step, the last one.
        slip.atHint = int(ticks(1, 9));
        slip.ticks = ticks(2 * kPlayerTicksPerSecond, 120 * kPlayerTicksPerSecond);
        break;
    case 2:
        slip.kind = Slip::Kind::KeepHolding;
        slip.ticks = ticks(kPlayerTicksPerSecond / 2, 25 * kPlayerTicksPerSecond);
        break;
    case 3:
        slip.kind = Slip::Kind::LetItFail;
        slip.failures = int(ticks(1, 3));
        slip.letGo = ticks(0, 1) == 1;
        break;
    default:
        slip.kind = Slip::Kind::HoldLate;
        slip.ticks = ticks(kPlayerTicksPerSecond / 2, 6 * kPlayerTicksPerSecond);
        break;
    }
    return slip;
}

// Plays one path to the tutorial's end (or past its time) and judges it: its faults, one a line,
// or nothing.
std::string playPlayerPath(const TemporaryFolder& folder, const SweptDevice& device, int index) {
    const unsigned seed = 1000u * unsigned(&device - kSweptDevices) + unsigned(index) + 1;
    const Slip slip = playerPathSlip(seed, index);
    const std::string name = std::string(device.name) + "-" + std::to_string(index);
    NewPlayer player(slip, seed, device.width, device.height);
    std::vector<TraceLine> hints;
    std::map<std::string, int> counts;
    auto see = [&](const TraceLine& line) {
        player.see(line);
        if (line.hasHint) hints.push_back(line);
        if (!line.name.empty()) ++counts[line.name];
    };
    PlayedRun run(device.name, folder.file("home-" + name), folder.file(name + ".err"),
                  kPlayerLongestPath + 600);
    if (!run.started()) return name + ": the program did not start";
    long tick = 0, endAt = -1;
    for (;;) {
        long turn = run.nextTurn(see);
        if (turn < 0) break;
        tick = turn;
        // A moment after the end, to see the tutorial leave for the standard run.
        if (player.finishedAt() >= 0 && endAt < 0) endAt = tick + 30;
        // Away, the player has no time limit; back (or never away), the tutorial has a minute.
        bool away = player.slipped() && player.returnedAt() < 0;
        long due = std::max(player.returnedAt(), 0L) + kPlayerAfterReturn;
        if ((endAt >= 0 && tick >= endAt) || tick > kPlayerLongestPath ||
            (player.finishedAt() < 0 && !away && tick > due))
            break;
        run.answer(player.turn(tick));
    }
    const int code = run.end(see);
    std::string faults;
    if (code != 0) faults += "  the program ended with " + std::to_string(code) + "\n";
    const long returned = player.returnedAt() >= 0 ? player.returnedAt() : 0;
    if (player.finishedAt() < 0)
        faults += "  the tutorial did not end within " + std::to_string(kPlayerAfterReturn) +
                  " ticks of the player's return at tick " + std::to_string(returned) + "\n";
    else if (player.finishedAt() > returned + kPlayerAfterReturn)
        faults += "  the tutorial ended at tick " + std::to_string(player.finishedAt()) + ", " +
                  std::to_string(player.finishedAt() - returned) + " ticks after the player's return\n";
    if (faults.empty()) return faults;
    faults = name + " (" + describe(slip) + "; back at tick " + std::to_string(returned) + "):\n" + faults +
             "  towers broken " + std::to_string(counts["BREAK_DYNAMIC_TOWER"]) + ", deaths " +
             std::to_string(counts["DIE_ANY"]) + ", jumps " + std::to_string(counts["JUMP"]) +
             "; the last hints:\n";
    for (std::size_t i = hints.size() > 6 ? hints.size() - 6 : 0; i < hints.size(); ++i)
        faults += "    tick " + std::to_string(hints[i].tick) + ": \"" + hints[i].hint + "\"\n";
    return faults;
}

class TutorialPlayerSweepProgramTest : public ::testing::TestWithParam<std::tuple<int, int>> {
  protected:
    TemporaryFolder folder_{"tutorial-player"};
};

TEST_P(TutorialPlayerSweepProgramTest, EveryPathEndsTheTutorialSoonAfterThePlayerIsBack) {
    const SweptDevice& device = kSweptDevices[std::get<0>(GetParam())];
    const int shard = std::get<1>(GetParam());
    int first = shard * 5, last = shard * 5 + 4;
#if defined(__SANITIZE_ADDRESS__)
    // The instrumented program is several times slower: it plays one path, a phone's that fails
    // the lift step once with a fall and a revive, and the Release pass sweeps.
    if (std::get<0>(GetParam()) != 0 || shard != 1) GTEST_SKIP() << "swept in the Release pass";
    first = last = 8;
#endif
    for (int index = first; index <= last; ++index) {
        std::string faults = playPlayerPath(folder_, device, index);
        EXPECT_TRUE(faults.empty()) << faults;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, TutorialPlayerSweepProgramTest,
                         ::testing::Combine(::testing::Range(0, int(std::size(kSweptDevices))),
                                            ::testing::Range(0, kPlayerShards)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
                             std::string name = kSweptDevices[std::get<0>(param.param)].name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name + "_" + std::to_string(std::get<1>(param.param));
                         });
} // namespace
