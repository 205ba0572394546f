/*
 * Steers a play session of the game and records what happens in it. RunHarnessOptions::parse
 * collects the options, prepare checks them and opens the files, and attach hooks into the
 * notifications once there is a surface. After that poll does the work of each main-loop turn: it
 * measures, traces changed state, then feeds touches. Time is counted in presented frames
 * throughout, so trace lines, script ticks and player turns share one clock. finish takes the
 * hooks away and writes the summary, which is why it has to come while the game's managers still
 * exist.
 */
#include "app/RunHarness.h"

#include "coins/SimpleFreeCoinsManagerImpl.h"
#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/events/NotificationTrace.h"
#include "foundation/storage/Paths.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/hud/GameHUD.h"
#include "game/menus/consumables/ConsumablesListMenu.h"
#include "game/menus/consumables/ConsumablesMenu.h"
#include "game/menus/consumables/ConsumablesTabController.h"
#include "game/menus/consumables/MissionsList.h"
#include "game/progression/Countdown321Object.h"
#include "game/progression/PauseLayer.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "game/progression/tutorial/TutorialScreen.h"
#include "game/shell/Manager.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "game/shell/interfaces/ConsumablesMenuInterface.h"
#include "game/shell/interfaces/MenuMasterSceneInterface.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/screens/PauseSystem.h"
#include "game/shell/screens/SplashLoader.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescription.h"
#include "orrery/director/CCFrameDamage.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCLabelTTF.h"
#include "platform/system/CommandLine.h"
#include "platform/window/GLSurface.h"
#include "platform/window/Screenshot.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace pello {

// True means only that args[i] is a harness option, not that its value was good: a missing or
// wrong value also answers true, with the reason in error and i not stepped past the option. The
// caller therefore has to look at error as well as at the answer.
bool RunHarnessOptions::parse(const std::vector<std::string>& args, std::size_t& i, std::string* error) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == "--debug-draw") {
        debugDraw = true;
    } else if (CommandLine::isOption(arg, "--run")) {
        if (!CommandLine::takeValue(args, i, "--run", value, error)) return true;
        level = value;
    } else if (CommandLine::isOption(arg, "--script")) {
        if (!CommandLine::takeValue(args, i, "--script", value, error)) return true;
        script = value;
    } else if (CommandLine::isOption(arg, "--player")) {
        if (!CommandLine::takeValue(args, i, "--player", value, error)) return true;
        player = value;
    } else if (CommandLine::isOption(arg, "--trace")) {
        if (!CommandLine::takeValue(args, i, "--trace", value, error)) return true;
        trace = value;
    } else if (CommandLine::isOption(arg, "--equip")) {
        if (!CommandLine::takeValue(args, i, "--equip", value, error)) return true;
        // Splits at the commas and drops empty names. "Boost,,Revive" gives "Boost" from 0 to 5,
        // an empty piece at 6 that is dropped, then "Revive" from 7, where no comma is left and
        // the loop ends. After a trailing comma start equals the size, which substr still accepts.
        // A second --equip adds to the list instead of replacing it.
        std::size_t start = 0;
        while (start <= value.size()) {
            std::size_t comma = value.find(',', start);
            std::string name =
                value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!name.empty()) equip.push_back(name);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    } else if (CommandLine::isOption(arg, "--frame-times")) {
        if (!CommandLine::takeValue(args, i, "--frame-times", value, error)) return true;
        frameTimes = value;
    } else if (CommandLine::isOption(arg, "--frame-hashes")) {
        if (!CommandLine::takeValue(args, i, "--frame-hashes", value, error)) return true;
        frameHashes = value;
    } else if (CommandLine::isOption(arg, "--trace-ticks")) {
        if (!CommandLine::takeValue(args, i, "--trace-ticks", value, error)) return true;
        char* end = nullptr;
        long n = std::strtol(value.c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so "60x" leaves end at the x and is
        // refused. An empty value leaves end at the terminator and needs its own check. The upper
        // bound also refuses the LONG_MAX that an overflowing number yields, and keeps the cast to
        // unsigned exact.
        if (value.empty() || *end != '\0' || n <= 0 || n > 1000000) {
            if (error) *error = "--trace-ticks needs a whole number above 0, not \"" + value + "\"";
            return true;
        }
        traceTicks = unsigned(n);
    } else if (CommandLine::isOption(arg, "--seed")) {
        if (!CommandLine::takeValue(args, i, "--seed", value, error)) return true;
        char* end = nullptr;
        unsigned long long n = std::strtoull(value.c_str(), &end, 10);
        // strtoull accepts a minus sign and wraps the result, so "-1" would become the largest
        // seed; the leading sign is refused for that reason.
        if (value.empty() || *end != '\0' || value[0] == '-') {
            if (error) *error = "--seed needs a whole number of 0 or more, not \"" + value + "\"";
            return true;
        }
        // Zero is a valid seed, so a flag of its own tells "--seed 0" from no seed at all.
        seeded = true;
        seed = n;
    } else {
        return false;
    }
    // Steps past one argument only, so for a value given as a separate argument takeValue has to
    // have moved i onto that value.
    ++i;
    return true;
}

std::string RunHarnessOptions::helpText() {
    return "  --run LEVEL         start straight into a run of the level (\"standard\", \"tutorial\");\n"
           "                      any level but the tutorial plays as after the tutorial\n"
           "  --script FILE       feed touches: lines \"TICK began|moved|ended|cancelled X Y\" (window "
           "points);\n"
           "                      after a line \"after NAME\" the ticks count from the next NAME\n"
           "                      notification, which drops the touches above not yet played\n"
           "  --player FILE       take the touches tick by tick from a program that reads the trace,\n"
           "                      through FILE (a pipe): each tick the trace gets a \"harness.turn\"\n"
           "                      line, then lines \"began|moved|ended|cancelled X Y\" up to \"go\" are\n"
           "                      played; \"end\" or the pipe's end ends the program\n"
           "  --trace FILE        write every notification as a JSON line, then a summary line\n"
           "  --trace-ticks N     also write a \"harness.tick\" line to the trace every N ticks\n"
           "  --seed N            make every random draw repeatable\n"
           "  --frame-times FILE  write a line a frame: its tick, the longest main-loop turn in it (ms), "
           "that\n"
           "                      turn's processor time (ms) and the share of the window it drew\n"
           "  --frame-hashes FILE write each frame's tick and a hash of its pixels (comparing pictures)\n"
           "  --debug-draw        show the run's physics bodies over the run\n"
           "  --equip A,B         equip consumables for the run by table key (\"Boost,Magnet,Revive\"); "
           "their levels come from the savegame\n";
}

// The hook's function holds this object, so it must be gone before the members are. finish clears
// it too, but a harness that is destroyed without finish, for example after a failed prepare,
// relies on this. The files are tested first because fclose must not be given a null pointer.
RunHarness::~RunHarness() {
    NotificationTrace::setHook(nullptr);
    if (player_) std::fclose(player_);
    if (frameTimes_) std::fclose(frameTimes_);
    if (frameHashes_) std::fclose(frameHashes_);
}

// Call once, before attach. The steps run in order and the first failure ends them; files opened
// by then stay open until the destructor closes them. The seed is set first, ahead of the checks.
bool RunHarness::prepare(std::string* error) {
    if (options_.seeded) Random::seed(options_.seed);
    if (!options_.level.empty()) {
        std::string name = Paths::deletingPathExtension(options_.level);
        std::string path = Utils::bundlePathForResource(name, "plist");
        // The decrypted table is thrown away: it is read here only to find out before the launch
        // that the level can be used, rather than in the middle of the switch into the run.
        if (path.empty() || !Decrypt::dictionaryByDecryptingFile(path, CipherKeys::kTableKey)) {
            if (error)
                *error =
                    "unknown level \"" + options_.level + "\" (no readable " + name + ".plist in the bundle)";
            return false;
        }
        // Keeps the bare name, so "standard.plist" and "standard" mean the same. startRun relies
        // on it twice: it compares the name with "tutorial" and appends ".plist" itself.
        options_.level = name;
    }
    // A script's waits have to be known before attach, which sets the notification hook only for a
    // trace or for a script that has waits.
    if (!options_.script.empty() && !script_.load(options_.script, error)) {
        if (error) *error = "script " + options_.script + ": " + *error;
        return false;
    }
    if (!options_.trace.empty() && !trace_.open(options_.trace, error)) return false;
    if (!options_.player.empty()) {
        // The trace is how a player learns that its turn has come, so there is no playing without
        // one. A script is refused beside it because both would move the same finger.
        if (!options_.script.empty() || options_.trace.empty()) {
            if (error) *error = "--player plays instead of --script and reads the run from --trace";
            return false;
        }
        // Opened after the trace: a player at the other end of two pipes opens them in this order.
        player_ = std::fopen(options_.player.c_str(), "r");
        if (!player_) {
            if (error) *error = "cannot read the player's touches from " + options_.player;
            return false;
        }
    }
    // Opening with "w" empties a file left by an earlier run.
    if (!options_.frameTimes.empty()) {
        frameTimes_ = std::fopen(options_.frameTimes.c_str(), "w");
        if (!frameTimes_) {
            if (error)
                *error =
                    "cannot write the frame times to " + options_.frameTimes + ": " + std::strerror(errno);
            return false;
        }
    }
    if (!options_.frameHashes.empty()) {
        frameHashes_ = std::fopen(options_.frameHashes.c_str(), "w");
        if (!frameHashes_) {
            if (error)
                *error =
                    "cannot write the frame hashes to " + options_.frameHashes + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

// The harness's clock: the number of frames presented so far, and 0 until attach has set the
// surface. Several polls can see the same tick, so whatever must happen once a frame remembers the
// tick it last ran at.
unsigned RunHarness::tick() const {
    return surface_ ? surface_->presentedFrames() : 0;
}

void RunHarness::attach(GLSurface* surface) {
    surface_ = surface;
    // A script with waits needs the hook even when nothing is traced. Within it the stage moves on
    // before the line is written, and coin values are added up only while the trace is open, since
    // only its summary uses them.
    if (trace_.isOpen() || !script_.waits().empty())
        NotificationTrace::setHook([this](const Notification& n) {
            noteScriptWait(n.name);
            if (!trace_.isOpen()) return;
            trace_.record(tick(), n);
            if (n.name == events::COLLECT_COIN && n.userInfo)
                collectedCoinValues_ += n.userInfo->valueForKey(eventKeys::value).intValue();
        });
    // The observers below are all registered under this object, which lets finish remove them with
    // a single call.
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->addObserver(this, events::levelUnloadStarted, [this](const Notification& n) {
        rememberEndedRun(dynamic_cast<GameLayer*>(n.sender));
    });
    // Without --run none of this is registered, and the game goes to its main menu as usual while
    // scripts, players and traces still work.
    if (!options_.level.empty()) {
        // The splash asks for the main menu once the game's resources are loaded; the run takes
        // the main menu's place in the same switch.
        center->addObserver(this, events::submitGameCenter, [this](const Notification&) {
            MenuManager* menus = Manager::sharedManager()->menuManager();
            // The notification counts only while the splash is the current menu, and only once;
            // the same notification from a later screen must not throw the session back into the
            // level.
            if (runRequested_ || !dynamic_cast<SplashLoader*>(menus->currentMenu())) return;
            startRun();
        });
    }
    // Written at the moment the notification arrives, not at the next poll, so pausing and
    // resuming between two frames gives two lines. A sender that is no PauseSystem is recorded as
    // not paused, and runTicks is left out when there is no run.
    if (trace_.isOpen()) {
        center->addObserver(this, "TimePauseChanged", [this](const Notification& n) {
            auto* pauses = dynamic_cast<PauseSystem*>(n.sender);
            Ref<Dictionary> info = Dictionary::create();
            info->set("paused", Value(pauses && pauses->isTimePaused()));
            if (GameLayer* run = GameLayer::current())
                info->set("runTicks", Value(int64_t(run->tickCount())));
            recordHarnessEvent("harness.timePaused", info);
        });
    }
    // The setting is put on the GameLayer that is current, so it is made again after each level
    // load.
    if (options_.debugDraw) {
        center->addObserver(this, events::levelAfterLoadComplete, [](const Notification&) {
            if (GameLayer* run = GameLayer::current()) run->setRenderBox2d(true);
        });
    }
}

void RunHarness::startRun() {
    // Set before the switch below, so that a notification sent while the menus change cannot start
    // the run a second time.
    runRequested_ = true;
    // The game starts any level other than the tutorial only after the tutorial is done; a run
    // asked for by name plays as it would then.
    Savegame* savegame = Savegame::sharedSavegame();
    if (options_.level != "tutorial" && !savegame->showedTutorial()) {
        logLine(LogLevel::Info, "RunHarness: \"%s\" plays as after the tutorial", options_.level.c_str());
        savegame->setShowedTutorial(true);
    }
    // Has to come before the switch: the run's start activates what is marked active by then.
    if (!options_.equip.empty()) equipConsumables();
    Manager::sharedManager()->menuManager()->switchToPlayMenuFromURL(options_.level + ".plist");
}

// As the consumables screen does before a run: the manager is made and the named ones marked
// active, so the run's start activates them.
void RunHarness::equipConsumables() {
    // The manager has to be made before ofManager is asked for it; a null answer after this is
    // taken to mean there are no consumables at all.
    Manager::sharedManager()->initConsumablesManager();
    ConsumablesManagerInterface* consumables = ConsumablesManagerInterface::ofManager();
    if (!consumables) {
        logLine(LogLevel::Warning, "RunHarness: no consumables in this build; --equip does nothing");
        return;
    }
    for (const std::string& name : options_.equip) {
        ConsumableInterface* consumable = consumables->getConsumableWithName(name);
        if (!consumable) {
            logLine(LogLevel::Warning, "RunHarness: no consumable \"%s\" to equip", name.c_str());
            continue;
        }
        // Only a warning: a locked consumable is still marked active below, and the run goes on.
        if (consumable->isLocked())
            logLine(LogLevel::Warning, "RunHarness: %s is locked (level 0) in the savegame; it does nothing",
                    name.c_str());
        consumable->setActive();
    }
}

// The order matters. Measurements come first because they concern the turn and frame just
// finished, then the state that frame left behind is traced, and the new touches come last.
// Touches fed first would let their effects appear in the trace as if they belonged to the
// finished frame.
void RunHarness::poll() {
    if (!surface_) return;
    if (frameTimes_) recordFrameTime();
    if (frameHashes_) recordFrameHash();
    unsigned now = tick();
    if (trace_.isOpen()) {
        // Once a frame, before the frame's touches: how many turns the loop makes between two
        // frames depends on the machine's pace (and on how much a frame draws), the trace must not.
        if (!stateWatched_ || now != stateWatchedTick_) {
            watchPause();
            traceFrontEndChanges();
            // The next line is counted from the last one written, not from multiples of N. With N
            // = 60 and a poll at each tick the lines come at 60, 120 and so on; if one came late
            // at 63, the next would be due at 123.
            if (options_.traceTicks && now >= lastTickLine_ + options_.traceTicks) {
                lastTickLine_ = now;
                recordHarnessEvent("harness.tick", nullptr);
            }
            stateWatched_ = true;
            stateWatchedTick_ = now;
        }
        // Whoever watches the trace of a windowed run sees each turn's lines at once.
        trace_.flush();
    }
    const std::vector<ScriptedTouch>& touches = script_.touches();
    // Touches of a stage whose successor has begun are not played; a finger they left down is
    // lifted where it is, so the next stage starts with none down.
    bool skipped = false;
    // Several waits may have come since the last poll, so this can pass over more than one stage.
    // With stage_ now 2, unplayed touches of stages 0 and 1 are both dropped.
    while (nextTouch_ < touches.size() && touches[nextTouch_].stage < stage_) {
        ++nextTouch_;
        skipped = true;
    }
    if (skipped && fingerDown_) {
        surface_->touches().fingerUp(1, fingerAt_, double(now) / 60.0);
        fingerDown_ = false;
    }
    // Plays all that is due, not one touch a poll. The loop stops at the first touch that is not
    // due, so touches have to stand in order of stage and tick.
    while (nextTouch_ < touches.size() && touches[nextTouch_].stage == stage_ &&
           touches[nextTouch_].tick + stageStart_ <= now) {
        const ScriptedTouch& touch = touches[nextTouch_++];
        // The touch carries the time it was due at, not the time it is fed, so the spacing of a
        // gesture survives a late poll. Tick 30 of a stage that began at tick 200 is due at 230
        // and gets 230 / 60, about 3.83 seconds.
        feedTouch(touch.phase, CGPointMake(touch.x, touch.y), double(touch.tick + stageStart_) / 60.0);
    }
    // playerTick_ starts at 0, so the player's first turn is at tick 1. Without this check each
    // turn of the loop would ask the player again within the same frame.
    if (player_ && now != playerTick_) takePlayerTurn(now);
}

// The script and the player both go through here and share one finger, number 1. The last position
// is kept so that a finger left down can be lifted where it is when a stage is skipped or the
// player goes away.
void RunHarness::feedTouch(ScriptedTouch::Phase phase, CGPoint at, double time) {
    fingerAt_ = at;
    switch (phase) {
    case ScriptedTouch::Phase::Began:
        surface_->touches().fingerDown(1, at, time);
        fingerDown_ = true;
        break;
    case ScriptedTouch::Phase::Moved:
        surface_->touches().fingerMoved(1, at, time);
        break;
    case ScriptedTouch::Phase::Ended:
        surface_->touches().fingerUp(1, at, time);
        fingerDown_ = false;
        break;
    case ScriptedTouch::Phase::Cancelled:
        surface_->touches().cancelAll(time);
        fingerDown_ = false;
        break;
    }
}

// The player sees the trace up to this tick (its turn line is flushed with it) before it answers:
// the run waits for it, so its touches fall on the same ticks however fast either side goes.
void RunHarness::takePlayerTurn(unsigned now) {
    // Marked before the reading starts; fgets then blocks the main loop until the player writes a
    // line or closes the pipe.
    playerTick_ = now;
    recordHarnessEvent("harness.turn", nullptr);
    trace_.flush();
    // A turn's line is short and a turn has a few touches: more is skipped, with a line.
    constexpr std::size_t kLongestLine = 255;
    constexpr int kTouchesPerTurn = 64;
    int touches = 0;
    bool partOfLongLine = false;
    // Room for 255 characters, the newline and the terminator. fgets hands over a longer line in
    // pieces, of which only the last ends in a newline.
    char buffer[kLongestLine + 2];
    while (std::fgets(buffer, sizeof buffer, player_)) {
        std::string line = buffer;
        bool whole = !line.empty() && line.back() == '\n';
        // Each piece of a long line is skipped, also the last one, which does end in a newline but
        // is only a tail. The warning comes with that tail, so there is one for each long line. A
        // final line without a newline is skipped too, even "go", and the closed pipe then ends
        // the program.
        bool skip = partOfLongLine || !whole;
        partOfLongLine = !whole;
        if (skip) {
            if (!partOfLongLine)
                logLine(LogLevel::Warning, "RunHarness: a line of the player is too long; skipped");
            continue;
        }
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (line == "go") return;
        if (line == "end") break;
        if (line.empty()) continue;
        // A touch line of the script without its tick: it plays now.
        TouchScript touch;
        std::string error;
        // The count must be exactly one, because a line may parse as something in a script without
        // being a touch.
        if (!touch.parse("0 " + line, &error) || touch.touches().size() != 1) {
            logLine(LogLevel::Warning,
                    "RunHarness: a line of the player is no touch (\"began|moved|ended|cancelled "
                    "X Y\", \"go\" or \"end\"); skipped");
            continue;
        }
        // The 65th touch logs the warning and later ones are dropped silently. Reading goes on up
        // to "go", so the surplus does not spill into the next turn.
        if (++touches > kTouchesPerTurn) {
            if (touches == kTouchesPerTurn + 1)
                logLine(LogLevel::Warning,
                        "RunHarness: the player gave more than %d touches in a turn; the rest "
                        "are skipped",
                        kTouchesPerTurn);
            continue;
        }
        const ScriptedTouch& t = touch.touches().front();
        feedTouch(t.phase, CGPointMake(t.x, t.y), double(now) / 60.0);
    }
    // The player is gone: the run ends with it, no finger left down.
    std::fclose(player_);
    // Null stops poll from asking for more turns and keeps the destructor from closing the file
    // twice.
    player_ = nullptr;
    if (fingerDown_) feedTouch(ScriptedTouch::Phase::Ended, fingerAt_, double(now) / 60.0);
    if (endProgram_) endProgram_();
}

// The script's next stage starts with the notification it waits for; poll() moves the touches on.
void RunHarness::noteScriptWait(const std::string& name) {
    // Only the wait of the current stage is compared, so names that come out of turn are ignored,
    // and one notification moves the script by one stage at most: two equal waits in a row need
    // two notifications. Once the last wait has come nothing matches any more.
    const std::vector<std::string>& waits = script_.waits();
    if (stage_ >= waits.size() || name != waits[stage_]) return;
    ++stage_;
    stageStart_ = tick();
}

namespace {
// Looks at direct children only and answers the first match. A null node or one without children
// gives null, which lets watchPause chain the calls without a run or a pause screen.
template <class T> T* childOfClass(CCNode* node) {
    CCArray* children = node ? node->children() : nullptr;
    for (uint32_t i = 0; children && i < children->count(); ++i)
        if (auto* found = dynamic_cast<T*>(children->objectAtIndex(i))) return found;
    return nullptr;
}
} // namespace

void RunHarness::watchPause() {
    GameLayer* run = GameLayer::current();
    auto* screen = childOfClass<PauseLayer>(run ? run->hud() : nullptr);
    if ((screen != nullptr) != pauseScreenShown_) {
        pauseScreenShown_ = screen != nullptr;
        Ref<Dictionary> info = Dictionary::create();
        info->set("shown", Value(pauseScreenShown_));
        recordHarnessEvent("harness.pauseScreen", info);
    }
    int picture = -1;
    CCArray* pictures = nullptr;
    if (auto* countdown = childOfClass<Countdown321Object>(screen)) pictures = countdown->children();
    for (uint32_t i = 0; pictures && i < pictures->count(); ++i) {
        auto* node = dynamic_cast<CCNode*>(pictures->objectAtIndex(i));
        // No break: if more than one picture is visible, the last one counts.
        if (node && node->visible()) picture = int(i);
    }
    // The end of a countdown is remembered but not written. The values -1, 0, 1, -1, 0 give lines
    // for 0, 1 and 0: without storing the -1, a second countdown that starts with the picture the
    // first one ended on would go unrecorded.
    if (picture != countdownPicture_) {
        countdownPicture_ = picture;
        if (picture < 0) return;
        Ref<Dictionary> info = Dictionary::create();
        info->set("picture", Value(picture));
        recordHarnessEvent("harness.countdown", info);
    }
}

// The line goes straight to the trace writer and is not posted as a notification, so the game's
// observers never see it and a script cannot wait for it.
void RunHarness::recordHarnessEvent(const std::string& name, Ref<Dictionary> info) {
    Notification line;
    line.name = name;
    line.userInfo = std::move(info);
    trace_.record(tick(), line);
}

// The frame's pixels as they stand after the last frame, once a frame: two runs that must look
// the same compare these lines.
void RunHarness::recordFrameHash() {
    const unsigned frame = tick();
    // Several polls may fall in one frame, and reading the pixels back is slow. As lastHashedTick_
    // starts at 0, nothing is written before the first frame is presented.
    if (frame == lastHashedTick_) return;
    lastHashedTick_ = frame;
    const std::vector<uint8_t> pixels = Screenshot::readRGB(surface_->pixelWidth(), surface_->pixelHeight());
    // 64-bit FNV-1a: start from the offset basis, then for each byte xor and multiply by the
    // prime, letting the product wrap. Each step builds on the one before, so the order of the
    // bytes counts and not just their values. Changing either constant makes new files
    // incomparable with old ones.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (uint8_t byte : pixels)
        hash = (hash ^ byte) * 0x100000001B3ull;
    std::fprintf(frameHashes_, "%u %016llx\n", frame, static_cast<unsigned long long>(hash));
}

// A poll opens every turn of the main loop, so the time since the previous poll is that turn's:
// the touches fed, the timers, the frame, and at most the loop's short wait for events. The
// thread's processor time beside it does not count the waits, nor other programs on a busy machine.
void RunHarness::recordFrameTime() {
    auto now = std::chrono::steady_clock::now();
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    double cpuMs = double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6;
    // The first poll has no earlier one to measure from; the clock's zero time point marks that
    // case.
    if (lastTurn_ != std::chrono::steady_clock::time_point{}) {
        double ms = std::chrono::duration<double, std::milli>(now - lastTurn_).count();
        // The two maxima are kept apart, so the wall time and the processor time of a line may
        // come from different turns.
        if (ms > longestTurnMs_) longestTurnMs_ = ms;
        if (cpuMs - lastTurnCpuMs_ > longestTurnCpuMs_) longestTurnCpuMs_ = cpuMs - lastTurnCpuMs_;
    }
    lastTurn_ = now;
    lastTurnCpuMs_ = cpuMs;
    unsigned frame = tick();
    // The turn that presented the frame has just been counted above, so it belongs to this line.
    // If turns of 4, 9 and 2 ms lead up to tick 11, the line reads 11 and 9.000, and both maxima
    // start again from 0 for the next frame.
    if (frame != lastFrameTick_) {
        std::fprintf(frameTimes_, "%u %.3f %.3f %.4f\n", frame, longestTurnMs_, longestTurnCpuMs_,
                     CCFrameDamage::shared().lastDrawnShare());
        lastFrameTick_ = frame;
        longestTurnMs_ = 0;
        longestTurnCpuMs_ = 0;
    }
}

namespace {
// The message box that the current screen shows, if any (the latest one on top).
std::string shownMessageBox(CCNode* screen) {
    // The loop runs to the end on purpose: each box found replaces the name before it, leaving the
    // one added last. Boxes without a description are passed over.
    std::string name;
    if (CCArray* children = screen ? screen->children() : nullptr)
        for (uint32_t i = 0; i < children->count(); ++i)
            if (auto* box = dynamic_cast<MessageBox*>(children->objectAtIndex(i)))
                if (box->boxDescription()) name = box->boxDescription()->name();
    return name;
}

// A node faded to opacity 0 counts as not drawn although it is still visible, and so does one that
// has no opacity to ask for. The node's parents are not looked at.
bool drawn(CCNode* node) {
    auto* rgba = dynamic_cast<CCRGBAProtocol*>(node);
    return node && node->visible() && rgba && rgba->opacity() > 0;
}

// The consumables screen's highlighted tab and the lists it draws: "Powers|Powers" when they
// agree.
std::string consumablesTabs(CCNode* activeMenu) {
    auto* menu = dynamic_cast<ConsumablesMenu*>(activeMenu);
    ConsumablesTabController* tabs = menu ? menu->tabController() : nullptr;
    if (!tabs) return std::string();
    // The part before the bar comes from the controller, the part after it from what is really
    // drawn. Two lists drawn at once appear joined by "+", and none drawn leaves that part empty,
    // so a tab that disagrees with its list shows in the trace.
    auto* shown = dynamic_cast<TabControllerProtocol*>(tabs->visibleController());
    std::string text = (shown ? shown->getTextForTab() : std::string()) + "|";
    ConsumablesListMenu* powers = menu->consumablesListMenu();
    MissionsList* missions = menu->missionsList();
    bool powersDrawn = powers && drawn(powers->consumablesList());
    bool missionsDrawn = missions && drawn(missions->titleLabel());
    if (powersDrawn) text += powers->getTextForTab();
    if (powersDrawn && missionsDrawn) text += "+";
    if (missionsDrawn) text += missions->getTextForTab();
    return text;
}
} // namespace

std::string RunHarness::frontEndState(const char* key) const {
    Manager* manager = Manager::sharedManager();
    MenuMasterSceneInterface* host = manager->menuMasterScene();
    CCNode* activeMenu = host ? host->activeMenu() : nullptr;
    Savegame* savegame = Savegame::sharedSavegame();
    std::string k = key;
    if (k == "screen") {
        // A run goes before any menu, then the master scene's active menu, then the menu manager's
        // current one, which covers the time when there is no master scene yet.
        if (GameLayer* run = GameLayer::current()) return "run " + run->filename();
        if (activeMenu) return TraceWriter::className(activeMenu);
        WendmoorsMenu* current = manager->menuManager() ? manager->menuManager()->currentMenu() : nullptr;
        return current ? TraceWriter::className(current) : std::string();
    }
    if (k == "coins") return std::to_string(savegame->coinCount());
    if (k == "consumablesSpent") {
        auto* consumables = dynamic_cast<ConsumablesMenuInterface*>(activeMenu);
        return consumables ? std::to_string(consumables->getMoneySpentOnConsumables()) : std::string();
    }
    if (k == "activeConsumables") {
        std::string names;
        if (ConsumablesManagerInterface* consumables = ConsumablesManagerInterface::ofManager())
            for (ConsumableInterface* consumable : consumables->getActiveConsumables())
                names += (names.empty() ? "" : ",") + consumable->name();
        return names;
    }
    if (k == "suitId") return std::to_string(savegame->suitId());
    if (k == "ownedSuits") {
        std::string ids;
        // Looks at ids 0 to 7 only; owning 0 and 3 gives "0,3". A suit with a higher id would need
        // this bound raised to show up in the trace.
        for (int id = 0; id < 8; ++id)
            if (savegame->isSuitIdPurchased(id)) ids += (ids.empty() ? "" : ",") + std::to_string(id);
        return ids;
    }
    if (k == "sound") return savegame->isSoundEnabled() ? "on" : "off";
    if (k == "music") return savegame->isMusicEnabled() ? "on" : "off";
    if (k == "messageBox")
        return shownMessageBox(manager->menuManager() ? manager->menuManager()->currentMenu() : nullptr);
    if (k == "freeCoins")
        return SimpleFreeCoinsManagerImpl::hasInstance() &&
                       SimpleFreeCoinsManagerImpl::sharedInstance()->isBeingShown()
                   ? "shown"
                   : "";
    if (k == "consumablesTabs") return consumablesTabs(activeMenu);
    if (k == "tutorialHint") {
        // The hint the tutorial's current screen shows (the text fading out is no longer shown).
        if (!TutorialManager::isInitialized()) return std::string();
        TutorialScreen* screen = TutorialManager::sharedTutorialManager()->currentScreen();
        // A screen without a parent is not in the scene, so its text counts as not shown.
        CCLabelTTF* hint = screen && screen->parent() ? screen->text() : nullptr;
        return hint ? hint->string() : std::string();
    }
    return std::string();
}

void RunHarness::traceFrontEndChanges() {
    static const char* const kKeys[] = {
        "screen", "coins", "consumablesSpent", "activeConsumables", "suitId",          "ownedSuits",
        "sound",  "music", "messageBox",       "freeCoins",         "consumablesTabs", "tutorialHint"};
    // Until there is a menu manager nothing is compared, so the first full line waits for it.
    if (!Manager::sharedManager()->menuManager()) return;
    // The starting value is one that no real state has, so the first comparison reports all the
    // keys, the empty ones too, and a reader of the trace begins with the whole state. The keys
    // are kept as bare pointers, which works because they point to string literals.
    if (lastFrontEndState_.empty())
        for (const char* key : kKeys)
            lastFrontEndState_.emplace_back(key, std::string("\x01"));
    Ref<Dictionary> changed;
    for (auto& [key, last] : lastFrontEndState_) {
        std::string now = frontEndState(key);
        if (now == last) continue;
        last = now;
        if (!changed) changed = Dictionary::create();
        changed->set(key, Value(now));
    }
    // Changes found in the same tick share one line that holds only the keys that changed; a tick
    // without changes writes nothing.
    if (changed) trace_.record(tick(), Notification{"harnessState", nullptr, changed});
}

void RunHarness::rememberEndedRun(GameLayer* run) {
    // A run left before it had a result does not overwrite that of an earlier run. The result and
    // the text are copied out now because the layer is being unloaded.
    if (!run || !run->gameOverInfo()) return;
    endedRunInfo_ = run->gameOverInfo();
    endedRunHudCoins_ = run->hud() ? run->hud()->coinsText() : std::string();
}

void RunHarness::finish() {
    // Makes a second call do nothing, so the summary is written once.
    if (finished_) return;
    finished_ = true;
    // Observers and hook go before the trace is closed, since their functions write to it. They go
    // even when there is no trace, because they hold this object.
    NotificationCenter::defaultCenter()->removeObserver(this);
    NotificationTrace::setHook(nullptr);
    if (!trace_.isOpen()) return;
    Ref<Dictionary> summary = Dictionary::create();
    GameLayer* run = GameLayer::current();
    summary->set("inRun", Value(run != nullptr));
    // A run still going is read directly; otherwise the result kept by rememberEndedRun is used,
    // and with neither these entries are left out.
    if (run) {
        summary->set("level", Value(run->filename()));
        summary->set("ticks", Value(int64_t(run->tickCount())));
        summary->set("distance", Value(double(run->distance())));
        RunnerInterface* runner = run->runner();
        summary->set("coins", runner ? Value(runner->numCoins()) : Value());
        summary->set("playerState", runner ? Value(runner->state()) : Value());
        if (Dictionary* info = run->gameOverInfo()) summary->set("gameOverInfo", Value(info));
        if (run->hud()) summary->set("hudCoins", Value(run->hud()->coinsText()));
    } else if (endedRunInfo_) {
        summary->set("gameOverInfo", Value(endedRunInfo_.get()));
        summary->set("hudCoins", Value(endedRunHudCoins_));
    }
    // Summed over the whole session and never reset, so it matches the coins of a single run only
    // when one run was played.
    summary->set("collectedCoins", Value(collectedCoinValues_));
    summary->set("menuShown", Value(run == nullptr && Manager::sharedManager()->menuMaster() != nullptr));
    // Which front-end screen is up ("MainMenu", "ConsumablesMenu", ...), so a script can check
    // where its taps led.
    MenuMasterSceneInterface* host = Manager::sharedManager()->menuMasterScene();
    if (!run && host && host->activeMenu())
        summary->set("screen", Value(TraceWriter::className(host->activeMenu())));
    trace_.writeSummary(tick(), summary.get());
    trace_.close();
}

} // namespace pello
