// A well-formed bundle table with one value of the wrong type or out of range: every reader names
// the file and the key in one warning and takes a safe fallback; a price never pays the player.
#include "achievements/AchievementTestSupport.h"

#include "game/gameplay/world/coins/CoinPattern.h"
#include "game/progression/achievements/GKPersistentScore.h"
#include "game/progression/consumables/Consumable.h"
#include "game/progression/consumables/ConsumablesManager.h"
#include "game/progression/consumables/Slot.h"
#include "game/progression/levelup/LevelUpObject.h"
#include "game/progression/levelup/LevelUpSuit.h"
#include "game/progression/levelup/ProgressManager.h"
#include "game/progression/missions/MYMission.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/SimpleMission.h"
#include "game/progression/skills/Skill.h"
#include "game/progression/skills/SkillsManager.h"
#include "game/shell/data/TableEntryReader.h"
#include "game/shell/services/CoinServiceManager.h"
#include "support/LogCapture.h"

#include <functional>

namespace {
// The price that the readers below fall back to, kept as text because each row compares text. A
// broken price thus becomes too high to pay instead of free or negative.
const std::string kUnpayable = std::to_string(TableLimits::kUnpayablePrice);

// Lets a row write its table in place. Numbers, text and wrapped containers can stand in one list,
// which is how a single mistyped element gets in among sound ones.
Ref<Array> list(std::initializer_list<Value> values) {
    Ref<Array> made = Array::create();
    for (const Value& value : values)
        made->add(value);
    return made;
}

// A consumable's entry with `prices` as its upgrade prices and `levels` as its level values.
std::string consumableReads(Ref<Array> prices, Ref<Array> levels, bool price) {
    Ref<Dictionary> entry = Dictionary::create(
        {{"icon", "ConsumableBoost.png"}, {"levels", Value(levels)}, {"unlockCost", Value(prices)}});
    ConsumablesManager manager(Dictionary::create({{"Boost", Value(entry)}}).get());
    auto* boost = dynamic_cast<Consumable*>(manager.getConsumableWithName("Boost"));
    // This text equals no expected fallback, so a reader that drops the whole entry fails its row
    // with a readable message instead of a null access.
    if (!boost) return "no consumable";
    // A new consumable is asked for its first upgrade price, so element 0 of the prices is the one
    // under test. The other branch reads the element at index 1 of the levels.
    return price ? std::to_string(boost->getUnlockCostToUpgrade())
                 : std::to_string(int(boost->valueForLevel(1)));
}

// Sound levels for the rows that break a price, and below them sound prices for the row that
// breaks a level, so that only one value in a table is wrong.
Ref<Array> boostLevels() {
    return list({0, 30, 45, 60, 80});
}
Ref<Array> boostPrices() {
    return list({500, 1500, 4000, 9000});
}

std::string skillReads(const char* className, const char* key, Value value) {
    Ref<Dictionary> entry = Dictionary::create(
        {{"active", false}, {"description", "skill_desc"}, {"iconFilename", "Skill.png"}, {"suitId", 1}});
    // Set last, so that it replaces a sound value or adds a key that only some skills read, such
    // as "increase" or "percentage".
    entry->set(key, std::move(value));
    std::vector<Ref<Skill>> skills =
        SkillsManager::createSkillsFromDictionary(Dictionary::create({{className, Value(entry)}}).get());
    // Anything but exactly one skill counts as none. The null pointer then fails both casts below
    // and ends in "no skill".
    Skill* skill = skills.size() == 1 ? skills.front().get() : nullptr;
    if (auto* increase = dynamic_cast<IncreaseSkill*>(skill)) return std::to_string(increase->increase());
    if (auto* percentage = dynamic_cast<PercentageSkill*>(skill))
        return std::to_string(percentage->percentage());
    return "no skill";
}

// Builds one level-up from an otherwise sound entry. The caller passes the function that reads the
// field, because the suit index exists only on LevelUpSuit while the coins are read from the base
// type.
std::string levelUpReads(const char* type, const char* key, Value value,
                         const std::function<int(LevelUpObject*)>& field) {
    Ref<LevelUpObject> made = ProgressManager::createLevelUpNamed(type);
    if (!made) return "no level-up";
    Ref<Dictionary> entry = Dictionary::create({{"type", type}, {"index", 1}, {"coins", 500}});
    // Overwrites the sound value of the same key: "coins" goes from 500 to -500, for example,
    // while the type and the index stay valid.
    entry->set(key, std::move(value));
    made->initObjWithValues(entry.get(), nullptr);
    return std::to_string(field(made.get()));
}

// A sound mission in which one key is replaced. For example, the key "level_1" with -5 replaces
// the target 50 and leaves the 20 of "level_0" alone.
Ref<Dictionary> missionEntry(const char* key, Value value) {
    Ref<Dictionary> entry = Dictionary::create({{"type", "SimpleMission"},
                                                {"mission_id", 0},
                                                {"event_start", "JUMP"},
                                                {"level_0", 20},
                                                {"level_1", 50},
                                                {"level_5", Value(list({500, 750}))}});
    entry->set(key, std::move(value));
    return entry;
}

// Wraps the entry in a full table, so that the reader's own decision to keep or drop a mission
// shows in the size of the result.
std::vector<Ref<MYMission>> missionsOf(Ref<Dictionary> entry) {
    return MissionManager::missionsFromTable(
        Dictionary::create({{"missions", Value(list({Value(entry)}))}}).get());
}

// Passes one suit through the savegame's filter, which either drops the entry or keeps it with the
// bad field replaced. A bad index leads to the first result, a bad price or description to the
// second.
std::string suitsRead(const char* key, Value value) {
    Ref<Dictionary> suit = Dictionary::create({{"index", 1},
                                               {"title", "suit_Girl_title"},
                                               {"value", ""},
                                               {"name", "suit_Girl_description"},
                                               {"cost", 2500}});
    suit->set(key, std::move(value));
    Ref<Array> usable = Savegame::usableSuitsTable(list({Value(suit)}).get());
    if (!usable || usable->count() == 0) return "left out";
    Dictionary* kept = usable->at(0).dictionary();
    // Price and description are reported together, so a repair that spoils the neighbouring field
    // is noticed too. A sound entry would read 2500 "suit_Girl_description".
    return std::to_string(kept->intForKey("cost")) + " \"" + kept->stringForKey("name") + "\"";
}

// Reports how many formations were kept and how many coins each of them has, which tells a dropped
// coin from a dropped formation.
std::string patternCoins(Ref<Array> table) {
    std::vector<Ref<CoinPattern>> patterns = CoinPattern::patternsFromTable(table.get());
    std::string read = std::to_string(patterns.size()) + " formations";
    for (const Ref<CoinPattern>& pattern : patterns)
        read += ", " + std::to_string(pattern->coins().size()) + " coins";
    return read;
}

// Both places are taken as Value and not as numbers, so that a row can pass text for one of them.
Ref<Dictionary> coinAt(Value x, Value y) {
    return Dictionary::create({{"x", std::move(x)}, {"y", std::move(y)}});
}

// Everything but the coins is sound, so a warning or a missing formation can only come from the
// coins.
Ref<Dictionary> formation(Ref<Array> coins) {
    return Dictionary::create({{"coins", Value(coins)},
                               {"sizeX", 3},
                               {"sizeY", 1},
                               {"minRepeatX", 1},
                               {"maxRepeatX", 2},
                               {"minRepeatY", 1},
                               {"maxRepeatY", 1}});
}

std::string configurationReads(const char* key, Value value) {
    Ref<Dictionary> configuration = Dictionary::create({{"cs-video-ads-coin-reward", 100},
                                                        {"cs-sms-coin-reward", 20},
                                                        {"cs-flurryads-priority", 2},
                                                        {"FlurryZoneID", "pellodrome-video"},
                                                        {"cs-sms-enabled", 1}});
    configuration->set(key, std::move(value));
    // The repair changes the dictionary in place, so the result is read back from the same object
    // and under the same key.
    CoinServiceManager::repairConfiguration(configuration.get());
    const Value& repaired = configuration->valueForKey(key);
    // A nil value means that the repair removed the key. This keeps a removed zone apart from a
    // reward that was set to 0.
    return repaired.isNil() ? "left out" : std::to_string(repaired.intValue());
}
} // namespace

// The leaderboard row needs the achievement support for its submitter and its posted event; it is
// the only row whose reader captures the fixture.
class MistypedTableValuesTest : public AchievementTest {};

TEST_F(MistypedTableValuesTest, EachReaderNamesTheFileAndKeyAndFallsBackSafely) {
    // One broken value: the file and key that the warning has to name, a function that runs the
    // reader and turns its result into text, and the text expected. The reader runs only when the
    // loop calls it, so its warnings fall into that row's own log capture.
    struct Row {
        const char* what;
        std::string file;
        const char* key;
        std::function<std::string()> read;
        std::string fallback;
    };
    // This name is asked for at run time, which is why Row keeps the file as a string of its own.
    const std::string coinsFile = CoinServiceManager::configurationFileName() + ".plist";
    Row rows[] = {
        {"a negative upgrade price", "consumables.plist", "unlockCost",
         [] {
             // Only the first price is broken, and it is the one a new consumable asks for.
             return consumableReads(list({-500, 1500, 4000, 9000}), boostLevels(), true);
         },
         kUnpayable},
        {"an upgrade price as text", "consumables.plist", "unlockCost",
         [] {
             // The text "500" would make a valid number, but it is not converted: the price
             // becomes unpayable just as the negative one does.
             return consumableReads(list({"500", 1500, 4000, 9000}), boostLevels(), true);
         },
         kUnpayable},
        {"a level value as text keeps the later levels in place", "consumables.plist", "levels",
         [] {
             // The bad element is at index 1 and must read as 0. Were it dropped instead, the list
             // would close up to 0, 45, 60, 80 and level 1 would read 45.
             return consumableReads(boostPrices(), list({0, "30", 45, 60, 80}), false);
         },
         "0"},
        {"a slot price below zero", "unlockShopList.plist", "unlockCost",
         [] {
             // The slot is built straight from its entry, without a manager, so the check of the
             // price has to happen in the slot's own reading.
             Slot slot(
                 Dictionary::create({{"type", "Slot"}, {"unlockCost", Value(list({-1500, 4000}))}}).get());
             return std::to_string(slot.getUnlockCostToUpgrade());
         },
         kUnpayable},
        {"a skill's increase as text", "skillsList.plist", "increase",
         [] { return skillReads("RewardSkill", "increase", "3"); }, "0"},
        {"a negative price factor", "skillsList.plist", "percentage",
         [] { return skillReads("SlotsSkill", "percentage", -0.8); }, std::to_string(1.0f)},
        {"a negative level-up reward", "progressList.plist", "coins",
         [] {
             // A negative reward becomes the default number of coins and not 0, so the level-up
             // still pays something.
             return levelUpReads("LevelUpCoins", "coins", -500,
                                 [](LevelUpObject* o) { return o->coinsAwarded(); });
         },
         std::to_string(LevelUpObject::kDefaultCoins)},
        {"a level-up suit index as an array", "progressList.plist", "index",
         [] {
             // The list holds a usable number, but it is not unwrapped: the suit index falls back
             // to 0.
             return levelUpReads("LevelUpSuit", "index", Value(list({1})),
                                 [](LevelUpObject* o) { return static_cast<LevelUpSuit*>(o)->suitId(); });
         },
         "0"},
        {"a mission id as text", "MissionsList.plist", "mission_id",
         [] { return std::to_string(missionsOf(missionEntry("mission_id", "7")).size()) + " missions"; },
         "0 missions"},
        {"a mission target below one", "MissionsList.plist", "level_1",
         [] {
             // The mission itself survives here and only the bad target reads as -1, whereas a
             // mistyped mission id removes the whole mission.
             std::vector<Ref<MYMission>> missions = missionsOf(missionEntry("level_1", -5));
             auto* mission = missions.size() == 1 ? dynamic_cast<SimpleMission*>(missions[0].get()) : nullptr;
             return mission ? std::to_string(mission->levelTarget(1)) : "no mission";
         },
         "-1"},
        {"a suit price as text", "suitsList.plist", "cost", [] { return suitsRead("cost", "2500"); },
         kUnpayable + " \"suit_Girl_description\""},
        {"a suit description as a number", "suitsList.plist", "name", [] { return suitsRead("name", 5); },
         "2500 \"\""},
        {"a suit index as text", "suitsList.plist", "index", [] { return suitsRead("index", "1"); },
         "left out"},
        {"a coin's place as text", "coinPatterns.plist", "x",
         [] {
             // The first coin has text as its x and is dropped. The second one is kept, and so is
             // the formation around them.
             return patternCoins(
                 list({Value(formation(list({Value(coinAt("1", 0)), Value(coinAt(2, 0))})))}));
         },
         "1 formations, 1 coins"},
        {"a formation whose coins are a dictionary", "coinPatterns.plist", "coins",
         [] {
             // Here the list of coins itself has the wrong type, so the first formation is dropped
             // as a whole and only the sound second one is counted.
             Ref<Dictionary> broken = formation(list({}));
             broken->set("coins", Value(coinAt(0, 0)));
             return patternCoins(list({Value(broken), Value(formation(list({Value(coinAt(0, 0))})))}));
         },
         "1 formations, 1 coins"},
        {"an achievement's count as text", "AchievementsDescription.plist", "count",
         [] {
             // The factory returns null for the text "50", so no achievement exists that would
             // have to count with a wrong goal.
             Ref<Achievement> made = Achievement::factoryAlloc(
                 "SimpleCountAchievement", "org.pellodrome.jumps",
                 Dictionary::create({{"name", "ach_hopToIt"}, {"event", "JUMP"}, {"count", "50"}}));
             return made ? "made" : "left out";
         },
         "left out"},
        {"a leaderboard's event as a number", "LeaderboardsDescription.plist", "event",
         [this] {
             GKGameCenterSubmitter* submitter = makeSubmitter(
                 Dictionary::create(),
                 list({Value(Dictionary::create({{"leaderboardId", "distance"}, {"event", 5}}))}));
             // Posting under "5" shows that the number was not turned into an event name. The
             // leaderboard exists, but its score stays 0 instead of becoming 900.
             post("5", value(900));
             return submitter->activeLeaderboardScores().size() == 1
                        ? std::to_string(submitter->activeLeaderboardScores()[0]->currentScore())
                        : "no leaderboard";
         },
         "0"},
        {"a negative video reward", coinsFile, "cs-video-ads-coin-reward",
         [] { return configurationReads("cs-video-ads-coin-reward", -100); }, "0"},
        {"an SMS reward as text", coinsFile, "cs-sms-coin-reward",
         [] { return configurationReads("cs-sms-coin-reward", "lots"); }, "0"},
        {"a network priority as text", coinsFile, "cs-flurryads-priority",
         [] { return configurationReads("cs-flurryads-priority", "high"); }, "-1"},
        {"a zone as a number", coinsFile, "FlurryZoneID",
         [] { return configurationReads("FlurryZoneID", 7); }, "left out"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new capture for each row keeps a warning from an earlier row from satisfying this one.
        LogCapture log;
        EXPECT_EQ(row.read(), row.fallback);
        // The quotes belong to the search: "cost" with its quotes is not found inside
        // "unlockCost", so a warning about a similar key does not count.
        const std::string quotedKey = "\"" + std::string(row.key) + "\"";
        // File and key must stand in the same line; two warnings that name one each are not
        // enough.
        bool named = false;
        for (const std::string& line : log.linesAt(LogLevel::Warning))
            named = named ||
                    (line.find(row.file) != std::string::npos && line.find(quotedKey) != std::string::npos);
        EXPECT_TRUE(named) << "no warning names " << row.file << " and " << quotedKey << "; logged:\n"
                           << log.text();
    }
}

// A table's "type" is looked up in its own family only: another family's class, the shared
// registry's names or a near miss make nothing.
TEST_F(MistypedTableValuesTest, ATypeNameMakesAnObjectOfItsOwnFamilyOnly) {
    // A family pairs the names it declares with a function that tells whether its factory makes an
    // object for a given name. The same checks can then run on all three.
    struct Family {
        const char* name;
        const std::vector<std::string>& names;
        std::function<bool(const std::string&)> makes;
    };
    const Family families[] = {
        {"skills", SkillsManager::skillClassNames(),
         [](const std::string& type) { return bool(SkillsManager::createSkillNamed(type)); }},
        {"level-ups", ProgressManager::levelUpClassNames(),
         [](const std::string& type) { return bool(ProgressManager::createLevelUpNamed(type)); }},
        {"consumables", ConsumablesManager::kindNames(),
         [](const std::string& type) { return bool(ConsumablesManager::createConsumableNamed(type)); }},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        ASSERT_FALSE(family.names.empty());
        // Each declared name must also work in the factory, so a name listed without a matching
        // class is noticed here.
        for (const std::string& type : family.names)
            EXPECT_TRUE(family.makes(type)) << type;
        // The trailing space is the near miss: the name must match exactly, without trimming.
        std::vector<std::string> strangers = {"", "PauseLayer", family.names.front() + " "};
        // The address tells a family from the others. With three families each one gets two
        // foreign names, which makes five strangers along with the three above.
        for (const Family& other : families)
            if (&other != &family) strangers.push_back(other.names.front());
        for (const std::string& type : strangers)
            EXPECT_FALSE(family.makes(type)) << "\"" << type << "\"";
    }
}
