#pragma once
// The tutorial played by a model of a new player: the headless program runs with --player, and
// before each tick this side reads the trace up to that tick and answers the tick's touches. The
// player follows the hints as they show, each reaction a fraction of a second after what it
// answers, except for one slip: looking away for a while (a finger left on the right side or
// none), keeping the hold long past the step's hint, letting the lift step fail a few times, or
// holding late. Everything it draws comes from its own seed, so a path plays the same every time.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace tutorial_player {

// One line of the trace: its tick, the notification's name and, for a "harnessState" line that
// carries it, the tutorial's hint.
struct TraceLine {
    long tick = 0;
    std::string name;
    std::string hint;
    bool hasHint = false;
    bool summary = false;
};

inline TraceLine readTraceLine(const std::string& line) {
    TraceLine entry;
    if (line.rfind("{\"tick\":", 0) != 0) return entry;
    entry.tick = std::atol(line.c_str() + 8);
    entry.summary = line.find("\"summary\":") != std::string::npos;
    auto at = line.find("\"name\":\"");
    if (at == std::string::npos) return entry;
    at += 8;
    entry.name = line.substr(at, line.find('"', at) - at);
    const std::string key = "\"tutorialHint\":\"";
    auto hint = line.find(key);
    if (entry.name == "harnessState" && hint != std::string::npos) {
        entry.hasHint = true;
        for (std::size_t i = hint + key.size(); i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) ++i;
            entry.hint += line[i];
        }
    }
    return entry;
}

// The program playing the tutorial on one device, its trace and the player's touches through two
// pipes. The pipes reach it as descriptors 3 and 4, which stay open in it for its whole life.
class PlayedRun {
  public:
    PlayedRun(const std::string& device, const std::string& home, const std::string& errors, long frames) {
        // A program that died is seen as the trace's end, not as a signal to this one.
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &pipeSignal_);
        int trace[2], player[2];
        if (::pipe2(trace, O_CLOEXEC) != 0 || ::pipe2(player, O_CLOEXEC) != 0) return;
        // Far from 3 and 4, so that the child's dup2 always makes new descriptors there.
        int traceOut = ::fcntl(trace[1], F_DUPFD_CLOEXEC, 100),
            playerIn = ::fcntl(player[0], F_DUPFD_CLOEXEC, 100);
        ::close(trace[1]);
        ::close(player[0]);
        std::vector<std::string> args = {std::string(PELLO_BINARY_DIR) + "/bin/pellodrome",
                                         "--headless",
                                         "--frame-pixels",
                                         "1x1",
                                         "--device",
                                         device,
                                         "--home",
                                         home,
                                         "--run",
                                         "tutorial",
                                         "--seed",
                                         "3",
                                         "--fixed-dt",
                                         "--frames",
                                         std::to_string(frames),
                                         "--trace",
                                         "/dev/fd/3",
                                         "--player",
                                         "/dev/fd/4"};
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {"LP_NUM_THREADS=0"};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("LP_NUM_THREADS=", 0) != 0) env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, traceOut, 3);
        posix_spawn_file_actions_adddup2(&actions, playerIn, 4);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(traceOut);
        ::close(playerIn);
        if (pid_ < 0) {
            ::close(trace[0]);
            ::close(player[1]);
            return;
        }
        trace_ = ::fdopen(trace[0], "r");
        player_ = ::fdopen(player[1], "w");
    }
    ~PlayedRun() {
        finish();
        ::sigaction(SIGPIPE, &pipeSignal_, nullptr);
    }
    PlayedRun(const PlayedRun&) = delete;
    PlayedRun& operator=(const PlayedRun&) = delete;

    bool started() const { return pid_ > 0 && trace_ && player_; }

    // Reads the trace up to the next turn, handing each line to `see`; answers the turn's tick,
    // or -1 at the trace's end.
    template <class See> long nextTurn(See&& see) {
        char* buffer = nullptr;
        std::size_t size = 0;
        long turn = -1;
        while (trace_ && ::getline(&buffer, &size, trace_) > 0) {
            TraceLine line = readTraceLine(buffer);
            if (line.name == "harness.turn") {
                turn = line.tick;
                break;
            }
            see(line);
        }
        std::free(buffer);
        return turn;
    }

    // The turn's touches ("began X Y" ...), then the run goes on.
    void answer(const std::vector<std::string>& touches) {
        if (!player_) return;
        for (const std::string& touch : touches)
            std::fprintf(player_, "%s\n", touch.c_str());
        std::fputs("go\n", player_);
        std::fflush(player_);
    }

    // Ends the program; the rest of the trace goes to `see`. Answers its exit code (-1 when it
    // did not exit normally).
    template <class See> int end(See&& see) {
        if (player_) {
            std::fputs("end\n", player_);
            std::fflush(player_);
        }
        while (nextTurn(see) >= 0)
            answer({}); // only if it ignored the end
        return finish();
    }

  private:
    int finish() {
        if (player_) std::fclose(player_);
        player_ = nullptr;
        if (trace_) std::fclose(trace_);
        trace_ = nullptr;
        if (pid_ <= 0) return -1;
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    struct sigaction pipeSignal_ = {};
    pid_t pid_ = -1;
    std::FILE* trace_ = nullptr;
    std::FILE* player_ = nullptr;
};

// The hints the player reads, by what they ask.
enum class Ask { Nothing, Jump, DoubleJump, Hold, Step, Fail, LiftFail };

inline Ask askOf(const std::string& hint) {
    auto starts = [&hint](const char* prefix) { return hint.rfind(prefix, 0) == 0; };
    if (starts("Tap the left side of the screen to jump") || starts("Jumps:")) return Ask::Jump;
    if (starts("Tap again while in the air") || starts("Double jumps:")) return Ask::DoubleJump;
    if (starts("Land, then hold the right side") || starts("Hold the right side until")) return Ask::Hold;
    if (starts("Now tap the left side")) return Ask::Step;
    if (starts("Oops! Hold the right side sooner")) return Ask::LiftFail;
    if (starts("Oops!") || starts("Let's try that again")) return Ask::Fail;
    return Ask::Nothing;
}

// The one thing the player does otherwise than the hints say.
struct Slip {
    enum class Kind { LookAwayHolding, LookAwayLetGo, KeepHolding, LetItFail, HoldLate };
    Kind kind = Kind::LookAwayLetGo;
    int atHint = 1;     // looking away: at the n-th hint shown (1 is the first)
    long ticks = 0;     // how long it looks away, keeps the hold past the step's hint, or holds late
    int failures = 0;   // letting the lift step fail: how many times
    bool letGo = false; // ... by letting go too soon rather than not holding at all
};

inline std::string describe(const Slip& slip) {
    switch (slip.kind) {
    case Slip::Kind::LookAwayHolding:
        return "looks away at hint " + std::to_string(slip.atHint) + " for " + std::to_string(slip.ticks) +
               " ticks, holding the right side";
    case Slip::Kind::LookAwayLetGo:
        return "looks away at hint " + std::to_string(slip.atHint) + " for " + std::to_string(slip.ticks) +
               " ticks, no finger down";
    case Slip::Kind::KeepHolding:
        return "keeps the hold " + std::to_string(slip.ticks) + " ticks past the step's hint";
    case Slip::Kind::LetItFail:
        return "lets the lift step fail " + std::to_string(slip.failures) +
               (slip.failures == 1 ? " time" : " times") +
               (slip.letGo ? " by letting go too soon" : " by not holding");
    case Slip::Kind::HoldLate:
        return "holds " + std::to_string(slip.ticks) + " ticks late";
    }
    return "";
}

// The player: reads the trace's lines as they come (`see`) and answers each tick (`turn`).
class NewPlayer {
  public:
    // `width` and `height`: the device's screen in points; the left half jumps, the right half holds.
    NewPlayer(Slip slip, unsigned seed, float width, float height)
        : slip_(slip), random_(seed), left_(touchAt(0.2f * width, 0.5f * height)),
          right_(touchAt(0.8f * width, 0.5f * height)) {}

    void see(const TraceLine& line) {
        if (line.hasHint && line.hint != hint_) {
            hint_ = line.hint;
            readyAt_ = line.tick + reaction();
            if (!hint_.empty()) ++hintsShown_;
            if (askOf(hint_) == Ask::LiftFail) ++liftFailures_;
            return;
        }
        if (line.name == "LANDED_ON_TOWER") {
            grounded_ = true;
            landedAt_ = line.tick;
            jumpedAt_ = -1;
            doubleTapped_ = false;
        } else if (line.name == "JUMP") {
            grounded_ = false;
            jumpedAt_ = line.tick;
        } else if (line.name == "DOUBLE_JUMP" || line.name == "DIE_ANY") {
            grounded_ = false;
            doubleTapped_ = true;
        } else if (line.name == "FINISHED_TUTORIAL") {
            finishedAt_ = line.tick;
        }
    }

    std::vector<std::string> turn(long tick) {
        std::vector<std::string> touches;
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (it->first <= tick) {
                touches.push_back(it->second);
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
        act(tick, touches);
        return touches;
    }

    // When the player came back to the hints after its slip (-1 while it has not slipped yet).
    long returnedAt() const { return returnedAt_; }
    bool slipped() const { return slipStartedAt_ >= 0; }
    long finishedAt() const { return finishedAt_; }

  private:
    static std::string touchAt(float x, float y) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f %.0f", double(x), double(y));
        return text;
    }
    // A reaction: from a sixth to a third of a second.
    long reaction() { return std::uniform_int_distribution<long>(10, 20)(random_); }

    void press(long tick, std::vector<std::string>& touches) {
        touches.push_back("began " + right_);
        holding_ = true;
        pressedAt_ = tick;
    }
    void release(std::vector<std::string>& touches) {
        touches.push_back("ended " + right_);
        holding_ = false;
    }
    void tap(long tick, std::vector<std::string>& touches) {
        if (holding_) release(touches);
        touches.push_back("began " + left_);
        pending_.push_back({tick + 3, "ended " + left_});
        tappedAt_ = tick;
    }
    bool tapping(long tick) const { return tick < tappedAt_ + 30; }
    void comeBack(long tick) {
        if (returnedAt_ < 0) returnedAt_ = tick;
        readyAt_ = tick + reaction();
    }

    void act(long tick, std::vector<std::string>& touches) {
        const Ask ask = askOf(hint_);
        // The slip, when its moment comes.
        switch (slip_.kind) {
        case Slip::Kind::LookAwayHolding:
        case Slip::Kind::LookAwayLetGo:
            if (slipStartedAt_ < 0 && hintsShown_ >= slip_.atHint && tick >= readyAt_) {
                slipStartedAt_ = tick;
                if (slip_.kind == Slip::Kind::LookAwayHolding && !holding_) press(tick, touches);
                if (slip_.kind == Slip::Kind::LookAwayLetGo && holding_) release(touches);
            }
            if (slipStartedAt_ >= 0 && returnedAt_ < 0) {
                if (tick < slipStartedAt_ + slip_.ticks) return;
                comeBack(tick);
            }
            break;
        case Slip::Kind::KeepHolding:
            if (slipStartedAt_ < 0 && ask == Ask::Step && holding_) slipStartedAt_ = tick;
            if (slipStartedAt_ >= 0 && returnedAt_ < 0) {
                if (tick < slipStartedAt_ + slip_.ticks) return;
                comeBack(tick);
            }
            break;
        case Slip::Kind::LetItFail:
            if (slipStartedAt_ < 0 && (ask == Ask::Hold || ask == Ask::Step)) slipStartedAt_ = tick;
            if (slipStartedAt_ >= 0 && returnedAt_ < 0) {
                if (liftFailures_ >= slip_.failures) {
                    comeBack(tick);
                } else {
                    if (!slip_.letGo) {
                        if (holding_) release(touches);
                        return;
                    }
                    // Holds as asked but lets go well before time slows down.
                    if (holding_ && tick >= pressedAt_ + letGoAfter_) release(touches);
                    if (!holding_ && ask == Ask::Hold && grounded_ && tick >= readyAt_ &&
                        tick >= landedAt_ + 10 && tick > pressedAt_ + 60) {
                        letGoAfter_ = std::uniform_int_distribution<long>(8, 40)(random_);
                        press(tick, touches);
                    }
                    return;
                }
            }
            break;
        case Slip::Kind::HoldLate:
            break;
        }
        if (tick < readyAt_) return;
        switch (ask) {
        case Ask::Jump:
            if (holding_) release(touches);
            if (grounded_ && !tapping(tick) && tick >= landedAt_ + 10) tap(tick, touches);
            break;
        case Ask::DoubleJump:
            if (holding_) release(touches);
            if (tapping(tick)) break;
            if (grounded_ && tick >= landedAt_ + 10)
                tap(tick, touches);
            else if (!grounded_ && !doubleTapped_ && jumpedAt_ >= 0 && tick >= jumpedAt_ + 12) {
                tap(tick, touches);
                doubleTapped_ = true;
            }
            break;
        case Ask::Hold:
            if (holding_ || !grounded_ || tick < landedAt_ + 10) break;
            if (slip_.kind == Slip::Kind::HoldLate && slipStartedAt_ < 0) {
                slipStartedAt_ = tick;
                holdFrom_ = tick + slip_.ticks;
            }
            if (tick < holdFrom_) break;
            if (slip_.kind == Slip::Kind::HoldLate && returnedAt_ < 0) returnedAt_ = tick;
            press(tick, touches);
            break;
        case Ask::Step:
            // Lets go and taps the left side, then again every half second until it is across.
            if (holding_) {
                release(touches);
                pending_.push_back({tick + 3, "began " + left_});
                pending_.push_back({tick + 6, "ended " + left_});
                tappedAt_ = tick + 3;
            } else if (!tapping(tick)) {
                tap(tick, touches);
            }
            break;
        case Ask::Fail:
        case Ask::LiftFail:
            if (holding_) release(touches);
            break;
        case Ask::Nothing:
            break;
        }
    }

    Slip slip_;
    std::mt19937 random_;
    std::string left_, right_;
    std::string hint_;
    long readyAt_ = 0;
    int hintsShown_ = 0, liftFailures_ = 0;
    bool grounded_ = false, doubleTapped_ = false, holding_ = false;
    long landedAt_ = 0, jumpedAt_ = -1, pressedAt_ = -1000, tappedAt_ = -1000, letGoAfter_ = 0;
    long holdFrom_ = 0;
    long slipStartedAt_ = -1, returnedAt_ = -1, finishedAt_ = -1;
    std::vector<std::pair<long, std::string>> pending_;
};

} // namespace tutorial_player
