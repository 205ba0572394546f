/*
 * Runs the suit picker against the shared savegame: a test puts a suit id or a purchase flag into
 * the save, calls the picker directly and reads the result from the save, the bank, the picker's
 * nodes or a recording delegate. Row 1 of the suits table serves as the suit to buy. Buying takes
 * two steps: buyCurrentSuit asks, and completePurchase on the helper pays.
 */
#include "game/menus/shared/BuySuitMenu.h"
#include "game/progression/bank/PurchaseHelper.h"
#include "game/shell/data/SavegameSuitInfo.h"
#include "game/shell/utils/NumberFormatUtils.h"

#include "MenuTestSupport.h"

using namespace pello;

namespace {
// Keeps the cost of each purchase in order, so a test can check both the number of calls and the
// amount; failures carry no value and are just counted.
struct Recorder : BuySuitMenuDelegate {
    std::vector<int> bought;
    int failed = 0;
    void cloneBought(int cost) override { bought.push_back(cost); }
    void clonePurchaseFailed() override { ++failed; }
};

int suitIdAt(int position) {
    return Savegame::sharedSavegame()
        ->suitsConfig()
        ->at(std::size_t(position))
        .dictionary()
        ->intForKey("index");
}
int suitTableSize() {
    return int(Savegame::sharedSavegame()->suitsConfig()->count());
}
} // namespace

class SuitPickerTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_NE(save()->suitsConfig(), nullptr);
        // The tests read row 1 and the row before the last. A fatal failure here makes GoogleTest
        // skip the test body, so a shorter table is never indexed there.
        ASSERT_GE(suitTableSize(), 2);
        picker_ = BuySuitMenu::menuWithDelegate(&recorder_);
    }
    void TearDown() override {
        picker_ = nullptr;
        MenuTest::TearDown();
    }
    Recorder recorder_;
    Ref<BuySuitMenu> picker_;
};

TEST_F(SuitPickerTest, ArrowsWrapAroundTheTableAndEquipAtOnce) {
    int last = suitIdAt(suitTableSize() - 1), first = suitIdAt(0);
    save()->setSuitId(last);
    // Taken after setSuitId, so a notification from that call is not counted. With n rows the
    // moves go from row n - 1 to 0, back to n - 1 and on to n - 2.
    std::size_t start = posted.size();
    picker_->selectNextSuit();
    EXPECT_EQ(save()->suitId(), first);
    picker_->selectPreviousSuit();
    EXPECT_EQ(save()->suitId(), last);
    picker_->selectPreviousSuit();
    EXPECT_EQ(save()->suitId(), suitIdAt(suitTableSize() - 2));
    EXPECT_EQ(countSound("play click"), 3);
    std::vector<std::string> after = postedFrom(start);
    EXPECT_EQ(std::count(after.begin(), after.end(), "suitChangeNotification"), 3);
}

TEST_F(SuitPickerTest, AnUnknownSuitPagesFromIdZero) {
    save()->setSuitId(4711);
    EXPECT_EQ(picker_->getNextSuitId(), 0);
    EXPECT_EQ(picker_->getPreviousSuitId(), 0);
}

TEST_F(SuitPickerTest, BuyPartsShowOnlyForASuitNotOwned) {
    int locked = suitIdAt(1);
    save()->getInfoForSuitWithId(locked)->setPurchased(false);
    picker_->selectSuitWithId(locked);
    EXPECT_TRUE(picker_->buyButton()->visible());
    EXPECT_TRUE(picker_->priceLabel()->visible());
    int cost = save()->getSuitConfigForId(locked)->intForKey("cost");
    EXPECT_EQ(picker_->priceLabel()->string(), Utils::sharedUtils()->formattedNumberStringFromInt(cost));
    picker_->selectSuitWithId(0);
    EXPECT_FALSE(picker_->buyButton()->visible());
    EXPECT_FALSE(picker_->priceLabel()->visible());
    EXPECT_FALSE(picker_->buyLabel()->visible());
}

TEST_F(SuitPickerTest, BuyingPaysOnceAndHidesTheBuyParts) {
    int locked = suitIdAt(1);
    save()->getInfoForSuitWithId(locked)->setPurchased(false);
    picker_->selectSuitWithId(locked);
    int cost = save()->getSuitConfigForId(locked)->intForKey("cost");
    BankInterface* bank = Manager::sharedManager()->bank();
    // Five coins over the price show that it is taken once: a price of 100 starts from 105 and
    // must leave 5.
    bank->setCurrentAmount(cost + 5);
    picker_->buyCurrentSuit();
    EXPECT_TRUE(recorder_.bought.empty()) << "the purchase waits for its confirmation";
    PurchaseHelper::sharedPurchaseHelper()->completePurchase();
    EXPECT_EQ(bank->currentAmount(), 5);
    ASSERT_EQ(recorder_.bought.size(), 1u);
    EXPECT_EQ(recorder_.bought[0], cost);
    EXPECT_TRUE(save()->isSuitIdPurchased(locked));
    EXPECT_FALSE(picker_->buyButton()->visible());
    EXPECT_TRUE(picker_->currSuitWasPurchased());
}

TEST_F(SuitPickerTest, TooFewCoinsTellTheDelegateAndPayNothing) {
    int locked = suitIdAt(1);
    save()->getInfoForSuitWithId(locked)->setPurchased(false);
    picker_->selectSuitWithId(locked);
    // With nothing in the bank the refusal comes from buyCurrentSuit itself, without
    // completePurchase.
    Manager::sharedManager()->bank()->setCurrentAmount(0);
    picker_->buyCurrentSuit();
    EXPECT_EQ(recorder_.failed, 1);
    EXPECT_TRUE(recorder_.bought.empty());
    EXPECT_FALSE(save()->isSuitIdPurchased(locked));
}
