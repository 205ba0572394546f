// The free-coins panel over the shop, opened by its button as the player opens it: what it
// takes of the touches, its offers by state, a watched video paid into the bank, and pictures of
// each state written beside the build ("free-coins-NAME.png").
#include "coins/SimpleFreeCoinsManagerImpl.h"
#include "coins/screen/CoinsServiceMenu.h"
#include "game/shell/services/CoinServiceManager.h"
#include "orrery/overlay/OverlayHost.h"
#include "platform/ads/AdNetworkSimulation.h"
#include "platform/window/Screenshot.h"

#include "../ShopTestSupport.h"

using namespace pello;

namespace {
constexpr int kShotWidth = 1024, kShotHeight = 768;
} // namespace

// Puts the run loop on a manual clock, so the video's countdown moves as play advances it, and
// records the coinsRefunded amounts. Both hooks point into the fixture, so TearDown must undo them
// before its members go.
class FreeCoinsScreenTest : public ShopTest {
  protected:
    GLSurface* tabletSurface() override { return sharedTabletShotSurface(); }
    void SetUp() override {
        ShopTest::SetUp();
        RunLoop::main()->setClock(&clock_);
        NotificationCenter::defaultCenter()->addObserver(
            this, "coinsRefunded", [this](const Notification& n) {
                // A notification without user info is kept as -1, so it fails the comparison with
                // the expected amount instead of vanishing.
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
        // Adding a half rounds to the nearest frame: 0.2 s gives 12 and 1.2 s gives 72. The clock
        // moves first, so timers due by then fire before the frame that shows their effect.
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) {
            clock_.advance(1.0 / 60);
            RunLoop::main()->runOnce();
            frame();
        }
    }
    // Initialises the coin services, here without a view controller, before the shop asks for its
    // free coins, then plays 12 frames. The result is the shared instance, which the caller does
    // not own.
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
    // In cocos2d a lower priority number is offered a touch sooner. Both menus and the absorbing
    // layer checked below stand at the same -129.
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
    // The times fit the steps below: 0.4 s pass before the press, more than the 0.1 s fill; the
    // playing check comes 0.1 s after the press and the reward check at 1.3 s, past the 1 s video.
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
    // With the instance in memory gone, the last check has to get its balance from what was
    // written.
    Savegame::destroySharedInstanceForTesting();
    EXPECT_EQ(save()->coinCount(), 400);
}

TEST_F(FreeCoinsScreenTest, OffersFollowTheirStates) {
    SimpleFreeCoinsManagerImpl* module = open();
    module->likeButtonHandler();
    play(0.2f);
    EXPECT_EQ(module->offerTitles()[1], "Logging in to|Facebook...")
        << "the login waits for the social client";
    // This test makes no video ready, so the press ends in the alert that is closed below, and the
    // title must outlast that alert.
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

namespace {
// A node's rectangle on the screen.
CGRect freeCoinsRectOf(CCNode* node) {
    // Both corners go through the node's transform, which brings in the scales of its parents; min
    // and abs keep the size positive if the corners come out swapped. Corners (300, 50) and (100,
    // 90) give origin (100, 50) and size 200 x 40.
    CGPoint a = node->convertToWorldSpace(CGPointZero);
    CGPoint b = node->convertToWorldSpace(CGPointMake(node->contentSize().width, node->contentSize().height));
    return CGRectMake(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}
// Strict comparisons let rectangles share an edge: one from x = 0 to 10 and one that starts at 10
// do not overlap.
bool freeCoinsOverlap(CGRect a, CGRect b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}
bool freeCoinsInside(CGRect inner, CGRect outer) {
    return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height;
}
std::string freeCoinsDescribe(CGRect r) {
    return "(" + std::to_string(int(r.origin.x)) + ", " + std::to_string(int(r.origin.y)) + ") " +
           std::to_string(int(r.size.width)) + " x " + std::to_string(int(r.size.height));
}
} // namespace

class FreeCoinsLayoutTest : public FreeCoinsScreenTest {
  protected:
    GLSurface* tabletSurface() override { return nullptr; }
};

TEST_F(FreeCoinsLayoutTest, EveryTextStaysInsideThePanelAndClearOfTheButtonsInEveryState) {
    struct States {
        int like, video, invite;
    };
    // Ten states, not all combinations: like runs from 1 to 8 with video and invite at 1, then {2,
    // 2, 2} and {2, 3, 2} add the other video and invite values. Three devices make that 30
    // layouts.
    std::vector<States> states;
    for (int like = 1; like <= 8; ++like)
        states.push_back({like, 1, 1});
    for (int video = 2; video <= 3; ++video)
        states.push_back({2, video, 2});
    for (const char* device : {"tablet", "phone-tall", "phone"}) {
        SCOPED_TRACE(device);
        useWindowOf(device);
        SimpleFreeCoinsManagerImpl* module = open();
        ASSERT_TRUE(module->isBeingShown());
        for (const States& state : states) {
            SCOPED_TRACE("like " + std::to_string(state.like) + ", video " + std::to_string(state.video) +
                         ", invite " + std::to_string(state.invite));
            module->setOfferStatesForTesting(state.like, state.video, state.invite);
            play(0.1f);
            CGRect panel = freeCoinsRectOf(module->screenBackground());
            // Every label of a title, with what it must keep clear of.
            std::vector<std::pair<std::string, CGRect>> texts, solid;
            // Appends the non-empty text labels among a title's direct children; an empty one
            // shows nothing that could collide. The quoted text names the label in failure
            // messages.
            auto labelsOf = [&](CCNode* title, std::vector<std::pair<std::string, CGRect>>& into) {
                for (Object* child : *title->children())
                    if (auto* label = dynamic_cast<CCLabelTTF*>(child); label && !label->string().empty())
                        into.push_back({"\"" + label->string() + "\"", freeCoinsRectOf(label)});
            };
            for (CCNode* title : module->offerTitleNodes())
                labelsOf(title, texts);
            // The main title is an obstacle here, not one of the six texts that are checked
            // against the panel.
            labelsOf(module->mainTitle(), solid);
            for (Object* child : *module->offersMenu()->children())
                solid.push_back({"an offer button", freeCoinsRectOf(static_cast<CCNode*>(child))});
            auto* close = static_cast<CCMenuItemSprite*>(module->closeMenu()->children()->objectAtIndex(0));
            // The picture is measured, not the button: the button is twice as wide and would
            // report overlaps that cannot be seen.
            solid.push_back({"the close button", freeCoinsRectOf(close->normalImage())});
            // The index arithmetic below needs two labels to each offer: 0 and 1 belong to the
            // first, 2 and 3 to the second, 4 and 5 to the third.
            ASSERT_EQ(texts.size(), 6u) << "two lines to each offer";
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const auto& [text, rect] = texts[i];
                EXPECT_TRUE(freeCoinsInside(rect, panel)) << text << " at " << freeCoinsDescribe(rect)
                                                          << " leaves the panel " << freeCoinsDescribe(panel);
                for (const auto& [what, other] : solid)
                    EXPECT_FALSE(freeCoinsOverlap(rect, other))
                        << text << " " << freeCoinsDescribe(rect) << " overlaps " << what << " "
                        << freeCoinsDescribe(other);
                // The two lines of one title touch by design; another title's lines may not.
                for (std::size_t j = (i / 2 + 1) * 2; j < texts.size(); ++j)
                    EXPECT_FALSE(freeCoinsOverlap(rect, texts[j].second))
                        << text << " overlaps " << texts[j].first;
            }
            // Like 2 with video 1 occurs once per device, so this takes one picture for tablet and
            // one for phone-tall.
            if (state.like == 2 && state.video == 1 && std::string(device) != "phone")
                shootWindow(std::string("free-coins-login-") + device);
        }
        // Taken down before the window changes, so the next open does not meet the old device's
        // panel.
        module->hide();
        play(0.1f);
    }
}
