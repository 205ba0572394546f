// The program as a player starts it: headless runs to the main menu, the splash on the way, and
// starts with a damaged savegame, a missing sheet and a truncated table; a window under Xvfb.
#include "platform/window/Screenshot.h"
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The splash loads one resource a frame; by this frame the main menu has loaded and faded in.
constexpr int kMenuFrames = 200;
struct Result {
    int exitCode = -1;
    std::string output;
};

struct Pixel {
    int r, g, b;
};

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::make_unique<TemporaryFolder>("startup");
        root = folder->root();
        fs::create_directories(root / "home");
        ASSERT_TRUE(fs::exists(program())) << "build the pellodrome program first";
        ASSERT_TRUE(fs::exists(bundle())) << "build the bundle first";
    }
    void TearDown() override { folder.reset(); }

    static std::string program() { return std::string(PELLO_BINARY_DIR) + "/bin/pellodrome"; }
    static fs::path bundle() { return fs::path(PELLO_BINARY_DIR) / "bundle"; }

    // A copy of the bundle that a test may damage.
    fs::path copiedBundle() {
        fs::path copy = root / "bundle";
        fs::copy(bundle(), copy, fs::copy_options::recursive);
        return copy;
    }

    // The program with `arguments` and the test's home, without a sound device; both its outputs read.
    Result run(const std::vector<std::string>& arguments,
               const std::vector<std::pair<std::string, std::string>>& environment = {}) {
        RunCommand::Command command(program(), arguments);
        command.args({"--home", (root / "home").string()}).env("ALSOFT_DRIVERS", "null").env(environment);
        Result r;
        r.exitCode = command.errorsToOutput().run(&r.output);
        return r;
    }

    // Runs headless for `frames` frames and reads the last one.
    Result shoot(int frames, const std::vector<std::string>& extra = {}) {
        shot = root / "shot.png";
        fs::remove(shot);
        std::vector<std::string> arguments = {"--headless",           "--fixed-dt",   "--frames",
                                              std::to_string(frames), "--screenshot", shot.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        Result r = run(arguments);
        pixels.clear();
        if (fs::exists(shot)) Screenshot::readPNG(shot.string(), &width, &height, &pixels);
        return r;
    }

    Pixel at(int x, int y) const {
        std::size_t i = (std::size_t(y) * width + x) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // The front end: the violet covers along the top and bottom edges of every menu.
    void expectMainMenu(const std::string& output) {
        ASSERT_EQ(width, 1024) << output;
        for (Pixel p : {at(8, 8), at(8, height - 8)}) {
            EXPECT_GT(p.b, 150) << output;
            EXPECT_GT(p.b, p.r);
            EXPECT_GT(p.b, p.g);
        }
    }
    // The screen the trace's summary line names (shoot with tracing()).
    std::string traceFile() const { return (root / "trace.jsonl").string(); }
    std::string shownScreen() const {
        std::ifstream in(root / "trace.jsonl");
        std::string line, last;
        while (std::getline(in, line))
            last = line;
        auto at = last.find("\"screen\":\"");
        if (at == std::string::npos) return "";
        at += 10;
        return last.substr(at, last.find('"', at) - at);
    }

    std::unique_ptr<TemporaryFolder> folder;
    fs::path root, shot; // root: the folder's
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};
} // namespace

TEST_F(StartupTest, HeadlessRunEndsOnTheMainMenu) {
    Result r = shoot(300);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Sanitizer"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("not closed"), std::string::npos) << "the sound device is closed on the way out";
    expectMainMenu(r.output);
    EXPECT_NE(r.output.find("RemoteNotifications: registered for types 4"), std::string::npos)
        << "the launch registers for alerts only";
    // The savegame was written on the way out.
    std::ifstream defaults(root / "home" / "Preferences.plist");
    std::stringstream text;
    text << defaults.rdbuf();
    EXPECT_NE(text.str().find("saveGameInfo"), std::string::npos);
}

TEST_F(StartupTest, HeadlessRunLoadsNoWindowSystemLibrary) {
    // The dynamic loader names every library it opens; a run without a window needs none of
    // SDL's, whose dozens of window-system and sound libraries would slow every start (the GL
    // driver brings a few X libraries of its own).
    Result r = run({"--headless", "--frames", "3"}, {{"LD_DEBUG", "files"}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("libEGL"), std::string::npos) << "the loader's report is missing";
    EXPECT_EQ(r.output.find("libSDL2"), std::string::npos);
    EXPECT_EQ(r.output.find("libXcursor"), std::string::npos);
    EXPECT_EQ(r.output.find("libpulse"), std::string::npos);
}

// The first frame is the launch image, whole and in place, drawn before anything else is read.
// The frame is RGB565 and the image is sampled between its texels with linear filtering, which
// softens its outlines: the mean difference is about 3.4 per channel, a picture one pixel off
// gives 4.7 or more, and a missing or other one far more.
TEST_F(StartupTest, TheFirstFrameIsTheLaunchImage) {
    Result r = shoot(1);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int imageWidth = 0, imageHeight = 0;
    std::vector<uint8_t> image;
    ASSERT_TRUE(Screenshot::readPNG((bundle() / "Default-Landscape~ipad.png").string(), &imageWidth,
                                    &imageHeight, &image));
    ASSERT_EQ(width, imageWidth);
    ASSERT_EQ(height, imageHeight);
    long total = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        total += std::abs(int(pixels[i]) - int(image[i]));
    EXPECT_LT(double(total) / double(pixels.size()), 4.0) << "the mean difference, per channel";
}

TEST_F(StartupTest, SplashShowsItsBarPartFilledWhileLoading) {
    // The bar sits 150 units under the centre: its left end is filled, its right end not yet.
    Result r = shoot(20);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_EQ(height, 768);
    int y = 768 - (384 - 150);
    Pixel filled = at(300, y), empty = at(740, y);
    EXPECT_GT(filled.r, 200) << "orange bar";
    EXPECT_LT(filled.g, 170);
    EXPECT_GT(empty.g, 190) << "the frame's empty groove";
    // The splash, not the menu: grass at the bottom.
    Pixel ground = at(8, height - 8);
    EXPECT_GT(ground.g, ground.b + 40);
}

TEST_F(StartupTest, EveryDeviceClassReachesTheMainMenu) {
    struct Case {
        const char* device;
        int width, height;
    } cases[] = {{"phone", 480, 320}, {"phone-tall", 1136, 640}, {"tablet-retina", 2048, 1536}};
    for (const Case& c : cases) {
        Result r = shoot(kMenuFrames, {"--device", c.device});
        ASSERT_EQ(r.exitCode, 0) << c.device << "\n" << r.output;
        EXPECT_EQ(width, c.width) << c.device;
        EXPECT_EQ(height, c.height) << c.device;
        // Inside the top cover, clear of its rounded, outlined corners.
        Pixel top = at(width / 2, height / 64);
        EXPECT_GT(top.b, 150) << c.device << ": the menu's violet cover";
        EXPECT_GT(top.b, top.g) << c.device;
    }
}

TEST_F(StartupTest, DamagedSavegameIsLoggedAndTheGameStarts) {
    std::ofstream(root / "home" / "Preferences.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>saveGameInfo</key>"
           "<data>AAECAwQFBgcICQoLDA0ODxAREhM=</data></dict></plist>\n";
    Result r = shoot(kMenuFrames);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("cannot be read; it is kept under"), std::string::npos) << r.output;
    expectMainMenu(r.output);
}

TEST_F(StartupTest, MissingSheetIsLoggedAndTheMenuShowsWithoutIt) {
    fs::path copy = copiedBundle();
    for (const char* suffix : {"", "@2x", "-ipad", "@2x~ipad"})
        fs::remove(copy / (std::string("MainMenu") + suffix + ".png"));
    Result r = shoot(kMenuFrames, {"--bundle", copy.string(), "--trace", traceFile()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Resource MainMenu (MainMenu): frame sheet image or list missing"),
              std::string::npos)
        << r.output;
    // Without its sheet the menu has no covers; the sky and hills show behind it.
    EXPECT_EQ(shownScreen(), "MainMenu") << r.output;
}

TEST_F(StartupTest, TruncatedListIsLoggedAndTheGameStartsUnlessItIsADeclarationList) {
    struct Case {
        const char* file;
        int exitCode;
        const char* says;
    } cases[] = {
        {"LocalizationsConfig.plist", 0, "no English texts"},
        // Without a declaration list there is no game to start: the bundle is refused.
        {"IOS-Resources.plist", 2, "declaration list \"IOS-Resources.plist\" cannot be read"},
        {"globalResources.plist", 2, "declaration list \"globalResources.plist\" cannot be read"},
    };
    for (const Case& c : cases) {
        fs::remove_all(root / "bundle");
        fs::path copy = copiedBundle();
        fs::path table = copy / c.file;
        fs::resize_file(table, fs::file_size(table) / 2);
        Result r = shoot(kMenuFrames, {"--bundle", copy.string()});
        ASSERT_EQ(r.exitCode, c.exitCode) << c.file << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.file << "\n" << r.output;
        if (c.exitCode == 0) expectMainMenu(c.file);
    }
}

TEST_F(StartupTest, WindowUnderXvfbReachesTheMainMenu) {
    if (!XvfbServer::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    shot = root / "window.png";
    // A server on a display of its own (several test programs start servers at once), named to
    // the program alone: this process's DISPLAY stays as it was.
    const char* before = std::getenv("DISPLAY");
    const std::string previous = before ? before : "";
    pid_t server = XvfbServer::start();
    const char* started = std::getenv("DISPLAY");
    const std::string display = server > 0 && started ? started : "";
    if (before)
        setenv("DISPLAY", previous.c_str(), 1);
    else
        unsetenv("DISPLAY");
    ASSERT_GT(server, 0) << "Xvfb did not start";
    // SDL's window system libraries, loaded and unloaded at run time, keep a few allocations to
    // the end of the process that the leak checker cannot even name; the headless runs check ours.
    Result r = run({"--frames", "300", "--fixed-dt", "--screenshot", shot.string()},
                   {{"DISPLAY", display}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    XvfbServer::stop(server);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_TRUE(Screenshot::readPNG(shot.string(), &width, &height, &pixels));
    expectMainMenu(r.output);
}
