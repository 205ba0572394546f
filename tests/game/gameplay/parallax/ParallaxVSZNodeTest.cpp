// Mesh tiles: the triangles sorted once by their ends, cuts counted as prefixes of the sorted
// lists, and their drawing (whole triangles only; opaque layers without blending).
#include "foundation/objects/Dictionary.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/parallax/ParallaxLayer.h"
#include "game/gameplay/parallax/ParallaxVSZNodeOpaque.h"
#include "game/gameplay/parallax/VSZParallaxPreProcessing.h"
#include "orrery/LayerTestStage.h"
#include "orrery/director/CCGL.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTexture2D.h"

#include <gtest/gtest.h>

using namespace pello;

namespace {

// Triangle i spans x from 10 i to 10 i + 8 (from y 0 to 40); its corners are stored right,
// left, middle, and the triangles in a shuffled order, so that sorting has work to do.
vsz_layout stripes(int count) {
    vsz_layout layout;
    anim_layout object;
    object.name = "stripes.png";
    VSZFrameKey key;
    const int order[] = {3, 0, 7, 1, 9, 5, 2, 8, 4, 6};
    for (int n = 0; n < count; ++n) {
        const int i = count == 10 ? order[n] : n;
        const float left = 10.0f * float(i);
        const uint16_t first = uint16_t(layout.vertices.size() / 2);
        layout.vertices.insert(layout.vertices.end(), {left + 8, 0, left, 0, left + 4, 40});
        layout.texcoords.insert(layout.texcoords.end(), {1, 1, 0, 1, 0.5f, 0});
        layout.indices.insert(layout.indices.end(), {first, uint16_t(first + 1), uint16_t(first + 2)});
    }
    key.vertex_count = uint32_t(layout.vertices.size() / 2);
    key.triangle_count = uint32_t(count);
    object.keys.push_back(key);
    layout.objects.push_back(object);
    return layout;
}

Ref<VSZAnimationData> stripesData(int count = 10) {
    return VSZAnimationData::createWithLayout(new vsz_layout(stripes(count)), 30, "stripes.vsz");
}

} // namespace

TEST(VSZParallaxPreProcessing, SortsEachTriangleAndTheTrianglesByTheirEnds) {
    Ref<VSZAnimationData> data = stripesData();
    Ref<VSZParallaxPreProcessing> sorted = VSZParallaxPreProcessing::create(data.get());
    ASSERT_EQ(sorted->triangleCount(), 10u);
    EXPECT_FLOAT_EQ(sorted->width(), 98);
    for (const VSZTriangle& triangle : sorted->triangles()) {
        EXPECT_LE(sorted->vertexX(triangle.index[0]), sorted->vertexX(triangle.index[1]));
        EXPECT_LE(sorted->vertexX(triangle.index[1]), sorted->vertexX(triangle.index[2]));
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(sorted->vertexX(sorted->leftToRight()[std::size_t(i)]->index[0]), 10.0f * float(i));
        EXPECT_FLOAT_EQ(sorted->vertexX(sorted->rightToLeft()[std::size_t(i)]->index[2]),
                        10.0f * float(9 - i) + 8);
        // The index lists draw the same triangles in the same orders.
        EXPECT_FLOAT_EQ(sorted->vertexX(sorted->leftToRightIndexes()[3 * i]), 10.0f * float(i));
        EXPECT_FLOAT_EQ(sorted->vertexX(sorted->rightToLeftIndexes()[3 * i + 2]), 10.0f * float(9 - i) + 8);
    }
    EXPECT_EQ(VSZParallaxPreProcessing::create(nullptr), nullptr);
}

TEST(ParallaxVSZNode, ACutDrawsThePrefixOfTrianglesOnItsSide) {
    AutoreleasePool pool;
    Ref<VSZAnimationData> data = stripesData();
    Ref<ParallaxVSZNode> node =
        ParallaxVSZNode::parallaxVSZNodeWithVSZPreprocessing(VSZParallaxPreProcessing::create(data.get()));
    ASSERT_TRUE(node);
    node->setPosition(CGPointMake(100, 0)); // cuts are in the parent's coordinates
    EXPECT_EQ(node->maxIndex(), 0);         // nothing before the first cut
    struct Case {
        bool toRight;
        float x;
        int32_t drawn;
    } cases[] = {
        {true, 100, -1}, // at the first triangle's left end: none
        {true, 300, 10}, // right of the width: all
        {true, 145, 5},  // left ends 0, 10, 20, 30, 40 lie left of 45
        {true, 175, 6},  // resumed: grows by one per cut as the line moves right
        {true, 145, 5},  // the line moving left is followed exactly
        {false, 50, 10}, // left of the node: all
        {false, 250, 0}, // right of the width: none
        {false, 145, 6}, // right ends 48 .. 98 reach past 45
        {false, 125, 8}, // moving left, the count grows
    };
    for (const Case& c : cases) {
        if (c.toRight)
            node->cutToTheRightOf(c.x);
        else
            node->cutToTheLeftOf(c.x);
        EXPECT_EQ(node->maxIndex(), c.drawn) << (c.toRight ? "right of " : "left of ") << c.x;
        EXPECT_EQ(node->cutToRight(), c.toRight);
    }
}

TEST(ParallaxVSZNode, AnOpaqueMeshLayerDrawsWithoutBlendingAndOnlyItsSideOfTheCut) {
    LayerTestStage stage;
    SKIP_WITHOUT_STAGE(stage);
    AutoreleasePool pool;
    // Transparent black texels over green: invisible when blended, black when drawn opaque.
    const uint32_t texels[4] = {0, 0, 0, 0};
    stage.scene()->addChild(CCLayerColor::layerWithColor(ccc4(0, 255, 0, 255)).get(), -1);
    Ref<CCTexture2D> texture = makeRef<CCTexture2D>();
    texture->initWithData(texels, CCTextureFormat::RGBA8888, 2, 2, CGSizeMake(2, 2));
    VSZAnimationCache::sharedVSZAnimationCache()->addAnimationData(stripesData().get(), "stripes.vsz");
    for (bool opaque : {false, true}) {
        Ref<Dictionary> description =
            Dictionary::create({{"vsz", Value("stripes.vsz")}, {"count", Value(2)}, {"factor", Value(0.0)}});
        if (opaque) description->set("renderOpaque", Value(true));
        Ref<ParallaxLayer> layer = ParallaxLayer::layerWithDictionary(description.get());
        CCArray* tiles = layer->batchNode()->children();
        ASSERT_EQ(tiles->count(), 2u);
        EXPECT_FLOAT_EQ(tiles->at<CCNode>(1)->position().x, 97);
        EXPECT_EQ(dynamic_cast<ParallaxVSZNodeOpaque*>(tiles->at<CCNode>(0)) != nullptr, opaque);
        for (uint32_t i = 0; i < tiles->count(); ++i)
            tiles->at<ParallaxVSZNode>(i)->setTexture(texture.get());
        stage.scene()->addChild(layer.get());
        layer->update(0.1f);
        layer->cutToTheRightOf(55); // stripes left of 55: 0 .. 5 of the first tile
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        stage.drawFrame();
        EXPECT_EQ(stage.pixel(4, 5).g < 20, opaque);
        EXPECT_EQ(stage.pixel(54, 5).g < 20, opaque);
        EXPECT_GT(stage.pixel(64, 5).g, 200);
        EXPECT_GT(stage.pixel(104, 5).g, 200);
        layer->removeFromParentAndCleanup(true);
    }
    VSZAnimationCache::sharedVSZAnimationCache()->unloadAnimations();
}
