// The SMS invites in a real window under Xvfb, played with the mouse: the shop's free coins, the
// invite offer, "SMS", the contacts picker over the address book file (its list dragged up, five
// contacts chosen, which enables Done), the message sent in the composer, and the reward counted
// into the balance. The friends picker's search field takes typed text in the engine's demo
// window, and the login dialog is drawn there too. Screenshots go to the build tree's
// screenshots/invites/.
#include "support/DemoWindow.h"
#include "support/WindowPicture.h"
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;
using WindowSession::Session;

const std::string kInviteFixtures = std::string(PELLO_SOURCE_DIR) + "/tests/game/menus/fixtures/";

// Kept after the test, in the build tree, to be looked at.
fs::path inviteShots() {
    fs::path folder = fs::path(PELLO_BINARY_DIR) / "screenshots" / "invites";
    fs::create_directories(folder);
    return folder;
}

bool windowShot(const std::string& window, const std::string& name) {
    return WindowPicture::save(window, inviteShots() / name);
}

const auto traceState = WindowSession::stateField;

// Twelve contacts, one to a section, each with a mobile number: "(555) 010-1000" and up.
void writeContacts(const fs::path& file) {
    const char* names[][2] = {{"Anna", "Lee"},  {"Ben", "Stone"},  {"Carla", "Diaz"}, {"Dan", "Moor"},
                              {"Eve", "Park"},  {"Finn", "Walsh"}, {"Gina", "Ross"},  {"Hugo", "Vail"},
                              {"Ida", "North"}, {"Jon", "Frey"},   {"Kim", "Hale"},   {"Liam", "Cole"}};
    std::ofstream out(file);
    out << "[";
    for (int i = 0; i < 12; ++i)
        out << (i ? "," : "") << R"({"first":")" << names[i][0] << R"(","last":")" << names[i][1]
            << R"(","phones":[{"label":"mobile","number":"(555) 010-)" << 1000 + i << R"("}]})";
    out << "]";
}

// Waits (a minute at most, against a program that hangs) until the file holds `text`.
bool waitForFileText(const fs::path& file, const std::string& text) {
    for (int attempt = 0; attempt < 1200; ++attempt) {
        if (WindowSession::readFile(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

int smsInvites(const fs::path& folder) {
    writeContacts(folder / "addressbook.json");
    setenv("PELLO_ADDRESSBOOK", (folder / "addressbook.json").c_str(), 1);
    setenv("PELLO_MACHINE", "iPhone5,2", 1); // a device that sends text messages
    Session session(folder);
    if (!session.loadSavegame(kInviteFixtures + "journey-savegame.plist")) {
        std::fprintf(stderr, "the savegame could not be prepared\n");
        return 9;
    }
    const fs::path journal = folder / "journal";
    // The device's full window: the screenshots show the whole picture.
    if (!session.launch({"--seed", "1", "--fixed-dt", "--unpaced", "--journal", journal.string()})) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return 10;
    }
    auto failed = [&](int code) { return session.report(code); };
    std::size_t at = session.waitFor(traceState("screen", "MainMenu"), 0);
    if (at == std::string::npos) return failed(11);
    session.tapScreenPoint(700, 580); // the logo
    session.tapScreenPoint(870, 310); // the shop
    at = session.waitFor(traceState("screen", "ShopMenu"), at);
    if (at == std::string::npos) return failed(12);
    session.tapScreenPoint(635, 740); // "Free coins"
    session.tapScreenPoint(654, 506); // the invite offer
    session.tapScreenPoint(512, 620); // "SMS" in the sheet
    session.waitTicks(90);            // the address book answers, the picker slides up
    // The contacts are read on the address book's own thread: the list comes once it has read them.
    if (!waitForFileText(journal / "addressbook.jsonl", R"("call":"read")")) {
        std::fprintf(stderr, "the address book was never read\n");
        return failed(18);
    }

    // Dragged up by 250 points: three sections of one row pass (84 each), "D" comes to the top.
    session.waitTicks(30);
    session.press(300 / 1024.0, 400 / 768.0);
    for (int y = 380; y >= 150; y -= 46) {
        session.moveTo(300 / 1024.0, y / 768.0);
        session.waitTicks(3);
    }
    session.release();
    // The five rows on screen now: Dan, Eve, Finn, Gina, Hugo.
    for (int y : {112, 196, 280, 364, 448})
        session.tapScreenPoint(400, y);
    session.waitTicks(30);
    if (!windowShot(session.window(), "contacts-picker.png")) return failed(13);
    session.tapScreenPoint(950, 32); // Done, enabled by the fifth
    session.waitTicks(60);
    if (!windowShot(session.window(), "composer.png")) return failed(14);
    session.tapScreenPoint(948, 32); // Send
    at = session.waitFor(traceState("coins", "20100"), at);
    if (at == std::string::npos) return failed(15);

    const std::string outbox = WindowSession::readFile(journal / "sms-outbox.jsonl");
    if (outbox.find(R"("recipients":["5550101003","5550101004","5550101005","5550101006","5550101007"])") ==
        std::string::npos) {
        std::fprintf(stderr, "the message went to others than the five dragged into view:\n%s\n",
                     outbox.c_str());
        return 16;
    }
    if (!session.stop()) {
        std::fprintf(stderr, "the program did not end when asked to\n");
        return 17;
    }
    return 0;
}

// The window of a demo program, for a screenshot.
std::string demoWindowId() {
    return WindowSession::findWindow({"--name", "Pellodrome"}, 0);
}

// The friends picker of the engine's demo (1024 x 768): the search field clicked, "iva" typed,
// one letter taken back, Return; of the twelve friends only Ivan Petrov (110) is left, and Done hands him
// over beside the two the demo chose before (101, 102). The demo prints each step.
int friendsSearch(const fs::path& folder) {
    DemoWindow window(folder / "output.txt", "orrery-demo", {"--scene", "invite-gallery"},
                      {{"ORRERY_DEMO_INVITE", "friends"}, {"ALSOFT_DRIVERS", "null"}});
    if (!window.start()) {
        std::fprintf(stderr, "no demo window\n%s\n", window.output().c_str());
        return 20;
    }
    auto clickAt = [&window](double x, double y) {
        window.xdotool({{"mousemove"}, window.at(x / 1024.0, y / 768.0), {"click", "1"}});
    };
    // The window shows before the picker's first frame: the click is repeated until it is taken.
    bool searching = false;
    for (int attempt = 0; attempt < 30 && !searching; ++attempt) {
        clickAt(512, 64 + 24); // the search field, below the bar
        searching = window.waitFor("searching", 1000);
    }
    if (!searching) {
        std::fprintf(stderr, "the search field took no focus\n%s\n", window.output().c_str());
        return 21;
    }
    window.xdotool({{"type", "--delay", "60", "iva"}});
    if (!window.waitFor("search: iva")) {
        std::fprintf(stderr, "the typing did not reach the field\n%s\n", window.output().c_str());
        return 22;
    }
    windowShot(demoWindowId(), "friends-picker-search.png");
    window.xdotool({{"key", "BackSpace"}});
    bool backspaced = window.waitFor("search: iv\n");
    window.xdotool({{"key", "Return"}});
    if (!backspaced || !window.waitFor("search done")) {
        std::fprintf(stderr, "backspace or Return did not reach the field\n%s\n", window.output().c_str());
        return 23;
    }
    clickAt(300, 64 + 48 + 28 + 28); // the one row left, under its section's header
    clickAt(950, 32);                // Done
    if (!window.waitFor("invite to:")) {
        std::fprintf(stderr, "Done handed nothing over\n%s\n", window.output().c_str());
        return 24;
    }
    if (window.output().find("invite to: 101 102 110") == std::string::npos) {
        std::fprintf(stderr, "not the friend typed for\n%s\n", window.output().c_str());
        return 25;
    }
    return 0;
}

// The social network's login dialog in the demo, for its screenshot.
int loginDialog(const fs::path& folder) {
    DemoWindow window(folder / "output.txt", "orrery-demo", {"--scene", "invite-gallery"},
                      {{"ORRERY_DEMO_INVITE", "login"}, {"ALSOFT_DRIVERS", "null"}});
    if (!window.start() || !window.waitFor("shown login")) {
        std::fprintf(stderr, "the login dialog was not shown\n%s\n", window.output().c_str());
        return 30;
    }
    return windowShot(demoWindowId(), "login-dialog.png") ? 0 : 31;
}

bool windowToolsPresent() {
    return XvfbServer::onPath("Xvfb") && XvfbServer::onPath("xdotool") && XvfbServer::onPath("import");
}
} // namespace

TEST(SMSInvitesWindowTest, PickFiveContactsSendTheMessageAndKeepTheReward) {
    if (!windowToolsPresent()) GTEST_SKIP() << "Xvfb, xdotool and ImageMagick's import are needed";
    EXPECT_EQ(XvfbServer::driveInChild("pello-sms-invites-window", smsInvites), 0)
        << "see the messages above (-1: the driving process crashed)";
}

TEST(SMSInvitesWindowTest, TheFriendsPickersSearchFieldTakesTypedText) {
    if (!windowToolsPresent()) GTEST_SKIP() << "Xvfb, xdotool and ImageMagick's import are needed";
    EXPECT_EQ(XvfbServer::driveInChild("pello-friends-search-window", friendsSearch), 0)
        << "see the messages above (-1: the driving process crashed)";
    EXPECT_EQ(XvfbServer::driveInChild("pello-login-dialog-window", loginDialog), 0);
}
