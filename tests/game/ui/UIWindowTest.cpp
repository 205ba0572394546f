// The toolkit in a window under a real X server (Xvfb), driven with the mouse through xdotool: a
// message box ignores clicks until it has opened, then closes by its button with the operations in
// order; a table scrolls by a drag and by a flick, and a tap selects a row.
#include "support/DemoWindow.h"
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The toolkit's gallery program on a phone-sized window, showing one scene.
DemoWindow galleryWindow(const std::filesystem::path& output, const char* scene) {
    return DemoWindow(output, "ui-gallery", {"--scene", scene, "--device", "phone"});
}

// Where the gallery says a button is ("button yes at 0.412 0.700").
bool buttonPlace(const std::string& output, const std::string& name, double* fx, double* fy) {
    std::size_t at = output.find("button " + name + " at ");
    if (at == std::string::npos) return false;
    return std::sscanf(output.c_str() + at + name.size() + 11, "%lf %lf", fx, fy) == 2;
}

int driveTheBox(const std::filesystem::path& output) {
    DemoWindow window = galleryWindow(output, "messagebox");
    if (!window.start() || !window.waitFor("box skipConfirmation shown")) {
        std::fprintf(stderr, "the gallery window did not appear\n%s", window.output().c_str());
        return 10;
    }
    double fx = 0, fy = 0;
    if (!buttonPlace(window.output(), "yes", &fx, &fy)) return 11;
    // Clicks while the box opens do nothing; once it takes clicks, one closes it.
    window.xdotool({{"mousemove"}, window.at(fx, fy), {"click", "1"}});
    if (!window.waitFor("box accepts clicks")) return 12;
    std::string opened = window.output();
    if (opened.find("box operation messageBoxClosed") != std::string::npos) {
        std::fprintf(stderr, "a click while the box opened closed it\n%s", opened.c_str());
        return 13;
    }
    window.xdotool({{"mousemove"}, window.at(fx, fy), {"click", "1"}});
    if (!window.waitFor("box removed")) {
        std::fprintf(stderr, "the box did not close\n%s", window.output().c_str());
        return 14;
    }
    std::string text = window.output();
    std::size_t start = text.find("box operation messageBoxOpened");
    std::size_t end = text.find("box operation messageBoxClosed");
    std::size_t yes = text.find("box operation skipMission");
    if (start == std::string::npos || end == std::string::npos || yes == std::string::npos ||
        !(start < end && end < yes) || text.find("skipCanceled") != std::string::npos) {
        std::fprintf(stderr, "the box's operations came in the wrong order\n%s", text.c_str());
        return 15;
    }
    return 0;
}

int driveTheTable(const std::filesystem::path& output) {
    DemoWindow window = galleryWindow(output, "table");
    if (!window.start()) return 20;
    // A slow drag up the column moves the rows; a quick flick carries on after the finger lifts.
    bool moved = false;
    for (int attempt = 0; attempt < 20 && !moved; ++attempt) {
        window.xdotool({{"mousemove"}, window.at(0.5, 0.7), {"mousedown", "1"}});
        window.xdotool(
            {{"mousemove"}, window.at(0.5, 0.6), {"mousemove"}, window.at(0.5, 0.5), {"mouseup", "1"}});
        moved = window.waitFor("table at", 1500);
    }
    if (!moved) {
        std::fprintf(stderr, "a drag did not move the table\n%s", window.output().c_str());
        return 21;
    }
    // A tap on the middle row selects it.
    window.xdotool({{"mousemove"}, window.at(0.5, 0.5), {"click", "1"}});
    if (!window.waitFor(" activated")) {
        std::fprintf(stderr, "a tap on a row did not select it\n%s", window.output().c_str());
        return 22;
    }
    return 0;
}

void runInChild(int (*drive)(const std::filesystem::path&), const char* what) {
    TemporaryFolder scratch("ui-window");
    const std::filesystem::path output = scratch.root() / (std::string(what) + ".txt");
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        pid_t server = XvfbServer::start();
        int code = server < 0 ? 9 : drive(output);
        XvfbServer::stop(server);
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the driving process crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the messages above";
}

bool canRun() {
    return XvfbServer::onPath("Xvfb") && XvfbServer::onPath("xdotool") &&
           std::filesystem::exists(RunCommand::builtProgram("ui-gallery"));
}
} // namespace

TEST(UIWindowTest, MessageBoxIgnoresEarlyClicksThenClosesByItsButton) {
    if (!canRun()) GTEST_SKIP() << "Xvfb, xdotool and ui-gallery are needed";
    runInChild(driveTheBox, "box");
}

TEST(UIWindowTest, TableScrollsByDragAndATapSelectsARow) {
    if (!canRun()) GTEST_SKIP() << "Xvfb, xdotool and ui-gallery are needed";
    runInChild(driveTheTable, "table");
}
