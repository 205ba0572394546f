// Frames drawn only where they changed: what is left out, what is drawn again, and what makes a
// frame draw whole. A "stain" is a pixel painted behind the director's back: it stays on the
// screen exactly as long as the director draws nothing over it.
#include "orrery/DirectorTestFixture.h"

#include "orrery/director/CCFrameDamage.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/textures/CCTexture2D.h"

#include <vector>

namespace {
// Draws its triangle from a buffer object, which the recorder cannot read.
class BufferObjectNode : public CCNode {
  public:
    ~BufferObjectNode() override {
        if (buffer_) glDeleteBuffers(1, &buffer_);
    }
    void draw() override {
        const GLfloat vertices[] = {0, 0, 10, 0, 0, 10};
        if (!buffer_) glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisable(GL_TEXTURE_2D);
        glVertexPointer(2, GL_FLOAT, 0, nullptr);
        ccDrawArrays(GL_TRIANGLES, 0, 3);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnable(GL_TEXTURE_2D);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
    }

  private:
    GLuint buffer_ = 0;
};

Ref<CCTexture2D> solidTexture(uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> pixels(16 * 16 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = r, pixels[i + 1] = g, pixels[i + 2] = b, pixels[i + 3] = 255;
    auto texture = makeRef<CCTexture2D>();
    texture->initWithData(pixels.data(), CCTextureFormat::RGBA8888, 16, 16, CGSizeMake(16, 16));
    return texture;
}
} // namespace

class FrameDamageTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        CCFrameDamage::shared().setEnabled(true);
        CCFrameDamage::shared().resetCounters();
        scene = CCScene::node();
        scene->addChild(CCLayerColor::layerWithColor(ccc4(0, 0, 255, 255)).get());
        square = CCLayerColor::layerWithColor(ccc4(0, 255, 0, 255), 20, 20);
        square->setPosition(CGPointMake(40, 40));
        scene->addChild(square.get());
        director->runWithScene(scene);
        director->drawScene();
    }

    // Paints one pixel red without the director knowing.
    static void stain(int x, int y) {
        GLfloat clearColor[4];
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, 1, 1);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
        glDisable(GL_SCISSOR_TEST);
    }
    static bool stained(int x, int y) {
        uint8_t rgba[4];
        Screenshot::readPixel(x, y, rgba);
        return rgba[0] == 255 && rgba[1] == 0 && rgba[2] == 0;
    }
    static bool green(int x, int y) {
        uint8_t rgba[4];
        Screenshot::readPixel(x, y, rgba);
        return rgba[0] == 0 && rgba[1] == 255 && rgba[2] == 0;
    }

    // The next frame draws whole: a stain anywhere is drawn over, and the frame is counted so.
    void expectNextFrameDrawnWhole() {
        CCFrameDamage& damage = CCFrameDamage::shared();
        damage.resetCounters();
        stain(200, 300);
        director->drawScene();
        EXPECT_EQ(damage.framesDrawnWhole(), 1);
        EXPECT_FALSE(stained(200, 300));
    }

    Ref<CCScene> scene;
    Ref<CCLayerColor> square;
};

TEST_F(FrameDamageTest, AFrameLikeTheLastIsLeftOutAndAMoveDrawsOnlyTheOldAndNewPlaces) {
    CCFrameDamage& damage = CCFrameDamage::shared();
    stain(200, 300);
    stain(50, 50);
    director->drawScene();
    EXPECT_EQ(damage.framesLeftOut(), 1);
    EXPECT_TRUE(stained(200, 300));
    EXPECT_TRUE(stained(50, 50)) << "nothing changed, so nothing was drawn over the square";

    square->setPosition(CGPointMake(100, 40));
    director->drawScene();
    EXPECT_EQ(damage.framesDrawnInPart(), 1);
    EXPECT_TRUE(stained(200, 300)) << "far from the square's two places";
    EXPECT_FALSE(stained(50, 50)) << "the square's old place is drawn again";
    EXPECT_FALSE(green(50, 50));
    EXPECT_TRUE(green(110, 50));
    EXPECT_GT(damage.lastDrawnShare(), 0.0);
    EXPECT_LT(damage.lastDrawnShare(), 0.1);
}

TEST_F(FrameDamageTest, TwoChangesFarApartDrawTwoBoxesAndNotTheRoomBetween) {
    Ref<CCLayerColor> other = CCLayerColor::layerWithColor(ccc4(0, 255, 0, 255), 20, 20);
    other->setPosition(CGPointMake(260, 400));
    scene->addChild(other.get());
    director->drawScene();
    stain(150, 220);
    stain(45, 45);
    stain(265, 405);
    square->setPosition(CGPointMake(42, 40));
    other->setPosition(CGPointMake(262, 400));
    director->drawScene();
    EXPECT_TRUE(stained(150, 220)) << "between the two changes";
    EXPECT_FALSE(stained(45, 45));
    EXPECT_FALSE(stained(265, 405));
    EXPECT_TRUE(green(45, 45));
    EXPECT_TRUE(green(265, 405));
    EXPECT_LT(CCFrameDamage::shared().lastDrawnShare(), 0.05);
}

TEST_F(FrameDamageTest, AfterFramesThatChangeEverywhereTheCalmPictureIsLeftOutAgain) {
    CCFrameDamage& damage = CCFrameDamage::shared();
    Ref<CCLayerColor> backdrop = CCLayerColor::layerWithColor(ccc4(0, 0, 0, 255));
    scene->addChild(backdrop.get(), -1);
    for (int i = 0; i < 3; ++i) {
        backdrop->setColor(ccc3(GLubyte(10 * i), 0, 0));
        director->drawScene();
    }
    // The busy frames go on drawing whole without a recording for a while...
    expectNextFrameDrawnWhole();
    // ...and once the picture is still, a recorded pair finds it so.
    int frames = 0;
    while (damage.framesLeftOut() == 0 && frames < CCFrameDamage::kUnrecordedAfterBusy + 4) {
        director->drawScene();
        ++frames;
    }
    EXPECT_EQ(damage.framesLeftOut(), 1);
    EXPECT_LE(frames, CCFrameDamage::kUnrecordedAfterBusy + 2);
    stain(200, 300);
    director->drawScene();
    EXPECT_TRUE(stained(200, 300));
}

TEST_F(FrameDamageTest, NewPixelsInTheSameTextureDrawAgain) {
    Ref<CCTexture2D> texture = solidTexture(0, 255, 0);
    Ref<CCSprite> sprite = CCSprite::spriteWithTexture(texture.get());
    sprite->setPosition(CGPointMake(200, 100));
    scene->addChild(sprite.get());
    director->drawScene();
    ASSERT_TRUE(green(200, 100));

    // The texture keeps its name; only its pixels change.
    std::vector<uint8_t> pixels(16 * 16 * 4, 255);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = 255, pixels[i + 1] = 255, pixels[i + 2] = 0;
    const GLuint name = texture->name();
    texture->initWithData(pixels.data(), CCTextureFormat::RGBA8888, 16, 16, CGSizeMake(16, 16));
    ASSERT_EQ(texture->name(), name);
    director->drawScene();
    uint8_t rgba[4];
    Screenshot::readPixel(200, 100, rgba);
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[1], 255);
    EXPECT_EQ(rgba[2], 0);
}

TEST_F(FrameDamageTest, WhatTheRecorderCannotSeeThroughDrawsTheWholeFrame) {
    CCFrameDamage& damage = CCFrameDamage::shared();
    scene->addChild(makeRef<BufferObjectNode>().get());
    director->drawScene();
    expectNextFrameDrawnWhole();

    // So do a new size of the view and partial frames turned off. (Turning them on again ends
    // the busy frames the buffer object began.)
    scene->removeAllChildrenWithCleanup(true);
    scene->addChild(square.get());
    damage.setEnabled(true);
    director->drawScene();
    damage.resetCounters();
    director->drawScene();
    ASSERT_EQ(damage.framesLeftOut(), 1) << "a calm frame before the new size";
    director->reshapeProjection(CGSizeMake(kWidth, kHeight));
    expectNextFrameDrawnWhole();
    stain(200, 300);
    damage.setEnabled(false);
    director->drawScene();
    EXPECT_FALSE(stained(200, 300));
}

TEST_F(FrameDamageTest, AClipInsideAPartialFrameStaysWithinTheRedrawnBox) {
    // A scissor narrowed inside the frame's box, then put back: what the clip's node draws stays in
    // both, and the box is whole again after it.
    stain(200, 300);
    square->setPosition(CGPointMake(60, 60));
    glEnable(GL_SCISSOR_TEST);
    glScissor(30, 30, 100, 100);
    {
        CCScissorScope clip(0, 0, 50, 50);
        GLint box[4];
        glGetIntegerv(GL_SCISSOR_BOX, box);
        EXPECT_EQ(box[0], 30);
        EXPECT_EQ(box[1], 30);
        EXPECT_EQ(box[2], 20);
        EXPECT_EQ(box[3], 20);
    }
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[2], 100);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    glDisable(GL_SCISSOR_TEST);
    {
        CCScissorScope clip(0, 0, 50, 50);
        EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    }
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    director->drawScene();
    EXPECT_TRUE(stained(200, 300));
    EXPECT_TRUE(green(70, 70));
}
