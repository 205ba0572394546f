// The node's drawing, rendered headless and read back.
#include "AnimationTestSupport.h"
#include "game/gameplay/animation/VSZAnimationData.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "orrery/LayerTestStage.h"
#include "orrery/textures/CCTexture2D.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace pello;
using namespace animation_test;

namespace {

// Texels left to right; `contentWidth` of them are the picture, the rest padding.
Ref<CCTexture2D> texture(const std::vector<uint32_t>& texels, float contentWidth) {
    Ref<CCTexture2D> made = makeRef<CCTexture2D>();
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. The texture is one texel high and as wide as the list.
    EXPECT_TRUE(made->initWithData(texels.data(), CCTextureFormat::RGBA8888, uint32_t(texels.size()), 1,
                                   CGSizeMake(contentWidth, 1)));
    // Without smoothing, neighbouring texels do not blend, so a pixel read back has the colour of
    // a single texel.
    made->setAliasTexParameters();
    return made;
}

// The bytes lie in memory as R, G, B, A, so on a little-endian machine the lowest byte is red:
// 0xFF0000FF is opaque red.
constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0xFF00FF00, kNone = 0;

bool isRed(ccColor4B c) {
    return c.r > 200 && c.g < 40 && c.b < 40;
}
bool isGreen(ccColor4B c) {
    return c.g > 200 && c.r < 40 && c.b < 40;
}
// Stands for the empty background; alpha is not looked at.
bool isBlack(ccColor4B c) {
    return c.r < 20 && c.g < 20 && c.b < 20;
}

// Squares of 40 at 10 frames per second: object o on frame f covers x from 100 o + 10 f to 40
// further, and y from 50 to 90. `tex` may be null.
Ref<VSZAnimationNode> squaresNode(int objects, int frames, CCTexture2D* tex) {
    Ref<VSZAnimationNode> node = VSZAnimationNode::nodeWithAnimationData(
        VSZAnimationData::createWithLayout(new vsz_layout(squares(objects, frames, 40)), 10, "squares.vsz"),
        true);
    node->setTexture(tex);
    return node;
}

} // namespace

TEST(VSZAnimationNodeDraw, EachObjectDrawsItsKeyOfTheCurrentFrame) {
    LayerTestStage stage;
    SKIP_WITHOUT_STAGE(stage);
    Ref<VSZAnimationNode> node = squaresNode(2, 3, texture({kRed, kRed}, 2));
    stage.scene()->addChild(node);
    stage.drawFrame();
    // Frame 0 covers x 0 to 40 and 100 to 140, so 45 lies just outside the first square.
    EXPECT_TRUE(isRed(stage.pixel(20, 70)));
    EXPECT_TRUE(isBlack(stage.pixel(45, 70)));
    EXPECT_TRUE(isRed(stage.pixel(120, 70)));
    // A little over 0.1 s moves both objects to frame 1, covering x 10 to 50 and 110 to 150: 45
    // turns red, and 5 is left behind.
    node->update(0.11f);
    stage.drawFrame();
    EXPECT_TRUE(isRed(stage.pixel(45, 70)));
    EXPECT_TRUE(isBlack(stage.pixel(5, 70)));
    EXPECT_TRUE(isRed(stage.pixel(145, 70)));
}

TEST(VSZAnimationNodeDraw, CoordinatesSpanThePictureOfAPaddedTexture) {
    LayerTestStage stage;
    SKIP_WITHOUT_STAGE(stage);
    // A picture of two texels padded to four: the square's right half must be the second texel.
    stage.scene()->addChild(squaresNode(1, 1, texture({kRed, kGreen, kNone, kNone}, 2)));
    stage.drawFrame();
    // The colours meet at x = 20. If the coordinates ran over all four texels, each would be 10
    // wide and the padding would begin there.
    EXPECT_TRUE(isRed(stage.pixel(10, 70)));
    EXPECT_TRUE(isGreen(stage.pixel(30, 70)));
}

TEST(VSZAnimationNodeDraw, NoTextureOrARefusedFileDrawsNothing) {
    LayerTestStage stage;
    SKIP_WITHOUT_STAGE(stage);
    TemporaryFolder folder("vsz");
    vsz_layout damaged = squares(1, 2, 40);
    // The layout holds 16 floats (two squares of 8), so this start is far out of range. Only the
    // second key is damaged; the first frame would still draw if the file were not refused as a
    // whole.
    damaged.objects[0].keys[1].first_vertex = 1000;
    const std::string path = folder.write("damaged.vsz", writeVSZData(damaged));
    Ref<VSZAnimationNode> refused =
        VSZAnimationNode::nodeWithAnimationData(VSZAnimationData::create(path, 10), true);
    refused->setTexture(texture({kRed, kRed}, 2));
    stage.scene()->addChild(refused);
    // The opposite case: a sound layout without a texture. Its square covers the same pixels, so
    // either node drawing would show at the points read below.
    stage.scene()->addChild(squaresNode(1, 1, nullptr));
    stage.drawFrame();
    EXPECT_TRUE(isBlack(stage.pixel(20, 70)));
    EXPECT_TRUE(isBlack(stage.pixel(25, 60)));
}
