// The first start of the game, from outside: a fresh home plays the tutorial with a script of
// taps through all its screens, the game then starts a standard run, and the savegame remembers
// that the tutorial was shown, so the next start does not play it again.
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
const std::string kBin = std::string(PELLO_BINARY_DIR) + "/bin/";
const std::string kScript = std::string(PELLO_TEST_DATA) + "/harness/fixtures/tutorial-run.txt";

class TutorialProgramTest : public ::testing::Test {
  protected:
    // Only the trace, the log and the savegame are read: the game draws into one pixel.
    // Runs the game with the home folder `home`; answers the exit code, standard error in `errors`.
    int run(const std::string& home, const std::vector<std::string>& options, std::string* errors = nullptr) {
        std::string errFile = path("stderr.txt");
        int code = RunCommand::Command(RunCommand::gameProgram(),
                                       {"--headless", "--frame-pixels", "1x1", "--home", path(home)})
                       .args(options)
                       .env("LP_NUM_THREADS", "0")
                       .errorsTo(errFile)
                       .run();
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

    TemporaryFolder folder_{"tutorial"};
    std::filesystem::path root_{folder_.path()};
};

std::vector<std::string> namesIn(const std::string& trace) {
    std::vector<std::string> names;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        auto at = line.find("\"name\":\"");
        if (at == std::string::npos) continue;
        at += 8;
        names.push_back(line.substr(at, line.find('"', at) - at));
    }
    return names;
}

std::string lastLine(const std::string& text) {
    return text.substr(text.rfind('\n', text.size() - 2) + 1);
}
} // namespace

TEST_F(TutorialProgramTest, AFreshHomePlaysTheTutorialToItsEndAndThenAStandardRun) {
    std::string trace = path("tutorial.jsonl"), errors;
    ASSERT_EQ(run("home",
                  {"--run", "tutorial", "--seed", "1", "--fixed-dt", "--frames", "1500", "--script", kScript,
                   "--trace", trace},
                  &errors),
              0)
        << errors;
    std::string text = read(trace);
    std::vector<std::string> names = namesIn(text);
    // Each screen completes (it posts its end) in turn: jumps, double jumps, the lift, the last.
    auto finished = std::find(names.begin(), names.end(), "FINISHED_TUTORIAL");
    ASSERT_NE(finished, names.end()) << "the tutorial ended\n" << lastLine(text);
    EXPECT_EQ(std::count(names.begin(), finished, "tutorialEnd"), 3)
        << "three screens completed before the last";
    EXPECT_GE(std::count(names.begin(), finished, "JUMP"), 3);
    EXPECT_GE(std::count(names.begin(), finished, "DOUBLE_JUMP"), 2);
    EXPECT_NE(std::find(names.begin(), finished, "MAX_LIFT_HEIGHT"), finished) << "the lift was raised";
    EXPECT_NE(std::find(names.begin(), finished, "LANDED_ON_DIFFERENT_TOWER"), finished);
    EXPECT_EQ(std::count(names.begin(), finished, "DIE_ANY"), 0) << "the script plays without a fall";
    // Then a standard run.
    auto next = std::find(finished, names.end(), "START_RUN");
    ASSERT_NE(next, names.end());
    EXPECT_NE(std::find(next, names.end(), "levelAfterLoadComplete"), names.end());
    std::string summary = lastLine(text);
    EXPECT_NE(summary.find("\"level\":\"standard\""), std::string::npos) << summary;

    // The savegame says so.
    std::string dump;
    ASSERT_EQ(RunCommand::Command(RunCommand::builtProgram("pello-tool"),
                                  {"savegame", "dump", "--home", path("home")})
                  .errorsToOutput()
                  .run(&dump),
              0)
        << dump;
    const std::string key = "<key>showedTutorial</key>";
    auto at = dump.find(key);
    ASSERT_NE(at, std::string::npos) << dump;
    EXPECT_EQ(dump.compare(dump.find('<', at + key.size()), 7, "<true/>"), 0) << dump.substr(at, 60);

    // The next start with the same home finds the tutorial shown: the harness need not mark it
    // so for a standard run, and no tutorial screen comes.
    std::string again = path("again.jsonl");
    ASSERT_EQ(run("home",
                  {"--run", "standard", "--seed", "1", "--fixed-dt", "--frames", "300", "--trace", again},
                  &errors),
              0)
        << errors;
    EXPECT_EQ(errors.find("plays as after the tutorial"), std::string::npos) << errors;
    std::vector<std::string> secondNames = namesIn(read(again));
    EXPECT_NE(std::find(secondNames.begin(), secondNames.end(), "levelAfterLoadComplete"), secondNames.end());
    EXPECT_EQ(std::count(secondNames.begin(), secondNames.end(), "tutorialEnd"), 0);
    EXPECT_EQ(std::count(secondNames.begin(), secondNames.end(), "BREAK_DYNAMIC_TOWER"), 0);
}

TEST_F(TutorialProgramTest, DamagedTutorialAndMissionTablesLeaveALogLineAndAPlayableGame) {
    // A bundle of links to the built one, with the two tables damaged.
    std::filesystem::path bundle = root_ / "bundle", built = std::filesystem::path(kBin) / "bundle";
    if (!std::filesystem::is_directory(built)) built = std::filesystem::path(PELLO_BINARY_DIR) / "bundle";
    ASSERT_TRUE(std::filesystem::is_directory(built)) << built;
    std::filesystem::create_directories(bundle);
    for (const auto& entry : std::filesystem::directory_iterator(built))
        std::filesystem::create_symlink(entry.path(), bundle / entry.path().filename());
    for (const char* table : {"tutorials.plist", "MissionsList.plist"}) {
        std::filesystem::remove(bundle / table);
        std::ofstream(bundle / table) << "not a table";
    }
    std::string trace = path("damaged.jsonl"), errors;
    ASSERT_EQ(run("home",
                  {"--bundle", bundle.string(), "--run", "tutorial", "--seed", "1", "--fixed-dt", "--frames",
                   "900", "--trace", trace},
                  &errors),
              0)
        << errors;
    EXPECT_NE(errors.find("tutorials"), std::string::npos) << errors;
    std::string text = read(trace);
    std::vector<std::string> names = namesIn(text);
    // Without screens the tutorial ends at once and a standard run plays.
    auto finished = std::find(names.begin(), names.end(), "FINISHED_TUTORIAL");
    ASSERT_NE(finished, names.end());
    EXPECT_NE(std::find(finished, names.end(), "levelAfterLoadComplete"), names.end());
    std::string summary = lastLine(text);
    EXPECT_TRUE(summary.find("\"level\":\"standard\"") != std::string::npos ||
                summary.find("\"gameOverInfo\"") != std::string::npos)
        << summary;
    // The missions table is read when the standard run's missions are prepared.
    EXPECT_NE(errors.find("MissionsList"), std::string::npos) << errors;
}
