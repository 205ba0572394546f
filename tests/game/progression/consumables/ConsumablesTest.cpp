/*
 * Checks how consumables are built from their table, what values, prices and texts they give at a
 * level, and how level-ups and activation are recorded. A ConsumablesManager turns the table into
 * one object per known kind, found by table key or listed in screen order. Levels live in the
 * savegame under lower-case names, so tests save a level first and then build the manager that
 * reads it. Damaged and absent tables must be logged and still leave a usable manager.
 */
#include "game/progression/consumables/ConsumablesManager.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/progression/consumables/ConsumableAmplifier.h"
#include "game/progression/consumables/ConsumableBoost.h"
#include "game/progression/consumables/ConsumableJewelBox.h"
#include "game/shell/data/CipherKeys.h"

#include "ProgressionTestSupport.h"
#include "support/LogCapture.h"

using namespace pello;

namespace {
Ref<Array> numbers(std::initializer_list<double> values) {
    Ref<Array> list = Array::create();
    for (double v : values)
        list->add(Value(v));
    return list;
}
// Prices are read by the current level: 500 at level 0, 4000 at level 2. Level 4 has no price of
// its own and reads the last one, 9000.
Ref<Dictionary> kind(const char* icon, std::initializer_list<double> levels) {
    return Dictionary::create({{"icon", icon},
                               {"levels", Value(numbers(levels))},
                               {"unlockCost", Value(numbers({500, 1500, 4000, 9000}))}});
}
} // namespace

class ConsumablesTest : public ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The kinds' own keys are the lower-case name plus a suffix. %@ takes the number, %%
        // prints one percent sign, and the _one form is used when the number is 1.
        useTexts({{"boost_value", "Flies %@ units ahead"},
                  {"boost_value_one", "Flies %@ unit ahead"},
                  {"boost_unlockDesc", "Unlock the Boost"},
                  {"boost_upgrade", "+%@ units"},
                  {"magnet_value", "Reaches %@ units"},
                  {"magnet_value_one", "Reaches %@ unit"},
                  {"magnet_upgrade", "+%@ units of reach"},
                  {"magnet_upgrade_one", "+%@ unit of reach"},
                  {"jewelbox_value", "%@%% chance of a jewel"},
                  {"amplifier_upgrade", "+%@%% per award"},
                  {"consumable_maxValue", "MAX"},
                  {"shop_unlock", "Unlock"},
                  {"shop_upgrade", "Upgrade"},
                  {"boost_text", "Boost"}});
    }
    // The table in another order than the screen's.
    static Ref<Dictionary> table() {
        // Five values stand for levels 0 to 4, with 0 for the locked level. JewelBox and Amplifier
        // hold fractions that are shown as percentages.
        return Dictionary::create(
            {{"Magnet", Value(kind("ConsumableMagnet.png", {0, 2, 3, 4, 5}))},
             {"Revive", Value(kind("ConsumableRevive.png", {0, 10, 15, 20, 30}))},
             {"Boost", Value(kind("ConsumableBoost.png", {0, 10, 15, 20, 25}))},
             {"JewelBox", Value(kind("ConsumableJewelBox.png", {0, 0.05, 0.08, 0.12, 0.155}))},
             {"Amplifier", Value(kind("ConsumableAmplifier.png", {0, 0.1, 0.25, 0.5, 0.75}))}});
    }
    // Takes the savegame's lower-case name, such as "boost", while the manager's lookup wants the
    // table key, "Boost".
    static void saveLevel(const char* name, int level) {
        Savegame::sharedSavegame()->getInfoForConsumableWithName(name)->setCurrentLevel(level);
    }
    // Keeps the order of the list, so comparing the result checks order as well as content. The
    // names are copied and stay valid after the manager is gone.
    static std::vector<std::string> namesOf(const std::vector<ConsumableInterface*>& list) {
        std::vector<std::string> out;
        for (ConsumableInterface* c : list)
            out.push_back(c->name());
        return out;
    }
};

TEST_F(ConsumablesTest, TheScreensOrderWhateverTheTablesAndKeysAreCaseSensitive) {
    ConsumablesManager manager(table().get());
    EXPECT_EQ(namesOf(manager.getAllConsumables()),
              (std::vector<std::string>{"amplifier", "jewelbox", "boost", "revive", "magnet"}));
    EXPECT_EQ(manager.getConsumableWithName("boost"), nullptr);
    ASSERT_TRUE(manager.getConsumableWithName("Boost"));
    EXPECT_EQ(manager.getConsumableWithName("Boost")->name(), "boost");

    Ref<Dictionary> withoutJewels = table();
    withoutJewels->remove("JewelBox");
    // The list stops at the first missing kind in screen order. JewelBox is second, so boost,
    // revive and magnet drop out with it. Lookup by key is not cut this way: the damaged table
    // below still gives Magnet although Revive is missing.
    EXPECT_EQ(namesOf(ConsumablesManager(withoutJewels.get()).getAllConsumables()),
              std::vector<std::string>{"amplifier"});
}

TEST_F(ConsumablesTest, LevelsReadTheirValuesAndTextsShowTheCurrentOne) {
    saveLevel("boost", 4);
    saveLevel("jewelbox", 4);
    saveLevel("amplifier", 2);
    ConsumablesManager manager(table().get());
    auto* boost = dynamic_cast<Consumable*>(manager.getConsumableWithName("Boost"));
    auto* jewels = dynamic_cast<Consumable*>(manager.getConsumableWithName("JewelBox"));
    auto* amplifier = dynamic_cast<Consumable*>(manager.getConsumableWithName("Amplifier"));
    // The lines below dereference all three, so a failed lookup or cast has to end the test here.
    ASSERT_TRUE(boost && jewels && amplifier);

    // Level 4 reads the fifth value, 25. With no sixth value the increment is 0, while the price
    // falls back to the last in its list.
    EXPECT_EQ(boost->valueForCurrentLevel(), 25.0f);
    EXPECT_EQ(boost->upgradeIncrementValue(), 0.0f);
    EXPECT_TRUE(boost->isMaxValue());
    EXPECT_EQ(boost->getUnlockCostToUpgrade(), 9000);
    EXPECT_EQ(boost->getTextForCurrLevel(), "MAX");
    EXPECT_EQ(boost->getActionString(), "Upgrade");
    EXPECT_EQ(boost->valueDescritionTextForLevel(1), "Flies 25 units ahead")
        << "the level argument is not used";
    EXPECT_EQ(boost->getShopPurchaseName(), "Unlock_Consumable_FromShop_boost");
    EXPECT_EQ(boost->getName(), "Boost");
    EXPECT_EQ(boost->getIconName(), "ConsumableBoost.png");
    EXPECT_EQ(boost->valueForLevel(-1), 25.0f) << "a negative level reads the last value";

    EXPECT_EQ(jewels->readableValue(jewels->valueForCurrentLevel()), 15.0f) << "0.155 reads as 15, cut";
    EXPECT_EQ(jewels->valueDescritionText(), "15% chance of a jewel");
    // The increment is the next value less the current one, as a percentage: level 3 holds 0.5 and
    // level 2 holds 0.25, so 25.
    EXPECT_EQ(amplifier->upgradeIncrementValue(), 25.0f);
    EXPECT_EQ(amplifier->upgradeIncrementText(), "+25% per award");
    EXPECT_EQ(amplifier->getTextForCurrLevel(), "2");
    EXPECT_EQ(amplifier->getUnlockCostToUpgrade(), 4000);

    // Three values: levels 3 and 4 both read the third.
    ConsumableBoost shortBoost;
    // The entry is a temporary that ends with this statement, so the consumable must keep hold of
    // what the reads below need.
    shortBoost.initWithNameAndInfo("Boost", kind("b", {0, 10, 15}).get());
    EXPECT_EQ(shortBoost.valueForLevel(3), 15.0f);
    EXPECT_EQ(shortBoost.valueForLevel(4), 15.0f);
}

TEST_F(ConsumablesTest, UpgradesAreSavedAtOnceAndStopAtTheTopLevel) {
    ConsumablesManager manager(table().get());
    ConsumableInterface* magnet = manager.getConsumableWithName("Magnet");
    EXPECT_TRUE(magnet->isLocked());
    EXPECT_FALSE(manager.existsUnlockedConsumables());
    EXPECT_EQ(magnet->getActionString(), "Unlock");
    EXPECT_EQ(magnet->getUnlockCostToUpgrade(), 500);

    manager.increaseLevelOfConsumable(magnet);
    EXPECT_EQ(magnet->currentLevel(), 1);
    EXPECT_TRUE(manager.existsUnlockedConsumables());
    // Savegame::create() gives an instance apart from the shared one, so finding level 1 in it
    // shows that the level was stored and not just changed in memory.
    EXPECT_EQ(Savegame::create()->getInfoForConsumableWithName("magnet")->currentLevel(), 1)
        << "the savegame was written";
    // From level 1 the first three calls reach 4; the last two must change nothing.
    for (int i = 0; i < 5; ++i)
        magnet->levelUp();
    EXPECT_EQ(magnet->currentLevel(), 4);
    EXPECT_EQ(Savegame::create()->getInfoForConsumableWithName("magnet")->currentLevel(), 4);
}

TEST_F(ConsumablesTest, ActivationPostsTheGeneralEventThenTheKindsAndMarksItActive) {
    saveLevel("revive", 1);
    ConsumablesManager manager(table().get());
    ConsumableInterface* revive = manager.getConsumableWithName("Revive");
    ConsumableInterface* boost = manager.getConsumableWithName("Boost");
    // activate() posts the events and also marks the consumable active. setActive() only marks it,
    // so boost adds no event below but still counts among the two active ones.
    revive->activate();
    boost->setActive();
    EXPECT_EQ(namesAmong({events::USE_CONSUMABLE, events::USE_REVIVE}),
              (std::vector<std::string>{events::USE_CONSUMABLE, events::USE_REVIVE}));
    // Both events carry the consumable's name, so a listener to the general one can tell which
    // kind was used.
    for (const char* name : {events::USE_CONSUMABLE, events::USE_REVIVE}) {
        ASSERT_TRUE(last(name));
        EXPECT_EQ(last(name)->userInfo->stringForKey(eventKeys::consumable), "revive");
    }
    EXPECT_EQ(namesOf(manager.getActiveConsumables()).size(), 2u);
    manager.clearActiveConsumables();
    EXPECT_TRUE(manager.getActiveConsumables().empty());
}

TEST_F(ConsumablesTest, ADamagedTableIsLoggedAndTheRestStillWorks) {
    Ref<Dictionary> damaged = table();
    // Each change damages the table differently: a name without a class, an entry of the wrong
    // type, an icon of the wrong type with no prices, and a level that is not a number.
    damaged->set("Shield", Value(kind("s", {0, 1})));
    damaged->set("Revive", Value("not an entry"));
    damaged->set("Magnet", Value(Dictionary::create({{"icon", 7}, {"levels", Value(numbers({0, 2}))}})));
    // This is the dictionary held inside the table, not a copy, so the change reaches the manager.
    Dictionary* boost = damaged->dictionaryForKey("Boost");
    boost->set("levels", Value(Array::create({Value("fast"), Value(10)})));
    // Capture has to begin before the manager is built, because the warnings are logged while it
    // reads the table.
    LogCapture log;
    ConsumablesManager manager(damaged.get());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"Shield\" names no consumable class"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"Revive\" is not a dictionary"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "wrong \"icon\""));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no \"unlockCost\""));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "wrong \"levels\" element 0"));
    EXPECT_EQ(manager.getConsumableWithName("Revive"), nullptr);
    ConsumableInterface* magnet = manager.getConsumableWithName("Magnet");
    ASSERT_TRUE(magnet);
    EXPECT_EQ(magnet->iconName(), "");
    // The two levels that were given still count: level 4 is past the end and reads the last
    // value, 2.
    EXPECT_EQ(magnet->valueForLevel(4), 2.0f);
    EXPECT_GT(magnet->getUnlockCostToUpgrade(), 1000000) << "an upgrade without a price is not given away";
    // The unreadable first element becomes 0 instead of being dropped. Dropping it would move 10
    // down to level 0.
    EXPECT_EQ(manager.getConsumableWithName("Boost")->valueForLevel(0), 0.0f);
    EXPECT_EQ(manager.getConsumableWithName("Boost")->valueForLevel(1), 10.0f)
        << "the later levels keep their place";
}

TEST_F(ConsumablesTest, TheBundleTableIsReadAndAMissingOneGivesNoConsumables) {
    {
        // Without an argument the manager reads the bundle's table in its constructor, so the
        // missing file is tested before the table is written, and a second manager is needed
        // afterwards.
        LogCapture log;
        ConsumablesManager none;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "consumables cannot be read"));
        EXPECT_TRUE(none.getAllConsumables().empty());
        EXPECT_FALSE(none.existsUnlockedConsumables());
    }
    // Written enciphered under the table key, the form in which the manager reads it back.
    writeEnciphered(bundlePath("consumables.plist"), Value(table()), CipherKeys::kTableKey);
    ConsumablesManager manager;
    EXPECT_EQ(manager.getAllConsumables().size(), 5u);
}

TEST_F(ConsumablesTest, ALockedConsumableShowsItsUnlockTextAndACountOfOneReadsSingular) {
    ConsumablesManager manager(table().get());
    auto* boost = dynamic_cast<Consumable*>(manager.getConsumableWithName("Boost"));
    auto* magnet = dynamic_cast<Consumable*>(manager.getConsumableWithName("Magnet"));
    ASSERT_TRUE(boost && magnet);
    ASSERT_EQ(boost->currentLevel(), 0);
    // Level 0 takes the unlockDesc text; from level 1 on the same call gives the value text, as
    // the magnet cases below show.
    EXPECT_EQ(boost->getUnlockDescription(), "Unlock the Boost") << "not \"Flies 0 units ahead\"";
    EXPECT_EQ(boost->getIncrementDescription(), "+10 units");

    struct Case {
        int level;
        const char* value;
        const char* upgrade;
    };
    // Magnet values 0, 2, 3, 4, 5: each level adds one unit from level 1 on.
    for (const Case& c :
         {Case{1, "Reaches 2 units", "+1 unit of reach"}, Case{3, "Reaches 4 units", "+1 unit of reach"}}) {
        saveLevel("magnet", c.level);
        // A new manager after each saved level keeps the cases apart: nothing read for level 1 can
        // carry over to level 3.
        ConsumablesManager again(table().get());
        auto* m = dynamic_cast<Consumable*>(again.getConsumableWithName("Magnet"));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->getUnlockDescription(), c.value) << c.level;
        EXPECT_EQ(m->upgradeIncrementText(), c.upgrade) << c.level;
    }
    saveLevel("magnet", 0);
    ConsumableBoost oneUnit;
    saveLevel("boost", 1);
    // At level 1 the values {0, 1, 3} give exactly 1, which selects boost_value_one.
    oneUnit.initWithNameAndInfo("Boost", kind("b", {0, 1, 3}).get());
    EXPECT_EQ(oneUnit.getUnlockDescription(), "Flies 1 unit ahead");
}
