/*
 * Checks Slot, the shop item that opens two slots recorded as two savegame flags. Its level
 * follows the flags as they stand at each call, and levelUp() sets a flag and stores the savegame.
 * Tests therefore change the shared savegame under a living Slot and look for writes in a
 * separately created one.
 */
#include "game/progression/consumables/Slot.h"

#include "ProgressionTestSupport.h"

using namespace pello;

class SlotTest : public ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        useTexts(
            {{"slot_levelX", "%d left to open"}, {"slot_maxValue", "All open"}, {"shop_unlock", "Unlock"}});
    }
    // The current level selects the price: 3000 for the first slot, 8000 for the second. At level
    // 2 the last price is read again.
    static Ref<Dictionary> shopEntry() {
        return Dictionary::create(
            {{"type", "Slot"}, {"unlockCost", Value(Array::create({Value(3000), Value(8000)}))}});
    }
    static void setFlags(bool one, bool two) {
        Savegame::sharedSavegame()->setUnlockedSlot1(one);
        Savegame::sharedSavegame()->setUnlockedSlot2(two);
    }
    // Reads from a new Savegame, so a flag that was set in memory but not written comes back
    // false.
    static bool storedFlag(int which) {
        Ref<Savegame> stored = Savegame::create();
        return which == 1 ? stored->unlockedSlot1() : stored->unlockedSlot2();
    }
};

TEST_F(SlotTest, TheLevelIsReadFromTheTwoSavegameFlags) {
    // The second flag counts only when the first is set too, so false and true in the last row
    // give level 0.
    struct Case {
        bool one, two;
        int level;
    } cases[] = {{false, false, 0}, {true, false, 1}, {true, true, 2}, {false, true, 0}};
    Slot slot(shopEntry().get());
    for (const Case& c : cases) {
        setFlags(c.one, c.two);
        EXPECT_EQ(slot.getCurrentLevel(), c.level) << c.one << c.two;
        EXPECT_EQ(Slot::levelForFlags(c.one, c.two), c.level);
    }
}

TEST_F(SlotTest, EachLevelUpOpensTheNextSlotAndWritesTheSavegame) {
    Slot slot(shopEntry().get());
    EXPECT_TRUE(slot.isLocked());
    EXPECT_EQ(slot.getUnlockCostToUpgrade(), 3000);
    // The number at the end is the level before the purchase, so the two purchases get different
    // names.
    EXPECT_EQ(slot.getShopPurchaseName(), "Unlock_Slot_FromShop_0");
    EXPECT_EQ(slot.getTextForCurrLevel(), "2 left to open");
    EXPECT_EQ(slot.getActionString(), "Unlock");
    EXPECT_FALSE(slot.needsBorder());
    EXPECT_EQ(slot.needsLevelPrefix(), false);
    EXPECT_FALSE(slot.getIncrementDescription()) << "the slot shows no next-level line";

    slot.levelUp();
    EXPECT_TRUE(storedFlag(1));
    EXPECT_FALSE(storedFlag(2));
    EXPECT_EQ(slot.getCurrentLevel(), 1);
    EXPECT_EQ(slot.getUnlockCostToUpgrade(), 8000);
    EXPECT_EQ(slot.getShopPurchaseName(), "Unlock_Slot_FromShop_1");

    slot.levelUp();
    EXPECT_TRUE(storedFlag(2));
    EXPECT_TRUE(slot.isMaxValue());
    EXPECT_EQ(slot.getUnlockCostToUpgrade(), 8000);
    EXPECT_EQ(slot.getTextForCurrLevel(), "All open");
    // One call more than there are slots leaves the level at 2.
    slot.levelUp();
    EXPECT_EQ(slot.getCurrentLevel(), 2);
}

TEST_F(SlotTest, OnlyTheSecondFlagReadsAsLockedAndOneLevelUpOpensBoth) {
    setFlags(false, true);
    Slot slot(shopEntry().get());
    EXPECT_EQ(slot.getCurrentLevel(), 0);
    // Level 0 opens the first slot. The second flag was already set, so the level goes from 0
    // straight to 2.
    slot.levelUp();
    EXPECT_TRUE(Savegame::sharedSavegame()->unlockedSlot1());
    EXPECT_EQ(slot.getCurrentLevel(), 2);
}

TEST_F(SlotTest, ASlotOpenedElsewhereIsSeenAtOnce) {
    Slot slot(shopEntry().get());
    setFlags(true, false);
    EXPECT_EQ(slot.getCurrentLevel(), 1);
    EXPECT_EQ(slot.getUnlockCostToUpgrade(), 8000);
}
