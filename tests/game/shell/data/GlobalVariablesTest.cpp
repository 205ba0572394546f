/*
 * Checks how GlobalVariables turns property-list tables into the numbers a run uses: scalar
 * globals with defaults and ranges, rule tracks held in named slots, and a difficulty curve.
 * Unless its flags say otherwise, a rule query sends x through the difficulty curve, reads the
 * rule's track at the result and scales that for the device. The fixture makes new globals for
 * every test but shares one Manager, through which a fake game layer supplies the level's file
 * name and receives gravity. Tables are passed as dictionaries or written to disk before the read,
 * and captured logs and notifications show what the read reported.
 */
#include "game/shell/ShellTestSupport.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/MinMaxAnimationTrack.h"
#include "support/LogCapture.h"

using namespace pello;

namespace {
// Two points make a straight track: line(0, 10, 50, 20) read at 25 gives 15. The "continuous" flag
// sits on the first point, where the segment begins.
Ref<Array> line(float x0, float y0, float x1, float y1) {
    return Array::create({Dictionary::create({{"x", x0}, {"y", y0}, {"continuous", true}}),
                          Dictionary::create({{"x", x1}, {"y", y1}})});
}

// The gameUnits key is left out entirely when the flag is false, so ordinary tracks also cover the
// case of a missing key.
Ref<Dictionary> trackDictionary(Ref<Array> points, bool gameUnits = false) {
    Ref<Dictionary> track = Dictionary::create({{"points", points}});
    if (gameUnits) track->set("gameUnits", true);
    return track;
}

// Stands in for the running level: it hands out a level file name and records what the globals
// push into the run.
class FakeGameLayer : public GameLayerInterface {
  public:
    std::string filename() const override { return name; }
    void setInputPause(bool paused) override { inputPauses.push_back(paused); }
    void setWorldGravity(float value) override { gravity = value; }

    // The level tables are named after this path without its folder and extension: "standard"
    // leads to standard_d and standard_w.
    std::string name = "levels/standard.plist";
    std::vector<bool> inputPauses;
    // Starts at a value that no test expects, so a matching gravity proves that setWorldGravity
    // was called.
    float gravity = 0;
};
} // namespace

class GlobalVariablesTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The central object sets the scale factors when it is made: make it before changing them.
        Manager::sharedManager();
        deviceScale = 2.0f;
    }
    void TearDown() override {
        // The tests register a layer that lives on their own stack, while the manager outlives
        // them. Without this reset the next test would start with a pointer to a destroyed layer.
        Manager::sharedManager()->setGameLayer(nullptr);
        ShellTest::TearDown();
    }
    // Made while the fixture is constructed, before SetUp sets deviceScale to 2. The scaled
    // results below therefore hold only if the scale is looked up after creation.
    Ref<GlobalVariables> globals_ = GlobalVariables::create();
};

// System values need no table: they are there as soon as the object exists. An undeclared name
// answers 0 until declareSystemValue gives it a value.
TEST_F(GlobalVariablesTest, SystemValuesAreCompiledIn) {
    EXPECT_EQ(globals_->getSystemValue("CoinConversion.1Star"), 6);
    EXPECT_EQ(globals_->getSystemValue("DefeatPopup.showOnRestartNumber"), 5);
    EXPECT_EQ(globals_->getSystemValue("Undeclared"), 0);
    globals_->declareSystemValue("Undeclared", 4);
    EXPECT_EQ(globals_->getSystemValue("Undeclared"), 4);
}

// A read replaces the whole set of scalars, so a key missing from the new table goes back to its
// default and does not keep the value of the previous read.
TEST_F(GlobalVariablesTest, ScalarGlobalsTruncateAndMissingOnesTakeTheirDefaults) {
    EXPECT_EQ(globals_->skipCost(), 0) << "nothing applied yet";
    FakeGameLayer layer;
    Manager::sharedManager()->setGameLayer(&layer);
    globals_->readConfigurationWithGlobalsDic(Dictionary::create(
        {{"skipCost", 12.7}, {"Gravity", -9.5}, {"jumpForceUP", 3.25}, {"jumpWhenMaxHeight", 0}}));
    // 12.7 is cut to 12, not rounded to 13; oldValues below holds the same truncated number.
    EXPECT_EQ(globals_->skipCost(), 12);
    EXPECT_FLOAT_EQ(globals_->worldGravity(), -9.5f);
    EXPECT_FLOAT_EQ(layer.gravity, -9.5f) << "the run's physics world follows";
    EXPECT_FLOAT_EQ(globals_->jumpForceUp(), 3.25f);
    EXPECT_FALSE(globals_->jumpWhenMaxHeight());
    EXPECT_EQ(globals_->slot1Cost(), 150);
    EXPECT_FLOAT_EQ(globals_->coinSize(), 22.0f);
    EXPECT_EQ(globals_->oldValues()->intForKey("skipCost"), 12);

    // A null table counts as an empty one: skipCost goes from 12 to its default 750, and the
    // default gravity of -30 is pushed to the layer as well.
    globals_->readConfigurationWithGlobalsDic(nullptr);
    EXPECT_EQ(globals_->skipCost(), 750);
    EXPECT_TRUE(globals_->jumpWhenMaxHeight());
    EXPECT_FLOAT_EQ(layer.gravity, -30.0f);
    // oldValues is replaced by an empty dictionary, not by null, so callers can query it without a
    // check.
    ASSERT_TRUE(globals_->oldValues());
    EXPECT_EQ(globals_->oldValues()->count(), 0u);
}

// A damaged table (every value -1, or of the wrong type) must not make a price pay the player or
// the run float: each value out of its range takes its default, named in one log line.
TEST_F(GlobalVariablesTest, GlobalsOutOfTheirRangeTakeTheirDefaults) {
    // Minus one has to be refused for Gravity too, although its legal values are negative. The
    // text "150" must not be parsed as a number: skipCost would then be 150 where 750 is expected.
    struct Case {
        const char* what;
        Value value;
    } cases[] = {
        {"minus one", -1}, {"a text", "150"}, {"too large", 1e12}, {"a dictionary", Dictionary::create()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<Dictionary> table = Dictionary::create();
        for (const char* key :
             {"Gravity", "skipCost", "slot1Cost", "slot2Cost", "slot3Cost", "unlockSlot1Cost",
              "unlockSlot2Cost", "coinValueGold", "coinSize", "jumpForce"})
            table->set(key, c.value);
        // Opened inside the loop, so the log checks below see the messages of this case alone.
        LogCapture capture;
        globals_->readConfigurationWithGlobalsDic(table);
        EXPECT_FLOAT_EQ(globals_->worldGravity(), -30.0f);
        EXPECT_EQ(globals_->skipCost(), 750);
        EXPECT_EQ(globals_->slot1Cost(), 150);
        EXPECT_EQ(globals_->slot2Cost(), 300);
        EXPECT_EQ(globals_->slot3Cost(), 500);
        EXPECT_EQ(globals_->unlockSlot1Cost(), 1500);
        EXPECT_EQ(globals_->unlockSlot2Cost(), 4000);
        EXPECT_EQ(globals_->coinValueGold(), 5);
        EXPECT_FLOAT_EQ(globals_->coinSize(), 22.0f);
        EXPECT_FLOAT_EQ(globals_->jumpForce(), 12.5f);
        // The two fragments together pin the form of the message: Gravity comes first, and the
        // names follow one another separated by commas.
        EXPECT_TRUE(capture.contains("globalvariables.plist gives no value in range for Gravity, "));
        EXPECT_TRUE(capture.contains("skipCost, slot1Cost")) << capture.text();
    }
}

// The three dictionaries are the difficulty curve, the grouped rule tracks and the globals. The
// empty globals table leaves platformJump and switchControls at their defaults.
TEST_F(GlobalVariablesTest, RulesAreEvaluatedOnTheDifficultyCurve) {
    globals_->readConfigurationWithDifficultyDic(
        trackDictionary(line(0, 0, 100, 50)),
        Dictionary::create(
            {{"speeds", Dictionary::create({{"playerXSpeed", trackDictionary(line(0, 10, 50, 20))},
                                            {"towerHeight", trackDictionary(line(0, 10, 50, 20), true)}})}}),
        Dictionary::create());
    // The curve maps 50 to 25, the track gives 15 there, and deviceScale 2 makes it 30. With both
    // flags false the track is read at 50 directly and stays unscaled, which gives 20.
    EXPECT_FLOAT_EQ(globals_->getGameValue("playerXSpeed", 50), 30.0f);
    EXPECT_FLOAT_EQ(globals_->getGameValue("playerXSpeed", 50, false, false), 20.0f);
    // A gameUnits track has its own conversion: the same 15 comes out as 1290, that is 86 per
    // unit. The last flag does not change it, as the next check shows.
    EXPECT_FLOAT_EQ(globals_->getGameValue("towerHeight", 50), 1290.0f);
    EXPECT_FLOAT_EQ(globals_->getGameValue("towerHeight", 50, true, false), 1290.0f);
    // Min and max of a plain track are its single value. The max check skips the curve but keeps
    // the scale: 20 times 2 is 40.
    EXPECT_FLOAT_EQ(globals_->getGameValueMin("playerXSpeed", 50), 30.0f);
    EXPECT_FLOAT_EQ(globals_->getGameValueMax("playerXSpeed", 50, false, true), 40.0f);
    EXPECT_FLOAT_EQ(globals_->getGameValue("comboBonus", 50), 0.0f) << "an empty slot";
    EXPECT_TRUE(globals_->platformJump());
    EXPECT_FALSE(globals_->switchControls());

    LogCapture capture;
    EXPECT_FLOAT_EQ(globals_->getGameValue("noSuchRule", 50), 0.0f);
    EXPECT_FLOAT_EQ(globals_->getGameValue("noSuchRule", 60), 0.0f);
    // The first and the last hit coincide when the name occurs once, but also when it is absent,
    // because both searches then give npos. The check after this one rules out the second case.
    EXPECT_EQ(capture.text().find("noSuchRule"), capture.text().rfind("noSuchRule")) << "logged once";
    EXPECT_TRUE(capture.contains("noSuchRule"));
}

// The group names "combo" and "second" carry no meaning for the lookup; the slot names inside the
// groups decide where a track goes.
TEST_F(GlobalVariablesTest, GroupsReplaceOnlyTheSlotsTheyNameAndSkipUnknownOnes) {
    globals_->readGameConfigurationWithDic(Dictionary::create(
        {{"combo", Dictionary::create({{"comboBonus", trackDictionary(line(0, 1, 10, 1))},
                                       {"comboDuration", trackDictionary(line(0, 2, 10, 2))}})}}));
    // Kept as a raw pointer to compare identity later: the second read must leave this very object
    // in its slot, not an equal copy.
    AnimationTrack* firstBonus = globals_->comboBonus();
    ASSERT_TRUE(firstBonus);

    LogCapture capture;
    // A dictionary with "min" and "max" point lists in place of "points" becomes a
    // MinMaxAnimationTrack.
    Ref<Dictionary> coins = Dictionary::create({{"min", line(0, 1, 10, 1)}, {"max", line(0, 3, 10, 3)}});
    // One table mixes a good replacement, a min/max track, an unknown slot, a track without points
    // and a group that is a number. The bad entries must not stop the good ones from being
    // applied.
    globals_->readGameConfigurationWithDic(Dictionary::create(
        {{"second", Dictionary::create({{"comboDuration", trackDictionary(line(0, 5, 10, 5))},
                                        {"coinValue", coins},
                                        {"mysterySlot", trackDictionary(line(0, 5, 10, 5))},
                                        {"towerWidth", trackDictionary(Array::create())}})},
         {"notAGroup", 3}}));
    EXPECT_EQ(globals_->comboBonus(), firstBonus) << "kept from the first level";
    EXPECT_FLOAT_EQ(globals_->comboDuration()->valueForX(0), 5.0f);
    EXPECT_TRUE(isKindOf<MinMaxAnimationTrack>(globals_->coinValue()));
    EXPECT_FALSE(globals_->towerWidth()) << "a damaged track leaves its slot empty";
    EXPECT_TRUE(capture.contains("unknown rule slot \"mysterySlot\""));
    EXPECT_TRUE(capture.contains("notAGroup"));

    // Clearing works by slot name, and a name that matches no slot is passed over.
    // unloadProperties then empties the slots that are left, such as comboDuration.
    globals_->clearGameConfigurationValues({"comboBonus", "bogus"});
    EXPECT_FALSE(globals_->comboBonus());
    globals_->unloadProperties();
    EXPECT_FALSE(globals_->comboDuration());
}

TEST_F(GlobalVariablesTest, LevelTablesComeFromTheGameLayersLevelAndPostTheChange) {
    recordNotifications();
    Ref<Dictionary> userInfo;
    // Registered before the reads because the notification is posted while readConfiguration runs.
    // The Ref keeps its dictionary for the checks at the end.
    NotificationCenter::defaultCenter()->addObserver(this, "DefaultVariablesChanged",
                                                     [&](const Notification& n) { userInfo = n.userInfo; });
    globals_->readConfigurationForLevelFile();
    EXPECT_TRUE(posted_.empty()) << "no game layer: nothing read, nothing posted";
    EXPECT_EQ(globals_->difficultyTrackFilename(), "difficulty.plist");

    // The level's tables are stored enciphered with the table key, under the names derived from
    // the layer's level path.
    writeEnciphered(bundlePath("standard_d.plist"), Value(trackDictionary(line(0, 0, 100, 50))),
                    CipherKeys::kTableKey);
    writeEnciphered(
        bundlePath("standard_w.plist"),
        Value(Dictionary::create(
            {{"g", Dictionary::create({{"playerXSpeed", trackDictionary(line(0, 10, 50, 20))}})}})),
        CipherKeys::kTableKey);
    writeEnciphered(bundlePath("globalvariables.plist"), Value(Dictionary::create({{"skipCost", 30}})),
                    CipherKeys::kTableKey);
    FakeGameLayer layer;
    Manager::sharedManager()->setGameLayer(&layer);
    globals_->readConfiguration();
    EXPECT_EQ(globals_->difficultyTrackFilename(), "standard_d");
    EXPECT_EQ(globals_->gameTracksFilename(), "standard_w");
    EXPECT_EQ(globals_->skipCost(), 30);
    // The same chain as with dictionaries passed in directly: 50 becomes 25 on the curve, 15 on
    // the track and 30 after scaling.
    EXPECT_FLOAT_EQ(globals_->getGameValue("playerXSpeed", 50), 30.0f);
    // Three tables were read, yet one notification goes out, and its user info carries the
    // globals.
    EXPECT_EQ(posted_, std::vector<std::string>{"DefaultVariablesChanged"});
    ASSERT_TRUE(userInfo);
    EXPECT_EQ(userInfo->intForKey("skipCost"), 30);
}

TEST_F(GlobalVariablesTest, DamagedLevelTablesFallBackToTheShippedTracksAndNameTheTable) {
    // A point of text and truths: what a table of swapped value types holds.
    Ref<Array> textPoints = Array::create(
        {Dictionary::create({{"x", "0"}, {"y", true}}), Dictionary::create({{"x", "100"}, {"y", false}})});
    // The plain fallback curve maps every x from 0 to 100 to itself, so a rule read through it at
    // 50 is read at 50.
    writePlain(bundlePath("difficulty.plist"), Value(trackDictionary(line(0, 0, 100, 100))));
    FakeGameLayer layer;
    Manager::sharedManager()->setGameLayer(&layer);
    struct Case {
        const char* what;
        std::optional<Value> tracks; // none: bytes that are no table
        const char* says;
    };
    const Case cases[] = {
        {"unreadable", std::nullopt, "Table standard_w.plist cannot be read; its built-in copy is used"},
        {"one slot of text",
         Value(Dictionary::create(
             {{"g", Dictionary::create({{"playerXSpeed", trackDictionary(textPoints)},
                                        {"comboBonus", trackDictionary(line(0, 7, 1, 7))}})}})),
         "rule-track table standard_w.plist gives no usable track for playerXSpeed; their built-in tracks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the slots filled by the previous case; otherwise a leftover track could satisfy
        // the checks of this one.
        globals_->unloadProperties();
        if (c.tracks)
            writeEnciphered(bundlePath("standard_w.plist"), *c.tracks, CipherKeys::kTableKey);
        else
            writePlain(bundlePath("standard_w.plist"), Value("not a table"));
        // The difficulty table is damaged in both cases, so each case needs the fallback curve as
        // well as the fallback tracks.
        writeEnciphered(bundlePath("standard_d.plist"), Value(trackDictionary(textPoints)),
                        CipherKeys::kTableKey);
        LogCapture log;
        globals_->readConfiguration();
        EXPECT_TRUE(log.contains(c.says)) << log.text();
        EXPECT_TRUE(
            log.contains("difficulty table standard_d.plist gives no usable curve; difficulty.plist"));
        ASSERT_TRUE(globals_->difficulty());
        EXPECT_FLOAT_EQ(globals_->difficulty()->valueForX(30), 30.0f) << "the plain default curve";
        // The shipped speed: 7.5 at difficulty 0, 10 at 50.
        EXPECT_FLOAT_EQ(globals_->getGameValue("playerXSpeed", 50, true, false), 10.0f);
        // Fallback works slot by slot: the good comboBonus track from the damaged table stays in
        // use while playerXSpeed takes its built-in track.
        if (c.tracks) {
            EXPECT_FLOAT_EQ(globals_->getGameValue("comboBonus", 0, true, false), 7.0f) << "kept";
        }
    }
}

TEST_F(GlobalVariablesTest, MissingGlobalsTableIsAnErrorLoggedOnce) {
    LogCapture capture;
    // Two reads in a row look for the missing table. The defaults apply after both, and the error
    // may appear once.
    globals_->readConfigurationGlobals();
    globals_->readDefaultConfiguration();
    EXPECT_EQ(globals_->slot2Cost(), 300);
    EXPECT_TRUE(capture.contains("error: the table globalvariables.plist"));
    EXPECT_EQ(capture.text().find("\"globalvariables\""), capture.text().rfind("\"globalvariables\""));
    EXPECT_FALSE(globals_->difficulty()) << "neither table nor plain difficulty.plist";

    // The plain fallback curve.
    writePlain(bundlePath("difficulty.plist"), Value(trackDictionary(line(0, 0, 10, 10))));
    // Without a dictionary the curve comes from the plain difficulty.plist, which maps 5 to 5. The
    // table read next from Documents is twice as steep and maps 5 to 10.
    globals_->readDifficultyWithDic(nullptr);
    ASSERT_TRUE(globals_->difficulty());
    EXPECT_FLOAT_EQ(globals_->difficulty()->valueForX(5), 5.0f);
    writePlain(documentsPath("hard.plist"), Value(trackDictionary(line(0, 0, 10, 20))));
    globals_->readDifficultyFromFile("hard.plist");
    EXPECT_FLOAT_EQ(globals_->difficulty()->valueForX(5), 10.0f);
    writePlain(bundlePath("world.plist"),
               Value(Dictionary::create(
                   {{"g", Dictionary::create({{"platformSpeed", trackDictionary(line(0, 4, 1, 4))}})}})));
    // A table name with no file behind it still leaves the platformSpeed slot filled.
    globals_->readGameConfigurationWithName("absent.plist");
    ASSERT_TRUE(globals_->platformSpeed());
}
