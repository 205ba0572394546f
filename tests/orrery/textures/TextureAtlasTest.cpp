/*
 * Checks the quad store behind batched drawing: its index pattern, the order of quads after
 * inserts, moves and removals, resizing, and when changed quads reach the GPU. Quads in the order
 * tests carry their identity in x, so a whole arrangement compares as a list of numbers. The
 * drawing tests read pixels back instead, because only those show what was uploaded. The last test
 * puts an atlas inside a node and follows colour, opacity and blending through its draw.
 */
#include "orrery/TextureTestGL.h"

#include "orrery/nodes/CCAtlasNode.h"
#include "orrery/textures/CCTextureAtlas.h"

#include <gtest/gtest.h>

namespace {
// A quad recognisable by its x: all four corners at (x, 0, 0).
ccV3F_C4B_T2F_Quad quadAt(float x) {
    ccV3F_C4B_T2F_Quad quad;
    quad.tl.vertices = quad.bl.vertices = quad.tr.vertices = quad.br.vertices = {x, 0, 0};
    return quad;
}

// Reads only the first totalQuads() entries; slots beyond them may still hold old quads.
std::vector<float> order(const CCTextureAtlas& atlas) {
    std::vector<float> xs;
    for (uint32_t i = 0; i < atlas.totalQuads(); ++i)
        xs.push_back(atlas.quads()[i].tl.vertices.x);
    return xs;
}

// A quad covering (x, y, w, h) in the given colour, sampling the texture's (0, 0) corner.
ccV3F_C4B_T2F_Quad solidQuad(float x, float y, float w, float h, ccColor4B colour) {
    // With all four corners on one texel of a white texture, the pixels drawn have the vertex
    // colour alone.
    ccV3F_C4B_T2F_Quad quad;
    quad.bl = {{x, y, 0}, colour, {0, 0}};
    quad.br = {{x + w, y, 0}, colour, {0, 0}};
    quad.tl = {{x, y + h, 0}, colour, {0, 0}};
    quad.tr = {{x + w, y + h, 0}, colour, {0, 0}};
    return quad;
}

Ref<CCTexture2D> whiteTexture(bool premultiplied = true) {
    std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    auto texture = makeRef<CCTexture2D>();
    texture->initWithData(pixels.data(), CCTextureFormat::RGBA8888, 4, 4, CGSizeMake(4, 4));
    if (premultiplied) texture->forcePremultipliedAlpha();
    return texture;
}
} // namespace

using TextureAtlasTest = TextureGLTest;

TEST_F(TextureAtlasTest, IndexPatternCoversTheCapacity) {
    auto atlas = CCTextureAtlas::createWithTexture(whiteTexture(), 3);
    ASSERT_TRUE(atlas);
    // Six indices a quad, offsets 0, 1, 2 and 3, 2, 1 from its first vertex, which is 4 times its
    // number: quad 2 starts at 8. They are filled in for the whole capacity although no quad is
    // held yet.
    const std::vector<GLushort> expected = {0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5, 8, 9, 10, 11, 10, 9};
    EXPECT_EQ(std::vector<GLushort>(atlas->indices(), atlas->indices() + 18), expected);
    EXPECT_TRUE(atlas->isDirty());
    EXPECT_EQ(atlas->totalQuads(), 0u);
}

TEST_F(TextureAtlasTest, InsertMoveUpdateRemove) {
    auto atlas = CCTextureAtlas::createWithTexture(whiteTexture(), 8);
    atlas->insertQuad(quadAt(1), 0); // A
    atlas->insertQuad(quadAt(2), 1); // B
    atlas->insertQuad(quadAt(3), 2); // C
    // The arguments are the old index, then the new one; the quads between shift by one to close
    // the gap. Here C moves from 2 to the front.
    atlas->insertQuadFromIndex(2, 0);
    EXPECT_EQ(order(*atlas), (std::vector<float>{3, 1, 2}));
    atlas->insertQuadFromIndex(0, 2);
    EXPECT_EQ(order(*atlas), (std::vector<float>{1, 2, 3}));
    atlas->insertQuadFromIndex(0, 2);
    EXPECT_EQ(order(*atlas), (std::vector<float>{2, 3, 1}));
    atlas->insertQuad(quadAt(9), 1);
    EXPECT_EQ(order(*atlas), (std::vector<float>{2, 9, 3, 1}));
    atlas->removeQuadAtIndex(0);
    EXPECT_EQ(order(*atlas), (std::vector<float>{9, 3, 1}));

    // Updating past the end raises the count; the quads between keep what they held.
    atlas->updateQuad(quadAt(5), 5);
    // Removal left 9, 3, 1 in slots 0 to 2 and the old 1 in slot 3. Writing slot 5 makes the count
    // 6, so slots 3 and 4 count as quads without having been set.
    EXPECT_EQ(atlas->totalQuads(), 6u);
    EXPECT_EQ(atlas->quads()[3].tl.vertices.x, 1); // the old last quad, shifted down and kept

    atlas->removeAllQuads();
    EXPECT_EQ(atlas->totalQuads(), 0u);
    EXPECT_EQ(atlas->capacity(), 8u);
    atlas->insertQuad(quadAt(7), 0);
    EXPECT_EQ(atlas->totalQuads(), 1u);
}

TEST_F(TextureAtlasTest, ResizeKeepsOrClipsQuads) {
    auto atlas = CCTextureAtlas::createWithTexture(whiteTexture(), 4);
    for (uint32_t i = 0; i < 4; ++i)
        atlas->insertQuad(quadAt(float(i)), i);
    // Drawing clears the dirty flag. Without it the next check could not show that resizing to the
    // same capacity changes nothing.
    atlas->drawQuads();
    ASSERT_FALSE(atlas->isDirty());
    EXPECT_TRUE(atlas->resizeCapacity(4));
    EXPECT_FALSE(atlas->isDirty());
    EXPECT_TRUE(atlas->resizeCapacity(2));
    EXPECT_EQ(atlas->totalQuads(), 2u);
    EXPECT_TRUE(atlas->isDirty());
    EXPECT_TRUE(atlas->resizeCapacity(40));
    EXPECT_EQ(order(*atlas), (std::vector<float>{0, 1}));
    // Last index of the last of 40 quads: entry 239 holds 157, so growing extended the pattern to
    // the end.
    EXPECT_EQ(atlas->indices()[39 * 6 + 5], 39 * 4 + 1);
}

TEST_F(TextureAtlasTest, DrawingUploadsOnlyTheDrawnRange) {
    auto atlas = CCTextureAtlas::createWithTexture(whiteTexture(), 8);
    for (uint32_t i = 0; i < 6; ++i)
        atlas->insertQuad(solidQuad(float(i) * 20, 0, 10, 10, {255, 0, 0, 255}), i);
    clear();
    atlas->drawQuads();
    EXPECT_EQ(pixel(105, 5)[0], 255);
    // Change quad 5 to green, but draw only 0 to 2: the upload skips quad 5 and clears the flag.
    atlas->quads()[5] = solidQuad(100, 0, 10, 10, {0, 255, 0, 255});
    atlas->updateQuad(atlas->quads()[5], 5);
    // The arguments are a count, then a start. The flag covers the whole atlas, not single quads,
    // so a partial draw can leave a change outside its range off the GPU until something marks the
    // atlas dirty again.
    atlas->drawNumberOfQuads(3, 0);
    EXPECT_FALSE(atlas->isDirty());
    clear();
    atlas->drawNumberOfQuads(1, 5);
    EXPECT_EQ(pixel(105, 5), (std::array<int, 4>{255, 0, 0, 255}))
        << "quad 5 reached the GPU without a change";
    // A further change with a draw that covers it brings it up.
    atlas->updateQuad(atlas->quads()[5], 5);
    clear();
    atlas->drawNumberOfQuads(1, 5);
    EXPECT_EQ(pixel(105, 5), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(pixel(5, 5)[0], 0);
}

namespace {
// Supplies the one quad the node draws. It is opaque white, so colour and opacity in the result
// must come from the node.
class TestAtlasNode : public CCAtlasNode {
  public:
    void updateAtlasValues() override {
        textureAtlas_->updateQuad(solidQuad(0, 0, 20, 20, {255, 255, 255, 255}), 0);
    }
};
} // namespace

TEST_F(TextureAtlasTest, AtlasNodeTilesColoursAndBlending) {
    writePng("tiles.png", 100, 64, {255, 255, 255, 255}, false);
    auto node = makeRef<TestAtlasNode>();
    ASSERT_TRUE(node->initWithTileFile("tiles.png", 30, 20, 1));
    // Only whole tiles count: 100 / 30 gives 3 and 64 / 20 gives 3. A width padded to 128 would
    // give 4 a row, so the picture's own size is used.
    EXPECT_EQ(node->itemsPerRow(), 3u);
    EXPECT_EQ(node->itemsPerColumn(), 3u);
    EXPECT_EQ(node->quadsToDraw(), 1u);
    // An opaque PNG has no premultiplied alpha: straight blending, colour untouched by opacity.
    EXPECT_EQ(node->blendFunc(), (ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    node->setColor({200, 100, 50});
    node->setOpacity(128);
    EXPECT_EQ(node->color(), (ccColor3B{200, 100, 50}));
    node->updateAtlasValues();
    clear();
    node->draw();
    auto p = pixel(10, 10);
    EXPECT_NEAR(p[0], 100, 2); // 200 at half opacity over black
    GLint source = 0;
    // The node blended with GL_SRC_ALPHA, so finding GL_ONE here means the draw put the default
    // back.
    glGetIntegerv(GL_BLEND_SRC, &source);
    EXPECT_EQ(source, GL_ONE) << "the default blend function is restored";

    writePng("translucent.png", 64, 64, {255, 255, 255, 128});
    auto premultiplied = makeRef<TestAtlasNode>();
    ASSERT_TRUE(premultiplied->initWithTileFile("translucent.png", 16, 16, 4));
    EXPECT_TRUE(premultiplied->doesOpacityModifyRGB());
    EXPECT_EQ(premultiplied->blendFunc(), (ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
    premultiplied->setColor({200, 100, 50});
    premultiplied->setOpacity(128);
    // At opacity 128 the premultiplied red is about 100, yet color() must answer the 200 that was
    // set.
    EXPECT_EQ(premultiplied->color(), (ccColor3B{200, 100, 50}));
    premultiplied->setOpacity(255);
    EXPECT_EQ(premultiplied->color(), (ccColor3B{200, 100, 50}));

    EXPECT_FALSE(CCAtlasNode::atlasWithTileFile("absent.png", 8, 8, 1));
}
