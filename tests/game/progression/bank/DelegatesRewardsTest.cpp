// The free-coins module's rewards reach the progression's bank through the shell's delegate, and
// are announced.
#include "game/shell/ShellTestSupport.h"

#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/services/CoinServiceManager.h"

using namespace pello;

class DelegatesTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Manager::sharedManager();
        recordNotifications();
        NotificationCenter::defaultCenter()->addObserver(
            &coinsPosted_, "coinsRefunded", [this](const Notification& n) {
                coinsPosted_.push_back(n.userInfo ? n.userInfo->intForKey("coins", -1) : -1);
            });
    }
    void TearDown() override {
        NotificationCenter::defaultCenter()->removeObserver(&coinsPosted_);
        ShellTest::TearDown();
    }
    std::vector<int> coinsPosted_;
};

TEST_F(DelegatesTest, RewardsAreCreditedToTheBankAndAnnounced) {
    CoinServiceManager* host = CoinServiceManager::sharedCoinServiceManager();
    Savegame::sharedSavegame()->setCoinCount(1000);
    EXPECT_FLOAT_EQ(host->getActualNumberOfSMSCoins(33.5f), 33.5f);
    host->handleSMSCloseWithReward(3);
    EXPECT_EQ(Savegame::sharedSavegame()->coinCount(), 1100) << "3 x 33.5 cut toward zero";
    host->getActualNumberOfFBInviteCoins(12.5f);
    host->handleFBInvitesWithReward(0);
    EXPECT_EQ(host->getActualNumberOfVideoAdsCoins(40), 40);
    host->handleCloseWithReward();
    host->handleCloseWithoutReward();
    host->getActualNumberOfFacebookLikeCoins(7);
    host->getActualNumberOfFacebookLoginCoins(9);
    host->handleFacebookLike();
    host->handleFacebookLogin();
    EXPECT_EQ(coinsPosted_, (std::vector<int>{100, 0, 40, 7, 9})) << "zero coins are still announced";
    EXPECT_EQ(Savegame::sharedSavegame()->coinCount(), 1100 + 40 + 7 + 9);
}
