// The news board in a real window under Xvfb, played with the mouse: the loopback server answers
// the news request with two messages with images, the main menu's news button shows their unread
// count, the board opens over the menu, Next pages to the second message, its Get it leaves the
// game for that message's link (the URL opener's journal) and the return closes the board; opened
// again, its Close gives the main menu back its clicks. Every step leaves a picture in
// screenshots/news-board-window/ of the build tree, and every wait counts the game's ticks.
#include "support/MakerdServer.h"
#include "support/WindowPicture.h"
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {
namespace fs = std::filesystem;
using WindowSession::Session;

const auto newsState = WindowSession::stateField;
std::string newsLine(const std::string& name) {
    return "\"name\":\"" + name + "\"";
}

// The two messages: the first (priority 2) in orange, the second in green; each its own link.
struct NewsBoardMessage {
    int id, priority;
    const char* colour;
    const char* link;
};
const NewsBoardMessage kNewsMessages[] = {{11, 2, "e05020", "news/first"}, {12, 1, "30b040", "news/second"}};

std::string newsAnswer(const MakerdServer& server) {
    nlohmann::json messages = nlohmann::json::array();
    for (const NewsBoardMessage& m : kNewsMessages) {
        const std::string image = "news/m" + std::to_string(m.id);
        messages.push_back(
            {{"id", m.id},
             {"campaign", 500 + m.id},
             {"urgent", 0},
             {"prio", m.priority},
             {"upsell_link", server.url("web", m.link)},
             {"portrait_content", server.url("web", image + "-portrait.png?rgb=" + m.colour)},
             {"landscape_content", server.url("web", image + "-landscape.png?rgb=" + m.colour)},
             {"apn_message", false}});
    }
    nlohmann::json body = {{"error_code", 0},
                           {"data",
                            {{"config", {{"urgent_message_delay", 0}}},
                             {"messages", messages},
                             {"popups", nlohmann::json::array()}}}};
    nlohmann::json scenario = {
        {"answers", {{{"host", "service"}, {"path", "newsfeed/newsfeed.php"}, {"json", body}}}}};
    return scenario.dump();
}

// A click at a point of the tablet's 1024 x 768 screen, once what moves there has settled.
void newsTap(Session& session, double x, double y) {
    session.waitTicks(60);
    session.click(x / 1024.0, y / 768.0);
}

// The window as the X server shows it, after the game has drawn what the last step changed.
bool newsPicture(Session& session, const std::string& name) {
    session.waitTicks(30);
    const fs::path folder = fs::path(PELLO_BINARY_DIR) / "screenshots" / "news-board-window";
    fs::create_directories(folder);
    const fs::path file = folder / (name + ".png");
    fs::remove(file);
    if (!WindowPicture::save(session.window(), file) || !fs::exists(file))
        return session.fail("no picture of the window for " + name);
    return true;
}

// Runs in the child that owns the X server. Answers 0 when every step showed.
int newsBoard(const fs::path& folder) {
    MakerdServer& server = MakerdServer::shared();
    const std::string control = (folder / "control").string();
    if (mkfifo(control.c_str(), 0600) != 0) return 9;
    setenv("PELLO_CONTROL", control.c_str(), 1);
    const fs::path journal = folder / "journal";
    Session session(folder);
    // The window at the tablet's full size: the pictures show the whole screen.
    if (!session.launch({"--seed", "1", "--fixed-dt", "--unpaced", "--services", server.servicesFile(),
                         "--journal", journal.string()})) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return 10;
    }
    // The trace without its tick marks, which would hide what happened.
    auto failed = [&](int code) {
        std::istringstream lines(session.trace());
        std::string events;
        for (std::string line; std::getline(lines, line);)
            if (line.find(newsLine("harness.tick")) == std::string::npos) events += line + "\n";
        std::fprintf(stderr, "%s\n--- trace without ticks ---\n%s\n", session.failure().c_str(),
                     events.c_str());
        return code;
    };
    auto tell = [&](const std::string& line) {
        std::ofstream pipe(control);
        pipe << line << "\n";
        return static_cast<bool>(pipe.flush());
    };

    std::size_t at = session.waitFor(newsState("screen", "MainMenu"), 0);
    if (at == std::string::npos) return failed(11);
    // The push token ends the news feed's wait for it: the news request goes out at once.
    if (!tell("token ab01cd")) return failed(33);
    newsTap(session, 700, 580); // the logo: the buttons come in
    // Each message's landscape image (the board fetches its own orientation's) reports once it has
    // loaded.
    for (int image = 0; image < 2; ++image) {
        at = session.waitFor(newsLine("PostmanAvailabilityChanged"), at, {}, 60 * 60);
        if (at == std::string::npos) return failed(12);
    }
    if (!newsPicture(session, "1-menu-with-two-unread")) return failed(13);

    // The news button, above the shop: the board fades in over the menu on the first message.
    newsTap(session, 870, 205);
    at = session.waitFor(newsLine("BoardActivated"), at);
    if (at == std::string::npos) return failed(14);
    if (!newsPicture(session, "2-board-first-message")) return failed(15);

    newsTap(session, 758, 651); // Next
    // The second message is read now: the count falls to none.
    at = session.waitFor(newsLine("PostmanUnreadMessageNrChanged"), at);
    if (at == std::string::npos) return failed(16);
    if (!newsPicture(session, "3-board-second-message")) return failed(17);

    newsTap(session, 520, 651); // Get it: the link leaves the game
    at = session.waitFor(newsLine("UIApplicationDidEnterBackgroundNotification"), at);
    if (at == std::string::npos) return failed(18);
    const std::string opened = WindowSession::readFile(journal / "opened-urls.jsonl");
    const std::string expected = "\"url\":\"" + server.url("web", kNewsMessages[1].link) + "\"";
    if (opened.find(expected) == std::string::npos ||
        opened.find(server.url("web", kNewsMessages[0].link)) != std::string::npos) {
        std::fprintf(stderr, "the opened addresses are not the second message's link alone:\n%s\n",
                     opened.c_str());
        return failed(19);
    }
    // Back in the game, which closes the board as it becomes active.
    if (!tell("app return")) return failed(20);
    at = session.waitFor(newsLine("UIApplicationWillEnterForegroundNotification"), at);
    if (at == std::string::npos) return failed(21);
    at = session.waitFor(newsLine("BoardDeactivated"), at);
    if (at == std::string::npos) return failed(22);
    at = session.waitFor(newsLine("PostmanBoardDismissed"), at);
    if (at == std::string::npos) return failed(32);
    if (!newsPicture(session, "4-back-from-the-link")) return failed(23);

    // Opened again and closed with its Close button.
    newsTap(session, 870, 205);
    at = session.waitFor(newsLine("BoardActivated"), at);
    if (at == std::string::npos) return failed(24);
    if (!newsPicture(session, "5-board-again")) return failed(25);
    newsTap(session, 966, 121); // Close
    at = session.waitFor(newsLine("BoardDeactivated"), at);
    if (at == std::string::npos) return failed(26);
    at = session.waitFor(newsLine("PostmanBoardDismissed"), at);
    if (at == std::string::npos) return failed(27);
    if (!newsPicture(session, "6-board-closed")) return failed(28);

    // The menu takes clicks again: the shop.
    newsTap(session, 870, 310);
    at = session.waitFor(newsState("screen", "ShopMenu"), at);
    if (at == std::string::npos) return failed(29);
    if (!newsPicture(session, "7-shop")) return failed(30);
    if (!session.stop()) {
        std::fprintf(stderr, "the program did not end when asked to\n");
        return 31;
    }
    return 0;
}
} // namespace

TEST(NewsBoardWindowTest, UnreadBadgeOpenPageGetItAndCloseWithTheMouse) {
    for (const char* tool : {"Xvfb", "xdotool", "import"})
        if (!XvfbServer::onPath(tool)) GTEST_SKIP() << "Xvfb, xdotool and ImageMagick's import are needed";
    MakerdServer& server = MakerdServer::shared();
    ASSERT_TRUE(server.isRunning()) << "makerd did not start (python3 and openssl are needed)";
    ASSERT_TRUE(server.reset());
    ASSERT_TRUE(server.setScenario(newsAnswer(server)));
    EXPECT_EQ(XvfbServer::driveInChild("pello-news-board-window", newsBoard), 0)
        << "see the messages above (-1: the driving process crashed)";
}
