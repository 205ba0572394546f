// orrery-demo's transitions scene in a window under a real X server (Xvfb), clicked without pause:
// no click reaches a scene from a transition's construction until the incoming scene has come
// in, and clicks reach the scenes again after every hand-over.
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
#include <vector>

namespace {
// In a child process; 0 on success.
int clickThroughTransitions(const std::filesystem::path& output) {
    // The phone's 480 x 320 window: presenting through X costs by the pixel.
    DemoWindow window(output, "orrery-demo", {"--scene", "transitions", "--device", "phone"},
                      {{"ORRERY_DEMO_TRANSITION", "CCTransitionFade"}});
    if (!window.start()) {
        std::fprintf(stderr, "the demo window did not appear\n%s", window.output().c_str());
        return 10;
    }
    // Two fades (1.5 s each, 0.5 s apart) and the start of a third.
    for (int i = 0; i < 1200 && window.output().find("entered scene 3") == std::string::npos; ++i)
        window.xdotool({{"mousemove"}, window.at(0.3 + 0.001 * (i % 100), 0.5), {"click", "1"}});
    if (window.output().find("entered scene 3") == std::string::npos) {
        std::fprintf(stderr, "the transitions did not run\n%s", window.output().c_str());
        return 11;
    }
    std::istringstream lines(window.output());
    std::string line;
    bool inTransition = false;
    int heardBetween = 0;
    while (std::getline(lines, line)) {
        if (line.find("orrery-demo: transition ") == 0) inTransition = true;
        if (line.find("orrery-demo: entered ") == 0) inTransition = false;
        if (line.find("orrery-demo: touch in ") == 0) {
            if (inTransition) {
                std::fprintf(stderr, "a click reached a scene during a transition\n%s",
                             window.output().c_str());
                return 12;
            }
            ++heardBetween;
        }
    }
    if (heardBetween == 0) {
        std::fprintf(stderr, "no click reached a scene after a hand-over\n%s", window.output().c_str());
        return 13;
    }
    return 0;
}
} // namespace

TEST(TransitionWindowTest, ClicksAreDeafOnlyWhileATransitionLivesUnderXvfb) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    const std::string program = RunCommand::builtProgram("orrery-demo");
    ASSERT_TRUE(std::filesystem::exists(program)) << "build orrery-demo first";
    TemporaryFolder folder("transition-window");
    const std::filesystem::path output = folder.file("output.txt");
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        pid_t server = XvfbServer::start();
        int code = server < 0 ? 9 : clickThroughTransitions(output);
        XvfbServer::stop(server);
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the driving process crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the messages above (9: no Xvfb, 10: no window, 11-13: touches)";
}
