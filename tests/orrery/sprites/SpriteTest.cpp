/*
 * Checks how a sprite turns a texture region or trimmed frame into a quad: vertex offsets, texture
 * coordinates, vertex colours and blend function. The tests build blank in-memory textures, or
 * write one small PNG, set flips, opacity or rotation on a sprite, and read back the quad that the
 * setters have updated. One test draws for real and reads pixels, and the last follows child order
 * in a parent sprite. The fixture supplies the GL context that the textures and drawing need.
 */
#include "orrery/TextureTestGL.h"

#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrame.h"

#include <gtest/gtest.h>

#include "orrery/support/CCArray.h"

#include <cstring>

namespace {
// Makes an opaque white texture, four bytes of 255 per pixel, so only size and alpha mode matter
// to the tests. The premultiplied flag is set before a sprite sees the texture, because the sprite
// chooses its blend function and colour handling from it.
Ref<CCTexture2D> blankTexture(uint32_t width, uint32_t height, bool premultiplied) {
    std::vector<uint8_t> pixels(std::size_t(width) * height * 4, 255);
    auto texture = makeRef<CCTexture2D>();
    texture->initWithData(pixels.data(), CCTextureFormat::RGBA8888, width, height,
                          CGSizeMake(float(width), float(height)));
    if (premultiplied) texture->forcePremultipliedAlpha();
    return texture;
}

void expectTex(const ccTex2F& actual, float u, float v, const char* corner) {
    EXPECT_FLOAT_EQ(actual.u, u) << corner;
    EXPECT_FLOAT_EQ(actual.v, v) << corner;
}

void expectVertex(const ccVertex3F& actual, float x, float y, const char* corner) {
    EXPECT_FLOAT_EQ(actual.x, x) << corner;
    EXPECT_FLOAT_EQ(actual.y, y) << corner;
}
} // namespace

using SpriteTest = TextureGLTest;

// The offset centres the 100 x 50 trimmed rectangle in the 120 x 60 original and adds the frame's
// own offset: (120 - 100) / 2 + 3 = 13 and (60 - 50) / 2 - 2 = 3. A flip negates the frame's
// offset on that axis, giving 10 - 3 = 7 and 5 + 2 = 7.
TEST_F(SpriteTest, TrimmedFrameOffsetsAndFlips) {
    auto texture = blankTexture(256, 256, true);
    auto frame = CCSpriteFrame::create(texture, CGRectMake(0, 0, 100, 50), false, CGPointMake(3, -2),
                                       CGSizeMake(120, 60));
    auto sprite = makeRef<CCSprite>();
    ASSERT_TRUE(sprite->initWithSpriteFrame(frame));
    EXPECT_EQ(sprite->contentSize(), CGSizeMake(120, 60));
    EXPECT_EQ(sprite->offsetPositionInPixels(), CGPointMake(13, 3));
    ccV3F_C4B_T2F_Quad quad = sprite->quad();
    expectVertex(quad.bl.vertices, 13, 3, "bl");
    expectVertex(quad.tr.vertices, 113, 53, "tr");
    sprite->setFlipX(true);
    EXPECT_EQ(sprite->offsetPositionInPixels(), CGPointMake(7, 3));
    sprite->setFlipY(true);
    EXPECT_EQ(sprite->offsetPositionInPixels(), CGPointMake(7, 7));
    // Setting the same value again changes nothing.
    quad = sprite->quad();
    sprite->setFlipX(true);
    ccV3F_C4B_T2F_Quad again = sprite->quad();
    EXPECT_EQ(std::memcmp(&quad, &again, sizeof quad), 0);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    Ref<CCSpriteFrame> shown = sprite->displayedFrame();
    // The frame comes back with its unflipped offset although both flips are still on, so flips
    // must not be written into the stored value.
    EXPECT_EQ(shown->offsetInPixels(), CGPointMake(3, -2));
    EXPECT_EQ(shown->originalSizeInPixels(), CGSizeMake(120, 60));
}

TEST_F(SpriteTest, TextureCoordinatesOfRegionsStraightAndRotated) {
    auto texture = blankTexture(256, 128, true);
    auto sprite = makeRef<CCSprite>();
    ASSERT_TRUE(sprite->initWithTexture(texture, CGRectMake(10, 20, 30, 40)));
    ccV3F_C4B_T2F_Quad q = sprite->quad();
    // u is 10/256 on the left and 40/256 on the right; v is 20/128 at the top and 60/128 at the
    // bottom. The bottom corners take the larger v because the region is measured from the image's
    // top row.
    expectTex(q.bl.texCoords, 0.0390625f, 0.46875f, "bl");
    expectTex(q.br.texCoords, 0.15625f, 0.46875f, "br");
    expectTex(q.tl.texCoords, 0.0390625f, 0.15625f, "tl");
    expectTex(q.tr.texCoords, 0.15625f, 0.15625f, "tr");

    // A rotated region keeps its unrotated size in the rectangle but covers 40 x 30 texels in the
    // texture. So u runs from 10/256 to 50/256 and v from 20/128 to 50/128, and the sprite's
    // bottom edge reads the region's left column.
    sprite->setTextureRectInPixels(CGRectMake(10, 20, 30, 40), true, CGSizeMake(30, 40));
    q = sprite->quad();
    expectTex(q.bl.texCoords, 0.0390625f, 0.15625f, "rotated bl");
    expectTex(q.br.texCoords, 0.0390625f, 0.390625f, "rotated br");
    expectTex(q.tl.texCoords, 0.1953125f, 0.15625f, "rotated tl");
    expectTex(q.tr.texCoords, 0.1953125f, 0.390625f, "rotated tr");

    // Flipping a rotated region swaps top and bottom for x, left and right for y.
    sprite->setFlipX(true);
    expectTex(sprite->quad().bl.texCoords, 0.0390625f, 0.390625f, "rotated, flipped x, bl");
    sprite->setFlipX(false);
    sprite->setFlipY(true);
    expectTex(sprite->quad().bl.texCoords, 0.1953125f, 0.15625f, "rotated, flipped y, bl");
}

TEST_F(SpriteTest, VertexColoursForPremultipliedAndStraightTextures) {
    struct Case {
        bool premultiplied;
        ccColor4B halfOpacity;
        ccBlendFunc blend;
    } cases[] = {
        {true, {128, 64, 0, 128}, {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}},
        {false, {255, 128, 0, 128}, {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}},
    };
    for (const Case& c : cases) {
        auto sprite = CCSprite::spriteWithTexture(blankTexture(16, 16, c.premultiplied));
        sprite->setColor({255, 128, 0});
        sprite->setOpacity(128);
        EXPECT_EQ(sprite->quad().bl.colors, c.halfOpacity);
        EXPECT_EQ(sprite->quad().tr.colors, c.halfOpacity);
        EXPECT_EQ(sprite->color(), (ccColor3B{255, 128, 0}));
        EXPECT_EQ(sprite->blendFunc(), c.blend);
        // Returning to full opacity must restore 128 exactly, which works only if the unscaled
        // colour is kept apart from the vertex colours.
        sprite->setOpacity(255);
        EXPECT_EQ(sprite->quad().br.colors, (ccColor4B{255, 128, 0, 255}));
    }
}

TEST_F(SpriteTest, SelfRenderedSpritesDrawWhereTheirFrameSays) {
    writePng("opaque.png", 32, 16, {0, 0, 255, 255});
    auto sprite = CCSprite::spriteWithFile("opaque.png");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(CCSprite::spriteWithFile("absent.png"));
    sprite->setOpacity(128);
    clear();
    sprite->draw(); // node space: (0, 0) to (32, 16)
    // Blue is scaled to 128 by the opacity. Alpha ends at 255 because the opaque background adds
    // 127/255 of its own 255 to the sprite's 128.
    EXPECT_EQ(pixel(16, 8), (std::array<int, 4>{0, 0, 128, 255}));
    EXPECT_EQ(pixel(40, 8)[2], 0);
    GLint source = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    EXPECT_EQ(source, GL_ONE);
    EXPECT_NE(sprite->description().find("Rect = (0.00,0.00,32.00,16.00)"), std::string::npos);
}

TEST_F(SpriteTest, SelfRenderedReorderWithTheSameZChangesNothing) {
    auto texture = blankTexture(16, 16, true);
    auto parent = CCSprite::spriteWithTexture(texture);
    auto a = CCSprite::spriteWithTexture(texture);
    auto b = CCSprite::spriteWithTexture(texture);
    parent->addChild(a, 1);
    parent->addChild(b, 1);
    // Equal z keeps insertion order, so a reorder to the z the child already has must leave it at
    // index 0 and not move it behind its sibling.
    parent->reorderChild(a, 1);
    EXPECT_EQ(parent->children()->objectAtIndex(0), a.get());
    parent->reorderChild(a, 2);
    EXPECT_EQ(parent->children()->objectAtIndex(1), a.get());
}
