// Sprite tiles, their cutting, and a layer's placement, recycling and scale.
#include "game/gameplay/parallax/ParallaxLayer.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "game/gameplay/parallax/Parallax.h"
#include "game/gameplay/parallax/ParallaxBatchNode.h"
#include "game/gameplay/parallax/ParallaxSprite.h"
#include "orrery/LayerTestStage.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTexture2D.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pello;

namespace {

// Red sits in the lowest byte and alpha in the highest, which on a little-endian machine gives the
// byte order that RGBA8888 expects.
constexpr uint32_t kRed = 0xFF0000FF;

// A red picture `width` x 16 (on a power-of-two texture) under a frame of that name in the frame
// cache.
CCSpriteFrame* addFrame(const std::string& name, int width) {
    // A width of 400 gives a texture 512 wide and 200 gives 256. The picture then fills just a
    // part of the texture, and its right texture coordinate is below 1.
    uint32_t wide = 1;
    while (wide < uint32_t(width))
        wide *= 2;
    std::vector<uint32_t> texels(std::size_t(wide) * 16, kRed);
    Ref<CCTexture2D> texture = makeRef<CCTexture2D>();
    texture->initWithData(texels.data(), CCTextureFormat::RGBA8888, wide, 16, CGSizeMake(float(width), 16));
    Ref<CCSpriteFrame> frame = CCSpriteFrame::create(texture.get(), CGRectMake(0, 0, float(width), 16));
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(frame.get(), name);
    // The local reference ends here; the frame lives on because the cache holds it, until TearDown
    // purges the cache.
    return frame.get();
}

Ref<Dictionary> spriteLayer(const std::string& frame, int count, double factor) {
    return Dictionary::create(
        {{"spriteFrame", Value(frame)}, {"count", Value(count)}, {"factor", Value(factor)}});
}

std::vector<ParallaxSprite*> tiles(ParallaxLayer* layer) {
    std::vector<ParallaxSprite*> out;
    CCArray* list = layer->batchNode()->children();
    // The child list may be null when a batch node has no children, hence the check in the loop
    // condition.
    for (uint32_t i = 0; list && i < list->count(); ++i)
        out.push_back(dynamic_cast<ParallaxSprite*>(list->at<CCNode>(i)));
    return out;
}

class ParallaxLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so no test touches textures without
        // a GL context.
        if (!stage.ready()) GTEST_SKIP() << "no headless GL context: " << stage.error();
    }
    // The tests register pictures of different widths under the same name, so a frame must not
    // live on into the next test.
    void TearDown() override { CCSpriteFrameCache::purgeSharedSpriteFrameCache(); }

    // Declared before the pool so that it is destroyed after it: objects the pool releases may own
    // textures, which need the GL context to be there still.
    LayerTestStage stage;
    AutoreleasePool pool;
};

} // namespace

TEST_F(ParallaxLayerTest, SpriteTilesOverlapTheirNeighboursByOneUnit) {
    addFrame("tile.png", 400);
    Ref<ParallaxLayer> layer = ParallaxLayer::layerWithDictionary(spriteLayer("tile.png", 3, 0.5));
    std::vector<ParallaxSprite*> made = tiles(layer.get());
    ASSERT_EQ(made.size(), 3u);
    const float expected[] = {0, 399, 798};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(made[i]->position().x, expected[i]);
        EXPECT_FLOAT_EQ(made[i]->position().y, 0);
        // With the anchor at x 0 a tile's position is its left edge, which the expected positions
        // rely on.
        EXPECT_EQ(made[i]->anchorPoint().x, 0);
    }
    // The tile's own width is reported, not the step of 399 between neighbours.
    EXPECT_FLOAT_EQ(layer->tileWidth(), 400);
    EXPECT_FLOAT_EQ(layer->parallaxFactor(), 0.5f);
}

TEST_F(ParallaxLayerTest, RecyclingShiftsTheTilesByWholeTilesUnderTheLeftEdge) {
    addFrame("tile.png", 400);
    Ref<ParallaxLayer> layer = ParallaxLayer::layerWithDictionary(spriteLayer("tile.png", 3, 0.5));
    // Moves the layer's origin 100 units in from the screen's left edge, so that even a camera at
    // 0 needs a tile to the left of the origin.
    layer->setPosition(CGPointMake(100, 0));
    // n is the number of whole tiles between the layer's origin and the screen's left edge,
    // rounded down and not towards zero: -0.25 becomes -1, an offset of -400. The layer's x is
    // divided by the scale first, so at scale 0.5 the 100 counts as 200.
    struct Case {
        float cameraX, scale, offset;
    } cases[] = {
        {-1000, 1, 400},  // batch at -500: n = (500 - 100) / 400 = 1
        {-2700, 1, 1200}, // n = (1350 - 100) / 400 = 3.1
        {0, 1, -400},     // n = -0.25: the tile left of the origin
        {-1000, 0.5f, 0}, // n = (500 - 200) / 400 = 0.75
    };
    // One layer goes through all the cases, so the offset has to follow from the current camera
    // alone and be able to go back, as from 1200 to -400.
    for (const Case& c : cases) {
        layer->setScale(c.scale);
        layer->setSimulatedPosition(CGPointMake(c.cameraX, 0));
        layer->update(0.1f);
        EXPECT_FLOAT_EQ(layer->batchNode()->position().x, c.cameraX * 0.5f);
        EXPECT_FLOAT_EQ(layer->batchNode()->offset(), c.offset)
            << "camera " << c.cameraX << " scale " << c.scale;
    }
}

TEST_F(ParallaxLayerTest, ALayerWithoutTilesIsNeitherRecycledNorCut) {
    LogCapture log;
    for (const Ref<Dictionary>& description :
         {spriteLayer("missing.png", 3, 0.5), spriteLayer("tile.png", 0, 0.5),
          Dictionary::create({{"vsz", Value("missing.vsz")}, {"count", Value(2)}})}) {
        // With the frame present, the second description is without tiles purely because its count
        // is 0.
        addFrame("tile.png", 400);
        Ref<ParallaxLayer> layer = ParallaxLayer::layerWithDictionary(description.get());
        EXPECT_EQ(layer->batchNode()->leftMostSprite(), nullptr);
        layer->setSimulatedPosition(CGPointMake(-1000, 0));
        // None of these three calls may rely on a leftmost tile, which is null here.
        layer->update(0.1f);
        layer->cutToTheLeftOf(300);
        layer->cutToTheRightOf(300);
        EXPECT_EQ(layer->batchNode()->offset(), 0);
    }
    EXPECT_TRUE(log.contains("missing.png"));
}

TEST_F(ParallaxLayerTest, ASceneScalesEachLayerByItsShareOfTheZoom) {
    addFrame("tile.png", 400);
    Ref<Parallax> scene = makeAutoreleased<Parallax>();
    Ref<ParallaxLayer> half = ParallaxLayer::layerWithDictionary(spriteLayer("tile.png", 3, 0.5));
    Ref<ParallaxLayer> fixed = ParallaxLayer::layerWithDictionary(spriteLayer("tile.png", 3, 0));
    scene->addChild(half.get());
    scene->addChild(fixed.get());
    // A layer's scale is 1 - factor x (1 - zoom): 1 - 0.5 x 0.4 = 0.8 for the first layer, and 1
    // for the one with factor 0.
    scene->setSimulatedScale(0.6f);
    // The zoom point becomes the layer's own position, while the camera position below reaches the
    // layer multiplied by its factor: -800 x 0.5 = -400.
    scene->setZoomPoint(CGPointMake(102.4f, 0));
    scene->setSimulatedPosition(CGPointMake(-800, 20));
    EXPECT_FLOAT_EQ(half->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(fixed->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(half->position().x, 102.4f);
    EXPECT_FLOAT_EQ(half->simulatedPosition().x, -400);
    EXPECT_FLOAT_EQ(half->simulatedPosition().y, 10);
    EXPECT_FLOAT_EQ(fixed->simulatedPosition().x, 0);
}

TEST_F(ParallaxLayerTest, ASpriteTileIsCutAtALineAndRestoredWhenTheLineMovesAway) {
    Ref<ParallaxSprite> tile = ParallaxSprite::spriteWithSpriteFrame(addFrame("tile.png", 200));
    tile->setAnchorPoint(CGPointZero);
    tile->setPosition(CGPointMake(100, 0));
    // A copy of the uncut corners, to compare with after the cuts. The pointer below instead shows
    // the sprite's current quad after each cut.
    const ccV3F_C4B_T2F_Quad whole = tile->quadBackup();
    // The picture is 200 wide on a texture of 256, so the ends are read from the quad and not
    // taken to be 0 and 1.
    const float u0 = whole.tl.texCoords.u, u1 = whole.tr.texCoords.u;
    const ccV3F_C4B_T2F_Quad* quad = tile->getQuadPointer();

    tile->cutToTheLeftOf(150); // keeps 150..300
    EXPECT_TRUE(tile->visible());
    // The line is given in the parent's coordinates and the corners in the tile's own: 150 - 100 =
    // 50. That is a quarter of the width, so u moves by a quarter as well and the picture is
    // cropped, not squeezed.
    EXPECT_FLOAT_EQ(quad->tl.vertices.x, 50);
    EXPECT_FLOAT_EQ(quad->bl.vertices.x, 50);
    EXPECT_FLOAT_EQ(quad->tl.texCoords.u, u0 + 0.25f * (u1 - u0));
    EXPECT_FLOAT_EQ(quad->tr.vertices.x, 200);

    // The tile ends at 300, so nothing of it is left and it is hidden.
    tile->cutToTheLeftOf(350);
    EXPECT_FALSE(tile->visible());
    // The line is now left of the tile, which must come back whole and visible. Each cut starts
    // from the uncut corners, not from the last result.
    tile->cutToTheLeftOf(50);
    EXPECT_TRUE(tile->visible());
    EXPECT_FLOAT_EQ(quad->tl.vertices.x, whole.tl.vertices.x);
    EXPECT_FLOAT_EQ(quad->tl.texCoords.u, u0);

    // 250 - 100 = 150, three quarters of the width, and this time the right corners move while the
    // left ones stay.
    tile->cutToTheRightOf(250); // keeps 100..250
    EXPECT_FLOAT_EQ(quad->tr.vertices.x, 150);
    EXPECT_FLOAT_EQ(quad->br.texCoords.u, u0 + 0.75f * (u1 - u0));
    EXPECT_FLOAT_EQ(quad->tl.vertices.x, whole.tl.vertices.x);
    tile->cutToTheRightOf(50);
    EXPECT_FALSE(tile->visible());
    tile->cutToTheRightOf(400);
    EXPECT_TRUE(tile->visible());
    EXPECT_FLOAT_EQ(quad->tr.vertices.x, whole.tr.vertices.x);
    EXPECT_FLOAT_EQ(quad->tr.texCoords.u, u1);
}

TEST_F(ParallaxLayerTest, ACutLayerDrawsOnlyOnItsSideOfTheLine) {
    addFrame("tile.png", 400);
    Ref<ParallaxLayer> layer = ParallaxLayer::layerWithDictionary(spriteLayer("tile.png", 4, 0.5));
    stage.scene()->addChild(layer.get());
    layer->setSimulatedPosition(CGPointMake(-1000, 0)); // batch at -500, offset 400: tiles from -100
    layer->update(0.1f);
    // The tiles start at -100, 299, 698 and 1097, so the line at 600 runs through the second one
    // and the last two are hidden.
    layer->cutToTheRightOf(600);
    stage.drawFrame();
    EXPECT_GT(stage.pixel(20, 8).r, 200);
    // The samples lie 10 units to either side of the line, clear of any rounding at the edge
    // itself, and at half the picture's height of 16.
    EXPECT_GT(stage.pixel(590, 8).r, 200);
    EXPECT_LT(stage.pixel(610, 8).r, 20);
    EXPECT_LT(stage.pixel(900, 8).r, 20);
    // No update comes between the two cuts, so this one has to bring back the tiles that the first
    // one hid.
    layer->cutToTheLeftOf(600);
    stage.drawFrame();
    EXPECT_LT(stage.pixel(20, 8).r, 20);
    EXPECT_LT(stage.pixel(590, 8).r, 20);
    EXPECT_GT(stage.pixel(610, 8).r, 200);
    EXPECT_GT(stage.pixel(1000, 8).r, 200);
}
