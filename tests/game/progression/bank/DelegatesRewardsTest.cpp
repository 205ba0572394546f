// The free-coins module's rewards reach the progression's bank through the shell's delegate, and
// are announced.
#include "game/shell/services/DelegatesTestSupport.h"

#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/services/CoinServiceManager.h"

using namespace pello;

TEST_F(DelegatesTest, RewardsAreCreditedToTheBankAndAnnounced) {
    CoinServiceManager* host = CoinServiceManager::sharedCoinServiceManager();
    Savegame::sharedSavegame()->setCoinCount(1000);
    // The amount quoted per message is handed back unchanged and remembered, because the reward
    // call below passes only the number of messages: 3 x 33.5 = 100.5, credited as 100.
    EXPECT_FLOAT_EQ(host->getActualNumberOfSMSCoins(33.5f), 33.5f);
    host->handleSMSCloseWithReward(3);
    EXPECT_EQ(Savegame::sharedSavegame()->coinCount(), 1100) << "3 x 33.5 cut toward zero";
    host->getActualNumberOfFBInviteCoins(12.5f);
    host->handleFBInvitesWithReward(0);
    EXPECT_EQ(host->getActualNumberOfVideoAdsCoins(40), 40);
    host->handleCloseWithReward();
    // Closing without a reward neither credits nor announces anything, so the list below goes
    // straight from 40 to 7.
    host->handleCloseWithoutReward();
    host->getActualNumberOfFacebookLikeCoins(7);
    host->getActualNumberOfFacebookLoginCoins(9);
    host->handleFacebookLike();
    host->handleFacebookLogin();
    EXPECT_EQ(coinsPosted_, (std::vector<int>{100, 0, 40, 7, 9})) << "zero coins are still announced";
    // The invite reward of 0 x 12.5 adds nothing, which leaves 1156.
    EXPECT_EQ(Savegame::sharedSavegame()->coinCount(), 1100 + 40 + 7 + 9);
}
