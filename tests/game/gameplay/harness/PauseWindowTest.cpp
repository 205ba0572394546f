// The pause of a run in a real window under Xvfb, played with the mouse through xdotool: the HUD's
// pause button shows the pause screen and stops the run's time, its resume button counts down
// 3-2-1-Go before the run goes on, and a window that loses the focus pauses the run the same way.
// The program's trace says what happened; every wait is for a trace line, with a generous limit.
#include "support/RunCommand.h"
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using WindowSession::Session;
using WindowSession::xdotool;

// Where the buttons are, as fractions of the phone's window from its top left.
constexpr double kPauseX = 0.93, kPauseY = 0.06;
constexpr double kResumeX = 0.5, kResumeY = 0.86;

const std::string kScreenShown = "\"name\":\"harness.pauseScreen\",\"info\":{\"shown\":true}";
const std::string kScreenGone = "\"name\":\"harness.pauseScreen\",\"info\":{\"shown\":false}";
const std::string kTimePaused = "\"name\":\"harness.timePaused\",\"info\":{\"paused\":true";
const std::string kTimeGoesOn = "\"name\":\"harness.timePaused\",\"info\":{\"paused\":false";

std::string countdownPicture(int index) {
    return "\"name\":\"harness.countdown\",\"info\":{\"picture\":" + std::to_string(index) + "}";
}

// The run's ticks as the trace line at `end` (the end of a time line) records them.
long runTicksBefore(const std::string& trace, std::size_t end) {
    std::size_t lineStart = trace.rfind('\n', end);
    lineStart = lineStart == std::string::npos ? 0 : lineStart;
    std::size_t at = trace.find("\"runTicks\":", lineStart);
    return at == std::string::npos ? -1 : std::atol(trace.c_str() + at + 11);
}

// Resumes the paused run with the resume button and checks the countdown and the run's time.
std::size_t resumeWithCountdown(Session& session, std::size_t from) {
    std::size_t at = session.waitFor(countdownPicture(0), from, [&] { session.click(kResumeX, kResumeY); });
    for (int picture = 1; picture < 4 && at != std::string::npos; ++picture)
        at = session.waitFor(countdownPicture(picture), at);
    if (at == std::string::npos) return at;
    std::size_t goesOn = session.waitFor(kTimeGoesOn, at);
    if (goesOn == std::string::npos) return goesOn;
    return session.waitFor(kScreenGone, at);
}

// A program started beside the test, ended and reaped when the test is done with it.
class OtherWindowProgram {
  public:
    explicit OtherWindowProgram(pid_t pid) : pid_(pid) {}
    ~OtherWindowProgram() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    OtherWindowProgram(const OtherWindowProgram&) = delete;
    OtherWindowProgram& operator=(const OtherWindowProgram&) = delete;

  private:
    pid_t pid_;
};

// Runs in the child that owns the X server. Answers 0 when every step showed in the trace.
int pauseAndResume(const fs::path& folder) {
    Session session(folder);
    if (!session.launch({"--device", "phone", "--run", "standard", "--seed", "7", "--fixed-dt"})) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return 10;
    }
    auto failed = [&](int code) { return session.report(code); };
    std::size_t at = session.waitFor("\"name\":\"levelAfterLoadComplete\"", 0);
    if (at == std::string::npos) return failed(11);

    // The pause button: the screen comes and the run's time stops.
    std::size_t shown = session.waitFor(kScreenShown, at, [&] { session.click(kPauseX, kPauseY); });
    if (shown == std::string::npos) return failed(12);
    std::size_t paused = session.waitFor(kTimePaused, at);
    if (paused == std::string::npos) return failed(13);

    // Resume: 3, 2, 1, Go, then the run's time goes on and the screen leaves.
    std::size_t resumed = resumeWithCountdown(session, shown);
    if (resumed == std::string::npos) return failed(14);
    std::string trace = session.trace();
    std::size_t goesOn = trace.find(kTimeGoesOn, shown) + kTimeGoesOn.size();
    long ticksAtResume = runTicksBefore(trace, goesOn);

    // Another window takes the focus: the run pauses and shows its pause screen again. Its program
    // ends with this test, whether or not the window was closed.
    const OtherWindowProgram elsewhere(
        RunCommand::Command("xmessage", {"-name", "pello-other", "-geometry", "200x100+0+0", "elsewhere"})
            .outputTo("/dev/null")
            .errorsTo("/dev/null")
            .start());
    const std::string other = WindowSession::findWindow({"--classname", "pello-other"}, 30);
    if (other.empty()) {
        session.fail("the other window did not appear");
        return failed(15);
    }
    std::size_t lost =
        session.waitFor("\"name\":\"UIApplicationWillResignActiveNotification\"", resumed, [&] {
            xdotool({"windowfocus", other});
        });
    if (lost == std::string::npos) return failed(16);
    std::size_t pausedAgain = session.waitFor(kTimePaused, resumed);
    shown = session.waitFor(kScreenShown, resumed);
    if (pausedAgain == std::string::npos || shown == std::string::npos) return failed(17);
    trace = session.trace();
    long ticksAtFocusLoss = runTicksBefore(trace, pausedAgain);
    if (ticksAtResume < 0 || ticksAtFocusLoss <= ticksAtResume) {
        session.fail("the run did not go on between the resume (" + std::to_string(ticksAtResume) +
                     " ticks) and the focus loss (" + std::to_string(ticksAtFocusLoss) + ")");
        return failed(18);
    }
    xdotool({"windowkill", other});

    // The focus back and resume: the same countdown, and the run goes on.
    std::size_t back = session.waitFor("\"name\":\"UIApplicationDidBecomeActiveNotification\"", shown, [&] {
        xdotool({"windowfocus", session.window()});
    });
    if (back == std::string::npos) return failed(19);
    if (resumeWithCountdown(session, back) == std::string::npos) return failed(20);
    session.stop();
    return 0;
}
} // namespace

TEST(PauseWindowTest, ThePauseButtonAndAFocusLossPauseTheRunAndResumeCountsDown) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool") || !XvfbServer::onPath("xmessage"))
        GTEST_SKIP() << "Xvfb, xdotool and xmessage are needed";
    EXPECT_EQ(XvfbServer::driveInChild("pello-pause-window", pauseAndResume), 0)
        << "see the messages above (-1: the driving process crashed)";
}
