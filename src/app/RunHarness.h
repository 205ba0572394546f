#pragma once
// The play harness of the pellodrome program (a test facility, not a game feature): starts
// straight into a run of a level (--run), feeds scripted touches (--script) or a player's touches
// tick by tick (--player), writes a trace of every notification (--trace), seeds every random
// draw (--seed) and shows the run's physics (--debug-draw).
#include "foundation/Geometry.h"
#include "game/gameplay/harness/TouchScript.h"
#include "game/gameplay/harness/TraceWriter.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class Dictionary;
class GLSurface;

namespace pello {

class GameLayer;

struct RunHarnessOptions {
    std::string level;
    std::string script;
    // A pipe from a program that plays: before each tick's touches the harness writes a
    // "harness.turn" line to the trace and reads the tick's touches, "PHASE X Y" a line, up to a
    // line "go"; "end" or the pipe's end ends the program.
    std::string player;
    std::string trace;
    bool seeded = false;
    uint64_t seed = 0;
    bool debugDraw = false;
    // Consumables equipped for the run, by table key ("Boost,Magnet,Revive"); their levels come
    // from the savegame.
    std::vector<std::string> equip;
    // Where to write, one line "TICK WALL_MS CPU_MS" a presented frame: the longest turn of the
    // run loop that the frame took (its update and drawing, the touches fed before it), in wall
    // time and in the main thread's processor time.
    std::string frameTimes;
    std::string frameHashes;
    // Every this many ticks a "harness.tick" line, so that one who follows the trace of a windowed
    // run sees the game's time pass even while nothing happens; 0: none.
    unsigned traceTicks = 0;

    // Reads the option at args[i] when it is one of the harness's; advances i past it. Answers
    // false when args[i] is not one; sets `error` when its value is missing or wrong.
    bool parse(const std::vector<std::string>& args, std::size_t& i, std::string* error);
    static std::string helpText();
};

class RunHarness {
  public:
    explicit RunHarness(RunHarnessOptions options) : options_(std::move(options)) {}
    ~RunHarness();

    // Checks the level, reads the script and opens the trace before the launch; false with the
    // reason when one cannot be used.
    bool prepare(std::string* error);
    // After the launch: the trace hook, the switch into the run, the debug view.
    void attach(GLSurface* surface);
    // Every turn of the run loop: feeds the touches that are due.
    void poll();
    // The summary line: distance, coins, the runner's state, the run's result once it ended.
    void finish();
    // What ends the program when the player says so.
    void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

  private:
    unsigned tick() const;
    void startRun();
    void equipConsumables();
    // The front end's state as the trace follows it: the screen that shows, the coins, the coins
    // spent on equipped consumables, the consumables active for a run, the equipped and owned
    // suits, the sound and music switches. Each change is one "harnessState" line.
    std::string frontEndState(const char* key) const;
    void traceFrontEndChanges();
    void recordFrameTime();
    void recordFrameHash();

    RunHarnessOptions options_;
    TouchScript script_;
    TraceWriter trace_;
    GLSurface* surface_ = nullptr;
    std::size_t nextTouch_ = 0;
    // The script's stage (how many of its "after" waits have come) and the tick its last wait
    // came at, which the stage's touch ticks count from.
    void noteScriptWait(const std::string& name);
    unsigned stage_ = 0;
    unsigned stageStart_ = 0;
    bool fingerDown_ = false;
    CGPoint fingerAt_{};
    void feedTouch(ScriptedTouch::Phase phase, CGPoint at, double time);
    // The player's turn at tick `now`: its touches are fed at once; it may end the program.
    void takePlayerTurn(unsigned now);
    std::FILE* player_ = nullptr;
    unsigned playerTick_ = 0;
    std::function<void()> endProgram_;
    bool runRequested_ = false;
    bool finished_ = false;
    // The last run that ended (it is gone by the summary): its result and the HUD's coin text,
    // and the sum of the coin values collected, to check the three agree.
    void rememberEndedRun(GameLayer* run);
    Ref<Dictionary> endedRunInfo_;
    std::string endedRunHudCoins_;
    int64_t collectedCoinValues_ = 0;
    // What the player sees of a pause, written to the trace as it changes: the pause screen, the
    // countdown's picture (0 to 3 for 3, 2, 1, Go) and the run's time channel.
    void watchPause();
    void recordHarnessEvent(const std::string& name, Ref<Dictionary> info);
    bool pauseScreenShown_ = false;
    int countdownPicture_ = -1;
    std::vector<std::pair<const char*, std::string>> lastFrontEndState_;
    bool stateWatched_ = false;
    unsigned stateWatchedTick_ = 0;
    unsigned lastTickLine_ = 0;
    std::FILE* frameTimes_ = nullptr;
    std::FILE* frameHashes_ = nullptr;
    unsigned lastHashedTick_ = 0;
    unsigned lastFrameTick_ = 0;
    std::chrono::steady_clock::time_point lastTurn_{};
    double longestTurnMs_ = 0;
    double lastTurnCpuMs_ = 0;
    double longestTurnCpuMs_ = 0;
};

} // namespace pello
