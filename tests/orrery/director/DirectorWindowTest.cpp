// Under a real X server (Xvfb) the window opens with an ES 1.1 context, draws, and a mouse click
// injected with xdotool reaches the GL view's touch delegate as one touch that begins and ends.
#include "orrery/director/EAGLView.h"
#include "platform/window/GLContext.h"
#include "platform/window/TouchSet.h"
#include "platform/window/UIEvent.h"
#include "platform/window/WindowSurface.h"
#include "support/RunCommand.h"
#include "support/WaitUntil.h"
#include "support/XvfbServer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
struct RecordingDelegate : EAGLTouchDelegate {
    std::vector<std::pair<std::string, UITouch*>> seen;
    void touchesBegan(const TouchSet& t, UIEvent*) override { seen.emplace_back("began", t.anyObject()); }
    void touchesMoved(const TouchSet& t, UIEvent*) override { seen.emplace_back("moved", t.anyObject()); }
    void touchesEnded(const TouchSet& t, UIEvent*) override { seen.emplace_back("ended", t.anyObject()); }
    void touchesCancelled(const TouchSet& t, UIEvent*) override {
        seen.emplace_back("cancelled", t.anyObject());
    }
};

// The window part, run in a child process: SDL and the X connection stay out of the test
// program. Answers 0 on success; prints what went wrong otherwise.
int clickReachesTheTouchDelegate() {
    std::string error;
    auto surface = WindowSurface::create("Pellodrome window test", {400, 300}, 1.0f, &error);
    if (!surface) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 10;
    }
    int code = 0;
    {
        Ref<EAGLView> view = EAGLView::create(surface.get(), CGRectMake(0, 0, 400, 300));
        if (!view) {
            std::fprintf(stderr, "no GL view\n");
            return 11;
        }
        RecordingDelegate delegate;
        view->setTouchDelegate(&delegate);
        surface->touches().setView(view);

        // A frame reaches the window.
        glClearColor(0, 0.5f, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        view->swapBuffers();
        for (int i = 0; i < 50; ++i) {
            surface->pollEvents();
            SDL_Delay(10);
        }
        int x = 0, y = 0;
        SDL_GetWindowPosition(surface->window(), &x, &y);
        RunCommand::Command click("xdotool", {"mousemove", "--sync", std::to_string(x + 100),
                                              std::to_string(y + 50), "click", "1"});
        if (click.run() != 0) {
            std::fprintf(stderr, "xdotool failed\n");
            return 12;
        }
        // The click's two events, however long a loaded machine takes to deliver them.
        const bool delivered = WaitUntil([&] { return delegate.seen.size() >= 2; }, std::chrono::seconds(60),
                                         [&] {
                                             surface->pollEvents();
                                             SDL_Delay(10);
                                         });
        if (!delivered || delegate.seen.size() != 2 || delegate.seen[0].first != "began" ||
            delegate.seen[1].first != "ended") {
            std::fprintf(stderr, "touches seen: %zu\n", delegate.seen.size());
            for (auto& s : delegate.seen)
                std::fprintf(stderr, "  %s\n", s.first.c_str());
            code = 13;
        } else if (delegate.seen[0].second != delegate.seen[1].second) {
            std::fprintf(stderr, "began and ended are different touch objects\n");
            code = 14;
        } else {
            CGPoint p = delegate.seen[1].second->locationInView();
            if (std::abs(p.x - 100) > 1 || std::abs(p.y - 50) > 1) {
                std::fprintf(stderr, "touch at (%g, %g), clicked at (100, 50)\n", p.x, p.y);
                code = 15;
            }
        }
        view->setTouchDelegate(nullptr);
    }
    return code;
}
} // namespace

TEST(DirectorWindowTest, ClickUnderXvfbReachesTheTouchDelegate) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        pid_t server = XvfbServer::start();
        int code = server < 0 ? 9 : clickReachesTheTouchDelegate();
        XvfbServer::stop(server);
        std::fflush(nullptr);
        _exit(code); // no leak check or test teardown in the child
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the window process crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the messages above (9: no Xvfb, 10: no window, 13: touches)";
}
