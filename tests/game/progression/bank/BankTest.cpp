#include "game/progression/bank/Bank.h"

#include "ProgressionTestSupport.h"
#include "support/LogCapture.h"

#include <limits>

using namespace pello;

class BankTest : public ProgressionTest {
  protected:
    int coinCountRegistrations() const {
        return AnalyticsMixpanel::sharedAnalyticsMixpanel()->superPropertyRegistrations("Coin Count");
    }
    Bank bank_;
};

TEST_F(BankTest, ACostEqualToTheBalanceIsPaidAndOneCoinMoreIsRefused) {
    bank_.setCurrentAmount(100);
    int registrations = coinCountRegistrations();

    EXPECT_FALSE(bank_.canMakePaymentWithCoinValue(101.0f));
    EXPECT_FALSE(bank_.makePaymentWithCoinValue(101));
    EXPECT_EQ(bank_.currentAmount(), 100);
    EXPECT_EQ(coinCountRegistrations(), registrations) << "a refused payment changes nothing";

    EXPECT_TRUE(bank_.canMakePaymentWithCoinValue(100.0f));
    EXPECT_TRUE(bank_.makePaymentWithCoinValue(100));
    EXPECT_EQ(bank_.currentAmount(), 0);
    EXPECT_EQ(Savegame::sharedSavegame()->coinCount(), 0);
    EXPECT_EQ(coinCountRegistrations(), registrations + 1);
    EXPECT_EQ(AnalyticsMixpanel::sharedAnalyticsMixpanel()
                  ->superProperties()
                  ->valueForKey("Coin Count")
                  .intValue(-1),
              0);

    // A payment of nothing is still a change of the balance that analytics hears of.
    EXPECT_TRUE(bank_.makePaymentWithCoinValue(0));
    EXPECT_EQ(coinCountRegistrations(), registrations + 2);
}

// Income can only raise the balance: a negative income (which used to take 40 down to -60) is
// refused with a log line, and income past the largest balance stops there instead of wrapping.
TEST_F(BankTest, NegativeIncomeIsRefusedAndIncomeSaturatesAtTheLargestBalance) {
    bank_.setCurrentAmount(40);
    {
        LogCapture log;
        bank_.addIncome(-100);
        EXPECT_TRUE(log.contains(LogLevel::Warning, "refused an income of -100"));
    }
    EXPECT_EQ(bank_.currentAmount(), 40);
    {
        // A price of -1 from a damaged table never pays the player.
        LogCapture log;
        EXPECT_FALSE(bank_.makePaymentWithCoinValue(-1));
        EXPECT_TRUE(log.contains(LogLevel::Warning, "refused a payment of -1"));
    }
    EXPECT_EQ(bank_.currentAmount(), 40);
    EXPECT_TRUE(bank_.makePaymentWithCoinValue(40));

    bank_.setCurrentAmount(std::numeric_limits<int>::max() - 5);
    bank_.addIncome(10);
    EXPECT_EQ(bank_.currentAmount(), std::numeric_limits<int>::max());
    bank_.addLevelUpCoins(1);
    EXPECT_EQ(bank_.currentAmount(), std::numeric_limits<int>::max());

    bank_.setCurrentAmount(5);
    bank_.addLevelUpCoins(7);
    EXPECT_EQ(bank_.currentAmount(), 12);
}

TEST_F(BankTest, TheManagersBankIsTheRealOne) {
    BankInterface* bank = Manager::sharedManager()->bank();
    ASSERT_TRUE(bank);
    EXPECT_TRUE(dynamic_cast<Bank*>(bank));
}
