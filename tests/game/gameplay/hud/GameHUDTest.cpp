// The run's HUD: its layout and numbers, binding to a run, the pause request through the run's
// pause registry, and the restart behind the white flash.
#include "HudTestSupport.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/shell/GameServices.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/buttons/ExternalSpriteButtonMenuItem.h"
#include "game/ui/nodes/DelegateToLayerMenu.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/text/CCBMFontConfiguration.h"
#include "orrery/text/CCLabelBMFont.h"
#include "platform/window/Screenshot.h"
#include "support/LogCapture.h"
#include "support/ScopedGameServices.h"

using namespace pello;
using namespace hudtest;

namespace {

// Checks the HUD in two settings: built alone through GameHUD::node(), where layout and number
// formatting can be read without a run, and inside a run from startRun(), where binding, coin
// updates, pausing and restarting need the game layer. In a run the coin count flows from the
// test's runner through notifyCaughtCoin() to the label, so tests set the runner's field first and
// then notify. Checks that depend on time step the director with frame() or runFor(). The fixture
// adds nothing to HudTest and only gives these tests their own suite name.
class GameHUDTest : public HudTest {};

TEST_F(GameHUDTest, TheFontHasEveryCharacterTheHudShows) {
    // The loop below dereferences the font, so a missing file has to end the test here; each
    // missing glyph is then reported by its own character.
    CCBMFontConfiguration* font = ccLoadFntConfiguration(GameHUD::fontFile());
    ASSERT_TRUE(font) << GameHUD::fontFile();
    for (char c : std::string("0123456789,M"))
        EXPECT_TRUE(font->hasGlyph(static_cast<unsigned char>(c))) << c;
}

TEST_F(GameHUDTest, LayoutFromTheTopRightCorner) {
    Ref<GameHUD> hud = GameHUD::node();
    CGSize win = Utils::winSize();
    ASSERT_TRUE(hud->batchNode());
    ASSERT_TRUE(hud->coinsLabel());
    ASSERT_TRUE(hud->distanceLabel());
    // The frame as it shows on screen: the packer may trim its transparent edges, the sprite keeps
    // the untrimmed size.
    CGSize F = CCSprite::spriteWithSpriteFrame(
                   CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("HudFrame.png"))
                   ->contentSize();
    const float d = deviceScale;
    EXPECT_EQ(hud->coinsText(), "0");
    EXPECT_EQ(hud->distanceText(), "0");
    // Offsets are in stage pixels with y growing upwards, so distances from the top right corner
    // are subtracted from the window size. The fixed ones scale with the device: at a scale of 2
    // the 27 becomes 54.
    EXPECT_FLOAT_EQ(hud->coinsLabel()->position().x, win.width - 0.4f * F.width - 27 * d);
    EXPECT_FLOAT_EQ(hud->coinsLabel()->position().y, win.height - 0.5f * F.height);
    // The distance hangs below the coin count by its own label height. Only the gap of 5 is
    // floored: at a scale of 1.5 it is 7 rather than 7.5, while the 2 added back stays exactly 3.
    EXPECT_FLOAT_EQ(hud->distanceLabel()->position().y, win.height - 0.5f * F.height - std::floor(5 * d) -
                                                            hud->distanceLabel()->contentSize().height +
                                                            2 * d);
    EXPECT_EQ(hud->menu()->zOrder(), GameHUD::kMenuZ);
    EXPECT_FALSE(hud->menu()->visible()) << "hidden until bound";
    ExternalSpriteButtonMenuItem* pause = hud->pauseButton();
    ASSERT_TRUE(pause);
    EXPECT_FALSE(pause->isEnabled());
    EXPECT_FLOAT_EQ(pause->rect().origin.x, win.width - 200 * d);
    // Origin plus height is the upper edge, so the touch area must reach the very top of the
    // screen.
    EXPECT_FLOAT_EQ(pause->rect().origin.y + pause->rect().size.height, win.height);
    EXPECT_NE(pause->hlSprite(), pause->normalSprite()) << "the bundle has HudPauseButtonHL.png";
    EXPECT_FALSE(hud->skillFrame()) << "no skills in this build: neither the frame nor the icon";
    EXPECT_FALSE(hud->skillIcon());
}

TEST_F(GameHUDTest, TheCoinCountEndsClearOfItsCoin) {
    GameLayer* run = startRun();
    GameHUD* hud = run->hud();
    ASSERT_TRUE(hud && hud->isBound());
    CCSpriteFrame* coinFrame =
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("HudStatsCoin.png");
    ASSERT_TRUE(coinFrame);
    // The coin is picked out of the batch by the frame it displays; should several children show
    // that frame, the last one is used.
    CCSprite* coin = nullptr;
    if (CCArray* children = hud->batchNode()->children())
        for (Object* child : *children)
            if (auto* sprite = dynamic_cast<CCSprite*>(child); sprite && sprite->isFrameDisplayed(coinFrame))
                coin = sprite;
    ASSERT_TRUE(coin) << "the coin icon is in the HUD's batch";
    // Label and coin are compared in world coordinates, so the result doesn't depend on the node
    // each one hangs from.
    auto box = [](CCNode* node) {
        CGRect local = CGRectMake(0, 0, node->contentSize().width, node->contentSize().height);
        return CGRectApplyAffineTransform(local, node->nodeToWorldTransform());
    };
    // The counts grow from one digit to five plus a comma, since a wider text could reach the coin
    // where a short one does not.
    for (int coins : {0, 7, 1234, 99999}) {
        SCOPED_TRACE(coins);
        runner_->coins = coins;
        run->notifyCaughtCoin();
        CGRect count = box(hud->coinsLabel());
        // An empty label would pass the gap check below without proving anything.
        ASSERT_GT(count.size.width, 0);
        EXPECT_LE(count.origin.x + count.size.width + 2 * deviceScale, box(coin).origin.x)
            << "the count's last digit touches the coin";
    }
}

TEST_F(GameHUDTest, NumbersAreGroupedAndTheDistanceLosesItsSign) {
    Ref<GameHUD> hud = GameHUD::node();
    hud->setCoins(12345);
    EXPECT_EQ(hud->coinsText(), "12,345");
    // The fraction is cut, not rounded: 1234.7 shows as 1,234, where rounding would give 1,235.
    hud->setDistance(-1234.7f);
    EXPECT_EQ(hud->distanceText(), "1,234");
    // 3e12 doesn't fit a 32-bit int, so the text must stop at the largest one, 2^31 - 1, instead
    // of wrapping.
    hud->setDistance(3e12f);
    EXPECT_EQ(hud->distanceText(), "2,147,483,647");
}

TEST_F(GameHUDTest, ARunBindsItsHudAndShowsDistanceEverySixthTick) {
    GameLayer* run = startRun();
    GameHUD* hud = run->hud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->parent(), reinterpret_cast<CCNode*>(run->worldNode()));
    EXPECT_EQ(hud->zOrder(), 100000);
    EXPECT_TRUE(hud->isBound());
    EXPECT_TRUE(hud->menu()->visible());
    EXPECT_EQ(hud->menu()->layer(), run);
    EXPECT_TRUE(hud->pauseButton()->isEnabled());
    EXPECT_TRUE(hud->pauseButton()->normalSprite()->parent()) << "in the batch node once bound";
    EXPECT_EQ(run->gameHud(), hud);

    runner_->coins = 42;
    run->notifyCaughtCoin();
    EXPECT_EQ(hud->coinsText(), "42");
    run->setDistanceForTesting(77.8f);
    run->refreshHudDistance();
    // The tick reached by now isn't fixed here, so the check runs both ways: on tick 6 the label
    // must read 77, on tick 7 it must not yet.
    bool everySixth = run->tickCount() % 6 == 0;
    EXPECT_EQ(hud->distanceText() == "77", everySixth);

    run->endGame();
    EXPECT_FALSE(hud->isBound());
    EXPECT_FALSE(hud->menu()->visible());
    // The children array may be null when the batch is empty, which counts as zero.
    EXPECT_EQ(hud->batchNode()->children() ? hud->batchNode()->children()->count() : 0u, 0u);
}

TEST_F(GameHUDTest, WithoutAPauseScreenInTheTableTheRunGoesOn) {
    ScopedGameServices table;
    table.services.pauseLayer.declareAbsent("no progression in this build");
    table.install();
    GameLayer* run = startRun();
    GameHUD* hud = run->hud();
    // Capturing starts after the run is up, so the warning has to come from the button press.
    LogCapture log;
    hud->buttonClicked(hud->pauseButton());
    EXPECT_FALSE(run->pauseSystem()->isPauseIdActive("PauseLayer")) << "nothing could lift the pause";
    EXPECT_TRUE(hud->pauseButton()->isEnabled());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no PauseLayer in this build"));
}

TEST_F(GameHUDTest, TheRestartFlashResetsTheRunAtFullWhite) {
    GameLayer* run = startRun();
    GameHUD* hud = run->hud();
    int resetsSeen = 0;
    GLubyte opacityAtReset = 0;
    int observer = 0;
    // The address of the local serves as the observer's identity. The callback holds references to
    // this test's locals, so it must be removed before they go out of scope.
    NotificationCenter::defaultCenter()->addObserver(&observer, events::playModeChanged,
                                                     [&](const Notification&) {
                                                         // Only the first notification records the opacity; a
                                                         // later one would overwrite it with a value from
                                                         // another moment of the flash.
                                                         if (resetsSeen++ == 0 && hud->restartFlash())
                                                             opacityAtReset = hud->restartFlash()->opacity();
                                                     });
    hud->userResetGameWithFade(true);
    CCLayerColor* flash = hud->restartFlash();
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->zOrder(), GameHUD::kFlashZ);
    EXPECT_EQ(flash->opacity(), 0);
    EXPECT_EQ(flash->color().r, 255);
    // The steps bracket the two halves of the flash: 0.13 s is before the reset at 0.15 s, 0.17 s
    // is after it, and 0.33 s is past the end at 0.30 s.
    runFor(0.13);
    EXPECT_EQ(resetsSeen, 0);
    runFor(0.04);
    EXPECT_GT(resetsSeen, 0) << "reset after 0.15 s";
    EXPECT_EQ(opacityAtReset, 255);
    EXPECT_TRUE(hud->restartFlash());
    runFor(0.16);
    EXPECT_FALSE(hud->restartFlash()) << "gone 0.15 s later";
    EXPECT_TRUE(hud->isBound()) << "the new run binds the HUD again";
    NotificationCenter::defaultCenter()->removeObserver(&observer);
}

} // namespace

namespace {

// The HUD of a run over the sky with both stages of the warning, scaled onto the test screen and
// saved as build/hud-screenshot.png for people to look at.
TEST_F(GameHUDTest, ScreenshotOfTheHudWithWarnings) {
    GameLayer* run = startRun();
    GameHUD* hud = run->hud();
    CGSize win = Utils::winSize();
    // The smaller ratio keeps the whole stage visible. A 2048 by 1536 stage on a 1024 by 1024
    // screen gets min(0.5, 0.667) = 0.5, and the page then sits at y = 1024 - 768 = 256, flush
    // with the top.
    float scale = std::min(kWidth / win.width, kHeight / win.height);
    Ref<CCScene> scene = CCScene::node();
    Ref<CCLayerGradient> sky = CCLayerGradient::layerWithColor(ccc4(79, 183, 240, 255),
                                                               ccc4(184, 236, 255, 255), CGPointMake(0, -1));
    scene->addChild(sky);
    Ref<CCNode> page = CCNode::node();
    page->setScale(scale);
    page->setAnchorPoint(CGPointZero);
    page->setPosition(CGPointMake(0, kHeight - win.height * scale));
    scene->addChild(page);
    // Leaving the parent gives up its reference, so the HUD is held by hand until the page owns
    // it. Passing false keeps its actions and schedules alive through the move.
    hud->retain();
    hud->removeFromParentAndCleanup(false);
    page->addChild(hud);
    hud->release();
    director->replaceScene(scene);
    frame();

    hud->setCoins(1234);
    hud->setDistance(567.8f);
    Ref<PhysicsObject> far = PhysicsObject::create();
    far->setContentSize(CGSizeMake(40, 40));
    far->setPosition(CGPointMake(99999, win.height * 0.55f));
    Ref<PhysicsObject> near = PhysicsObject::create();
    near->setContentSize(CGSizeMake(40, 40));
    near->setPosition(CGPointMake(99999, win.height * 0.25f));
    hud->warnAboutHazard(far);
    hud->warnAboutHazard(near);
    // A right bound equal to the marker's left bound puts the hazard at distance 0, inside the 19
    // units, so this one turns intense while the other keeps its first sign.
    hud->warnings().back()->updateWithBounds(near->getLeftBound(), 1.0f);
    ASSERT_EQ(hud->warnings().back()->state(), 1);
    // The first sign starts at opacity 0, so frames must pass before the picture is read back or
    // it would be missing.
    for (int i = 0; i < 40; ++i)
        frame();

    std::string error;
    std::string path = std::string(PELLO_BINARY_DIR) + "/hud-screenshot.png";
    EXPECT_TRUE(Screenshot::writePNG(path, kWidth, kHeight, Screenshot::readRGB(kWidth, kHeight), &error))
        << error;
    hud->removeFromParentAndCleanup(true);
}

} // namespace
