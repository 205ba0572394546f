/*
 * Runs PurchaseHelper with a menu screen in place, so that a purchase can put a MessageBox on it
 * and wait. Boxes are looked up among the screen's children and answered by sending an operation
 * name to the box's target, while a recording buyer shows what was delivered or refused. A
 * confirmed purchase is paid from the Manager's bank on acceptance; one the balance cannot cover
 * stays pending until it is cancelled or the free-coins screen closes. The helper, the bank and
 * the coins service outlive a test, so setup fixes the balance and teardown resets the other two.
 */
#include "game/progression/bank/PurchaseHelper.h"

#include "coins/CoinsService.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/screens/WendmoorsMenu.h"
#include "game/shell/services/CoinServiceManager.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCLabelTTF.h"

#include "game/shell/ScreenTestSupport.h"

using namespace pello;

namespace {
// Keeps deliveries and failures apart, so a test can tell a purchase that is still waiting (both
// empty) from one that has ended (exactly one entry in total).
class Buyer : public Object, public PurchaseDelegate {
  public:
    void getContent(const std::string& name) override { delivered.push_back(name); }
    void failedPurchase() override { ++failures; }
    std::vector<std::string> delivered;
    int failures = 0;
};

// Looks at direct children only and returns borrowed pointers in child order. The tests rely on
// that order: boxes[0] is the one opened first. A screen without a child array gives an empty
// list.
std::vector<MessageBox*> boxesOn(CCNode* screen) {
    std::vector<MessageBox*> boxes;
    if (CCArray* children = screen->children())
        for (Object* child : *children)
            if (auto* box = dynamic_cast<MessageBox*>(child)) boxes.push_back(box);
    return boxes;
}

// Searches the node and then its descendants, depth first, and stops at the first label containing
// the part. A substring is enough, so "1,500" is found inside a longer sentence. The cast takes
// for granted that children are nodes.
bool showsText(CCNode* node, const std::string& part) {
    if (auto* label = dynamic_cast<CCLabelTTF*>(node);
        label && label->string().find(part) != std::string::npos)
        return true;
    if (CCArray* children = node->children())
        for (Object* child : *children)
            if (showsText(static_cast<CCNode*>(child), part)) return true;
    return false;
}
} // namespace

// The confirmation box and the short-balance box of the bundle, on a screen, answered the way
// their buttons answer.
class PurchaseConfirmationBoxTest : public ScreenTest {
  protected:
    // The savegame, localization and box descriptions are dropped first so that the screen and its
    // boxes are built from freshly loaded ones. Switching the menu manager to the screen gives the
    // helper somewhere to show a box; the balance is set last.
    void SetUp() override {
        ScreenTest::SetUp();
        Savegame::destroySharedInstanceForTesting();
        LocalizationManager::destroySharedInstanceForTesting();
        MessageBoxDescriptionCache::clearCache();
        screen_ = WendmoorsMenu::scene<WendmoorsMenu>();
        Manager::sharedManager()->menuManager()->switchToMenu(screen_.get());
        Manager::sharedManager()->bank()->setCurrentAmount(2000);
    }
    // The helper is reset while the screen still exists, so no purchase left waiting by a failed
    // test reaches the next one. The cached singletons go before the base teardown.
    void TearDown() override {
        PurchaseHelper::sharedPurchaseHelper()->resetForTesting();
        CoinsService::reset();
        screen_ = nullptr;
        MessageBoxDescriptionCache::clearCache();
        Savegame::destroySharedInstanceForTesting();
        LocalizationManager::destroySharedInstanceForTesting();
        ScreenTest::TearDown();
    }
    // Calls the operation directly on the target, without a button press. The box is not closed by
    // this, so a test that needs it gone removes it itself.
    static void answer(MessageBox* box, const char* operation) {
        MessageBox::safePerformSelector(operation, box->target());
    }
    // Owning references keep the screen and both buyers alive for the whole test, which the raw
    // pointers handed to the helper and returned by boxesOn depend on.
    Ref<WendmoorsMenu> screen_;
    Ref<Buyer> first_ = makeRef<Buyer>();
    Ref<Buyer> second_ = makeRef<Buyer>();
};

TEST_F(PurchaseConfirmationBoxTest, EachBoxShowsItsPriceAndPaysOnlyForItsOwnPurchaseWhenAccepted) {
    PurchaseHelper* helper = PurchaseHelper::sharedPurchaseHelper();
    helper->purchaseProduct("Unlock_Slot_FromShop_0", 1500, first_.get(), true);
    std::vector<MessageBox*> boxes = boxesOn(screen_.get());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(showsText(boxes[0], "1,500")) << "the price fills the box's text";
    EXPECT_EQ(Manager::sharedManager()->bank()->currentAmount(), 2000) << "nothing is paid before the answer";
    EXPECT_TRUE(first_->delivered.empty());

    // A second purchase while the first box waits gets a box of its own.
    helper->purchaseProduct("Skip_FromGame", 300, second_.get(), true);
    boxes = boxesOn(screen_.get());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(helper->awaitingConfirmationCount(), 2u);

    // Accepting the first box takes its own 1500 from 2000 and leaves 500. The second box, priced
    // at 300, must stay unanswered even though the rest would cover it.
    answer(boxes[0], "spendCoinsConfirmed");
    EXPECT_EQ(first_->delivered, std::vector<std::string>{"Unlock_Slot_FromShop_0"});
    EXPECT_TRUE(second_->delivered.empty());
    EXPECT_EQ(Manager::sharedManager()->bank()->currentAmount(), 500);

    answer(boxes[1], "spendCoinsCanceled");
    EXPECT_EQ(second_->failures, 1);
    EXPECT_EQ(Manager::sharedManager()->bank()->currentAmount(), 500);
    EXPECT_EQ(helper->awaitingConfirmationCount(), 0u);
}

// The balance cannot pay: the player learns the price and the coins missing, and the purchase
// waits for the answer (the buyer hears nothing inside the call).
TEST_F(PurchaseConfirmationBoxTest, AShortBalanceShowsThePriceAndTheCoinsMissingAndWaits) {
    // The missing coins are the cost less the balance: 400 - 318 = 82 and 600 - 348 = 252. A
    // balance below zero counts as zero here, so -60 against 2500 reports 2,500 missing, not
    // 2,560. The confirm flag varies to show that it makes no difference when the coins fall
    // short.
    struct Case {
        const char* purchase;
        int balance, cost;
        bool confirm;
        const char* price;
        const char* missing;
    } cases[] = {
        {"Skip_FromMenu", 318, 400, false, "This costs 400 coins.", "You need 82 more coins."},
        {"Unlock_Consumable_FromShop_boost", 348, 600, true, "This costs 600 coins.",
         "You need 252 more coins."},
        {"Suit_FromShop_Neon Pello", -60, 2500, true, "This costs 2,500 coins.",
         "You need 2,500 more coins."},
    };
    PurchaseHelper* helper = PurchaseHelper::sharedPurchaseHelper();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.purchase);
        Manager::sharedManager()->bank()->setCurrentAmount(c.balance);
        Ref<Buyer> buyer = makeRef<Buyer>();
        helper->purchaseProduct(c.purchase, c.cost, buyer.get(), c.confirm);
        std::vector<MessageBox*> boxes = boxesOn(screen_.get());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->boxDescription()->name(), "notEnoughCoins");
        EXPECT_TRUE(showsText(boxes[0], c.price));
        EXPECT_TRUE(showsText(boxes[0], c.missing));
        EXPECT_EQ(helper->awaitingConfirmationCount(), 0u) << "no confirmation for what cannot be paid";
        // A purchase short of coins is held as the pending one, separate from the count of
        // confirmations, which stays at zero.
        EXPECT_TRUE(helper->pendingPurchase());
        EXPECT_EQ(buyer->failures, 0);
        EXPECT_TRUE(buyer->delivered.empty());
        EXPECT_EQ(Manager::sharedManager()->bank()->currentAmount(), c.balance);
        answer(boxes[0], "shortBalanceCanceled");
        EXPECT_EQ(buyer->failures, 1);
        EXPECT_FALSE(helper->pendingPurchase());
        // Without this the next case would find two boxes on the screen and fail its size check.
        boxes[0]->removeFromParentAndCleanup(true);
    }
}

// The waiting purchase ends through the helper's two ends: the box's No drops it; the free-coins
// screen completes it when it closes on a balance that now pays it, and drops it otherwise.
TEST_F(PurchaseConfirmationBoxTest, TheWaitingPurchaseCompletesOrIsDroppedOnceThroughItsEnds) {
    // The free-coins screen belongs to this service, which has to be set up and started before
    // getFreeCoins can open it.
    CoinsService::setupWithDelegate(CoinServiceManager::sharedCoinServiceManager(),
                                    Dictionary::create().get(), nullptr, nullptr);
    ASSERT_TRUE(CoinsService::start());
    // Starting from 318, earning 100 gives 418, which pays 400 and leaves 18. Earning 20 gives
    // 338, still under 400, so the purchase is dropped and the earned coins stay.
    struct Case {
        const char* name;
        const char* operation;
        int earned;
        bool delivered;
        int balanceAfter;
    } cases[] = {
        {"No", "shortBalanceCanceled", 0, false, 318},
        {"free coins, enough earned", "getFreeCoins", 100, true, 18},
        {"free coins, still short", "getFreeCoins", 20, false, 338},
    };
    PurchaseHelper* helper = PurchaseHelper::sharedPurchaseHelper();
    BankInterface* bank = Manager::sharedManager()->bank();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bank->setCurrentAmount(318);
        Ref<Buyer> buyer = makeRef<Buyer>();
        helper->purchaseProduct("Skip_FromMenu", 400, buyer.get());
        std::vector<MessageBox*> boxes = boxesOn(screen_.get());
        ASSERT_EQ(boxes.size(), 1u);
        // The reference keeps the box usable once it has left the screen, since it is answered
        // after removal and then a second time.
        Ref<MessageBox> box(boxes[0]);
        box->removeFromParentAndCleanup(true);
        answer(box.get(), c.operation);
        if (std::string(c.operation) == "getFreeCoins") {
            EXPECT_EQ(buyer->failures + int(buyer->delivered.size()), 0)
                << "the purchase waits for the screen";
            EXPECT_TRUE(helper->pendingPurchase());
            // The coins have to arrive before the screen hides, because closing is the moment the
            // balance is compared with the price.
            bank->addIncome(c.earned);
            CoinsService::hide();
        }
        EXPECT_EQ(buyer->delivered.size(), c.delivered ? 1u : 0u);
        EXPECT_EQ(buyer->failures, c.delivered ? 0 : 1);
        EXPECT_EQ(bank->currentAmount(), c.balanceAfter);
        EXPECT_FALSE(helper->pendingPurchase());
        // A second answer, or the screen closing again, ends nothing more.
        answer(box.get(), "shortBalanceCanceled");
        // Posts the hidden notification again by hand; the total of deliveries and failures must
        // stay at one.
        NotificationCenter::defaultCenter()->post(CoinServiceManager::kScreenHidden);
        EXPECT_EQ(buyer->failures + int(buyer->delivered.size()), 1);
    }
}

// The balance would cover the price on closing, 318 + 500 = 818 against 400, so only the missing
// buyer can explain why nothing is taken. The pending purchase is still cleared.
TEST_F(PurchaseConfirmationBoxTest, NothingIsPaidForABuyerThatLeftWhileTheFreeCoinsScreenWasUp) {
    CoinsService::setupWithDelegate(CoinServiceManager::sharedCoinServiceManager(),
                                    Dictionary::create().get(), nullptr, nullptr);
    ASSERT_TRUE(CoinsService::start());
    BankInterface* bank = Manager::sharedManager()->bank();
    bank->setCurrentAmount(318);
    {
        // The only owning reference ends with this block, so the buyer is destroyed while its box
        // is still waiting.
        Ref<Buyer> gone = makeRef<Buyer>();
        PurchaseHelper::sharedPurchaseHelper()->purchaseProduct("Skip_FromMenu", 400, gone.get());
    }
    std::vector<MessageBox*> boxes = boxesOn(screen_.get());
    ASSERT_EQ(boxes.size(), 1u);
    answer(boxes[0], "getFreeCoins");
    bank->addIncome(500);
    CoinsService::hide();
    EXPECT_EQ(bank->currentAmount(), 818);
    EXPECT_FALSE(PurchaseHelper::sharedPurchaseHelper()->pendingPurchase());
}
