// The programs that run the director: pellodrome (an empty scene until the game shell exists) and
// orrery-demo, run as a user runs them.
#include "platform/window/Screenshot.h"
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
using RunCommand::Result;

std::string program(const char* name) {
    return RunCommand::builtProgram(name);
}

// Runs the command with both outputs together, as a user's terminal shows them; a signal that
// ends the program is a crash.
Result run(RunCommand::Command command) {
    return command.errorsToOutput().result();
}

bool exists(const std::string& path) {
    return std::filesystem::exists(path);
}
} // namespace

class DirectorProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so a missing program is reported once,
        // with this hint, instead of as a failed launch.
        ASSERT_TRUE(exists(program("pellodrome"))) << "build the pellodrome program first";
        // A home folder inside the temporary one, passed with --home so that runs of the game do
        // not use the real home of whoever runs the tests.
        home = folder.root() / "home";
        std::filesystem::create_directories(home);
    }
    TemporaryFolder folder{"director"};
    std::filesystem::path home;
};

TEST_F(DirectorProgramTest, HeadlessRunSavesTheClearedFrameAtTheWindowSize) {
    // A null device leaves the option out and so checks the default size, 1024 x 768. The named
    // phone gives 960 x 640.
    struct Case {
        const char* device;
        int width, height;
    } cases[] = {{nullptr, 1024, 768}, {"phone-retina", 960, 640}};
    for (const Case& c : cases) {
        const std::filesystem::path shot = folder.file("shot.png");
        RunCommand::Command command(program("pellodrome"),
                                    {"--headless", "--frames", "120", "--fixed-dt", "--screenshot",
                                     shot.string(), "--home", home.string()});
        if (c.device) command.args({"--device", c.device});
        Result r = run(command);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        int w = 0, h = 0, channels = 0;
        ASSERT_TRUE(Screenshot::readPNGSize(shot.string(), &w, &h, &channels));
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(channels, 3);
        std::vector<uint8_t> rgb;
        ASSERT_TRUE(Screenshot::readPNG(shot.string(), &w, &h, &rgb));
        // What the game draws by then is the game's own business (tests/game/shell/StartupTest).
        EXPECT_EQ(rgb.size(), std::size_t(w) * h * 3);
        // Both cases write to the same path. Without the removal, a second run that saved nothing
        // would leave the first picture to be read.
        std::filesystem::remove(shot);
    }
}

TEST_F(DirectorProgramTest, WithoutADisplayItNamesHeadlessAndFailsCleanly) {
    // Both variables are removed, so neither an X11 nor a Wayland display can be found through the
    // environment, even on a desktop machine.
    Result r = run(RunCommand::Command(program("pellodrome"), {"--frames", "2", "--home", home.string()})
                       .unsetEnv("DISPLAY")
                       .unsetEnv("WAYLAND_DISPLAY"));
    // A signal and an exit code are told apart: the program has to end by itself and report
    // failure. The search for "Sanitizer" covers a memory error report, which can also end in an
    // ordinary nonzero exit code.
    EXPECT_EQ(r.signal, 0) << "crashed\n" << r.output;
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Sanitizer"), std::string::npos) << r.output;
}

TEST_F(DirectorProgramTest, OptionsAreCheckedBeforeAnythingOpens) {
    // Exit code 2 stands for a command line that was refused, 0 for the help. The text in says has
    // to occur somewhere in the joined output.
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        {{"--bogus"}, 2, "unknown option \"--bogus\""},
        {{"--frames"}, 2, "--frames needs a value"},
        {{"--frames", "zero"}, 2, "--frames needs a whole number"},
        {{"--frames", "-3"}, 2, "--frames needs a whole number"},
        {{"--device", "watch"}, 2, "unknown device \"watch\""},
        // A forgotten value is not taken from the next option.
        {{"--headless", "--screenshot", "--frames", "2"},
         2,
         "--screenshot needs a value, not the option \"--frames\""},
        {{"--home", "--headless"}, 2, "--home needs a value, not the option \"--headless\""},
        {{"--help"}, 0, "--screenshot FILE"},
    };
    for (const Case& c : cases) {
        RunCommand::Command command(program("pellodrome"), c.arguments);
        // With no display to open, a program that tried its window before reading the options
        // would fail with a different message.
        Result r = run(command.unsetEnv("DISPLAY"));
        EXPECT_EQ(r.exitCode, c.exitCode) << command.text() << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << command.text() << "\n" << r.output;
        if (c.exitCode != 0) {
            // A refused command line prints the help after the message, and the help names
            // --headless. The --help case is left out because its own text is already checked
            // above.
            EXPECT_NE(r.output.find("--headless"), std::string::npos) << "the help follows";
        }
    }
}

// Every option of the game's that the README names is in its --help. The README also names the
// options of other commands (the demo, the test tools): those are left out by name.
TEST_F(DirectorProgramTest, TheHelpNamesEveryOptionTheReadmeGivesTheGame) {
    const std::set<std::string> otherCommands = {"--fix", "--list", "--scene", "--driver",
                                                 "--output-on-failure"};
    std::ifstream readme(std::string(PELLO_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme) << "README.md";
    std::stringstream text;
    text << readme.rdbuf();
    // Kept in a named string because the regex iterators below point into it. A temporary from
    // text.str() would be gone while they still read from it.
    const std::string readmeText = text.str();
    Result help = run(RunCommand::Command(program("pellodrome"), {"--help"}).unsetEnv("DISPLAY"));
    ASSERT_EQ(help.exitCode, 0) << help.output;
    // Group 1 takes the character before the option, because this regex syntax has no look-behind;
    // group 2 is the option itself. The look-ahead refuses a name that goes on: in
    // "--some_flag=x", "--some" is followed by "_" and every shorter match by another letter, so
    // nothing is found.
    const std::regex option("(^|[^-a-z_])(--[a-z][a-z-]*[a-z])(?![a-z_=-])");
    // A set, so an option that the README repeats is reported once.
    std::set<std::string> missing;
    for (auto it = std::sregex_iterator(readmeText.begin(), readmeText.end(), option);
         it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[2];
        if (!otherCommands.count(name) && help.output.find(name) == std::string::npos) missing.insert(name);
    }
    EXPECT_TRUE(missing.empty()) << "the README names options that --help does not: "
                                 << ::testing::PrintToString(missing);
}

TEST_F(DirectorProgramTest, ScreenshotToAnUnwritablePlaceFails) {
    // The folder does not exist, so the run gets as far as saving and fails there. That gives exit
    // code 1, as distinct from the 2 of a wrong option.
    Result r =
        run(RunCommand::Command(program("pellodrome"), {"--headless", "--frames", "1", "--screenshot",
                                                        "/nonexistent-dir/x.png", "--home", home.string()}));
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("cannot save the screenshot"), std::string::npos) << r.output;
}

TEST_F(DirectorProgramTest, DemoListsAndDrawsItsScenes) {
    ASSERT_TRUE(exists(program("orrery-demo")));
    Result list = run(RunCommand::Command(program("orrery-demo"), {"--list"}));
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.output.find("primitives"), std::string::npos);

    const std::filesystem::path shot = folder.file("demo.png");
    Result r =
        run(RunCommand::Command(program("orrery-demo"), {"--scene", "primitives", "--headless", "--frames",
                                                         "10", "--fixed-dt", "--screenshot", shot.string()}));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int w = 0, h = 0;
    ASSERT_TRUE(Screenshot::readPNGSize(shot.string(), &w, &h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    // Size stands in for content here: a picture of one flat colour compresses to very little, and
    // the drawn lines add to it.
    EXPECT_GT(std::filesystem::file_size(shot), 3000u) << "the outlines are in the picture";
    std::filesystem::remove(shot);

    // An unknown name is treated as a wrong option, with exit code 2, and the message points to
    // --list, where the valid names are.
    Result unknown = run(RunCommand::Command(program("orrery-demo"), {"--scene", "nothing", "--headless"}));
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("--list"), std::string::npos);
}

TEST_F(DirectorProgramTest, DemoDrawsTheSameSceneUnderEveryDriver) {
    ASSERT_TRUE(exists(program("orrery-demo")));
    std::vector<uint8_t> reference;
    // The first driver's picture becomes the reference, and the other three are compared with it
    // byte for byte. With --fixed-dt, 30 frames advance the actions by 30 / 60 = 0.5 s under each
    // driver, however fast the frames really come.
    for (const char* driver : {"display-link", "timer", "fast", "threaded"}) {
        std::filesystem::path shot = folder.file(std::string("driver-") + driver + ".png");
        Result r = run(RunCommand::Command(program("orrery-demo"),
                                           {"--scene", "actions", "--driver", driver, "--headless",
                                            "--frames", "30", "--fixed-dt", "--screenshot", shot.string()}));
        ASSERT_EQ(r.exitCode, 0) << driver << "\n" << r.output;
        int w = 0, h = 0;
        std::vector<uint8_t> rgb;
        ASSERT_TRUE(Screenshot::readPNG(shot.string(), &w, &h, &rgb)) << driver;
        // Removed as soon as it is read; the pixels needed later are in rgb.
        std::filesystem::remove(shot);
        // Thirty frames of 1/60 s each: the same picture whatever calls the frames.
        if (reference.empty())
            reference = rgb;
        else
            EXPECT_TRUE(rgb == reference) << driver << " drew another picture";
    }

    Result unknown = run(RunCommand::Command(program("orrery-demo"),
                                             {"--scene", "actions", "--driver", "vsync", "--headless"}));
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("unknown driver \"vsync\""), std::string::npos) << unknown.output;
}
