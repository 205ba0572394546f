// Level-ups from the game's own level-up list, played by the consumables screen after a run: each
// kind of reward shows its pop-up, and once collected its coins, its level and what it unlocks
// are in the stored savegame.
#include "game/menus/consumables/ConsumableListButton.h"
#include "game/progression/levelup/LevelUpCoins.h"
#include "game/progression/levelup/LevelUpConsumable.h"
#include "game/progression/levelup/LevelUpSlot.h"
#include "game/progression/levelup/LevelUpSuit.h"
#include "game/progression/levelup/ProgressManager.h"
#include "game/progression/levelup/RewardPopup.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "game/shell/interfaces/LevelUpSlotManagerDelegate.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/support/CCArray.h"

#include "MenuTestSupport.h"

using namespace pello;

namespace {
// The screen's slot buttons as far as a slot reward sees them: the savegame's two flags, and an
// unlock animation that takes half a second.
class SlotButtons : public CCNode, public LevelUpSlotManagerDelegate {
  public:
    // Slot numbers other than 1 and 2 count as open, since neither half of the test matches them.
    bool isSlotLocked(int slot) override {
        Savegame* save = Savegame::sharedSavegame();
        return (slot == 1 && !save->unlockedSlot1()) || (slot == 2 && !save->unlockedSlot2());
    }
    bool hasSlotsToUnlock() override { return isSlotLocked(1) || isSlotLocked(2); }
    // Opens the lowest locked slot and answers its number, or -1 when both are open. Only the
    // shared savegame's flags change here; the animation is asked for separately.
    int unlockOneSlot() override {
        Savegame* save = Savegame::sharedSavegame();
        if (!save->unlockedSlot1()) {
            save->setUnlockedSlot1(true);
            return 1;
        }
        if (!save->unlockedSlot2()) {
            save->setUnlockedSlot2(true);
            return 2;
        }
        return -1;
    }
    // The end callback runs after the delay, not within this call, so a reward that waits for it
    // is still unfinished when this returns. That lets the slot test cover the waiting.
    void startUnlockAnimationForIndex(int button, std::function<void()> ended) override {
        animated = button;
        runAction(CCSequence::actions({CCDelayTime::actionWithDuration(0.5f).get(),
                                       CCCallBlock::actionWithBlock(std::move(ended)).get()}));
    }
    // Stays 0 until an animation is asked for, so a test can tell a skipped animation from one on
    // a real button.
    int animated = 0;
};
} // namespace

// Plays one level-up through the whole screen. startAtFirst picks the entry, runEnds finishes a
// run with a level-up due, popupOn waits for the reward's pop-up, and collect accepts it and reads
// back what was stored. The order matters: the stored index and any change to the savegame must be
// in place before runEnds builds the host.
class LevelUpRewardsTest : public MenuTest {
  protected:
    // Each test starts from a new savegame, as on a first launch, and leaves none behind.
    void SetUp() override {
        MenuTest::SetUp();
        Savegame::destroySharedInstanceForTesting();
        save()->setIsInit(false);
        save()->setShowedTutorial(true);
    }
    void TearDown() override {
        // Both shared instances are dropped, so neither the list position nor the savegame of one
        // test reaches the next.
        ProgressManager::destroySharedInstanceForTesting();
        MenuTest::TearDown();
        Savegame::destroySharedInstanceForTesting();
    }
    // The game's list, read as at launch with the stored index at the first entry of that kind.
    template <class Kind> int startAtFirst() {
        // Works in two passes: the first load only serves to find the entry, the second starts a
        // new manager from the index stored meanwhile. If the first match is entry 3, then 3 is
        // stored and the reloaded manager begins there.
        ProgressManager::destroySharedInstanceForTesting();
        ProgressManager* progress = ProgressManager::sharedProgressManager();
        progress->setupFromPlistPath("progressList", save());
        const auto& entries = progress->levelUpArray();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (dynamic_cast<Kind*>(entries[i].get())) {
                save()->setCurrLevelUpIndex(int(i));
                // The list being searched belongs to the manager dropped here, so the loop must
                // not go on after this; the return below ends it.
                ProgressManager::destroySharedInstanceForTesting();
                ProgressManager::sharedProgressManager()->setupFromPlistPath("progressList", save());
                return int(i);
            }
        // This records a failure but does not stop the test, which is why callers check the
        // returned index before using it.
        ADD_FAILURE() << "the game's list has no such reward";
        return -1;
    }
    // The run brings 0 coins, so whatever the balance gains comes from the reward alone.
    ConsumablesMenu* runEnds(SlotButtons* slots = nullptr) {
        save()->setShouldLevelUp(true);
        MenuMasterScene* host = makeHost();
        // The slot buttons have to be among the menu's children before the switch below shows the
        // results.
        if (slots) host->consumablesMenu()->addChild(slots);
        Ref<Dictionary> result = Dictionary::create({{"coins", Value(0)}, {"distance", Value(10.0)}});
        host->notifyEndingGameInfo(result.get());
        host->switchToGameOverMenu();
        return host->consumablesMenu();
    }
    // Looks before each step, so a pop-up already there is found without advancing time. Gives up
    // after 600 frames with null, which callers must check.
    RewardPopup* popupOn(ConsumablesMenu* menu) {
        for (int i = 0; i < 600; ++i) {
            CCArray* children = menu->children();
            for (uint32_t c = 0; children && c < children->count(); ++c)
                if (auto* shown = dynamic_cast<RewardPopup*>(children->objectAtIndex(c))) return shown;
            frame();
        }
        return nullptr;
    }
    // Collects the reward and lets the screen settle; answers the stored savegame.
    Ref<Savegame> collect(ConsumablesMenu* menu, RewardPopup* popup) {
        frames(30);
        popup->acceptButton()->clickInvocation()->invoke();
        // Two seconds leave room for the half-second unlock animation of SlotButtons and for the
        // screen to return to idle.
        seconds(2);
        EXPECT_EQ(menu->state(), ConsumablesMenu::kIdle);
        EXPECT_TRUE(menu->startButton()->visible());
        EXPECT_FALSE(save()->shouldLevelUp());
        // A separate instance is made instead of using the shared one, so the checks see what was
        // stored and not just what is in memory.
        return Savegame::create();
    }
    // The index is not range-checked here; it must come from a successful startAtFirst.
    int coinsOf(int index) {
        return ProgressManager::sharedProgressManager()->levelUpArray()[std::size_t(index)]->coinsAwarded();
    }
};

TEST_F(LevelUpRewardsTest, AConsumableRewardUpgradesItsConsumableInTheSavegame) {
    int index = startAtFirst<LevelUpConsumable>();
    ASSERT_GE(index, 0);
    auto* entry = dynamic_cast<LevelUpConsumable*>(
        ProgressManager::sharedProgressManager()->levelUpArray()[std::size_t(index)].get());
    // A balance other than zero shows that the reward is added to the coins and does not replace
    // them.
    Manager::sharedManager()->bank()->setCurrentAmount(100);
    ConsumablesMenu* menu = runEnds();
    RewardPopup* popup = popupOn(menu);
    ASSERT_TRUE(popup);
    auto* consumables = ConsumablesManagerInterface::ofManager();
    ASSERT_TRUE(consumables);
    // Has to be read before collecting, which raises this very level.
    int before = consumables->getConsumableWithName(entry->type())->currentLevel();
    Ref<Savegame> stored = collect(menu, popup);
    std::string name = consumables->getConsumableWithName(entry->type())->name();
    EXPECT_EQ(stored->getInfoForConsumableWithName(name)->currentLevel(), before + 1);
    // The upgraded consumable shows in its own tab, scrolled to.
    ConsumablesListMenu* list = menu->consumablesListMenu();
    ASSERT_TRUE(list && list->consumablesList());
    EXPECT_TRUE(menu->tabController()->isVisibleController(list));
    EXPECT_EQ(list->consumablesList()->getCellForCurrentOffset(), list->rowFor(name));
    EXPECT_EQ(stored->coinCount(), 100 + coinsOf(index));
    // A new savegame is at level 1, so one reward makes it 2.
    EXPECT_EQ(stored->playerLevel(), 2);
    EXPECT_EQ(stored->getCurrLevelUpIndex(), index + 1);
}

TEST_F(LevelUpRewardsTest, ASlotRewardOpensTheSlotAfterItsButtonsAnimation) {
    int index = startAtFirst<LevelUpSlot>();
    ASSERT_GE(index, 0);
    Ref<SlotButtons> slots = makeRef<SlotButtons>();
    ConsumablesMenu* menu = runEnds(slots.get());
    RewardPopup* popup = popupOn(menu);
    ASSERT_TRUE(popup);
    Ref<Savegame> stored = collect(menu, popup);
    // With both slots locked, unlockOneSlot answers 1, yet button 2 is animated: the button's
    // index is one above the slot's number.
    EXPECT_EQ(slots->animated, 2);
    EXPECT_TRUE(stored->unlockedSlot1());
    EXPECT_EQ(stored->coinCount(), coinsOf(index));
    EXPECT_EQ(stored->playerLevel(), 2);
}

TEST_F(LevelUpRewardsTest, ASuitRewardMakesTheSuitOwned) {
    int index = startAtFirst<LevelUpSuit>();
    ASSERT_GE(index, 0);
    int suitId = dynamic_cast<LevelUpSuit*>(
                     ProgressManager::sharedProgressManager()->levelUpArray()[std::size_t(index)].get())
                     ->suitId();
    // If the suit were owned already, the last check would prove nothing and the reward would be
    // passed over.
    ASSERT_TRUE(save()->isLocked(suitId));
    ConsumablesMenu* menu = runEnds();
    RewardPopup* popup = popupOn(menu);
    ASSERT_TRUE(popup);
    Ref<Savegame> stored = collect(menu, popup);
    EXPECT_FALSE(stored->isLocked(suitId));
    EXPECT_EQ(stored->coinCount(), coinsOf(index));
    EXPECT_EQ(stored->playerLevel(), 2);
}

TEST_F(LevelUpRewardsTest, ACoinsRewardPaysItsCoinsAndTheListEndsWithOne) {
    int index = startAtFirst<LevelUpCoins>();
    ASSERT_GE(index, 0);
    ConsumablesMenu* menu = runEnds();
    RewardPopup* popup = popupOn(menu);
    ASSERT_TRUE(popup);
    Ref<Savegame> stored = collect(menu, popup);
    EXPECT_EQ(stored->coinCount(), coinsOf(index));
    EXPECT_EQ(stored->playerLevel(), 2);
    // Once the list is used up its last entry is given again, so it has to be of a kind that can
    // be granted every time.
    EXPECT_TRUE(
        dynamic_cast<LevelUpCoins*>(ProgressManager::sharedProgressManager()->levelUpArray().back().get()))
        << "the entry repeated past the end can never fail";
}

TEST_F(LevelUpRewardsTest, ARewardThatCannotBeGivenIsSkippedForTheNext) {
    // The first suit reward with that suit already owned: the entry after it is paid instead.
    int index = startAtFirst<LevelUpSuit>();
    ASSERT_GE(index, 0);
    int suitId = dynamic_cast<LevelUpSuit*>(
                     ProgressManager::sharedProgressManager()->levelUpArray()[std::size_t(index)].get())
                     ->suitId();
    // Must happen before the run ends, so that the suit reward fails when its turn comes.
    save()->getInfoForSuitWithId(suitId)->setPurchased(true);
    ConsumablesMenu* menu = runEnds();
    RewardPopup* popup = popupOn(menu);
    ASSERT_TRUE(popup);
    Ref<Savegame> stored = collect(menu, popup);
    // Two entries are used up: with the suit at index 4, entry 4 is skipped, entry 5 is paid and 6
    // is stored.
    EXPECT_EQ(stored->getCurrLevelUpIndex(), index + 2);
    EXPECT_EQ(stored->playerLevel(), 2) << "one level for the one reward paid";
}
