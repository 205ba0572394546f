// The window tests find the program's window with xdotool while SDL may be making and dropping
// windows of its own (OpenGL's set-up does): xdotool dies of an X error when a window goes away
// while it reads it, and the search must still find the window once it is there.
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Makes and drops a small window, over and over, until it is killed; a pause between them leaves
// a search that starts at the right moment room to finish.
[[noreturn]] void churnWindows() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) _exit(3);
    while (true) {
        if (SDL_Window* window = SDL_CreateWindow("churn", 0, 0, 8, 8, SDL_WINDOW_SHOWN))
            SDL_DestroyWindow(window);
        SDL_PumpEvents();
        SDL_Delay(1);
    }
}

int findAmongComingAndGoingWindows(const std::filesystem::path&) {
    std::fflush(nullptr);
    const pid_t churn = fork();
    if (churn < 0) return 9;
    if (churn == 0) churnWindows();
    // The churn forks before this process touches SDL.
    int code = 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        code = 10;
    } else if (SDL_Window* window = SDL_CreateWindow("Pellodrome sought", 0, 0, 64, 48, SDL_WINDOW_SHOWN)) {
        // xdotool's searches run in a child of their own; this window answers the server meanwhile.
        SDL_PumpEvents();
        for (int look = 0; look < 5 && code == 0; ++look) {
            const std::string id = WindowSession::findWindow({"--name", "Pellodrome sought"}, 60);
            if (id.empty()) {
                std::fprintf(stderr, "look %d: the window was not found among the churning ones\n", look);
                code = 12;
            } else if (const WindowSession::Place place = WindowSession::placeOf(id);
                       place.width != 64 || place.height != 48) {
                std::fprintf(stderr, "look %d: found %s, not the sought window\n", look, id.c_str());
                code = 13;
            }
            SDL_PumpEvents();
        }
        SDL_DestroyWindow(window);
    } else {
        code = 11;
    }
    kill(churn, SIGKILL);
    waitpid(churn, nullptr, 0);
    SDL_Quit();
    return code;
}
} // namespace

TEST(WindowSearchWindowTest, TheWindowIsFoundWhileOtherWindowsComeAndGo) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    EXPECT_EQ(XvfbServer::driveInChild("pello-window-search", findAmongComingAndGoingWindows), 0)
        << "see the messages above (-1: the driving process crashed)";
}
