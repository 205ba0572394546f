/*
 * Checks layers at two levels. The corner colour, accelerometer and abort tests work on bare
 * objects and need no stage, while the touch, blending and multiplex tests first build a
 * LayerTestStage, put layers into its scene, and then send touches or draw frames and read back
 * handlers, pixels or GL state. Lifetimes are observed through a counter raised in a destructor,
 * so the points where references and autorelease pools end are part of what is tested.
 */
#include "orrery/LayerTestStage.h"
#include "orrery/nodes/CCLayer.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/nodes/CCLayerMultiplex.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records touches and its own destruction. The death counter belongs to the test and must outlive
// the layer, because the destructor writes through the pointer; left null, destruction goes
// uncounted.
struct CountingLayer : CCLayer {
    int touchesBegan = 0;
    int* deaths = nullptr;
    ~CountingLayer() override {
        if (deaths) ++*deaths;
    }
    void ccTouchesBegan(const TouchSet&, UIEvent*) override { ++touchesBegan; }
};

// Copies the four corner colours out, so a result taken before a change can still be compared
// after the layer has rewritten its array.
std::vector<ccColor4B> corners(const CCLayerColor& layer) {
    return {layer.squareColors(), layer.squareColors() + 4};
}

} // namespace

TEST(LayerTest, ColourLayerCornersFollowSizeColourAndOpacity) {
    AutoreleasePool event;
    auto layer = CCLayerColor::layerWithColor(ccc4(10, 20, 30, 40), 200, 100);
    EXPECT_EQ(layer->contentSize(), CGSizeMake(200, 100));
    EXPECT_EQ(layer->blendFunc(), (ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
    // Corners run bottom left, bottom right, top left, top right. The gradient expectations
    // further down rely on the same order for colours.
    const ccVertex2F* v = layer->squareVertices();
    EXPECT_EQ(v[0], vertex2(0, 0));
    EXPECT_EQ(v[1], vertex2(200, 0));
    EXPECT_EQ(v[2], vertex2(0, 100));
    EXPECT_EQ(v[3], vertex2(200, 100));
    EXPECT_EQ(corners(*layer), std::vector<ccColor4B>(4, ccc4(10, 20, 30, 40)));
    layer->setOpacity(255);
    layer->setColor(ccc3(1, 2, 3));
    EXPECT_EQ(corners(*layer), std::vector<ccColor4B>(4, ccc4(1, 2, 3, 255)));
    // Each change touches one dimension only: 200 x 100 becomes 200 x 50 here, and then 70 x 50.
    layer->changeHeight(50);
    EXPECT_EQ(layer->squareVertices()[3], vertex2(200, 50));
    layer->changeWidth(70);
    EXPECT_EQ(layer->contentSize(), CGSizeMake(70, 50));
    // Without a director the window has no size.
    EXPECT_EQ(CCLayerColor::layerWithColor(ccc4(0, 0, 0, 255))->contentSize(), CGSizeZero);
    EXPECT_EQ(CCLayer::node()->contentSize(), CGSizeZero);
}

TEST(LayerTest, GradientCornerColours) {
    struct Case {
        const char* what;
        ccColor4B start, end;
        CGPoint vector;
        bool compressed;
        // Corners (0, 0), (w, 0), (0, h), (w, h).
        ccColor4B expected[4];
    };
    const ccColor4B red = ccc4(255, 0, 0, 255), blue = ccc4(0, 0, 255, 255);
    // Without compression the corners stop short of the pure end colours: 37 and 217 are about
    // 0.146 and 0.854 of 255, that is (1 ∓ 1/√2) / 2. With compression they reach the ends, apart
    // from a fraction lost in the conversion to bytes, hence 254. In the zero direction case the
    // start alpha of 100 is not applied and the corners keep 255.
    const Case cases[] = {
        {"white to clear along x, compressed",
         ccc4(255, 255, 255, 255),
         ccc4(0, 0, 0, 0),
         {1, 0},
         true,
         {ccc4(254, 254, 254, 254), ccc4(0, 0, 0, 0), ccc4(254, 254, 254, 254), ccc4(0, 0, 0, 0)}},
        {"red to blue downwards, compressed",
         red,
         blue,
         {0, -1},
         true,
         {ccc4(0, 0, 254, 255), ccc4(0, 0, 254, 255), ccc4(254, 0, 0, 255), ccc4(254, 0, 0, 255)}},
        {"red to blue downwards, not compressed",
         red,
         blue,
         {0, -1},
         false,
         {ccc4(37, 0, 217, 255), ccc4(37, 0, 217, 255), ccc4(217, 0, 37, 255), ccc4(217, 0, 37, 255)}},
        {"zero direction: the flat start colour",
         ccc4(9, 8, 7, 100),
         blue,
         {0, 0},
         true,
         {ccc4(9, 8, 7, 255), ccc4(9, 8, 7, 255), ccc4(9, 8, 7, 255), ccc4(9, 8, 7, 255)}},
        {"a long vector counts only by its direction",
         red,
         blue,
         {0, -250},
         false,
         {ccc4(37, 0, 217, 255), ccc4(37, 0, 217, 255), ccc4(217, 0, 37, 255), ccc4(217, 0, 37, 255)}},
    };
    for (const Case& c : cases) {
        AutoreleasePool event;
        auto gradient = CCLayerGradient::layerWithColor(c.start, c.end, c.vector);
        // Compression is on by default, so only the cases without it need the setter.
        if (!c.compressed) gradient->setCompressedInterpolation(false);
        EXPECT_EQ(corners(*gradient), std::vector<ccColor4B>(c.expected, c.expected + 4)) << c.what;
    }
}

TEST(LayerTest, GradientRecomputesOnEveryPropertyButNotOnResize) {
    AutoreleasePool event;
    // No direction is passed, so the gradient points down: corners 0 and 1 carry the end colour, 2
    // and 3 the start colour. The checks below pick index 0 or 2 accordingly.
    auto gradient = CCLayerGradient::layerWithColor(ccc4(255, 0, 0, 255), ccc4(0, 0, 255, 255));
    EXPECT_EQ(gradient->vector(), CGPointMake(0, -1));
    EXPECT_TRUE(gradient->compressedInterpolation());
    EXPECT_EQ(gradient->opacity(), 255);
    auto before = corners(*gradient);
    gradient->setContentSize(CGSizeMake(300, 300));
    EXPECT_EQ(corners(*gradient), before);

    gradient->setEndColor(ccc3(0, 255, 0));
    EXPECT_EQ(gradient->squareColors()[0], ccc4(0, 254, 0, 255));
    gradient->setStartColor(ccc3(0, 0, 0));
    EXPECT_EQ(gradient->squareColors()[2], ccc4(0, 0, 0, 255));
    gradient->setEndOpacity(0);
    EXPECT_EQ(gradient->squareColors()[0].a, 0);
    gradient->setStartOpacity(100);
    EXPECT_EQ(gradient->squareColors()[2].a, 99);
    // The layer opacity scales both ends.
    gradient->setOpacity(51);
    // 51 / 255 is a fifth, so the start opacity of 100 comes to about 20 and is stored as 19, just
    // as 100 alone was stored as 99 above.
    EXPECT_EQ(gradient->squareColors()[2].a, 19);
    // Turning the direction upwards moves the start colour to the bottom, so corner 0 now shows
    // the 19 that corner 2 had.
    gradient->setVector(CGPointMake(0, 1));
    EXPECT_EQ(gradient->squareColors()[0].a, 19);
}

TEST(LayerTest, TouchLayersRegisterOnlyWhileOnTheStage) {
    LayerTestStage stage;
    SKIP_WITHOUT_STAGE(stage);
    int deaths = 0;
    auto finger = stage.touch(10, 10);
    // A plain pointer, so that the test itself keeps no reference once the block below ends. It is
    // valid only until the layer is removed from the scene.
    CountingLayer* layer = nullptr;
    {
        // The pool is declared before the reference, so the reference goes first and the pool
        // drains last. After the block only the stage's side keeps the layer alive.
        AutoreleasePool event;
        // On a stage a plain layer takes the window's size; the same call without a director gave
        // zero.
        EXPECT_EQ(CCLayer::node()->contentSize(), CGSizeMake(1024, 768));
        auto held = makeRef<CountingLayer>();
        layer = held.get();
        layer->deaths = &deaths;
        EXPECT_FALSE(layer->isRelativeAnchorPoint());
        EXPECT_EQ(layer->anchorPoint(), CGPointMake(0.5f, 0.5f));
        layer->setIsTouchEnabled(true);
        EXPECT_TRUE(stage.dispatcher()->standardHandlers().empty()); // only recorded while off stage
        stage.scene()->addChild(layer);
        layer->setIsTouchEnabled(true); // the current value: no second registration
    }
    // One handler after two enabling calls shows that the repeat registered nothing. This is an
    // assertion because the next line indexes the list.
    ASSERT_EQ(stage.dispatcher()->standardHandlers().size(), 1u);
    EXPECT_EQ(stage.dispatcher()->standardHandlers()[0]->priority(), 0);
    stage.began(finger);
    EXPECT_EQ(layer->touchesBegan, 1);

    {
        AutoreleasePool event;
        layer->setIsTouchEnabled(false);
    }
    // The same finger is sent again, and the unchanged count shows that a disabled layer hears
    // nothing.
    stage.began(finger);
    EXPECT_EQ(layer->touchesBegan, 1);
    {
        AutoreleasePool event;
        layer->setIsTouchEnabled(true);
    }
    stage.began(finger);
    EXPECT_EQ(layer->touchesBegan, 2);

    // Off the stage the dispatcher lets go of it, and nothing else holds it.
    {
        AutoreleasePool event;
        layer->removeFromParentAndCleanup(true);
    }
    EXPECT_TRUE(stage.dispatcher()->standardHandlers().empty());
    EXPECT_EQ(deaths, 1);
}

TEST(LayerTest, AccelerometerIsTakenWhenTheEnterTransitionFinishes) {
    UIAccelerometer* accelerometer = UIAccelerometer::sharedAccelerometer();
    // The accelerometer is shared by the whole process, so the test starts from a known empty
    // delegate.
    accelerometer->setDelegate(nullptr);
    auto layer = makeRef<CCLayer>();
    layer->setIsAccelerometerEnabled(true);
    EXPECT_EQ(accelerometer->delegate(), nullptr); // not running: only recorded
    layer->onEnter();
    EXPECT_EQ(accelerometer->delegate(), nullptr);
    layer->onEnterTransitionDidFinish();
    EXPECT_EQ(accelerometer->delegate(), layer.get());
    layer->setIsAccelerometerEnabled(false);
    EXPECT_EQ(accelerometer->delegate(), nullptr);
    // Once the layer is running, the setter takes the accelerometer at once, with no further
    // transition.
    layer->setIsAccelerometerEnabled(true);
    EXPECT_EQ(accelerometer->delegate(), layer.get());
    // Leaving the stage gives the delegate up although the layer is still enabled, which also
    // leaves the shared object empty for later tests.
    layer->onExit();
    EXPECT_EQ(accelerometer->delegate(), nullptr);
}

TEST(LayerTest, TargetedLayersMustAnswerTouchBegan) {
    // The abort happens in a child process, so the test program itself goes on.
    EXPECT_DEATH(CCLayer().ccTouchBegan(nullptr, nullptr), "Layer#ccTouchBegan override me");
}

TEST(LayerTest, ColourLayerBlendsStraightAlphaOnlyWhenTranslucent) {
    LayerTestStage stage;
    SKIP_WITHOUT_STAGE(stage);
    auto layer = CCLayerColor::layerWithColor(ccc4(255, 0, 0, 255));
    stage.scene()->addChild(layer);
    GLint src = 0, dst = 0;

    stage.drawFrame();
    EXPECT_EQ(stage.pixel(500, 300), ccc4(255, 0, 0, 255));

    layer->setOpacity(200);
    stage.drawFrame();
    ccColor4B translucent = stage.pixel(500, 300);
    // Straight red 255 at opacity 200 must be scaled by its alpha to give 200; the default GL_ONE
    // source factor would have left it at 255.
    EXPECT_NEAR(translucent.r, 200, 1);
    // Read after the frame, these show that the blending used for the translucent layer did not
    // stay set.
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(src, GL_ONE);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);

    // Any other pair is used as it is and the default comes back afterwards.
    layer->setBlendFunc({GL_ONE, GL_ZERO});
    stage.drawFrame();
    EXPECT_EQ(stage.pixel(500, 300).r, 255);
    glGetIntegerv(GL_BLEND_SRC, &src);
    EXPECT_EQ(src, GL_ONE);
}

TEST(LayerTest, MultiplexShowsOneLayerAtATime) {
    LayerTestStage stage;
    SKIP_WITHOUT_STAGE(stage);
    int deaths = 0;
    auto first = makeRef<CountingLayer>(), second = makeRef<CountingLayer>();
    first->deaths = &deaths;
    auto multiplex = CCLayerMultiplex::layerWithLayers({first, second});
    stage.scene()->addChild(multiplex);
    EXPECT_EQ(first->parent(), multiplex.get());
    EXPECT_EQ(second->parent(), nullptr);

    multiplex->switchTo(1);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), multiplex.get());
    EXPECT_TRUE(second->isRunning());
    multiplex->switchTo(0);
    EXPECT_EQ(multiplex->enabledLayer(), 0u);

    // Drops the test's own reference, so that the multiplex holds the last one and releasing the
    // layer destroys it.
    first = nullptr;
    multiplex->switchToAndReleaseMe(1);
    EXPECT_EQ(deaths, 1);
    // The released layer leaves an empty slot and the list does not shift, so index 1 still means
    // the second layer.
    EXPECT_EQ(multiplex->layerAt(0), nullptr);
    EXPECT_EQ(second->parent(), multiplex.get());
    // Two slots make 1 the last valid index and 2 the first one to abort.
    EXPECT_DEATH(multiplex->switchTo(2), "Invalid index in MultiplexLayer switchTo message");
}
