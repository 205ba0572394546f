// View animations and the spinner on the game's clock: nothing moves until the clock is advanced,
// completions come through the main queue, a cancelled animation never completes, and a spinner
// turns one spoke a twelfth of a second and hides when stopped unless told otherwise.
#include "platform/system/MainQueue.h"
#include "platform/views/UIActivityIndicatorView.h"
#include "platform/views/UIViewAnimation.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ViewAnimationTest, StepsFollowTheAdvancedClockAndOnlyAFinishedAnimationCompletes) {
    std::vector<float> steps;
    int completed = 0, cancelledCompleted = 0;
    UIViewAnimation::animate(
        0.5, [&](float t) { steps.push_back(t); }, [&] { ++completed; });
    Ref<UIViewAnimation> cancelled = UIViewAnimation::animate(0.5, nullptr, [&] { ++cancelledCompleted; });
    EXPECT_EQ(steps, std::vector<float>{0});
    UIViewAnimation::advanceAll(0.25);
    cancelled->cancel();
    UIViewAnimation::advanceAll(-1); // a clock never runs backwards
    UIViewAnimation::advanceAll(0.3);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_FLOAT_EQ(steps[1], 0.5f);
    EXPECT_FLOAT_EQ(steps[2], 0.5f);
    EXPECT_FLOAT_EQ(steps[3], 1.0f);
    EXPECT_EQ(completed, 0) << "the completion waits for the main queue";
    MainQueue::pump();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cancelledCompleted, 0);
    EXPECT_EQ(UIViewAnimation::runningCount(), 0u);
    UIViewAnimation::advanceAll(1);
    MainQueue::pump();
    EXPECT_EQ(completed, 1);
}

TEST(ViewAnimationTest, ASpinnerTurnsOnlyWhileAnimatingAndHidesWhenStopped) {
    UIActivityIndicatorView large(UIActivityIndicatorViewStyle::WhiteLarge);
    EXPECT_EQ(large.frame(), CGRectMake(0, 0, 37, 37));
    EXPECT_TRUE(large.isHidden());
    large.startAnimating();
    EXPECT_FALSE(large.isHidden());
    const struct {
        double advance;
        float degrees;
    } turns[] = {{0, 0}, {0.05, 0}, {0.04, 30}, {0.5, 210}, {0.45, 0}};
    for (const auto& turn : turns) {
        UIViewAnimation::advanceAll(turn.advance);
        EXPECT_FLOAT_EQ(large.rotationDegrees(), turn.degrees) << turn.advance;
    }
    large.stopAnimating();
    EXPECT_TRUE(large.isHidden());
    EXPECT_FLOAT_EQ(large.rotationDegrees(), 0);
    large.setHidesWhenStopped(false);
    EXPECT_FALSE(large.isHidden());
    // The picture: white spokes on a clear ground, the brightest straight up.
    const UIDrawnView::Picture picture = large.drawPicture(2, false);
    ASSERT_EQ(picture.width, 74);
    ASSERT_EQ(picture.height, 74);
    auto alphaAt = [&](int x, int y) { return picture.rgba[(std::size_t(y) * 74 + std::size_t(x)) * 4 + 3]; };
    EXPECT_EQ(alphaAt(37, 37), 0); // the middle is empty
    EXPECT_EQ(alphaAt(37, 8), 255);
    EXPECT_LT(alphaAt(37, 66), 255); // the spoke below is fainter
    EXPECT_GT(alphaAt(37, 66), 0);
}
