// The free-coins panel over the shop, opened by its button as the player opens it: what it
// takes of the touches, its offers by state, a watched video paid into the bank, and pictures of
// each state written beside the build ("free-coins-NAME.png").
#include "coins/SimpleFreeCoinsManagerImpl.h"
#include "coins/screen/CoinsServiceMenu.h"
#include "game/shell/services/CoinServiceManager.h"
#include "orrery/overlay/OverlayHost.h"
#include "platform/AdNetworkSimulation.h"
#include "platform/Screenshot.h"

#include "../ShopTestSupport.h"

using namespace pello;

namespace {
constexpr int kShotWidth = 1024, kShotHeight = 768;
} // namespace

class FreeCoinsScreenTest : public ShopTest {
  protected:
    GLSurface* tabletSurface() override { return sharedTabletShotSurface(); }
    void SetUp() override {
        ShopTest::SetUp();
        RunLoop::main()->setClock(&clock_);
        NotificationCenter::defaultCenter()->addObserver(
            this, "coinsRefunded", [this](const Notification& n) {
                refunded.push_back(n.userInfo ? n.userInfo->intForKey("coins") : -1);
            });
    }
    void TearDown() override {
        NotificationCenter::defaultCenter()->removeObserver(this);
        RunLoop::main()->setClock(nullptr);
        ShopTest::TearDown();
    }
    // Frames with the run loop's timers (the video's countdown) on the same clock.
    void play(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) {
            clock_.advance(1.0 / 60);
            RunLoop::main()->runOnce();
            frame();
        }
    }
    SimpleFreeCoinsManagerImpl* open() {
        CoinServiceManager::sharedCoinServiceManager()->initWithViewController(nullptr);
        ShopMenu* shop = show(&MenuMasterScene::shopMenu);
        shop->getFreeCoins();
        play(0.2f);
        return SimpleFreeCoinsManagerImpl::sharedInstance();
    }
    void shoot(const std::string& name) {
        std::string error;
        std::vector<uint8_t> rgb = Screenshot::readRGB(kShotWidth, kShotHeight);
        std::string path = std::string(PELLO_BINARY_DIR) + "/free-coins-" + name + ".png";
        EXPECT_TRUE(Screenshot::writePNG(path, kShotWidth, kShotHeight, rgb, &error)) << error;
    }
    ManualClock clock_;
    std::vector<int> refunded;
};

TEST_F(FreeCoinsScreenTest, PanelSitsOverTheShopAndTakesItsTouchesFirst) {
    SimpleFreeCoinsManagerImpl* module = open();
    ASSERT_TRUE(module->isBeingShown());
    CCNode* root = module->parentNode();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->parent(), host_.get()) << "over the shop's parent, the menu host";
    EXPECT_EQ(root->zOrder(), SimpleFreeCoinsManagerImpl::kScreenZ);
    auto* closeMenu = dynamic_cast<CoinsServiceMenu*>(module->closeMenu());
    auto* offers = dynamic_cast<CoinsServiceMenu*>(module->offersMenu());
    ASSERT_TRUE(closeMenu && offers);
    EXPECT_EQ(closeMenu->priority(), -129);
    EXPECT_EQ(offers->priority(), -129);
    bool absorbing = false;
    for (Object* child : *root->children())
        if (auto* layer = dynamic_cast<CoinsServiceTouchAbsorvingLayer*>(child))
            absorbing = layer->priority() == -129 && layer->isTouchEnabled();
    EXPECT_TRUE(absorbing);
    // The close button reacts in twice its picture.
    auto* close = static_cast<CCMenuItemSprite*>(closeMenu->children()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(close->contentSize().width, 2 * close->normalImage()->contentSize().width);
    EXPECT_EQ(module->offerTitles(), (std::vector<std::string>{"Watch a video|to win: 100 Coins",
                                                               "Log in with Facebook|to win: 500 Coins",
                                                               "Invite friends|for coins!"}));
    shoot("offers");
    module->hide();
    play(0.1f);
    EXPECT_FALSE(module->parentNode());
}

TEST_F(FreeCoinsScreenTest, WatchedVideoIsPaidIntoTheBankAndKept) {
    AdNetworkSimulation::settings("adcolony").ready = true;
    AdNetworkSimulation::settings("adcolony").fillDelay = 0.1;
    AdNetworkSimulation::settings("adcolony").duration = 1;
    Manager::sharedManager()->bank()->setCurrentAmount(300);
    SimpleFreeCoinsManagerImpl* module = open();
    play(0.2f);
    module->adViewButtonHandler();
    play(0.1f);
    EXPECT_TRUE(director->isPaused()) << "paused while the video plays";
    EXPECT_TRUE(OverlayHost::shared()->isShowingAnything());
    shoot("video-playing");
    play(1.2f);
    EXPECT_FALSE(director->isPaused());
    EXPECT_EQ(refunded, std::vector<int>{100});
    EXPECT_EQ(save()->coinCount(), 400);
    shoot("video-reward");
    UIAlertView::topmostAlert()->pressButtonAtIndex(0); // "Later"
    play(0.2f);
    // Kept: the savegame as stored reads the new balance.
    save()->writeSavegameInfo();
    Savegame::destroySharedInstanceForTesting();
    EXPECT_EQ(save()->coinCount(), 400);
}

TEST_F(FreeCoinsScreenTest, OffersFollowTheirStates) {
    SimpleFreeCoinsManagerImpl* module = open();
    module->likeButtonHandler();
    play(0.2f);
    EXPECT_EQ(module->offerTitles()[1], "Logging in to|Facebook...")
        << "the login waits for the social client";
    module->adViewButtonHandler();
    play(0.2f);
    EXPECT_EQ(module->offerTitles()[0], "There are no|Videos available");
    shoot("no-video");
    UIAlertView::topmostAlert()->pressButtonAtIndex(0);
    play(0.2f);
    shoot("unavailable");
    EXPECT_EQ(module->offerTitles(),
              (std::vector<std::string>{"There are no|Videos available", "Logging in to|Facebook...",
                                        "Invite friends|for coins!"}));
}
