/*
 * Checks a frame built from two fixed ends and a stretched centre, laid out 300 wide in the test's
 * scene. The fixture cuts one 86 x 80 image into the three pieces. The tests then flip and tint
 * the frame and read the pieces back. The ends differ in width, so a swap shows in where the
 * centre starts.
 */
#include "../UITestSupport.h"

#include "game/ui/frames/HorizontalStrechFrame.h"

namespace {

// Ends of different widths (30 and 50) around a centre 6 wide, 80 high.
class HorizontalStrechFrameTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        CCTexture2D* texture = writeImage("ends.png", 86, 80);
        addFrame(texture, "Ends.png", CGRectMake(0, 0, 86, 80));
        // The cuts at 30 and 36 leave pieces 30, 6 and 50 wide. This comes before the frame is
        // made, which looks its pieces up by the prefix returned here.
        ASSERT_EQ(HorizontalStrechFrame::splitFrame("Ends.png", 30, 36), "Ends");
        frame_ = HorizontalStrechFrame::horizontalStrechFrameWithPrefix("Ends");
        frame_->setupPosition(CGPointZero, CGPointZero, scene_, CGSizeMake(300, 80));
    }
    Ref<HorizontalStrechFrame> frame_;
};

} // namespace

// The centre fills 300 - 30 - 50 = 220, a scale of 220 / 6. The pointers are taken before the
// flip, to follow each sprite while the tags change.
TEST_F(HorizontalStrechFrameTest, FlippingSwapsTheEndsAndKeepsTheCentreBetweenThem) {
    CCSprite* left = frame_->leftSprite();
    CCSprite* right = frame_->rightSprite();
    EXPECT_FLOAT_EQ(frame_->centerSprite()->position().x, 30);
    EXPECT_NEAR(frame_->centerSprite()->scaleX(), 220.0f / 6, 1e-4);

    frame_->setFlipX(true);
    EXPECT_EQ(frame_->leftSprite(), right) << "the former right end now has the left tag";
    EXPECT_EQ(frame_->rightSprite(), left);
    EXPECT_EQ(right->position(), CGPointMake(0, 40));
    EXPECT_EQ(right->anchorPoint(), CGPointMake(0, 0.5f));
    EXPECT_EQ(left->position(), CGPointMake(300, 40));
    EXPECT_EQ(left->anchorPoint(), CGPointMake(1, 0.5f));
    EXPECT_FLOAT_EQ(frame_->centerSprite()->position().x, 50) << "right after the wider end";
    for (CCSprite* piece : {left, right, frame_->centerSprite()})
        EXPECT_TRUE(piece->flipX());

    // The swap happens on each call, while the mirroring follows the argument.
    frame_->setFlipX(true);
    EXPECT_EQ(frame_->leftSprite(), left) << "a second call swaps back whatever the flag";
    EXPECT_FLOAT_EQ(frame_->centerSprite()->position().x, 30);
    EXPECT_TRUE(left->flipX()) << "but the pieces stay mirrored";

    frame_->setFlipY(true);
    EXPECT_TRUE(frame_->centerSprite()->flipY());
    EXPECT_FLOAT_EQ(frame_->centerSprite()->position().x, 30) << "nothing moves";
}

TEST_F(HorizontalStrechFrameTest, ColourAndOpacityReachEveryPiece) {
    frame_->setOpacity(120);
    frame_->setColor(ccc3(10, 20, 30));
    for (CCSprite* piece : {frame_->leftSprite(), frame_->centerSprite(), frame_->rightSprite()}) {
        EXPECT_EQ(piece->opacity(), 120);
        EXPECT_EQ(piece->color().r, 10);
    }
    EXPECT_EQ(frame_->opacity(), 120);
}
