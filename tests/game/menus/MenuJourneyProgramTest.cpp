// The front end from outside: the built program, headless, played through its touch script from
// a prepared savegame. Its trace follows the screens, the coins, the consumables, the suits and the
// sound switches; the savegame tool shows what was kept; a second start shows the same state.
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {
namespace fs = std::filesystem;
const std::string kFixtures = std::string(PELLO_SOURCE_DIR) + "/tests/game/menus/fixtures/";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One change of the front end's state as the trace writes it: the tick and the changed values.
struct StateChange {
    unsigned tick = 0;
    std::map<std::string, std::string> values;
};

// The "harnessState" lines of a trace; their values are flat strings.
std::vector<StateChange> stateChanges(const std::string& trace) {
    std::vector<StateChange> changes;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"name\":\"harnessState\"") == std::string::npos) continue;
        StateChange change;
        change.tick = unsigned(std::stoul(line.substr(line.find(':') + 1)));
        std::size_t at = line.find("\"info\":{");
        if (at == std::string::npos) continue;
        at += 8;
        while (at < line.size() && line[at] == '"') {
            std::size_t keyEnd = line.find('"', at + 1);
            std::string key = line.substr(at + 1, keyEnd - at - 1);
            std::size_t valueStart = line.find('"', keyEnd + 1);
            std::size_t valueEnd = line.find('"', valueStart + 1);
            change.values[key] = line.substr(valueStart + 1, valueEnd - valueStart - 1);
            at = valueEnd + 2; // past the quote and the comma or brace
        }
        changes.push_back(change);
    }
    return changes;
}

// "key=value" of every change in order, for a readable failure message.
std::string describe(const std::vector<StateChange>& changes) {
    std::string text;
    for (const StateChange& change : changes) {
        text += std::to_string(change.tick) + ":";
        for (const auto& [key, value] : change.values)
            text += " " + key + "=" + value;
        text += "\n";
    }
    return text;
}

class MenuJourneyProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { home_ = (root_ / "home").string(); }

    int tool(const std::vector<std::string>& arguments, std::string* out = nullptr) {
        std::string outFile = (root_ / "tool.txt").string();
        int code = RunCommand::Command(RunCommand::builtProgram("pello-tool"), arguments)
                       .env("LP_NUM_THREADS", "0")
                       .outputTo(outFile)
                       .errorsToOutput()
                       .run();
        if (out) *out = readFile(outFile);
        return code;
    }
    // The game on the prepared home; answers the exit code and the trace. These tests read the
    // trace and the savegame, not the picture: the game draws into a single pixel. `environment`
    // holds the variables set for the game alone, as names and values.
    int play(const std::vector<std::string>& options, std::string* trace, const std::string& seed = "1",
             const std::vector<std::string>& drawing = {"--frame-pixels", "1x1"},
             const std::vector<std::pair<std::string, std::string>>& environment = {}) {
        std::string traceFile = (root_ / "trace.jsonl").string();
        RunCommand::Command game(RunCommand::gameProgram(), {"--headless", "--fixed-dt", "--seed", seed,
                                                             "--home", home_, "--trace", traceFile});
        game.args(drawing).args(options).env(environment);
        game.env("LP_NUM_THREADS", "0")
            .env("ALSOFT_DRIVERS", "null")
            .errorsTo((root_ / "stderr.txt").string());
        int code = game.run();
        *trace = readFile(traceFile);
        return code;
    }
    // The first change after `from` that sets `key` to `value`; none answers nullptr.
    static const StateChange* find(const std::vector<StateChange>& changes, const std::string& key,
                                   const std::string& value, unsigned from = 0) {
        for (const StateChange& change : changes) {
            if (change.tick < from) continue;
            auto it = change.values.find(key);
            if (it != change.values.end() && it->second == value) return &change;
        }
        return nullptr;
    }
    static std::string savegameValue(const std::string& dump, const std::string& key) {
        std::size_t at = dump.find("<key>" + key + "</key>");
        if (at == std::string::npos) return "(missing)";
        std::size_t start = dump.find('<', at + key.size() + 11);
        std::size_t end = dump.find('\n', start);
        return dump.substr(start, end - start);
    }

    TemporaryFolder folder_{"journey"};
    const fs::path root_ = folder_.root();
    std::string home_;
};
} // namespace

TEST_F(MenuJourneyProgramTest, EquipRunRefundBuyASuitAndSwitchSoundOffAllKeptForTheNextStart) {
    ASSERT_EQ(tool({"savegame", "load", kFixtures + "journey-savegame.plist", "--home", home_}), 0);
    std::string trace;
    ASSERT_EQ(play({"--frames", "3850", "--script", kFixtures + "journey-script.txt"}, &trace), 0)
        << readFile(root_ / "stderr.txt");
    std::vector<StateChange> changes = stateChanges(trace);
    SCOPED_TRACE(describe(changes));
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes[0].values["coins"], "20000") << "the prepared savegame";

    // The logo, the main menu, then the play button slides the consumables screen in.
    const StateChange* consumables = find(changes, "screen", "ConsumablesMenu");
    ASSERT_NE(consumables, nullptr);
    ASSERT_NE(find(changes, "screen", "MainMenu"), nullptr);
    // Two powers equipped: slot 1 costs 150, slot 2 costs 300.
    const StateChange* first = find(changes, "consumablesSpent", "150", consumables->tick);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->values.at("coins"), "19850");
    const StateChange* second = find(changes, "consumablesSpent", "450", first->tick);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->values.at("coins"), "19550");
    // Start: both are active for the run, which the trace shows them acting in.
    const StateChange* active = find(changes, "activeConsumables", "jewelbox,amplifier", second->tick);
    ASSERT_NE(active, nullptr);
    const StateChange* run = find(changes, "screen", "run standard", active->tick);
    ASSERT_NE(run, nullptr);
    EXPECT_NE(trace.find("\"name\":\"USE_AMPLIFIER\""), std::string::npos);
    EXPECT_NE(trace.find("\"name\":\"USE_JEWELBOX\""), std::string::npos);
    EXPECT_NE(trace.find("\"name\":\"DIE_TRUE\""), std::string::npos);

    // The run's results: the consumables screen again, with the run's coins (doubled by the
    // amplifier) added and the powers used up.
    const StateChange* results = find(changes, "screen", "ConsumablesMenu", run->tick);
    ASSERT_NE(results, nullptr);
    const std::string coinsAfterRun = results->values.at("coins");
    const int afterRun = std::stoi(coinsAfterRun);
    EXPECT_GT(afterRun, 19550);
    // Equip two again, take the second off: the refund is the 300 its slot cost; back empties the
    // first slot and refunds its 150.
    const StateChange* again = find(changes, "consumablesSpent", "450", results->tick);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->values.at("coins"), std::to_string(afterRun - 450));
    const StateChange* refund = find(changes, "consumablesSpent", "150", again->tick);
    ASSERT_NE(refund, nullptr);
    EXPECT_EQ(refund->values.at("coins"), std::to_string(afterRun - 150));
    const StateChange* back = find(changes, "screen", "MainMenu", refund->tick);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->values.at("coins"), coinsAfterRun);

    // The shop, the suits: Pella (2,500) bought after the confirmation, then equipped.
    const StateChange* suits = find(changes, "screen", "SuitMenu", back->tick);
    ASSERT_NE(suits, nullptr);
    const StateChange* bought = find(changes, "ownedSuits", "0,1", suits->tick);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->values.at("coins"), std::to_string(afterRun - 2500));
    ASSERT_NE(find(changes, "suitId", "1", bought->tick), nullptr);
    // The options: sound and music off.
    const StateChange* options = find(changes, "screen", "OptionsMenu", bought->tick);
    ASSERT_NE(options, nullptr);
    ASSERT_NE(find(changes, "sound", "off", options->tick), nullptr);
    ASSERT_NE(find(changes, "music", "off", options->tick), nullptr);
    EXPECT_NE(find(changes, "screen", "MainMenu", options->tick), nullptr);

    // What the quit kept.
    std::string dump;
    ASSERT_EQ(tool({"savegame", "dump", "--home", home_}, &dump), 0) << dump;
    EXPECT_EQ(savegameValue(dump, "coinCount"), "<integer>" + std::to_string(afterRun - 2500) + "</integer>");
    EXPECT_EQ(savegameValue(dump, "suiId"), "<integer>1</integer>");
    EXPECT_EQ(savegameValue(dump, "isSoundEnabled"), "<false/>");
    EXPECT_EQ(savegameValue(dump, "isMusicEnabled"), "<false/>");
    EXPECT_EQ(savegameValue(dump, "currMoneyOnConsumables"), "<integer>0</integer>");

    // The next start on the same home begins where this one ended.
    std::string again2;
    ASSERT_EQ(play({"--frames", "20"}, &again2), 0);
    std::vector<StateChange> restart = stateChanges(again2);
    ASSERT_FALSE(restart.empty());
    std::map<std::string, std::string> expected = {{"coins", std::to_string(afterRun - 2500)},
                                                   {"suitId", "1"},
                                                   {"ownedSuits", "0,1"},
                                                   {"sound", "off"},
                                                   {"music", "off"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(restart[0].values[key], value) << key;
}

TEST_F(MenuJourneyProgramTest, QuittingWithAPowerEquippedKeepsItsPriceAndTheNextStartPaysItBack) {
    ASSERT_EQ(tool({"savegame", "load", kFixtures + "journey-savegame.plist", "--home", home_}), 0);
    std::string script = (root_ / "equip.txt").string();
    std::ofstream(script) << "200 began 700 580\n203 ended 700 580\n340 began 800 530\n343 ended 800 530\n"
                             "600 began 920 315\n603 ended 920 315\n";
    std::string trace;
    ASSERT_EQ(play({"--frames", "700", "--script", script}, &trace), 0) << readFile(root_ / "stderr.txt");
    std::vector<StateChange> changes = stateChanges(trace);
    ASSERT_NE(find(changes, "consumablesSpent", "150"), nullptr) << describe(changes);
    std::string dump;
    ASSERT_EQ(tool({"savegame", "dump", "--home", home_}, &dump), 0) << dump;
    EXPECT_EQ(savegameValue(dump, "coinCount"), "<integer>19850</integer>");
    EXPECT_EQ(savegameValue(dump, "currMoneyOnConsumables"), "<integer>150</integer>");

    std::string next;
    ASSERT_EQ(play({"--frames", "20"}, &next), 0);
    ASSERT_EQ(tool({"savegame", "dump", "--home", home_}, &dump), 0) << dump;
    EXPECT_EQ(savegameValue(dump, "coinCount"), "<integer>20000</integer>");
    EXPECT_EQ(savegameValue(dump, "currMoneyOnConsumables"), "<integer>0</integer>");
}

// The game's whole loop from a fresh home: logo, main menu, the tutorial, the standard run it ends
// into, the results with a level-up for three missions, the next run. Seed 6 draws missions this
// script completes in its first run (lift raises, coins, landings).
TEST_F(MenuJourneyProgramTest, TheWholeLoopFromAFreshHomeReachesALevelUpAndTheNextRun) {
    std::string trace;
    ASSERT_EQ(play({"--frames", "5500", "--script", kFixtures + "whole-loop.txt"}, &trace, "6"), 0)
        << readFile(root_ / "stderr.txt");
    std::vector<StateChange> changes = stateChanges(trace);
    SCOPED_TRACE(describe(changes));
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes[0].values["coins"], "0") << "a new player";

    const StateChange* menu = find(changes, "screen", "MainMenu");
    ASSERT_NE(menu, nullptr);
    const StateChange* tutorial = find(changes, "screen", "run tutorial", menu->tick);
    ASSERT_NE(tutorial, nullptr);
    const StateChange* run = find(changes, "screen", "run standard", tutorial->tick);
    ASSERT_NE(run, nullptr);
    auto tickOf = [&trace](const std::string& name, std::size_t from = 0) -> long {
        std::size_t at = trace.find("\"name\":\"" + name + "\"", from);
        if (at == std::string::npos) return -1;
        std::size_t line = trace.rfind("{\"tick\":", at);
        return std::stol(trace.substr(line + 8));
    };
    const long finished = tickOf("FINISHED_TUTORIAL");
    ASSERT_GT(finished, long(tutorial->tick));
    EXPECT_LE(finished, long(run->tick)) << "the tutorial ends into the standard run";

    // Three missions complete in the standard run; its results pay twice the coins collected,
    // then the level-up (acknowledged with OK) pays its reward.
    std::size_t missions = 0;
    for (std::size_t at = trace.find("\"name\":\"MISSION_COMPLETE\""); at != std::string::npos;
         at = trace.find("\"name\":\"MISSION_COMPLETE\"", at + 1))
        ++missions;
    EXPECT_EQ(missions, 3u);
    const StateChange* results = find(changes, "screen", "ConsumablesMenu", run->tick);
    ASSERT_NE(results, nullptr);
    for (const char* event : {"TRAVEL_TOTAL", "COMBINED_SCORE", "COINS_TOTAL", "BEAT_SCORE"})
        EXPECT_GT(tickOf(event), long(run->tick)) << event;
    const int coinsAfterResults = std::stoi(results->values.at("coins"));
    EXPECT_GT(coinsAfterResults, 0);
    EXPECT_EQ(coinsAfterResults % 2, 0) << "the run's coins are paid doubled";
    const long levelUp = tickOf("PLAYER_LEVEL_CHANGED");
    ASSERT_GT(levelUp, long(results->tick));
    EXPECT_NE(trace.find("\"name\":\"PLAYER_LEVEL_CHANGED\",\"info\":{\"value\":2}"), std::string::npos);
    const StateChange* reward = nullptr;
    for (const StateChange& change : changes)
        if (long(change.tick) >= levelUp && change.values.count("coins")) {
            reward = &change;
            break;
        }
    ASSERT_NE(reward, nullptr);
    const int coinsAfterLevelUp = std::stoi(reward->values.at("coins"));
    EXPECT_GT(coinsAfterLevelUp, coinsAfterResults);
    // Start on the results: the next run.
    ASSERT_NE(find(changes, "screen", "run standard", results->tick), nullptr);

    // The savegame keeps the coins, the best distance, the level, the tutorial and a new set of
    // missions.
    std::string dump;
    ASSERT_EQ(tool({"savegame", "dump", "--home", home_}, &dump), 0) << dump;
    EXPECT_EQ(savegameValue(dump, "coinCount"),
              "<integer>" + std::to_string(coinsAfterLevelUp) + "</integer>");
    EXPECT_EQ(savegameValue(dump, "playerLevel"), "<integer>2</integer>");
    EXPECT_EQ(savegameValue(dump, "showedTutorial"), "<true/>");
    EXPECT_EQ(savegameValue(dump, "cloneCount"), "<integer>1</integer>");
    const std::string best = savegameValue(dump, "bestDistance");
    ASSERT_NE(best, "(missing)");
    EXPECT_GT(std::stoi(best.substr(9)), 100);
    for (const char* key : {"selectedMission1Id", "selectedMission2Id", "selectedMission3Id"})
        EXPECT_NE(savegameValue(dump, key), "<integer>-1</integer>") << key;
    EXPECT_EQ(savegameValue(dump, "shouldLevelUp"), "<false/>");
}

// The small frame saves only drawing: from the same savegame, the same touches (the logo, then
// play) give the same trace, byte for byte, drawn in full or into one pixel.
TEST_F(MenuJourneyProgramTest, TheTraceIsTheSameWhetherTheGameDrawsInFullOrIntoOnePixel) {
    std::string script = (root_ / "play.txt").string();
    std::ofstream(script) << "200 began 700 580\n203 ended 700 580\n340 began 800 530\n343 ended 800 530\n";
    std::string traces[2];
    const std::vector<std::string> drawings[2] = {{}, {"--frame-pixels", "1x1"}};
    for (int i = 0; i < 2; ++i) {
        fs::remove_all(home_);
        ASSERT_EQ(tool({"savegame", "load", kFixtures + "journey-savegame.plist", "--home", home_}), 0);
        ASSERT_EQ(play({"--frames", "400", "--script", script}, &traces[i], "1", drawings[i]), 0)
            << readFile(root_ / "stderr.txt");
    }
    ASSERT_NE(find(stateChanges(traces[0]), "screen", "ConsumablesMenu"), nullptr) << traces[0];
    EXPECT_EQ(traces[1], traces[0]);
}

// A frame is drawn only where it differs from the last one: every frame of the way from the logo
// through the consumables to the run's start must look exactly as when every frame is drawn whole.
TEST_F(MenuJourneyProgramTest, EveryFrameLooksTheSameDrawnOnlyWhereItChangedOrDrawnWhole) {
    const std::string hashes[2] = {(root_ / "hashes-part.txt").string(),
                                   (root_ / "hashes-whole.txt").string()};
    const std::pair<std::string, std::string> redraws[2] = {{"PELLO_FULL_REDRAW", "0"},
                                                            {"PELLO_FULL_REDRAW", "1"}};
    const std::string times = (root_ / "times.txt").string();
    for (int i = 0; i < 2; ++i) {
        fs::remove_all(home_);
        ASSERT_EQ(tool({"savegame", "load", kFixtures + "journey-savegame.plist", "--home", home_}), 0);
        std::string trace;
        // The picture's bottom-left quarter keeps the test short.
        ASSERT_EQ(play({"--frames", "900", "--script", kFixtures + "journey-script.txt", "--frame-hashes",
                        hashes[i], "--frame-times", times},
                       &trace, "1", {"--frame-pixels", "512x384"}, {redraws[i]}),
                  0)
            << readFile(root_ / "stderr.txt");
        if (i == 0) {
            // The first run did leave frames out and draw others in part, or it proves nothing.
            std::istringstream lines(readFile(times));
            int leftOut = 0, inPart = 0;
            unsigned frame;
            double wall, cpu, drawn;
            while (lines >> frame >> wall >> cpu >> drawn) {
                if (drawn == 0) ++leftOut;
                if (drawn > 0 && drawn < 1) ++inPart;
            }
            EXPECT_GT(leftOut, 100);
            EXPECT_GT(inPart, 100);
        }
    }
    const std::string part = readFile(hashes[0]), whole = readFile(hashes[1]);
    ASSERT_EQ(std::count(whole.begin(), whole.end(), '\n'), 900) << whole.substr(0, 200);
    std::istringstream a(part), b(whole);
    for (std::string lineA, lineB; std::getline(b, lineB);) {
        std::getline(a, lineA);
        ASSERT_EQ(lineA, lineB) << "the first frame that differs (tick and pixel hash)";
    }
}
