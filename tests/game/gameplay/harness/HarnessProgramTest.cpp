// The play harness from outside: the built program, headless, with its built bundle.
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Runs the game program as a separate process and judges it by its exit code, its standard error
// and the files it leaves in the fixture's temporary folder.
class HarnessProgramTest : public ::testing::Test {
  protected:
    // Only the trace, the log and the savegame are read: the game draws into one pixel.
    // Runs the program with a fresh home; answers the exit code, standard error in `errors`.
    int run(const std::vector<std::string>& options, std::string* errors = nullptr) {
        // The counter gives each run within a test its own home, home0, home1 and so on, so that
        // nothing saved by one run can change the next. The comparison of two traces relies on
        // this.
        std::string home = (root_ / ("home" + std::to_string(runs_++))).string();
        std::string errFile = (root_ / "stderr.txt").string();
        int code = RunCommand::Command(RunCommand::gameProgram(),
                                       {"--headless", "--frame-pixels", "1x1", "--home", home})
                       .args(options)
                       .env("LP_NUM_THREADS", "0")
                       .errorsTo(errFile)
                       .run();
        // One error file name serves all runs of a test, so its text is handed over right after
        // the run that wrote it.
        if (errors) *errors = read(errFile);
        return code;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string path(const std::string& name) const { return (root_ / name).string(); }

    TemporaryFolder folder_{"harness"};
    // Taken from folder_, so it must stay declared after it: members are initialized in the order
    // of their declaration.
    const std::filesystem::path root_ = folder_.root();
    int runs_ = 0;
};

// Picks the event names out of a trace by plain text search, in the order of its lines. A line
// without a name field is skipped, so the result can be shorter than the trace.
std::vector<std::string> namesIn(const std::string& trace) {
    std::vector<std::string> names;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        auto at = line.find("\"name\":\"");
        if (at == std::string::npos) continue;
        // Steps over the 8 characters of the search text to the first letter of the name. In
        // {"tick":7,"name":"JUMP" the match is at 10, the name starts at 18 and its closing quote
        // is at 22, which gives 4 characters.
        at += 8;
        names.push_back(line.substr(at, line.find('"', at) - at));
    }
    return names;
}
} // namespace

TEST_F(HarnessProgramTest, ASeededRunWritesTheLevelEventsInOrderAndTheSameTraceTwice) {
    std::string first = path("first.jsonl"), second = path("second.jsonl");
    // The two runs differ only in the trace path given here and in the fresh home that run() adds,
    // so the seed and the fixed time step must settle everything in the trace.
    auto common = [](const std::string& trace) -> std::vector<std::string> {
        return {"--run", "standard", "--seed", "1", "--fixed-dt", "--frames", "600", "--trace", trace};
    };
    ASSERT_EQ(run(common(first)), 0);
    ASSERT_EQ(run(common(second)), 0);
    std::string trace = read(first);
    EXPECT_EQ(trace, read(second)) << "byte-identical";

    std::vector<std::string> names = namesIn(trace);
    // Other events may fall between these, so only the four names of interest are kept and their
    // order and repeats compared; "playModeChanged" has to come exactly three times.
    std::vector<std::string> levelEvents;
    for (const std::string& name : names)
        if (name == "START_RUN" || name == "levelLoadComplete" || name == "playModeChanged" ||
            name == "levelAfterLoadComplete")
            levelEvents.push_back(name);
    std::vector<std::string> expected = {"START_RUN",       "levelLoadComplete", "playModeChanged",
                                         "playModeChanged", "playModeChanged",   "levelAfterLoadComplete"};
    EXPECT_EQ(levelEvents, expected);
    // The search starts at size - 2 to pass over the newline that ends the trace. For "a\nb\n", of
    // size 4, it starts at 2, finds the newline at 1 and leaves "b\n".
    std::string last = trace.substr(trace.rfind('\n', trace.size() - 2) + 1);
    EXPECT_NE(last.find("\"summary\""), std::string::npos) << last;
    // With no input the run may end within the frames: the summary then holds its result.
    if (last.find("\"inRun\":true") != std::string::npos)
        EXPECT_NE(last.find("\"level\":\"standard\""), std::string::npos) << last;
    else
        EXPECT_NE(last.find("\"gameOverInfo\""), std::string::npos) << last;
}

TEST_F(HarnessProgramTest, UnusableInputsGiveAClearMessageAndExitCode2) {
    std::string errors;
    EXPECT_EQ(run({"--run", "nosuchlevel", "--frames", "5"}, &errors), 2);
    EXPECT_NE(errors.find("unknown level \"nosuchlevel\""), std::string::npos) << errors;

    std::ofstream(path("bad.txt")) << "# taps\n10 began 100 100\n11 hopped 100 100\n";
    EXPECT_EQ(run({"--run", "standard", "--script", path("bad.txt"), "--frames", "5"}, &errors), 2);
    EXPECT_NE(errors.find("line 3: unknown phase \"hopped\""), std::string::npos) << errors;

    EXPECT_EQ(run({"--run", "standard", "--script", path("missing.txt"), "--frames", "5"}, &errors), 2);
    EXPECT_NE(errors.find("cannot read the script"), std::string::npos) << errors;

    EXPECT_EQ(run({"--run", "standard", "--trace", "/nonexistent-folder/t.jsonl", "--frames", "5"}, &errors),
              2);
    EXPECT_NE(errors.find("cannot write the trace to /nonexistent-folder/t.jsonl"), std::string::npos)
        << errors;

    // No level is named here: the bad seed alone must be enough to refuse the start.
    EXPECT_EQ(run({"--seed", "twelve", "--frames", "5"}, &errors), 2);
    EXPECT_NE(errors.find("--seed needs a whole number"), std::string::npos) << errors;
}

TEST_F(HarnessProgramTest, ScriptedTapsOnTheJumpHalfMakeTheRunnerJump) {
    std::string trace = path("taps.jsonl");
    // Taps on the left half (the jump half of the default controls) once the run is going.
    std::ofstream(path("taps.txt")) << "# jump taps\n200 began 100 400\n203 ended 100 400\n"
                                       "260 began 120 300\n263 ended 120 300\n";
    // 400 frames leave room after the last touch at tick 263 for the jump to reach the trace.
    ASSERT_EQ(run({"--run", "standard", "--seed", "1", "--fixed-dt", "--frames", "400", "--script",
                   path("taps.txt"), "--trace", trace}),
              0);
    std::vector<std::string> names = namesIn(read(trace));
    // The search for a jump begins at this event, so one posted before the level had finished
    // loading would not count.
    auto started = std::find(names.begin(), names.end(), "levelAfterLoadComplete");
    ASSERT_NE(started, names.end());
    auto jumped = std::find_if(started, names.end(), [](const std::string& name) {
        return name == "JUMP" || name == "DOUBLE_JUMP";
    });
    ASSERT_NE(jumped, names.end()) << "a tap on the jump half jumps";
    // Without the taps, nobody jumps.
    std::string quiet = path("quiet.jsonl");
    // The control run keeps the seed, the time step and the frame count and leaves out only the
    // script, so a jump in the first run can be put down to the taps.
    ASSERT_EQ(run({"--run", "standard", "--seed", "1", "--fixed-dt", "--frames", "400", "--trace", quiet}),
              0);
    std::vector<std::string> still = namesIn(read(quiet));
    EXPECT_EQ(std::count(still.begin(), still.end(), "JUMP") +
                  std::count(still.begin(), still.end(), "DOUBLE_JUMP"),
              0);
}
