// The menu demo in a window under a real X server (Xvfb), driven with the mouse through xdotool:
// a click on an item activates it, a press that slides off the item and lifts activates nothing,
// a click beside the menu reaches the layer beneath it, and the toggle advances.
#include "support/DemoWindow.h"
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
// In a child process, so that the X server and the demo stay out of the test program. Answers 0
// on success; prints what went wrong otherwise.
int driveTheMenu(const std::filesystem::path& output) {
    // The phone's 480 x 320 window: presenting through X costs by the pixel.
    DemoWindow window(output, "orrery-demo", {"--scene", "menu", "--device", "phone"});
    if (!window.start()) {
        std::fprintf(stderr, "the demo window did not appear\n%s", window.output().c_str());
        return 10;
    }
    // The menu's items sit on the window's middle row at a quarter (the sprite item), half (the
    // label item) and three quarters (the toggle) of its width.
    // The window shows before the demo's first frame: the first click is repeated until the demo
    // answers it.
    bool activated = false;
    for (int attempt = 0; attempt < 30 && !activated; ++attempt) {
        window.xdotool({{"mousemove"}, window.at(0.5, 0.5), {"click", "1"}});
        activated = window.waitFor("activated label item", 1000);
    }
    if (!activated) {
        std::fprintf(stderr, "a click on the label item did not activate it\n%s", window.output().c_str());
        return 11;
    }

    // Press on the sprite item, slide off it, lift: nothing is activated.
    window.xdotool({{"mousemove"}, window.at(0.25, 0.5), {"mousedown", "1"}});
    window.xdotool(
        {{"mousemove"}, window.at(0.25, 0.6), {"mousemove"}, window.at(0.25, 0.8), {"mouseup", "1"}});
    if (!window.waitFor("sprite item pressed") || !window.waitFor("sprite item let go")) {
        std::fprintf(stderr, "the press on the sprite item was not seen\n%s", window.output().c_str());
        return 16;
    }
    // A click beside the menu goes to the layer; once it is reported, the lift has been handled.
    window.xdotool({{"mousemove"}, window.at(0.1, 0.9), {"click", "1"}});
    if (!window.waitFor("layer saw a touch begin")) {
        std::fprintf(stderr, "a click beside the menu did not reach the layer\n%s", window.output().c_str());
        return 12;
    }
    if (window.output().find("activated sprite item") != std::string::npos) {
        std::fprintf(stderr, "sliding off the sprite item activated it\n%s", window.output().c_str());
        return 13;
    }
    if (window.output().find("layer saw a touch begin at (120, 160)") != std::string::npos) {
        std::fprintf(stderr, "the press on the sprite item reached the layer\n%s", window.output().c_str());
        return 14;
    }

    window.xdotool({{"mousemove"}, window.at(0.25, 0.5), {"click", "1"}});
    window.xdotool({{"mousemove"}, window.at(0.75, 0.5), {"click", "1"}});
    if (!window.waitFor("toggle now sound off") || !window.waitFor("activated sprite item")) {
        std::fprintf(stderr, "clicks on the sprite item and the toggle were lost\n%s",
                     window.output().c_str());
        return 15;
    }
    return 0;
}
} // namespace

TEST(MenuWindowTest, ClickActivatesAndSlidingOffCancelsUnderXvfb) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    const std::string program = RunCommand::builtProgram("orrery-demo");
    ASSERT_TRUE(std::filesystem::exists(program)) << "build orrery-demo first";
    TemporaryFolder folder("menu-window");
    const std::filesystem::path output = folder.file("output.txt");
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        pid_t server = XvfbServer::start();
        int code = server < 0 ? 9 : driveTheMenu(output);
        XvfbServer::stop(server);
        std::fflush(nullptr);
        _exit(code); // no leak check or test teardown in the child
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the driving process crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the messages above (9: no Xvfb, 10: no window, 11-16: menu)";
}
