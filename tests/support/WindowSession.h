#pragma once
// The built game in a real window under the test's Xvfb server, driven with the mouse through
// xdotool: a session starts the program with its trace on, clicks at fractions of the window, and
// waits for lines of the trace (flushed every turn). Waits count the game's own ticks, which the
// trace marks every few frames, so a loaded machine only makes them longer; a wall-clock limit
// stays only against a program that hangs.
#include "support/RunCommand.h"
#include "support/WaitUntil.h"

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
#include <vector>

namespace WindowSession {
namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last `bytes` of a file (all of a shorter one): enough for its last few lines.
inline std::string readTail(const fs::path& path, std::size_t bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    const std::streamoff from = size > std::streamoff(bytes) ? size - std::streamoff(bytes) : 0;
    in.seekg(from);
    std::string text(std::size_t(size - from), '\0');
    in.read(text.data(), size - from);
    text.resize(std::size_t(in.gcount()));
    return text;
}

inline bool xdotool(const std::vector<std::string>& arguments) {
    return RunCommand::Command("xdotool", arguments).errorsTo("/dev/null").run() == 0;
}

// Where a window of the test's X server lies on the screen.
struct Place {
    int x = 0, y = 0, width = 0, height = 0;

    // The screen's coordinates of a fraction of the window from its top left, as xdotool takes them.
    std::string xAt(double fx) const { return std::to_string(x + int(fx * width)); }
    std::string yAt(double fy) const { return std::to_string(y + int(fy * height)); }
};

// The first visible window that `xdotool search` finds by `criteria` ({"--name", "Pellodrome"}),
// looked for again until it is mapped or `seconds` have passed (0: only one look). Empty when none
// came. Each look is a search of its own: xdotool dies of an X error when a window it is reading
// goes away under it (SDL makes and drops a window of its own while it sets OpenGL up), and one
// long `search --sync` would then give up at the first such window.
inline std::string findWindow(const std::vector<std::string>& criteria, int seconds) {
    std::string ids;
    const bool found = WaitUntil(
        [&] {
            ids = RunCommand::Command("xdotool", {"search", "--onlyvisible"})
                      .args(criteria)
                      .errorsTo("/dev/null")
                      .capture();
            return !ids.empty();
        },
        std::chrono::seconds(seconds), [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
    return found ? ids.substr(0, ids.find('\n')) : std::string();
}

// Where the window `id` lies on the screen.
inline Place placeOf(const std::string& id) {
    const std::string geometry =
        RunCommand::Command("xdotool", {"getwindowgeometry", "--shell", id}).capture();
    auto value = [&geometry](const char* key) {
        std::size_t at = geometry.find(std::string(key) + "=");
        return at == std::string::npos ? 0 : std::atoi(geometry.c_str() + at + std::strlen(key) + 1);
    };
    return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

// A key and its value as the trace's state lines write them ("coins":"20100").
inline std::string stateField(const std::string& key, const std::string& value) {
    return "\"" + key + "\":\"" + value + "\"";
}

class Session {
  public:
    explicit Session(fs::path folder) : folder_(std::move(folder)), trace_(folder_ / "trace.jsonl") {}
    ~Session() { stop(); }

    // Starts the game with `options` besides its home and trace in the session's folder; it runs
    // frames enough for any pace of the machine, and the test ends it. The trace marks the game's
    // time every `tickMark` ticks (1 for waits that must be exact to the tick).
    bool launch(const std::vector<std::string>& options, unsigned tickMark = 10) {
        // SDL's window system libraries keep a few allocations to the end; no sound device here.
        program_ = RunCommand::Command(RunCommand::gameProgram(),
                                       {"--frames", "1000000", "--home", (folder_ / "home").string(),
                                        "--trace", trace_.string(), "--trace-ticks",
                                        std::to_string(tickMark == 0 ? 1 : tickMark)})
                       .args(options)
                       .env("ASAN_OPTIONS", "detect_leaks=0")
                       .env("ALSOFT_DRIVERS", "null")
                       .outputTo((folder_ / "output.txt").string())
                       .start();
        if (program_ <= 0) return fail("the game did not start");
        window_ = findWindow({"--name", "Pellodrome"}, 60);
        if (window_.empty()) return fail("no window appeared\n" + readFile(folder_ / "output.txt"));
        place_ = placeOf(window_);
        xdotool({"windowfocus", "--sync", window_});
        return true;
    }

    // Starts the game again on a copy of the home `earlier` ended with, as a player's next start.
    bool launchOnHomeOf(const Session& earlier, const std::vector<std::string>& options) {
        std::error_code error;
        fs::create_directories(folder_, error);
        fs::copy(earlier.home(), home(), fs::copy_options::recursive, error);
        if (error) return fail("cannot copy the home " + earlier.home().string() + ": " + error.message());
        return launch(options);
    }

    // A tap at a point of the game's 1024 x 768 screen, from its top left, once what slides in has
    // settled (a second and a half of the game's time).
    void tapScreenPoint(double x, double y) {
        waitTicks(90);
        click(x / 1024.0, y / 768.0);
    }

    // A click at a fraction of the window, from its top left.
    void click(double fx, double fy) const {
        xdotool({"mousemove", place_.xAt(fx), place_.yAt(fy), "click", "1"});
    }

    // A button held down at a fraction of the window, and let go wherever the pointer is.
    void press(double fx, double fy) const {
        xdotool({"mousemove", place_.xAt(fx), place_.yAt(fy), "mousedown", "1"});
    }
    void release() const { xdotool({"mouseup", "1"}); }
    // The pointer moved to a fraction of the window, a button held or not.
    void moveTo(double fx, double fy) const { xdotool({"mousemove", place_.xAt(fx), place_.yAt(fy)}); }

    // Waits until the trace has `line` after `from`; answers where it ends, or npos once the game
    // has played `ticks` ticks without it. `action` runs at once and again every half second of
    // the game's time while waiting (a click that the game may not take yet).
    std::size_t waitFor(const std::string& line, std::size_t from, const std::function<void()>& action = {},
                        long ticks = 3600) {
        Pace pace;
        long start = -1, nextAction = 0;
        while (true) {
            std::string text = readFile(trace_);
            std::size_t at = from <= text.size() ? text.find(line, from) : std::string::npos;
            if (at != std::string::npos) return at + line.size();
            if (programEnded()) {
                fail("the game ended while waiting for " + line);
                return std::string::npos;
            }
            const long now = lastTick(text);
            if (!pace.advancing(now)) {
                fail(pace.why(now) + " while waiting for " + line);
                return std::string::npos;
            }
            if (start < 0) start = nextAction = now;
            if (now - start > ticks) break;
            if (action && now >= nextAction) {
                action();
                nextAction = now + 30;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        fail("no " + line + " in the trace after byte " + std::to_string(from) + " within " +
             std::to_string(ticks) + " ticks");
        return std::string::npos;
    }

    // Waits until the game has played `ticks` more ticks (a screen's slide settling before a click).
    bool waitTicks(long ticks) { return waitUntilTick(lastTick(readTail(trace_, 4096)) + ticks); }

    // Waits until the trace has reached the game's tick `tick` (with a mark every tick, the game
    // is at that tick when this answers).
    bool waitUntilTick(long tick) {
        Pace pace;
        while (!programEnded()) {
            const long now = lastTick(readTail(trace_, 4096));
            if (now >= tick) return true;
            if (!pace.advancing(now))
                return fail(pace.why(now) + " while waiting for tick " + std::to_string(tick));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return fail("the game ended before tick " + std::to_string(tick));
    }

    // The tick of the trace line that holds byte `at` (where waitFor answered); -1 when none.
    static long tickOfLineAt(const std::string& text, std::size_t at) {
        if (at == std::string::npos || at > text.size()) return -1;
        std::size_t end = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
        std::size_t line = end == std::string::npos ? 0 : end + 1;
        return text.compare(line, 8, "{\"tick\":") == 0 ? std::atol(text.c_str() + line + 8) : -1;
    }

    // The tick of the trace's last complete line; 0 before the first.
    static long lastTick(const std::string& text) {
        if (text.size() < 2) return 0;
        std::size_t end = text.rfind('\n', text.size() - 2);
        std::size_t line = end == std::string::npos ? 0 : end + 1;
        if (text.back() != '\n') {
            // A line still being written: the one before it.
            if (end == std::string::npos) return 0;
            std::size_t before = text.rfind('\n', end - 1);
            line = before == std::string::npos ? 0 : before + 1;
        }
        return text.compare(line, 8, "{\"tick\":") == 0 ? std::atol(text.c_str() + line + 8) : 0;
    }

    std::string trace() const { return readFile(trace_); }
    const std::string& window() const { return window_; }
    const std::string& failure() const { return failure_; }
    fs::path home() const { return folder_ / "home"; }

    // Puts the savegame `fixture` in the session's home with pello-tool, before the game starts.
    bool loadSavegame(const std::string& fixture) const {
        return RunCommand::Command(RunCommand::builtProgram("pello-tool"),
                                   {"savegame", "load", fixture, "--home", home().string()})
                   .outputTo("/dev/null")
                   .errorsToOutput()
                   .run() == 0;
    }
    // The savegame of the session's home as pello-tool writes it out (with what it says of it).
    std::string dumpSavegame() const {
        return RunCommand::Command(RunCommand::builtProgram("pello-tool"),
                                   {"savegame", "dump", "--home", home().string()})
            .errorsToOutput()
            .capture();
    }

    bool programEnded() {
        if (program_ <= 0) return true;
        int status = 0;
        if (waitpid(program_, &status, WNOHANG) != program_) return false;
        program_ = -1;
        return true;
    }

    // Ends the program as closing its window would (SDL turns the signal into a quit); answers
    // whether it ended by itself within the limit.
    bool stop() {
        if (program_ <= 0) return true;
        kill(program_, SIGTERM);
        for (int round = 0; round < 300; ++round) {
            if (programEnded()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        kill(program_, SIGKILL);
        waitpid(program_, nullptr, 0);
        program_ = -1;
        return false;
    }

    // Prints why the session failed and the end of its trace; answers `code`, the child's exit code.
    int report(int code) const {
        // The events, without the marks of the game's time between them.
        std::string text;
        std::istringstream lines(trace());
        for (std::string line; std::getline(lines, line);)
            if (line.find("\"name\":\"harness.tick\"") == std::string::npos) text += line + "\n";
        std::fprintf(stderr, "%s\n--- trace (end) ---\n%s\n", failure_.c_str(),
                     text.substr(text.size() > 6000 ? text.size() - 6000 : 0).c_str());
        // The whole trace, for a failure that the end alone does not explain.
        if (const char* keep = std::getenv("PELLO_WINDOW_TRACES")) {
            const std::string path = std::string(keep) + "/trace-" + std::to_string(getpid()) + ".jsonl";
            if (std::FILE* out = std::fopen(path.c_str(), "w")) {
                std::fputs(trace().c_str(), out);
                std::fclose(out);
                std::fprintf(stderr, "the whole trace: %s\n", path.c_str());
            }
        }
        return code;
    }

    bool fail(const std::string& why) {
        if (failure_.empty()) failure_ = why;
        return false;
    }
    // After a wait whose miss the test answers itself (a tap to be tried again).
    void forgetFailure() { failure_.clear(); }

  private:
    // A program that plays no tick for this long has stopped: however loaded the machine, a
    // frame takes far less. A wait never lasts longer than kHungProgram, whatever the pace.
    static constexpr std::chrono::seconds kStalledGame{120};
    static constexpr std::chrono::minutes kHungProgram{10};

    // Watches the game's tick during one wait: it must keep moving, and the wait must end.
    class Pace {
      public:
        bool advancing(long now) {
            const auto clock = std::chrono::steady_clock::now();
            if (now != tick_) tick_ = now, movedAt_ = clock;
            return clock - movedAt_ < kStalledGame && clock - start_ < kHungProgram;
        }
        std::string why(long now) const {
            const auto clock = std::chrono::steady_clock::now();
            if (clock - start_ >= kHungProgram)
                return "the game reached only tick " + std::to_string(now) + " in " +
                       std::to_string(kHungProgram.count()) + " minutes";
            return "the game stopped at tick " + std::to_string(now) + " (no tick for " +
                   std::to_string(kStalledGame.count()) + " s)";
        }

      private:
        std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now(), movedAt_ = start_;
        long tick_ = -1;
    };

    fs::path folder_;
    fs::path trace_;
    pid_t program_ = -1;
    std::string window_;
    std::string failure_;
    Place place_;
};
} // namespace WindowSession
