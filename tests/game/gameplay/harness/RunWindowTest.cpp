// The run in a real window under Xvfb, played with the mouse through xdotool: clicks on the right
// half make the runner jump, a held button on the left half raises the lift ahead. The program's
// trace says what the clicks did.
#include "support/RunCommand.h"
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
namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool xdotool(const std::string& arguments) {
    return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs in the child that owns the X server. Returns 0 when the trace shows a jump and a raise.
int playWithTheMouse(const fs::path& folder) {
    const fs::path trace = folder / "trace.jsonl";
    pid_t program = fork();
    if (program == 0) {
        std::string path = std::string(PELLO_BINARY_DIR) + "/bin/pellodrome";
        std::string home = (folder / "home").string(), traceArgument = trace.string();
        std::FILE* out = std::freopen((folder / "output.txt").c_str(), "w", stdout);
        (void)out;
        // SDL's window system libraries keep a few allocations to the end; no sound device here.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        execl(path.c_str(), path.c_str(), "--device", "phone", "--run", "standard", "--seed", "7", "--frames",
              "700", "--home", home.c_str(), "--trace", traceArgument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string id =
        RunCommand::capture("timeout 60 xdotool search --sync --onlyvisible --name Pellodrome 2>/dev/null");
    id = id.substr(0, id.find('\n'));
    if (id.empty()) {
        kill(program, SIGTERM);
        waitpid(program, nullptr, 0);
        std::fprintf(stderr, "no window appeared\n%s", readFile(folder / "output.txt").c_str());
        return 10;
    }
    std::string geometry = RunCommand::capture("xdotool getwindowgeometry --shell " + id);
    auto value = [&geometry](const char* key) {
        std::size_t at = geometry.find(std::string(key) + "=");
        return at == std::string::npos ? 0 : std::atoi(geometry.c_str() + at + std::strlen(key) + 1);
    };
    const int x = value("X"), y = value("Y"), width = value("WIDTH"), height = value("HEIGHT");
    auto at = [&](double fx, double fy) {
        return std::to_string(x + int(fx * width)) + " " + std::to_string(y + int(fy * height));
    };
    // Until the program ends its frames: hold the left half a moment, then click the right half.
    int status = 0;
    for (int round = 0; round < 600; ++round) {
        if (waitpid(program, &status, WNOHANG) == program) {
            program = -1;
            break;
        }
        xdotool("mousemove " + at(0.25, 0.5) + " mousedown 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        xdotool("mouseup 1 mousemove " + at(0.75, 0.5) + " click 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    if (program > 0) {
        kill(program, SIGTERM);
        waitpid(program, &status, 0);
        std::fprintf(stderr, "the program did not end its frames in time\n");
        return 11;
    }
    const std::string text = readFile(trace);
    if (text.find("\"name\":\"JUMP\"") == std::string::npos) {
        std::fprintf(stderr, "no jump in the trace\n%s", text.substr(0, 4000).c_str());
        return 12;
    }
    if (text.find("\"name\":\"LIFT_RAISE_TUTORIAL\"") == std::string::npos) {
        std::fprintf(stderr, "no lift raise in the trace\n%s", text.substr(0, 4000).c_str());
        return 13;
    }
    return 0;
}
} // namespace

TEST(RunWindowTest, ClicksOnTheTwoHalvesMakeTheRunnerJumpAndRaiseTheLift) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    EXPECT_EQ(XvfbServer::driveInChild("pello-run-window", playWithTheMouse), 0)
        << "see the messages above (-1: the driving process crashed)";
}
