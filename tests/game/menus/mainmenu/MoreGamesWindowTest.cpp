// The more-games page in a real window under Xvfb on a double-density phone, played with the
// mouse: the page, loaded from the loopback server, covers the whole window, and a click where
// Play stands under it does not reach the menu; once the page is closed with its Close button the
// same click plays. Every step leaves a picture in screenshots/more-games-window/ of the build tree.
#include "support/MakerdServer.h"
#include "support/WaitUntil.h"
#include "support/WindowPicture.h"
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace fs = std::filesystem;
using WindowSession::Session;

const auto moreState = WindowSession::stateField;

// Places of the phone's screen as fractions of the window, from its top left.
struct Place {
    double x, y;
};
constexpr Place kLogo{0.5, 0.5}, kMoreGames{0.38, 0.93}, kPlay{0.78, 0.69}, kClose{0.9, 0.95};

// The picture of the window for a look afterwards, once the game has drawn what the last step
// changed, in screenshots/more-games-window/ of the build tree.
fs::path morePictureFile(const std::string& name) {
    return fs::path(PELLO_BINARY_DIR) / "screenshots" / "more-games-window" / (name + ".png");
}
bool morePicture(Session& session, const std::string& name) {
    session.waitTicks(30);
    WindowPicture::Picture picture;
    if (!WindowPicture::grab(session.window(), morePictureFile(name), &picture))
        return session.fail("no picture of the window for " + name);
    return true;
}

// How much of the picture is the page's white, in each quarter of the window.
std::vector<double> whiteByQuarter(const WindowPicture::Picture& picture) {
    const int width = picture.width, height = picture.height;
    const std::vector<uint8_t>& rgb = picture.rgb;
    std::vector<double> white(4, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
            if (p[0] > 245 && p[1] > 245 && p[2] > 245)
                white[std::size_t((y * 2 / height) * 2 + x * 2 / width)] += 1;
        }
    for (double& share : white)
        share /= double(width / 2) * double(height / 2);
    return white;
}

// Runs in the child that owns the X server. Answers 0 when every step showed.
int moreGames(const fs::path& folder) {
    MakerdServer& server = MakerdServer::shared();
    const fs::path journal = folder / "journal";
    Session session(folder);
    if (!session.launch({"--device", "phone-retina", "--seed", "1", "--fixed-dt", "--unpaced", "--services",
                         server.servicesFile(), "--journal", journal.string()})) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return 10;
    }
    auto failed = [&](int code) { return session.report(code); };
    auto click = [&](Place p) {
        session.waitTicks(90);
        session.click(p.x, p.y);
    };
    std::size_t at = session.waitFor(moreState("screen", "MainMenu"), 0);
    if (at == std::string::npos) return failed(11);
    click(kLogo);
    click(kMoreGames);
    // The page has loaded once the web view runs its script; then the waiting view fades out and
    // the page shows. Each is waited for as it is, not for a count of the game's ticks: a frame
    // reaches the X server later than the game's clock passes it, the more so on a loaded machine.
    const bool loaded = WaitUntil(
        [&] {
            return session.programEnded() ||
                   WindowSession::readFile(journal / "web.jsonl").find("\"script\"") != std::string::npos;
        },
        std::chrono::seconds(60), [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    if (!loaded || session.programEnded()) {
        session.fail("the page's script did not run");
        return failed(12);
    }
    WindowPicture::Picture page;
    std::vector<double> white;
    auto covered = [&white](const WindowPicture::Picture& picture) {
        white = whiteByQuarter(picture);
        return white[0] >= 0.6 && white[1] >= 0.6;
    };
    if (!WindowPicture::waitUntilShows(session.window(), morePictureFile("1-page"), covered, &page)) {
        if (page.rgb.empty()) {
            session.fail("no picture of the window for the page");
            return failed(13);
        }
        for (std::size_t quarter = 0; quarter < 2; ++quarter)
            if (white[quarter] < 0.6)
                std::fprintf(stderr, "the page does not cover quarter %zu of the window (%.2f white)\n",
                             quarter, white[quarter]);
        return failed(14);
    }

    // Play, under the page: nothing behind it moves (a new player's Play starts the tutorial).
    click(kPlay);
    session.waitTicks(120);
    const std::string after = session.trace().substr(at);
    for (const char* screen : {"run tutorial", "ConsumablesMenu"})
        if (after.find(moreState("screen", screen)) != std::string::npos) {
            std::fprintf(stderr, "the click on the page reached the menu's Play\n");
            return failed(15);
        }
    if (!morePicture(session, "2-page-after-click")) return failed(16);

    // Closed with its button: the menu takes the click again.
    click(kClose);
    at = session.waitFor("\"name\":\"webPageClosed\"", at);
    if (at == std::string::npos) return failed(17);
    if (!morePicture(session, "3-closed")) return failed(18);
    click(kPlay);
    at = session.waitFor(moreState("screen", "run tutorial"), at);
    if (at == std::string::npos) return failed(19);
    if (!session.stop()) {
        std::fprintf(stderr, "the program did not end when asked to\n");
        return 20;
    }
    return 0;
}
} // namespace

TEST(MoreGamesWindowTest, ThePageCoversADoubleDensityWindowAndTakesTheClicksOnPlay) {
    for (const char* tool : {"Xvfb", "xdotool", "import"})
        if (!XvfbServer::onPath(tool)) GTEST_SKIP() << "Xvfb, xdotool and ImageMagick's import are needed";
    MakerdServer& server = MakerdServer::shared();
    ASSERT_TRUE(server.isRunning()) << "makerd did not start (python3 and openssl are needed)";
    ASSERT_TRUE(server.reset());
    EXPECT_EQ(XvfbServer::driveInChild("pello-more-games-window", moreGames), 0)
        << "see the messages above (-1: the driving process crashed)";
}
