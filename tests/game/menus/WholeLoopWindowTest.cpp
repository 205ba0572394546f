// The game's whole loop in a real window under Xvfb, played with the mouse through xdotool from a
// fresh home: the logo, Play, the tutorial played to its end (jumps, double jumps, the lift), the
// standard run it ends into, played until the runner falls, the results (with the level-up's OK
// when the run completed its three missions), Start, and the next run. The bot acts on what the
// trace says and repeats a screen's action until its end shows, and its limits count the game's
// ticks, so a slow machine only makes it slower. The savegame keeps the coins, the best distance, the
// tutorial, the level and missions.
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using WindowSession::Session;

const auto state = WindowSession::stateField;
std::string event(const std::string& name) {
    return "\"name\":\"" + name + "\"";
}

// Window points of the 1024 x 768 tablet layout.
constexpr double kWidth = 1024, kHeight = 768;
struct Point {
    double x, y;
};
constexpr Point kPlay{800, 530}, kStart{900, 720}, kLevelUpOk{512, 610};
// The left half of the run jumps, the right half held raises the lift.
constexpr Point kLeft{200, 400}, kRight{800, 400};

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::size_t countOf(const std::string& text, const std::string& line, std::size_t from,
                    std::size_t to = std::string::npos) {
    std::size_t count = 0;
    for (std::size_t at = text.find(line, from); at != std::string::npos && at < to;
         at = text.find(line, at + 1))
        ++count;
    return count;
}

// The session with the game's points and a wait that acts while it waits.
class Bot {
  public:
    explicit Bot(Session& session) : session_(session) {}

    void click(Point p) const { session_.click(p.x / kWidth, p.y / kHeight); }
    void press(Point p) const { session_.press(p.x / kWidth, p.y / kHeight); }
    void release() const { session_.release(); }

    // Waits until the trace has `line` after `from`, for at most `seconds` of the game's time;
    // `action` runs at once and then every `periodMs` of the game's time while waiting. Answers
    // where the line ends, or npos (the session keeps why).
    std::size_t until(const std::string& line, std::size_t from, double seconds,
                      const std::function<void()>& action = {}, int periodMs = 500) {
        const Limit limit(*this, seconds);
        long nextAction = tickNow();
        while (limit.open()) {
            std::string text = read();
            std::size_t at = from <= text.size() ? text.find(line, from) : std::string::npos;
            if (at != std::string::npos) return at + line.size();
            if (session_.programEnded()) {
                session_.fail("the program ended while waiting for " + line);
                return std::string::npos;
            }
            if (action && lastTick() >= nextAction) {
                action();
                nextAction = lastTick() + periodMs * 60 / 1000;
            }
            sleepMs(50);
        }
        session_.fail("no " + line + " in the trace after byte " + std::to_string(from) + " within " +
                      std::to_string(int(seconds)) + " s of the game's time");
        return std::string::npos;
    }
    // The same, quietly: for a wait that may well end without its line.
    std::size_t maybe(const std::string& line, std::size_t from, double seconds) {
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(seconds));
        while (Clock::now() < end) {
            std::string text = read();
            std::size_t at = from <= text.size() ? text.find(line, from) : std::string::npos;
            if (at != std::string::npos) return at + line.size();
            if (session_.programEnded()) break;
            sleepMs(50);
        }
        return std::string::npos;
    }
    std::size_t size() { return read().size(); }
    std::string trace() { return read(); }

    // The game's pace as the trace showed it lately: its ticks per second of the wall clock.
    double ticksPerSecond() const {
        if (pace_.size() < 2) return 60;
        const Sample& now = pace_.back();
        for (const Sample& then : pace_) {
            double seconds = std::chrono::duration<double>(now.seen - then.seen).count();
            if (seconds < 2) break;
            if (seconds < 12 && now.tick > then.tick) return double(now.tick - then.tick) / seconds;
        }
        const Sample& first = pace_.front();
        double seconds = std::chrono::duration<double>(now.seen - first.seen).count();
        return seconds > 1 && now.tick > first.tick ? double(now.tick - first.tick) / seconds : 60;
    }
    // The tick of the last line the trace showed.
    long lastTick() const { return pace_.empty() ? 0 : pace_.back().tick; }
    // The same, read now.
    long tickNow() {
        read();
        return lastTick();
    }

    // A limit in the game's time from now (the trace marks its ticks); a wall-clock one stays only
    // against a program that stopped playing.
    class Limit {
      public:
        Limit(Bot& bot, double seconds)
            : bot_(bot), end_(bot.tickNow() + long(seconds * 60)),
              hung_(Clock::now() + std::chrono::minutes(10)) {}
        bool open() const { return bot_.tickNow() < end_ && Clock::now() < hung_; }

      private:
        Bot& bot_;
        long end_;
        Clock::time_point hung_;
    };

  private:
    struct Sample {
        long tick;
        Clock::time_point seen;
    };

    // The trace; each new last line is a sample of the game's pace.
    std::string read() {
        std::string text = session_.trace();
        std::size_t end = text.size() > 1 ? text.rfind('\n', text.size() - 2) : std::string::npos;
        std::size_t line = end == std::string::npos ? 0 : end + 1;
        if (text.compare(line, 8, "{\"tick\":") == 0) {
            long tick = std::atol(text.c_str() + line + 8);
            if (pace_.empty() || tick > pace_.back().tick) pace_.push_back({tick, Clock::now()});
        }
        return text;
    }

    Session& session_;
    std::deque<Sample> pace_;
};

// The tutorial's first two screens: single jumps, then double jumps (a second tap once the trace
// shows the runner in the air), each jump taken after a landing, until the screen ends. A fall
// only makes the screen start again.
std::size_t playJumpScreen(Bot& bot, std::size_t from, bool doubled) {
    const std::string ended = event("tutorialEnd");
    const Bot::Limit limit(bot, 180);
    while (limit.open()) {
        std::size_t before = bot.size();
        bot.click(kLeft);
        std::size_t jumped = bot.maybe(event("JUMP"), before, 1.5);
        if (doubled && jumped != std::string::npos) bot.click(kLeft);
        std::size_t done = bot.maybe(ended, from, 0.3);
        if (done != std::string::npos) return done;
        // The next tap once the runner stands again (a tap the runner could not take yet is
        // simply tried again).
        if (jumped != std::string::npos) bot.maybe(event("LANDED_ON_TOWER"), jumped, 8);
        done = bot.maybe(ended, from, 0.3);
        if (done != std::string::npos) return done;
    }
    return bot.until(ended, from, 1);
}

// The tick of the trace line that holds byte `at`.
long tickOfLineAt(const std::string& text, std::size_t at) {
    std::size_t line = text.rfind("{\"tick\":", at);
    return line == std::string::npos ? -1 : std::atol(text.c_str() + line + 8);
}

// The lift. The screen breaks the tower under the runner a screen or so ahead of it, with a gap
// to the next; the lift held (right half) raises the runner for about 150 ticks until the tower is
// at its top, and a jump from there (let go, tap the left half) clears the gap when the top comes
// near the tower's end: raised too early, the runner comes down on the same tower and runs into
// the gap; too late, it runs off the end while rising. A player sees the end coming; the bot
// counts the game's ticks from the break instead, at the pace the trace shows the game running (a
// loaded machine runs it slower than the wall clock). The end is about 265 ticks after the break
// when the runner arrives in the air from the double jumps, and about 335 after a fall, when the
// revived runner, slower, stands on the tower as it breaks; a fall starts the screen again.
std::size_t playLiftScreen(Bot& bot, std::size_t from) {
    // A raise about 155 ticks before the end.
    constexpr long kFirstRaiseAfterBreak = 110, kRaiseAfterBreakAgain = 180;
    long raiseAfterBreak = kFirstRaiseAfterBreak;
    const std::string ended = event("tutorialEnd");
    std::size_t search = from;
    const Bot::Limit limit(bot, 240);
    while (limit.open()) {
        std::size_t broke = bot.until(event("BREAK_DYNAMIC_TOWER"), search, 60);
        if (broke == std::string::npos) return broke;
        const long breakTick = tickOfLineAt(bot.trace(), broke);
        const long wait = breakTick + raiseAfterBreak - std::max(bot.lastTick(), breakTick);
        if (wait > 0) sleepMs(int(1000.0 * double(wait) / bot.ticksPerSecond()));
        std::size_t before = bot.size();
        bot.press(kRight);
        // Held until the top, or until the runner falls.
        std::size_t top = std::string::npos, fell = std::string::npos;
        const Bot::Limit rising(bot, 30);
        while (rising.open() && top == std::string::npos && fell == std::string::npos) {
            top = bot.maybe(event("MAX_LIFT_HEIGHT"), before, 0.1);
            fell = bot.maybe(event("DIE_ANY"), before, 0.01);
        }
        bot.release();
        if (top != std::string::npos && fell == std::string::npos) bot.click(kLeft);
        // The screen ends when the runner lands on the next tower; a fall starts it again.
        const Bot::Limit landing(bot, 60);
        while (landing.open() && fell == std::string::npos) {
            std::size_t done = bot.maybe(ended, from, 0.2);
            if (done != std::string::npos) return done;
            fell = bot.maybe(event("DIE_ANY"), broke, 0.01);
        }
        if (fell == std::string::npos) break;
        search = fell;
        raiseAfterBreak = kRaiseAfterBreakAgain;
    }
    return bot.until(ended, from, 1);
}

std::string savegameValue(const std::string& dump, const std::string& key) {
    std::size_t at = dump.find("<key>" + key + "</key>");
    if (at == std::string::npos) return "(missing)";
    std::size_t start = dump.find('<', at + key.size() + 11);
    std::size_t end = dump.find('\n', start);
    return dump.substr(start, end - start);
}

// The "coins" of the last state line of the trace.
std::string lastCoins(const std::string& trace) {
    const std::string key = "\"coins\":\"";
    std::size_t at = trace.rfind(key);
    if (at == std::string::npos) return "";
    at += key.size();
    return trace.substr(at, trace.find('"', at) - at);
}

// Runs in the child that owns the X server. Answers 0 when every step showed in the trace and the
// savegame.
int wholeLoop(const fs::path& folder) {
    Session session(folder);
    const Clock::time_point started = Clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    // A small window: nothing here looks at the picture, and clicks at fractions of the window land
    // on the same points of the tablet's screen.
    if (!session.launch({"--seed", "6", "--frame-pixels", "256x192"})) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return 10;
    }
    auto failed = [&](int code) {
        // The whole trace stays beside the session's folder for a look at what the game did.
        const fs::path kept = folder.parent_path() / (folder.filename().string() + "-trace.jsonl");
        std::error_code ignored;
        fs::copy_file(folder / "trace.jsonl", kept, fs::copy_options::overwrite_existing, ignored);
        std::fprintf(stderr, "after %.0f s; the trace is kept in %s\n", seconds(), kept.c_str());
        return session.report(code);
    };
    Bot bot(session);

    // The logo, then Play: a new player goes to the tutorial.
    std::size_t at = bot.until(state("screen", "MainMenu"), 0, 120);
    if (at == std::string::npos) return failed(11);
    sleepMs(1000);
    bot.click({512, 384});
    at = bot.until(
        state("screen", "run tutorial"), at, 120, [&] { bot.click(kPlay); }, 1500);
    if (at == std::string::npos) return failed(12);

    // The tutorial: three jumps, two double jumps, the lift; the last screen ends by itself.
    at = playJumpScreen(bot, at, false);
    if (at == std::string::npos) return failed(13);
    at = playJumpScreen(bot, at, true);
    if (at == std::string::npos) return failed(14);
    at = playLiftScreen(bot, at);
    if (at == std::string::npos) return failed(15);
    at = bot.until(event("FINISHED_TUTORIAL"), at, 120);
    if (at == std::string::npos) return failed(16);
    std::size_t run = bot.until(state("screen", "run standard"), at, 120);
    if (run == std::string::npos) return failed(17);
    std::fprintf(stderr, "the tutorial ended after %.0f s\n", seconds());

    // The standard run, played as long as the runner lasts: on each landing a tap on the right
    // (the lift throws the runner up) and a jump held on the left, at the game's pace. Past a
    // while the input stops and the runner falls by itself.
    const long playUntil = bot.tickNow() + 120 * 60;
    std::size_t results = std::string::npos;
    {
        auto ticks = [&](int count) { sleepMs(int(1000.0 * count / bot.ticksPerSecond())); };
        std::size_t landed = run;
        const Bot::Limit limit(bot, 300);
        while (limit.open()) {
            results = bot.maybe(state("screen", "ConsumablesMenu"), run, 0.05);
            if (results != std::string::npos) break;
            if (bot.lastTick() > playUntil) continue;
            std::size_t next = bot.maybe(event("LANDED_ON_TOWER"), landed, 0.05);
            if (next == std::string::npos) continue;
            landed = next;
            bot.press(kRight);
            ticks(6);
            bot.release();
            ticks(10);
            bot.press(kLeft);
            ticks(20);
            bot.release();
        }
        if (results == std::string::npos) session.fail("the run did not end in its results");
    }
    if (results == std::string::npos) return failed(18);
    std::string trace = session.trace();
    const std::size_t missions = countOf(trace, event("MISSION_COMPLETE"), run, results);
    std::fprintf(
        stderr,
        "the results after %.0f s; %zu landings, %zu lift raises, %zu missions completed in the run\n",
        seconds(), countOf(trace, event("LANDED_ON_TOWER"), run, results),
        countOf(trace, event("LIFT_RAISE"), run, results), missions);

    // Three missions earn a level-up: its OK, then Start; otherwise Start.
    const bool levelUp = missions >= 3;
    std::size_t levelledUp = std::string::npos;
    if (levelUp) {
        levelledUp = bot.until(
            event("PLAYER_LEVEL_CHANGED"), results, 120, [&] { bot.click(kLevelUpOk); }, 1000);
        if (levelledUp == std::string::npos) return failed(19);
    }
    std::size_t next = bot.until(
        state("screen", "run standard"), results, 120, [&] { bot.click(kStart); }, 1000);
    if (next == std::string::npos) return failed(20);
    trace = session.trace();
    const std::string coins = lastCoins(trace.substr(0, next));
    if (!session.stop()) {
        std::fprintf(stderr, "the program did not end when asked to\n");
        return 21;
    }
    std::fprintf(stderr, "the next run after %.0f s\n", seconds());

    // The trace: the tutorial ended into the standard run, whose results pay its coins doubled.
    if (trace.find(event("FINISHED_TUTORIAL")) > run) {
        session.fail("the tutorial did not end before the standard run");
        return failed(22);
    }
    if (countOf(trace, event("COINS_TOTAL"), run, results) != 1 || coins.empty() ||
        std::atoi(coins.c_str()) <= 0) {
        session.fail("the results paid no coins (" + coins + ")");
        return failed(23);
    }
    if (levelUp &&
        trace.find(event("PLAYER_LEVEL_CHANGED") + ",\"info\":{\"value\":2}", results) == std::string::npos) {
        session.fail("the level-up did not raise the level to 2");
        return failed(24);
    }

    // What the savegame kept.
    const std::string dump = session.dumpSavegame();
    auto expect = [&](const std::string& key, const std::string& value) {
        if (savegameValue(dump, key) == value) return true;
        std::fprintf(stderr, "the savegame has %s %s, not %s\n%s\n", key.c_str(),
                     savegameValue(dump, key).c_str(), value.c_str(), dump.c_str());
        return false;
    };
    if (!expect("coinCount", "<integer>" + coins + "</integer>")) return 25;
    if (!expect("showedTutorial", "<true/>")) return 26;
    if (!expect("playerLevel", levelUp ? "<integer>2</integer>" : "<integer>1</integer>")) return 27;
    if (!expect("shouldLevelUp", "<false/>")) return 28;
    const std::string best = savegameValue(dump, "bestDistance");
    if (best.rfind("<integer>", 0) != 0 || std::atoi(best.c_str() + 9) <= 0) {
        std::fprintf(stderr, "the savegame keeps no best distance (%s)\n%s\n", best.c_str(), dump.c_str());
        return 29;
    }
    for (const char* key : {"selectedMission1Id", "selectedMission2Id", "selectedMission3Id"}) {
        const std::string value = savegameValue(dump, key);
        if (value == "(missing)" || value == "<integer>-1</integer>") {
            std::fprintf(stderr, "the savegame has no %s (%s)\n%s\n", key, value.c_str(), dump.c_str());
            return 30;
        }
    }
    std::fprintf(stderr, "the whole loop took %.0f s (level-up: %s)\n", seconds(), levelUp ? "yes" : "no");
    return 0;
}
} // namespace

TEST(WholeLoopWindowTest, FromAFreshHomeThroughTheTutorialARunItsResultsAndTheNextRunWithTheMouse) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    EXPECT_EQ(XvfbServer::driveInChild("pello-whole-loop-window", wholeLoop), 0)
        << "see the messages above (-1: the driving process crashed)";
}
