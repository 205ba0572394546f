/*
 * Exercises PurchaseHelper and PurchaseConfirmation with no screen to ask on, so a purchase
 * started through the helper ends inside the call. Confirmations are therefore built by hand and
 * answered by operation name. Both routes pay from the Manager's bank and report to a recording
 * buyer, so each test sets a balance, acts, and compares the coins with what the buyer heard. The
 * helper is one shared object and is reset before each test.
 */
#include "game/progression/bank/PurchaseHelper.h"

#include "game/progression/bank/Bank.h"

#include "ProgressionTestSupport.h"
#include "support/LogCapture.h"

using namespace pello;

namespace {
// Records what the purchase helper tells it.
class Buyer : public Object, public PurchaseDelegate {
  public:
    void getContent(const std::string& name) override { delivered.push_back(name); }
    void failedPurchase() override { ++failures; }
    // The buyer's own say on a delayed purchase. Since such a purchase takes no coins, this answer
    // decides it and not the balance.
    bool canMakePayment() override { return allowDelayed; }
    std::vector<std::string> delivered;
    int failures = 0;
    bool allowDelayed = false;
};
} // namespace

class PurchaseHelperTest : public ProgressionTest {
  protected:
    // The helper is shared across tests, so anything an earlier test left waiting is cleared
    // before this one starts.
    void SetUp() override {
        ProgressionTest::SetUp();
        helper_ = PurchaseHelper::sharedPurchaseHelper();
        helper_->resetForTesting();
    }
    BankInterface* bank() const { return Manager::sharedManager()->bank(); }
    PurchaseHelper* helper_ = nullptr;
    Ref<Buyer> buyer_ = makeRef<Buyer>();
};

// The confirm argument is left out, which means no question: 600 - 500 leaves 100, and nothing is
// pending on return.
TEST_F(PurchaseHelperTest, AnUnconfirmedPurchaseThatTheBalanceCoversPaysAndDeliversInsideTheCall) {
    bank()->setCurrentAmount(600);
    helper_->purchaseProduct("Unlock_Consumable_FromShop_boost", 500, buyer_.get());
    EXPECT_EQ(buyer_->delivered, std::vector<std::string>{"Unlock_Consumable_FromShop_boost"});
    EXPECT_EQ(buyer_->failures, 0);
    EXPECT_EQ(bank()->currentAmount(), 100);
    EXPECT_FALSE(helper_->pendingPurchase());
}

// One coin short, 99 against 100. Although confirmation is requested, the balance is checked
// first, and with no screen to offer free coins on, the buyer fails at once instead of waiting.
TEST_F(PurchaseHelperTest, APurchaseTheBalanceCannotCoverIsNeitherPaidNorDelivered) {
    bank()->setCurrentAmount(99);
    LogCapture log;
    helper_->purchaseProduct("Skip_FromGame", 100, buyer_.get(), true);
    EXPECT_TRUE(buyer_->delivered.empty());
    EXPECT_EQ(buyer_->failures, 1);
    EXPECT_EQ(bank()->currentAmount(), 99);
    EXPECT_EQ(helper_->awaitingConfirmationCount(), 0u) << "no box for a purchase the balance cannot cover";
    EXPECT_FALSE(helper_->pendingPurchase());
    EXPECT_TRUE(log.contains("Skip_FromGame"));
}

// Each confirmation is bound to its own purchase: a second purchase started while the first box
// waits neither replaces it nor is paid by it, and the item is handed over only for a payment that
// really happened.
TEST_F(PurchaseHelperTest, EachConfirmationAnswersItsOwnPurchaseAndDeliversOnlyWhenPaid) {
    bank()->setCurrentAmount(1000);
    Ref<Buyer> second = makeRef<Buyer>();
    Ref<PurchaseConfirmation> first =
        makeRef<PurchaseConfirmation>("Unlock_Slot_FromShop_0", 600, buyer_.get());
    Ref<PurchaseConfirmation> other =
        makeRef<PurchaseConfirmation>("Unlock_Slot_FromShop_1", 700, second.get());

    // The later confirmation is answered first on purpose. Paying 700 from 1000 leaves 300, so the
    // earlier one at 600 must check the balance again when accepted and not rely on what it was
    // when the box opened.
    EXPECT_TRUE(other->performMessageBoxOperation(PurchaseConfirmation::kAcceptOperation));
    EXPECT_EQ(second->delivered, std::vector<std::string>{"Unlock_Slot_FromShop_1"});
    EXPECT_EQ(bank()->currentAmount(), 300);

    // The first box is accepted after the balance has dropped below its price.
    EXPECT_TRUE(first->performMessageBoxOperation(PurchaseConfirmation::kAcceptOperation));
    EXPECT_TRUE(buyer_->delivered.empty());
    EXPECT_EQ(buyer_->failures, 1);
    EXPECT_EQ(bank()->currentAmount(), 300);

    // A box answers once: the close button after an answer changes nothing.
    EXPECT_TRUE(other->performMessageBoxOperation(PurchaseConfirmation::kRefuseOperation));
    EXPECT_EQ(second->failures, 0);
    // The result tells whether the operation is known, not whether it did anything: a late refusal
    // above still returns true, while an unrelated name returns false.
    EXPECT_FALSE(other->performMessageBoxOperation("messageBoxClosed"));
}

// A refusal reaches the buyer as a failed purchase, the same call it gets when the coins fall
// short.
TEST_F(PurchaseHelperTest, RefusingTheBoxPaysNothingAndTellsTheBuyer) {
    bank()->setCurrentAmount(1000);
    Ref<PurchaseConfirmation> confirmation =
        makeRef<PurchaseConfirmation>("Skip_FromGame", 100, buyer_.get());
    confirmation->performMessageBoxOperation(PurchaseConfirmation::kRefuseOperation);
    EXPECT_EQ(buyer_->failures, 1);
    EXPECT_TRUE(buyer_->delivered.empty());
    EXPECT_EQ(bank()->currentAmount(), 1000);
}

TEST_F(PurchaseHelperTest, ABuyerThatHasGoneHearsNothing) {
    bank()->setCurrentAmount(1000);
    // Declared outside the block so that it outlives the buyer created inside it.
    Ref<PurchaseConfirmation> confirmation;
    {
        Ref<Buyer> gone = makeRef<Buyer>();
        confirmation = makeRef<PurchaseConfirmation>("Skip_FromGame", 100, gone.get());
    }
    // The confirmation does not keep its buyer alive; once the buyer is destroyed, the pointer
    // reads as null.
    EXPECT_EQ(confirmation->buyer(), nullptr);
    confirmation->spendCoins();
    EXPECT_EQ(bank()->currentAmount(), 900) << "the accepted payment is still taken";
}

// The 1000 coins would cover 400, so the missing screen is the only reason for refusal. The buyer
// still gets its failure call and is not left waiting.
TEST_F(PurchaseHelperTest, AConfirmedPurchaseWithoutAScreenToAskOnIsRefused) {
    bank()->setCurrentAmount(1000);
    LogCapture log;
    helper_->purchaseProduct("Unlock_Consumable_FromShop_magnet", 400, buyer_.get(), true);
    EXPECT_EQ(buyer_->failures, 1);
    EXPECT_EQ(bank()->currentAmount(), 1000);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no screen to ask on"));
}

TEST_F(PurchaseHelperTest, ADelayedPurchaseCompletesWithoutAPaymentWhenTheBuyerAllowsIt) {
    bank()->setCurrentAmount(10);
    buyer_->allowDelayed = true;
    // A balance of 10 could never pay 500, yet the item is delivered and the 10 coins stay.
    helper_->delayedPurchaseProduct("Gift", 500, buyer_.get());
    EXPECT_EQ(buyer_->delivered, std::vector<std::string>{"Gift"});
    EXPECT_EQ(bank()->currentAmount(), 10);
    buyer_->allowDelayed = false;
    helper_->delayedPurchaseProduct("Gift", 500, buyer_.get());
    EXPECT_EQ(buyer_->failures, 1);
}
