// The run's theme rotation: the seam's place and width, the refresh rate, the swap of scenes, the
// order of the themes and the theme handed to the run, over the game's own scene descriptions.
#include "game/gameplay/parallax/ParallaxController.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/parallax/AntiPortal.h"
#include "game/gameplay/parallax/Parallax.h"
#include "game/gameplay/parallax/ParallaxCoverSprite.h"
#include "game/gameplay/parallax/ParallaxSprite.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/utils/ResourceUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "support/LogCapture.h"

#include "game/shell/ScreenTestSupport.h"

#include <vector>

using namespace pello;

// A bare world node with a logic node inside stands in for the run. The tests move the logic node
// and call refresh(), and the controller works out from those positions where the seam lies on
// screen. Themes passed to the handler collect in themes in the order they came.
class ParallaxControllerTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The tile sheets are not loaded here (the backgrounds are what these tests look at).
        LogCapture quiet;
        Utils::initResourceManager();
        // While this flag is false the seam is held off screen, so it must be set before a test
        // moves the seam. The tutorial test clears it again.
        Savegame::sharedSavegame()->setShowedTutorial(true);
        world = CCNode::node();
        logic = CCNode::node();
        world->addChild(logic.get());
        controller = ParallaxController::controller();
        // The controller gets plain pointers here, which is why TearDown lets go of it before the
        // two nodes.
        controller->setRunLayers(logic.get(), world.get());
        controller->setThemeHandler([this](int theme) { themes.push_back(theme); });
        windowWidth = Utils::winSize().width;
    }
    void TearDown() override {
        controller = nullptr;
        logic = world = nullptr;
        ScreenTest::TearDown();
    }

    // Scrolls the world so that the next seam starts at the screen x (it moves at half the
    // world's speed).
    void seamAt(float x) { logic->setPosition(CGPointMake(2 * x - controller->nextAntiportalLeft(), 0)); }
    // Passes the full interval in one call, so the countdown runs out whatever was left of it: one
    // call makes one refresh.
    void refresh() { controller->update(ParallaxController::kRefreshSeconds); }
    // Compares addresses, so the result is the key under which the controller holds this very
    // scene, or -1 when none of the keys 0 to 3 leads to it.
    int keyOf(Parallax* scene) const {
        for (int key = 0; key <= 3; ++key)
            if (controller->parallaxForKey(key) == scene) return key;
        return -1;
    }
    // The scene's background picture, whose corners show where the scene was cut.
    static const ccV3F_C4B_T2F_Quad* background(Parallax* scene) {
        // The cast gives null both for a missing child and for one that is not a ParallaxSprite,
        // so callers check the result before they read corners.
        auto* sprite = dynamic_cast<ParallaxSprite*>(scene->getChildByTag(Parallax::kBackgroundTag));
        return sprite ? sprite->getQuadPointer() : nullptr;
    }

    Ref<CCNode> world, logic;
    Ref<ParallaxController> controller;
    std::vector<int> themes;
    float windowWidth = 0;
};

TEST_F(ParallaxControllerTest, TheRunStartsOnTheNeutralSceneWithTheSeam8000UnitsAhead) {
    for (int key = 0; key <= 3; ++key) {
        ASSERT_TRUE(controller->parallaxForKey(key));
        EXPECT_EQ(controller->parallaxForKey(key)->name(), ParallaxController::sceneFileForKey(key));
        EXPECT_EQ(controller->parallaxForKey(key)->visible(), key == 0);
    }
    EXPECT_EQ(keyOf(controller->leftParallax()), 0);
    EXPECT_EQ(controller->rightParallax(), nullptr);
    EXPECT_FLOAT_EQ(controller->nextAntiportalLeft(), 8000);
    EXPECT_FLOAT_EQ(controller->timeToNextUpdate(), 0); // the first update refreshes
}

TEST_F(ParallaxControllerTest, ThePortalIs350WideTimesHalfTheZoomAndTheScenesAreCutAroundIt) {
    // t is the scale of a layer that follows half of the zoom: 1 - 0.5 x (1 - 0.6) = 0.8 for the
    // second case.
    struct Case {
        float zoom, t;
    } cases[] = {{1.0f, 1.0f}, {0.6f, 0.8f}};
    for (const Case& c : cases) {
        controller->setSimulatedScale(c.zoom);
        // With the seam at 8000 this puts the logic node at 2 x 100 - 8000 = -7800, and (-7800 +
        // 8000) / 2 gives the screen x 100 back. The zoom does not move the seam's left end.
        seamAt(100);
        refresh();
        AntiPortal* portal = AntiPortal::getActivePortal();
        ASSERT_TRUE(portal);
        EXPECT_FLOAT_EQ(portal->minX(), 100);
        EXPECT_FLOAT_EQ(portal->maxX(), 100 + 350 * c.t);
        ASSERT_TRUE(controller->rightParallax());
        EXPECT_TRUE(controller->rightParallax()->visible());
        EXPECT_TRUE(controller->rightParallax()->isRightParallax());
        // The left scene ends at the portal's left end; the right one starts 150 x t short of its
        // right end.
        const ccV3F_C4B_T2F_Quad* left = background(controller->leftParallax());
        const ccV3F_C4B_T2F_Quad* right = background(controller->rightParallax());
        ASSERT_TRUE(left && right);
        EXPECT_FLOAT_EQ(left->tr.vertices.x, 100);
        // At t = 0.8 the portal runs from 100 to 380 and the right scene begins at 380 - 120 =
        // 260. Between 100 and 260 neither background is drawn.
        EXPECT_FLOAT_EQ(right->tl.vertices.x, 100 + 200 * c.t);
        ParallaxCoverSprite* cover = controller->coverSprite();
        ASSERT_TRUE(cover);
        EXPECT_TRUE(cover->visible());
        // 175 is half of 350, so the cover is centred on the portal and shrinks with it: at t =
        // 0.8 its centre is at 240.
        EXPECT_FLOAT_EQ(cover->position().x, 100 + 175 * c.t);
        EXPECT_FLOAT_EQ(cover->scaleX(), c.t);
    }
}

TEST_F(ParallaxControllerTest, TilesAreRecycledAndCutTenTimesASecond) {
    // The countdown starts at 0, so this call uses up the immediate refresh. Without it the next
    // update would refresh at once and the wait could not be seen.
    controller->update(1.0f / 60); // the first call refreshes
    seamAt(100);
    controller->update(1.0f / 60);
    EXPECT_EQ(controller->rightParallax(), nullptr) << "a frame after a refresh is not one";
    controller->update(0.05f);
    EXPECT_EQ(controller->rightParallax(), nullptr);
    // The time since the refresh is now 1/60 + 0.05 + 0.05, about 0.117 s; after the previous call
    // it was about 0.067 s.
    controller->update(0.05f);
    EXPECT_NE(controller->rightParallax(), nullptr) << "0.1 s after the last refresh";
    // The countdown starts again from the full interval, and the 0.017 s of overrun is not taken
    // off it.
    EXPECT_FLOAT_EQ(controller->timeToNextUpdate(), 0.1f);
}

TEST_F(ParallaxControllerTest, TheScenesSwapOnceThePortalsRightEndIsMoreThan200UnitsOffTheLeft) {
    seamAt(100);
    refresh();
    Parallax* right = controller->rightParallax();
    ASSERT_TRUE(right);
    seamAt(-549); // right end at -199
    refresh();
    // One unit short of the limit nothing has changed hands: the same scene is still on the right
    // and no theme was reported.
    EXPECT_EQ(controller->rightParallax(), right);
    EXPECT_TRUE(themes.empty());
    seamAt(-551); // right end at -201
    refresh();
    EXPECT_EQ(controller->leftParallax(), right);
    EXPECT_FALSE(right->isRightParallax());
    EXPECT_FALSE(controller->parallaxForKey(0)->visible());
    EXPECT_EQ(controller->rightParallax(), nullptr);
    // The swap moves the seam on by another 8000 units, so the following refresh already works
    // with the next one.
    EXPECT_FLOAT_EQ(controller->nextAntiportalLeft(), 16000);
    EXPECT_EQ(themes, std::vector<int>{2});
    EXPECT_EQ(count(events::parallaxThemeChanged), 1);
}

TEST_F(ParallaxControllerTest, ThemedScenesComeInOrderEachBetweenTwoNeutralOnes) {
    std::vector<int> rightKeys;
    std::vector<float> seams;
    for (int seam = 0; seam < 7; ++seam) {
        // Read before the swap below, which moves the value on to the next seam.
        seams.push_back(controller->nextAntiportalLeft());
        seamAt(100);
        refresh();
        rightKeys.push_back(keyOf(controller->rightParallax()));
        // The portal's right end is now at -600 + 350 = -250, beyond the -200 limit, so this
        // refresh swaps the scenes.
        seamAt(-600);
        refresh();
    }
    EXPECT_EQ(rightKeys, (std::vector<int>{1, 0, 2, 0, 3, 0, 1}));
    // The theme handed over is that of the next themed scene, not of the one just entered:
    // entering scene 1 reports 2, and the neutral scene after it reports 2 again. After scene 3
    // the count wraps to 1.
    EXPECT_EQ(themes, (std::vector<int>{2, 2, 3, 3, 1, 1, 2}));
    for (std::size_t i = 0; i < seams.size(); ++i)
        EXPECT_FLOAT_EQ(seams[i], 8000.0f * float(i + 1));
    // Seven swaps are an odd number, so a themed scene is on the left and reset() has something to
    // undo.
    EXPECT_EQ(keyOf(controller->leftParallax()), 1);

    controller->reset();
    EXPECT_EQ(keyOf(controller->leftParallax()), 0);
    EXPECT_TRUE(controller->parallaxForKey(0)->visible());
    EXPECT_FALSE(controller->parallaxForKey(1)->visible());
    EXPECT_FLOAT_EQ(controller->nextAntiportalLeft(), 8000);
    EXPECT_EQ(controller->lastNonGenericParallax(), 0);
}

TEST_F(ParallaxControllerTest, TheTutorialRunKeepsTheSeamOffScreenAndItsTheme) {
    // The controller already exists here, so the flag has to be heeded while it runs and not just
    // when it is created.
    Savegame::sharedSavegame()->setShowedTutorial(false);
    // The last two positions would cause a swap in a normal run. Here the portal stays two window
    // widths from the left edge, so its right end cannot pass the limit.
    for (float x : {100.0f, -600.0f, -3000.0f}) {
        seamAt(x);
        refresh();
        ASSERT_TRUE(AntiPortal::getActivePortal());
        EXPECT_FLOAT_EQ(AntiPortal::getActivePortal()->minX(), 2 * windowWidth);
    }
    EXPECT_TRUE(themes.empty());
    EXPECT_EQ(keyOf(controller->leftParallax()), 0);
}

TEST_F(ParallaxControllerTest, WithoutRunLayersTheSeamStaysAtTheScreensLeftEdge) {
    controller->setRunLayers(nullptr, nullptr);
    // The next seam is at 8000 and would show at 4000 in an unscrolled world, but without layers
    // there is no position to work from and the result is 0.
    EXPECT_FLOAT_EQ(controller->seamScreenX(), 0);
    refresh();
    ASSERT_TRUE(AntiPortal::getActivePortal());
    EXPECT_FLOAT_EQ(AntiPortal::getActivePortal()->minX(), 0);
}

TEST_F(ParallaxControllerTest, TheSceneThatBecomesTheLeftOneKeepsNoCutOnItsLeft) {
    seamAt(100);
    refresh();
    Parallax* right = controller->rightParallax();
    ASSERT_TRUE(right && background(right));
    // 100 + 200 x 1: the cut of a right scene at full zoom.
    EXPECT_FLOAT_EQ(background(right)->tl.vertices.x, 300);
    seamAt(-600); // passed in one refresh: the last cut on its left was well inside it
    refresh();
    ASSERT_EQ(controller->leftParallax(), right);
    // As the left scene it must reach the screen's left edge again. A cut left over from its time
    // on the right would leave the first 300 units bare.
    EXPECT_FLOAT_EQ(background(right)->tl.vertices.x, 0);
    EXPECT_FLOAT_EQ(background(right)->bl.vertices.x, 0);
}
