#pragma once
// A private X server (Xvfb) for the window tests, on a display of its own.
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace XvfbServer {
inline bool onPath(const char* tool) {
    return !RunCommand::find(tool).empty();
}

// Starts Xvfb on display `number`; answers its process id once it takes clients, or -1 when it
// ended first (the display was taken). Without a reset when the last client leaves: xdotool comes
// and goes around the program under test.
inline pid_t startOn(int number) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const std::string display = ":" + std::to_string(number);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // The server writes the number and the line feed once it is ready, separately: read up to the
    // line feed, or closing the pipe early makes the second write fail and the server quit.
    std::string written;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        written += c;
    close(fds[0]);
    if (written != std::to_string(number) || c != '\n') {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    setenv("DISPLAY", display.c_str(), 1);
    return pid;
}

// Starts Xvfb on a display of its own; answers its process id and sets DISPLAY, or -1. Several
// test programs start servers at once (ctest -j, the shuffled pass): a server left to find a free
// display itself can lose a race for one and end ("server already active"). Each process starts
// from a number of its own instead, and a taken display (the server's lock) only moves it on.
inline pid_t start() {
    const unsigned spread = unsigned(getpid()) * 2654435761u ^
                            unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 64; ++attempt) {
        const int number = 100 + int((spread + unsigned(attempt) * 7919u) % 30000u);
        const std::string n = std::to_string(number);
        if (std::filesystem::exists("/tmp/.X" + n + "-lock") ||
            std::filesystem::exists("/tmp/.X11-unix/X" + n))
            continue;
        if (pid_t pid = startOn(number); pid > 0) return pid;
    }
    return -1;
}

inline void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Runs `drive` in a child process that owns a private server, with a fresh folder named after
// `name`; answers the child's exit code (0 when every step showed), 8 when no
// server started, -1 when the child crashed. The folder is removed afterwards.
inline int driveInChild(const std::string& name,
                        const std::function<int(const std::filesystem::path&)>& drive) {
    // Window tests feed input in real time: two at once starve each other's frames on a small
    // machine, so they take turns, whichever programs they run in.
    struct TurnLock {
        int fd = ::open("/tmp/pello-window-tests.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        TurnLock() {
            if (fd >= 0) flock(fd, LOCK_EX);
        }
        ~TurnLock() {
            if (fd >= 0) ::close(fd);
        }
    } turn;
    const TemporaryFolder scratch(name.rfind("pello-", 0) == 0 ? name.substr(6) : name);
    const std::filesystem::path& folder = scratch.root();
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        pid_t server = start();
        int code = server < 0 ? 8 : drive(folder);
        stop(server);
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    pid_t waited = waitpid(child, &status, 0);
    return waited == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace XvfbServer
