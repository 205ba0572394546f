/*
 * Follows level-up rewards from their table to the payment. ProgressManager turns rows into
 * entries and hands them out by an index kept in the savegame. Running an entry either calls the
 * failure callback at once or shows a pop-up, and accepting that leads to the reward, the coins, a
 * higher player level and the success callback. Tests press the pop-up's button, then play half a
 * second so it can leave before the next reward. Destroying the shared manager stands for a new
 * launch.
 */
#include "LevelUpTestSupport.h"

#include "game/progression/levelup/LevelUpCoins.h"
#include "game/progression/levelup/LevelUpConsumableBoost.h"
#include "game/progression/levelup/LevelUpSlot.h"
#include "game/progression/levelup/LevelUpSuit.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "support/LogCapture.h"

using namespace pello;

namespace {
// What a screen's callbacks saw.
struct Outcome {
    // Counts instead of flags, so a callback that fires twice is noticed.
    int succeeded = 0;
    int failed = 0;
    // Minus one marks a callback that has not run; 0 would be a valid suit id.
    int coins = -1;
    std::string type;
    int suitId = -1;
};
} // namespace

class LevelUpListTest : public LevelUpTest {
  protected:
    // Looked up at each use, because some tests destroy the shared instance halfway and a kept
    // pointer would dangle.
    ProgressManager* manager() { return ProgressManager::sharedProgressManager(); }
    // The callbacks hold out by reference and run when the button is pressed, after this function
    // has returned. The Outcome must live at least until then.
    void runCoins(LevelUpEntry* entry, Outcome& out) {
        dynamic_cast<LevelUpCoinsProtocol*>(entry)->executeLevelUp(
            &bank_, scene_,
            [&out](int coins) {
                ++out.succeeded;
                out.coins = coins;
            },
            [&out] { ++out.failed; });
    }
    void runConsumable(LevelUpEntry* entry, ConsumablesManager* source, Outcome& out) {
        // Stays empty when source is null, which is how a test runs the reward without a
        // consumables manager.
        ServiceObject<Object, ConsumablesManagerInterface> consumables;
        if (source) consumables = ServiceObject<Object, ConsumablesManagerInterface>::of(source);
        dynamic_cast<LevelUpConsumableProtocol*>(entry)->executeLevelUp(
            consumables, &bank_, scene_,
            [&out](int coins, const std::string& type) {
                ++out.succeeded;
                out.coins = coins;
                out.type = type;
            },
            [&out] { ++out.failed; });
    }
};

TEST_F(LevelUpListTest, TheTableNamesItsKindsThroughAFixedRegistryAndUnknownNamesAreSkipped) {
    LogCapture logs;
    manager()->setupFromArray(list({entry("LevelUpSuit", 1), entry("NSObject"), entry("LevelUpConsumable", 1),
                                    entry("LevelUpSlot", 2), entry("LevelUpCoins")})
                                  .get(),
                              Savegame::sharedSavegame());
    ASSERT_EQ(manager()->levelUpCount(), 3);
    // Skipped rows leave no gap: the slot reward stands fourth in the table but is element 1 here.
    EXPECT_TRUE(dynamic_cast<LevelUpSuit*>(manager()->levelUpArray()[0].get()));
    EXPECT_TRUE(dynamic_cast<LevelUpSlot*>(manager()->levelUpArray()[1].get()));
    EXPECT_TRUE(dynamic_cast<LevelUpCoins*>(manager()->levelUpArray()[2].get()));
    EXPECT_TRUE(logs.contains("\"NSObject\"")) << "the base of the consumable kinds is no kind either";
    EXPECT_TRUE(logs.contains("\"LevelUpConsumable\""));
}

TEST_F(LevelUpListTest, TheStoredIndexHandsOutEachEntryOnceThenTheLastAgain) {
    Savegame* save = Savegame::sharedSavegame();
    Ref<Array> table = list({entry("LevelUpSuit", 1), entry("LevelUpSlot", 1), entry("LevelUpCoins")});
    // Three entries have indexes 0 to 2, so 3 is one past the end. The last entry is handed out
    // and 2 is written back.
    save->setCurrLevelUpIndex(3);
    manager()->setupFromArray(table.get(), save);
    EXPECT_EQ(manager()->getNextLevelUp(), manager()->levelUpArray()[2].get());
    EXPECT_EQ(save->getCurrLevelUpIndex(), 2) << "the last index is stored";
    EXPECT_EQ(manager()->getNextLevelUp(), manager()->levelUpArray()[2].get());

    // A new launch reads the stored 2: the third entry again, and 3 stored.
    ProgressManager::destroySharedInstanceForTesting();
    manager()->setupFromArray(table.get(), save);
    EXPECT_EQ(manager()->getNextLevelUp(), manager()->levelUpArray()[2].get());
    EXPECT_EQ(save->getCurrLevelUpIndex(), 3);

    // From the start, in order; a damaged negative index reads as beyond the end.
    ProgressManager::destroySharedInstanceForTesting();
    save->setCurrLevelUpIndex(0);
    manager()->setupFromArray(table.get(), save);
    // Handing out entry i stores i + 1, so after the third one the index is 3, the value this test
    // began with.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(manager()->getNextLevelUp(), manager()->levelUpArray()[std::size_t(i)].get());
        EXPECT_EQ(save->getCurrLevelUpIndex(), i + 1);
    }
    ProgressManager::destroySharedInstanceForTesting();
    save->setCurrLevelUpIndex(-4);
    manager()->setupFromArray(table.get(), save);
    EXPECT_EQ(manager()->getNextLevelUp(), manager()->levelUpArray()[2].get());
}

TEST_F(LevelUpListTest, AnEmptyOrUnreadableListStillPaysCoins) {
    LogCapture logs;
    manager()->setupFromPlistPath("progressList", Savegame::sharedSavegame());
    EXPECT_TRUE(logs.contains("progressList"));
    EXPECT_EQ(manager()->levelUpCount(), 0);
    // With no entries the manager still returns a reward, and the cast shows that it is one that
    // pays coins.
    EXPECT_TRUE(dynamic_cast<LevelUpCoinsProtocol*>(manager()->getNextLevelUp()));
}

TEST_F(LevelUpListTest, CoinsZeroPayAThousandRaisedByTheLevelUpSkill) {
    struct Case {
        int tableCoins;
        int skillIncrease; // 0: no skill
        int paid;
    };
    // A table value of 0 means the default of 1000, and the skill's increase is added to either: 0
    // with 200 pays 1200, 750 with 200 pays 950.
    for (const Case& c : {Case{0, 0, 1000}, Case{0, 200, 1200}, Case{750, 0, 750}, Case{750, 200, 950}}) {
        SCOPED_TRACE(std::to_string(c.tableCoins) + " with skill " + std::to_string(c.skillIncrease));
        if (c.skillIncrease) equipLevelUpSkill(c.skillIncrease);
        ProgressManager::destroySharedInstanceForTesting();
        // Set back for each case, since the one before moved the index on, raised the level to 4
        // and cleared the level-up flag.
        Savegame::sharedSavegame()->setCurrLevelUpIndex(0);
        Savegame::sharedSavegame()->setPlayerLevel(3);
        Savegame::sharedSavegame()->setShouldLevelUp(true);
        manager()->setupFromArray(list({entry("LevelUpCoins", 0, c.tableCoins)}).get(),
                                  Savegame::sharedSavegame());
        bank_.amount = 0;
        Outcome out;
        runCoins(manager()->getNextLevelUp(), out);
        RewardPopup* shown = popup();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->coinsLabel()->string(),
                  "+ " + Utils::sharedUtils()->formattedNumberStringFromInt(c.paid))
            << "the pop-up shows what the bank receives";
        EXPECT_EQ(shown->levelLabel()->string(), "Level 4") << "the level the reward brings";
        // The label already shows the sum at this point, so the bank has to be checked separately
        // before and after the press.
        EXPECT_EQ(bank_.amount, 0) << "nothing paid before the button";
        press(shown);
        EXPECT_EQ(bank_.amount, c.paid);
        EXPECT_EQ(out.succeeded, 1);
        EXPECT_EQ(out.coins, c.paid);
        EXPECT_EQ(Savegame::sharedSavegame()->playerLevel(), 4);
        EXPECT_FALSE(Savegame::sharedSavegame()->shouldLevelUp());
        play(0.5);
        EXPECT_FALSE(popup()) << "the pop-up leaves by itself";
        // Removes the equipped skill. Otherwise the increase of the second case would also raise
        // the plain 750 of the third.
        SkillsManager::destroySharedInstanceForTesting();
    }
}

TEST_F(LevelUpListTest, ARepeatedRewardIsRaisedOnceAtEachShowing) {
    // Past the end the last entry comes back at every level-up: its coins must not grow.
    equipLevelUpSkill(200);
    manager()->setupFromArray(list({entry("LevelUpCoins", 0, 500)}).get(), Savegame::sharedSavegame());
    for (int round = 0; round < 3; ++round) {
        Outcome out;
        // The bank is not emptied between rounds, so each payment is measured as a difference.
        int before = bank_.amount;
        runCoins(manager()->getNextLevelUp(), out);
        ASSERT_TRUE(popup());
        press(popup());
        // 500 from the table plus 200 from the skill. If the raised sum were kept in the entry,
        // the second round would pay 900.
        EXPECT_EQ(bank_.amount - before, 700) << "round " << round;
        play(0.5);
    }
}

TEST_F(LevelUpListTest, ABoostRewardRaisesByExactlyOneLevelOrFailsWithoutAPopup) {
    // "index" 2 on a Boost at level 0: unlocked, and it rises to 1 only.
    Ref<ConsumablesManager> source = consumables(0);
    manager()->setupFromArray(list({entry("LevelUpConsumableBoost", 2), entry("LevelUpCoins")}).get(),
                              Savegame::sharedSavegame());
    // The same entry runs three times below. Its index of 2 is the level it may raise to, so the
    // boost's present level decides: 0 and 1 are raised, 2 is refused.
    LevelUpEntry* boost = manager()->getNextLevelUp();
    ASSERT_TRUE(dynamic_cast<LevelUpConsumableBoost*>(boost));
    Outcome out;
    runConsumable(boost, source.get(), out);
    RewardPopup* shown = popup();
    ASSERT_TRUE(shown);
    std::vector<std::string> texts;
    for (const Ref<CCLabelTTF>& label : shown->textLabels())
        texts.push_back(label->string());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "boost");
    EXPECT_EQ(texts[1], "Unlocked!");
    press(shown);
    // The consumable and the savegame must agree on the new level, so both are read.
    EXPECT_EQ(source->getConsumableWithName("Boost")->currentLevel(), 1);
    EXPECT_EQ(Savegame::sharedSavegame()->getInfoForConsumableWithName("boost")->currentLevel(), 1);
    EXPECT_EQ(Savegame::sharedSavegame()->playerLevel(), 2);
    EXPECT_EQ(out.type, "Boost");
    // The entry names no coins, so the default of 1000 comes on top of the level.
    EXPECT_EQ(bank_.amount, 1000);
    play(0.5);

    // At level 1 it is an upgrade.
    Outcome again;
    runConsumable(boost, source.get(), again);
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->textLabels()[1]->string(), "Upgraded!");
    press(popup());
    play(0.5);

    // At level 2: fail at once, nothing shown, nothing paid, no level.
    Outcome refused;
    runConsumable(boost, source.get(), refused);
    EXPECT_EQ(refused.failed, 1);
    EXPECT_EQ(refused.succeeded, 0);
    EXPECT_FALSE(popup());
    EXPECT_EQ(source->getConsumableWithName("Boost")->currentLevel(), 2);
    // Two accepted rewards took the player from level 1 to 3 and paid 1000 each; the refused one
    // adds to neither.
    EXPECT_EQ(Savegame::sharedSavegame()->playerLevel(), 3);
    EXPECT_EQ(bank_.amount, 2000);
}

TEST_F(LevelUpListTest, AConsumableRewardFailsBeyondTheMaximumAndWithoutItsConsumable) {
    Ref<ConsumablesManager> source = consumables(0);
    // Made directly by the registry function, so the entry can be run without a list or a stored
    // index.
    Ref<LevelUpObject> beyond = ProgressManager::createLevelUpNamed("LevelUpConsumableBoost");
    // Index 5 is above the top level, 4. The boost at level 0 is below it, yet the reward fails
    // instead of raising it part of the way.
    beyond->initObjWithValues(entry("LevelUpConsumableBoost", 5).get(), nullptr);
    Outcome out;
    runConsumable(beyond.get(), source.get(), out);
    // Both runs report to the same Outcome, hence two failures below.
    runConsumable(beyond.get(), nullptr, out);
    EXPECT_EQ(out.failed, 2);
    EXPECT_FALSE(popup());
}

TEST_F(LevelUpListTest, ASuitRewardUnlocksTheSuitOnceAndPostsItsPurchase) {
    Ref<Array> suits = Array::create();
    // The index is the count before the suit is added, so Guy gets 0 and Girl gets 1, the suit the
    // reward names.
    for (const char* title : {"suit_Guy_title", "suit_Girl_title"})
        suits->add(Value(
            Dictionary::create({{"index", int(suits->count())}, {"title", title}, {"name", "suit_desc"}})));
    writeTable("suitsList.plist", Value(suits));
    // The suits table is written first so that the new savegame can find both suits. The pointer
    // is taken afterwards, as one from before could belong to the savegame being replaced.
    freshSavegame();
    Savegame* save = Savegame::sharedSavegame();
    Ref<LevelUpObject> girl = ProgressManager::createLevelUpNamed("LevelUpSuit");
    girl->initObjWithValues(entry("LevelUpSuit", 1, 300).get(), nullptr);
    auto* suit = dynamic_cast<LevelUpSuitProtocol*>(girl.get());
    ASSERT_TRUE(suit);
    ASSERT_TRUE(save->isLocked(1));
    Outcome out;
    auto run = [&] {
        suit->executeLevelUp(
            save, &bank_, scene_,
            [&out](int coins, int suitId) {
                ++out.succeeded;
                out.coins = coins;
                out.suitId = suitId;
            },
            [&out] { ++out.failed; });
    };
    run();
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->textLabels()[0]->string(), "Girl");
    press(popup());
    EXPECT_FALSE(save->isLocked(1));
    EXPECT_EQ(out.suitId, 1);
    EXPECT_EQ(bank_.amount, 300);
    EXPECT_NE(std::find(posted.begin(), posted.end(), "BUY_GIRL"), posted.end());
    play(0.5);
    // The reward is the same as before, but its suit is now owned, so it fails during the call and
    // no button is needed.
    run();
    EXPECT_EQ(out.failed, 1) << "an owned suit is not given twice";
    EXPECT_FALSE(popup());
}

TEST_F(LevelUpListTest, ASlotRewardPaysOnlyWhenTheSlotButtonHasPlayedItsUnlock) {
    TestSlots slots;
    Ref<LevelUpObject> second = ProgressManager::createLevelUpNamed("LevelUpSlot");
    // Index 1 means the second slot. The entry and the open array count from 0, the slot buttons
    // from 1, so button 2 and open[1] below are the same slot.
    second->initObjWithValues(entry("LevelUpSlot", 1).get(), nullptr);
    auto* slot = dynamic_cast<LevelUpSlotProtocol*>(second.get());
    Outcome out;
    auto run = [&] {
        slot->executeLevelUp(
            &slots, &bank_, scene_,
            [&out](int coins) {
                ++out.succeeded;
                out.coins = coins;
            },
            [&out] { ++out.failed; });
    };
    run();
    ASSERT_TRUE(popup());
    // Accepting only starts the button's unlock animation. Coins, callback and player level wait
    // for its end, so until endAnimation() runs the reward is still pending.
    press(popup());
    EXPECT_EQ(slots.animatedButton, 2) << "the second slot button";
    EXPECT_EQ(bank_.amount, 0);
    EXPECT_EQ(out.succeeded, 0);
    EXPECT_EQ(Savegame::sharedSavegame()->playerLevel(), 1);
    slots.endAnimation();
    EXPECT_TRUE(slots.open[1]);
    EXPECT_EQ(bank_.amount, 1000);
    EXPECT_EQ(out.succeeded, 1);
    EXPECT_EQ(Savegame::sharedSavegame()->playerLevel(), 2);
    play(0.5);
    run();
    EXPECT_EQ(out.failed, 1) << "an open slot is not given twice";
}

TEST_F(LevelUpListTest, AcceptingTwiceTakesTheRewardOnce) {
    manager()->setupFromArray(list({entry("LevelUpCoins")}).get(), Savegame::sharedSavegame());
    Outcome out;
    runCoins(manager()->getNextLevelUp(), out);
    RewardPopup* shown = popup();
    ASSERT_TRUE(shown);
    press(shown);
    // No time is played between the presses, so the pop-up has not yet left when the second one
    // arrives.
    press(shown);
    EXPECT_EQ(bank_.payments, 1);
    EXPECT_EQ(out.succeeded, 1);
    EXPECT_EQ(Savegame::sharedSavegame()->playerLevel(), 2);
    // The second press is dropped before the click sound, not just before the payment.
    EXPECT_EQ(countSound("play clickIn"), 1);
}
