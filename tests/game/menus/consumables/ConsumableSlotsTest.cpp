// The row of consumable slots: what equipping costs and refunds, the flight and the shift of the
// icons, the slots the player's level locks, and the unlocks bought or granted by a level-up.
#include "coins/AnalyticsMixpanel.h"
#include "foundation/events/NotificationCenter.h"
#include "game/menus/consumables/ActiveConsumableButton.h"

#include "ConsumablesTestSupport.h"

using namespace pello;

// Fixture for the tests that need all three slots open. Those tests call makeSlots() first and
// then select fake rows on the menu, reading the results from the bank, the slot buttons and the
// owner that records what the menu reports.
class SlotsTest : public ConsumablesWidgetTest {
  protected:
    void SetUp() override {
        ConsumablesWidgetTest::SetUp();
        // The saved flags count the slots that can be locked, so they run one behind the slot
        // numbers: unlockedSlot1 opens slot(2) and unlockedSlot2 opens slot(3). Slot 1 has no
        // flag. They are set here, before a test builds its slots.
        save()->setUnlockedSlot1(true);
        save()->setUnlockedSlot2(true);
    }
    // Selects a row and waits until its icon has landed. The flight takes more than 0.30 s and is
    // over by 0.40 s; before that the slot still counts as locked and the owner has no report. It
    // works on slots_, so makeSlots() has to come first.
    void equip(FakeContainer* row) {
        slots_->consumableSelected(row);
        seconds(0.4f);
    }
};

TEST_F(SlotsTest, EquipsFlyTheIconInAndChargeEachSlotPriceInTurn) {
    ActiveConsumablesMenu* slots = makeSlots();
    const int prices[3] = {globals()->slot1Cost(), globals()->slot2Cost(), globals()->slot3Cost()};
    // With a price of zero, the balance check in the loop would pass even if nothing was charged.
    ASSERT_GT(prices[0], 0);
    std::vector<Ref<FakeContainer>> rows = {container(3), container(0), container(4)};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        int before = bank()->currentAmount();
        slots->consumableSelected(rows[std::size_t(i)].get());
        // The bank is charged at the moment of selection, but the owner hears of it when the icon
        // lands. Between the two, the coins are gone while owner->equipped still holds i entries.
        EXPECT_EQ(bank()->currentAmount(), before - prices[i]) << "charged when selected";
        ActiveConsumableButton* slot = slots->slot(i + 1);
        EXPECT_TRUE(slot->locked()) << "busy while the icon flies";
        EXPECT_EQ(slot->consumable(), rows[std::size_t(i)]->consumable());
        frames(18); // 0.30 s: still on its way
        EXPECT_TRUE(slot->locked());
        EXPECT_EQ(owner->equipped.size(), std::size_t(i));
        frames(6); // by 0.40 s: landed
        EXPECT_FALSE(slot->locked());
        ASSERT_TRUE(slot->icon());
        ASSERT_EQ(owner->equipped.size(), std::size_t(i + 1));
        EXPECT_EQ(owner->equipped.back(), prices[i]) << "the report names what was charged";
    }
    EXPECT_EQ(slots->getMoneySpentOnConsumables(), prices[0] + prices[1] + prices[2]);
    EXPECT_FALSE(slots->canSelectConsumable()) << "all three slots are full";
    // With the slots full, a further selection is handed back to its row through the abort call,
    // so the row can drop its selected state.
    Ref<FakeContainer> fourth = container(1);
    slots->consumableSelected(fourth.get());
    EXPECT_EQ(fourth->aborted, 1);
    EXPECT_GT(rows[0]->forced, 0) << "an equipped row is kept selected every frame";
}

// Prices follow the number of consumables equipped, not the slot a consumable sits in. With three
// equipped, removing any one gives back the third price, and the two that stay count as bought at
// the first and second prices, whichever slots they came from.
TEST_F(SlotsTest, RemovingTheFirstRefundsTheLastPriceAndShiftsTheOthersLeftTogether) {
    ActiveConsumablesMenu* slots = makeSlots();
    std::vector<Ref<FakeContainer>> rows = {container(0), container(1), container(2)};
    for (auto& row : rows)
        equip(row.get());
    int before = bank()->currentAmount();
    slots->removeConsumable(rows[0]->consumable());
    EXPECT_EQ(bank()->currentAmount(), before + globals()->slot3Cost()) << "the last purchase's price";
    EXPECT_EQ(owner->unequipped, std::vector<int>{globals()->slot3Cost()});
    EXPECT_EQ(rows[0]->removed, 1);
    EXPECT_TRUE(slots->shiftMode());

    // This row is refused while the icons are moving and is used again below, once the shift is
    // over, to fill the freed third slot.
    Ref<FakeContainer> during = container(3);
    slots->consumableSelected(during.get());
    EXPECT_EQ(during->aborted, 1) << "no selection during a shift";
    EXPECT_EQ(bank()->currentAmount(), before + globals()->slot3Cost());

    frames(33); // 0.55 s
    EXPECT_TRUE(slots->shiftMode()) << "the shift lasts 0.6 s";
    // 33 + 5 frames make 38, about 0.63 s at 60 frames a second, just past the 0.6 s of the shift.
    frames(5);
    EXPECT_FALSE(slots->shiftMode());
    EXPECT_EQ(slots->slot(1)->consumable(), rows[1]->consumable());
    EXPECT_EQ(slots->slot(2)->consumable(), rows[2]->consumable());
    EXPECT_EQ(slots->slot(3)->consumable(), nullptr);
    // The row moves along with its consumable. If the slot kept the old row, a later removal would
    // be reported to the wrong one.
    EXPECT_EQ(slots->slot(1)->consumableContainerObject(), rows[1].get());
    // The freed slot shows its price again a little after the shift has ended, hence the extra
    // wait.
    seconds(0.3f);
    EXPECT_EQ(slots->slot(3)->priceInfo()->currState(), PriceInfo::kPriceShown);
    EXPECT_EQ(slots->numberOfActiveConsumables(), 2);
    EXPECT_EQ(slots->getMoneySpentOnConsumables(), globals()->slot1Cost() + globals()->slot2Cost());

    // The next equip is again the third slot's price.
    int now = bank()->currentAmount();
    equip(during.get());
    EXPECT_EQ(bank()->currentAmount(), now - globals()->slot3Cost());
    EXPECT_EQ(slots->slot(3)->consumable(), during->consumable());
}

TEST_F(SlotsTest, ARefundPaysBackWhatASkillDiscountedEvenAfterTheSuitChanged) {
    // The fake skill is in force from here on, so the slots are built and the purchase is made at
    // the discounted price.
    FakeSkills skills;
    ActiveConsumablesMenu* slots = makeSlots();
    const int price = globals()->slot1Cost();
    // The discounted price is cut to whole coins, not rounded: a price of 151 would give 120.8 and
    // be charged as 120.
    const int discounted = int(std::trunc(price * 0.8f));
    Ref<FakeContainer> row = container(2);
    int start = bank()->currentAmount();
    equip(row.get());
    EXPECT_EQ(bank()->currentAmount(), start - discounted);
    EXPECT_EQ(owner->equipped, std::vector<int>{discounted});
    EXPECT_EQ(slots->getMoneySpentOnConsumables(), discounted) << "what resigning active remembers";

    // The skill ends between purchase and refund. A refund worked out from the price now in force
    // would pay 151 for a slot bought at 120 and create 31 coins, so the amount charged has to be
    // remembered with the purchase.
    skills.equipped = false; // another suit
    slots->removeConsumable(row->consumable());
    EXPECT_EQ(bank()->currentAmount(), start) << "no coins made, none lost";
    EXPECT_EQ(owner->unequipped, std::vector<int>{discounted});
    EXPECT_EQ(slots->getMoneySpentOnConsumables(), 0);
}

TEST_F(SlotsTest, AFailedPurchaseLeavesCountsAndDiscountsAsTheyWere) {
    FakeSkills skills;
    ActiveConsumablesMenu* slots = makeSlots();
    // Ten coins must stay below even the discounted first price for this test to mean anything.
    bank()->setCurrentAmount(10);
    Ref<FakeContainer> row = container(0);
    slots->consumableSelected(row.get());
    EXPECT_EQ(row->aborted, 1);
    // The level picks the price of the next purchase. Had it moved on, the next try would cost the
    // second slot's price with the first slot still empty.
    EXPECT_EQ(slots->currSlotLevel(), 0);
    EXPECT_TRUE(slots->discountsMade().empty());
    EXPECT_EQ(bank()->currentAmount(), 10);
    EXPECT_EQ(slots->slot(1)->consumable(), nullptr);
}

TEST_F(SlotsTest, ClearEmptiesEveryUnlockedSlotWithRefunds) {
    ActiveConsumablesMenu* slots = makeSlots();
    int start = bank()->currentAmount();
    // Two of the three slots are filled, so clear() also has to cope with an open slot that holds
    // nothing.
    std::vector<Ref<FakeContainer>> rows = {container(0), container(1)};
    for (auto& row : rows)
        equip(row.get());
    slots->clear();
    seconds(0.4f);
    EXPECT_EQ(bank()->currentAmount(), start);
    EXPECT_EQ(slots->numberOfActiveConsumables(), 0);
    EXPECT_EQ(slots->getMoneySpentOnConsumables(), 0);
    EXPECT_EQ(slots->currSlotLevel(), 0);
}

TEST_F(SlotsTest, StartingTheRunActivatesTheEquippedConsumables) {
    ActiveConsumablesMenu* slots = makeSlots();
    // Empties the shared manager first, so that the check on consumables[0] below is not upset by
    // something activated earlier.
    ConsumablesManagerInterface::ofManager()->clearActiveConsumables();
    Ref<FakeContainer> row = container(4);
    equip(row.get());
    // Events from equipping are dropped here, so the single event counted below must come from the
    // activation.
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->clearEvents();
    slots->activateSelectedConsumables();
    EXPECT_TRUE(row->consumable()->active());
    EXPECT_FALSE(consumables[0]->active());
    const auto& events = AnalyticsMixpanel::sharedAnalyticsMixpanel()->events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Bought Item");
    EXPECT_EQ(events[0].properties->stringForKey("Item Name"), "Use_Consumable_" + row->consumable()->name());
}

// Fixture without the unlock flags set. Its tests set both flags themselves before makeSlots(), as
// they need different starting states.
class LockedSlotsTest : public ConsumablesWidgetTest {};

TEST_F(LockedSlotsTest, LevelLockedSlotsShowAQuestionMarkAndOfferTheirBoxes) {
    save()->setUnlockedSlot1(false);
    save()->setUnlockedSlot2(false);
    ActiveConsumablesMenu* slots = makeSlots();
    EXPECT_FALSE(slots->slot(1)->levelLocked());
    for (int number : {2, 3}) {
        EXPECT_TRUE(slots->slot(number)->levelLocked());
        EXPECT_TRUE(slots->slot(number)->showsQuestionMark());
        EXPECT_EQ(slots->slot(number)->priceInfo()->currState(), PriceInfo::kLocked);
    }
    // The unlock costs are numbered like the saved flags: unlockSlot1Cost is what slot 2 asks and
    // unlockSlot2Cost what slot 3 asks.
    EXPECT_EQ(slots->slot(2)->unlockCost(), globals()->unlockSlot1Cost());
    EXPECT_EQ(slots->slot(3)->unlockCost(), globals()->unlockSlot2Cost());

    // The first row takes slot 1, the one open slot. The second then finds no open place, so it is
    // aborted and the player is offered the next locked slot instead.
    Ref<FakeContainer> first = container(0), second = container(1);
    slots->consumableSelected(first.get());
    seconds(0.4f);
    int before = bank()->currentAmount();
    slots->consumableSelected(second.get());
    EXPECT_EQ(second->aborted, 1);
    EXPECT_EQ(bank()->currentAmount(), before) << "nothing is charged";
    MessageBox* offer = lastBox("askForUnlockConsumableSlot");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->target(), slots->slot(2));

    // A touch on the third slot offers the second.
    slots->slot(3)->buttonPressed();
    // A touch on a locked slot opens a different box from a refused selection. Slots unlock in
    // order, which is why the target is slot 2 although slot 3 was touched.
    MessageBox* unlock = lastBox("unlockConsumableSlot");
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->target(), slots->slot(2));
    EXPECT_EQ(countSound("play click"), 1);
}

TEST_F(LockedSlotsTest, ABoughtUnlockPlaysItsAnimationAndOpensTheSlot) {
    save()->setUnlockedSlot1(false);
    save()->setUnlockedSlot2(false);
    ActiveConsumablesMenu* slots = makeSlots();
    std::vector<bool> popups;
    // Collects the shouldPopup flag of each finished animation; a notification without user info
    // counts as false. The vector's address is the observer's key, used to remove it at the end,
    // because the lambda refers to this local vector.
    NotificationCenter::defaultCenter()->addObserver(
        &popups, "finishedUnlockAnim", [&](const Notification& n) {
            popups.push_back(n.userInfo && n.userInfo->boolForKey("shouldPopup"));
        });
    int before = bank()->currentAmount();
    slots->confirmUnlock();
    pressYes(lastBox("unlockConsumableSlot"));
    // The purchase takes effect as soon as Yes is pressed: coins, lock and saved flag change
    // before the animation has run. The price appears when it has finished.
    ActiveConsumableButton* second = slots->slot(2);
    EXPECT_EQ(bank()->currentAmount(), before - globals()->unlockSlot1Cost());
    EXPECT_FALSE(second->levelLocked());
    EXPECT_TRUE(save()->unlockedSlot1());
    EXPECT_FALSE(save()->unlockedSlot2());
    EXPECT_EQ(count("startUnlockAnim"), 1);
    ASSERT_TRUE(second->unlockAnim());
    std::string played = second->unlockAnim()->currentVSZAnimation()->name();
    // "slotUnlock.vsz" has 14 characters, so this compares the end of the name and ignores any
    // path in front of it.
    EXPECT_EQ(played.substr(played.size() - 14), "slotUnlock.vsz");
    EXPECT_EQ(countSound("play unlock"), 1);
    EXPECT_EQ(owner->unlocked, std::vector<int>{globals()->unlockSlot1Cost()});
    // Runs until the notification arrives, but for at most 600 frames, so a missing notification
    // fails the test instead of hanging it.
    for (int i = 0; i < 600 && popups.empty(); ++i)
        frame();
    EXPECT_EQ(popups, std::vector<bool>{false}) << "a bought unlock wants no pop-up";
    EXPECT_EQ(second->unlockAnim(), nullptr);
    EXPECT_EQ(second->priceInfo()->currState(), PriceInfo::kPriceShown);
    EXPECT_TRUE(slots->canAddConsumable());

    // The level-up reward: the animation, then the invocation, which unlocks the first locked slot.
    int invoked = 0;
    // Here the unlock itself is done by the callback, not by the menu. Slot 2 is open by now, so
    // unlockOneSlot() finds slot 3 and returns its number.
    auto done = [&] {
        ++invoked;
        EXPECT_EQ(slots->unlockOneSlot(), 3);
    };
    // The argument is not a slot number: slot 2 has just been opened, and the one still locked is
    // slot 3. The animation call below names that same slot as 3.
    ASSERT_TRUE(slots->isSlotLocked(2));
    slots->startUnlockAnimationForIndex(3, done);
    EXPECT_TRUE(slots->slot(3)->levelLocked()) << "until the invocation";
    for (int i = 0; i < 600 && popups.size() < 2; ++i)
        frame();
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(popups, (std::vector<bool>{false, true}));
    EXPECT_FALSE(slots->slot(3)->levelLocked());
    EXPECT_TRUE(save()->unlockedSlot2());
    // An unlock that was given and not bought is reported to the owner as -1 in place of a cost.
    EXPECT_EQ(owner->unlocked.back(), -1);
    NotificationCenter::defaultCenter()->removeObserver(&popups);
}

TEST_F(LockedSlotsTest, TheLevelUpQuestionsAnswerOutsideTheirRange) {
    save()->setUnlockedSlot1(true);
    save()->setUnlockedSlot2(true);
    ActiveConsumablesMenu* slots = makeSlots();
    struct Case {
        int number;
        int amount;
        bool locked;
    };
    // Slot numbers run from 1 to 3, so 0 and 4 lie just outside and get -1 as amount and false for
    // locked. The last case shows a valid number giving its real price.
    for (Case c : {Case{0, -1, false}, Case{4, -1, false}, Case{3, globals()->slot3Cost(), false}}) {
        EXPECT_EQ(slots->getAmountForSlotNumber(c.number), c.amount) << c.number;
        EXPECT_EQ(slots->isSlotLocked(c.number), c.locked) << c.number;
    }
    // With every slot open, there is nothing to unlock and -1 stands for "no slot".
    EXPECT_EQ(slots->unlockOneSlot(), -1);
    EXPECT_FALSE(slots->hasSlotsToUnlock());
    EXPECT_EQ(slots->getMoneySpentOnConsumables(), 0);
    slots->startUnlockAnimationForIndex(7, nullptr); // nothing happens
    EXPECT_EQ(count("startUnlockAnim"), 0);
}

TEST_F(SlotsTest, TheSlotPriceCoinStandsClearOfEveryDigit) {
    ActiveConsumablesMenu* slots = makeSlots();
    PriceInfo* info = slots->slot(1)->priceInfo();
    ASSERT_EQ(info->currState(), PriceInfo::kPriceShown);
    for (int price : {5, 150, 300, 12500}) {
        SCOPED_TRACE(price);
        info->setPriceValue(price);
        CCLabelTTF* label = info->priceLabel();
        // Finds the right edge whatever the anchor: with x = 100, width 40 and anchor 0.5 it is
        // 100 + 0.5 * 40 = 120. The prices range from one to five digits, since the coin has to
        // move as the label grows.
        float labelRight = label->position().x + (1 - label->anchorPoint().x) * label->contentSize().width;
        // An empty label would have no width, and the coin would pass the next check without
        // proving anything.
        ASSERT_GT(label->contentSize().width, 0);
        EXPECT_GE(info->coin()->position().x, labelRight) << "the coin's left edge past the last digit";
    }
}

TEST_F(SlotsTest, AnEquippedSlotShowsItsIconWithNoPriceOverIt) {
    ActiveConsumablesMenu* slots = makeSlots();
    std::vector<Ref<FakeContainer>> rows = {container(0), container(1)};
    for (auto& row : rows)
        equip(row.get());
    seconds(0.5f);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        ActiveConsumableButton* slot = slots->slot(i);
        ASSERT_TRUE(slot->icon());
        PriceInfo* info = slot->priceInfo();
        ASSERT_EQ(info->currState(), PriceInfo::kHidden);
        CGRect icon = worldBoxOf(slot->icon());
        // The casts give both entries one type, which the braced list needs. A price passes if it
        // is not drawn or if its box lies clear of the icon.
        for (CCNode* price : {static_cast<CCNode*>(info->priceLabel()), static_cast<CCNode*>(info->coin())})
            EXPECT_FALSE(drawnAtAll(price) && boxesOverlap(worldBoxOf(price), icon))
                << "the price lies over the icon";
    }
    // The empty third slot and a slot emptied again show their price.
    slots->removeConsumable(rows[1]->consumable());
    // Long enough for the removal, any shift and the return of the price.
    seconds(1.0f);
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        PriceInfo* info = slots->slot(i)->priceInfo();
        EXPECT_EQ(info->currState(), PriceInfo::kPriceShown);
        EXPECT_TRUE(drawnAtAll(info->priceLabel()));
        EXPECT_TRUE(drawnAtAll(info->coin()));
    }
}
