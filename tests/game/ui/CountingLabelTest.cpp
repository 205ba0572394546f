/*
 * Tests the actions that count a label's number from one value to another. They find their label
 * through CCLabelProtocol, so a small node that records its texts stands in for a real label. Some
 * tests drive the action by hand with startWithTarget, step or update, and stop; others let the
 * scene run it frame by frame. The recorded texts show when the action writes, and the shared list
 * of sounds shows when the counting sound starts and stops.
 */
#include "UITestSupport.h"

#include "game/ui/labels/InterpolateFloatLabelAction.h"
#include "game/ui/labels/InterpolateNumberLabelAction.h"
#include "orrery/text/CCLabelProtocol.h"

namespace {

// A node that shows a string and remembers every text it was given.
class TextNode : public CCNode, public CCLabelProtocol {
  public:
    void setString(const std::string& text) override {
        text_ = text;
        // Repeated texts are recorded too, so the length of the history counts writes, not
        // changes.
        history.push_back(text);
    }
    std::string string() const override { return text_; }
    std::vector<std::string> history;

  private:
    std::string text_;
};

class CountingLabelTest : public UITest {
  protected:
    // Runs the action on the node through the scene, frame by frame, until it is done.
    void runToEnd(CCNode* node, CCAction* action, int maxFrames = 400) {
        scene_->addChild(node);
        node->runAction(action);
        // The loop ends when the node has no running action left. The frame limit keeps an action
        // that never finishes from hanging the test.
        for (int i = 0; i < maxFrames && node->numberOfRunningActions() > 0; ++i)
            frame();
    }
};

TEST_F(CountingLabelTest, CountsEveryThirdUpdateAndEndsOnTheGroupedEndValue) {
    auto label = makeRef<TextNode>();
    Ref<InterpolateNumberLabelAction> action =
        InterpolateNumberLabelAction::actionWithDuration(1, 100, 1100, true);
    action->startWithTarget(label);
    // Starting the action writes the start value at once, before any step.
    ASSERT_EQ(label->history, (std::vector<std::string>{"100"}));
    std::vector<int> changedAt;
    std::size_t seen = label->history.size();
    for (int update = 1; !action->isDone(); ++update) {
        action->step(1.0f / 60);
        // A longer history means this step wrote to the label. With the default skip of 2, steps 1
        // and 2 pass silently and step 3 writes, then 6, 9 and so on.
        if (label->history.size() != seen) changedAt.push_back(update);
        seen = label->history.size();
    }
    // When driven by hand, the action has to be stopped by the test. Stopping writes the exact end
    // value, even if the last step was a skipped one.
    action->stop();
    ASSERT_GE(changedAt.size(), 3u);
    for (std::size_t i = 0; i < changedAt.size(); ++i)
        EXPECT_EQ(changedAt[i], int(3 * (i + 1)));
    EXPECT_EQ(label->string(), "1,100");
    EXPECT_EQ(sounds, (std::vector<std::string>{"play counter", "stop 1"}));
}

TEST_F(CountingLabelTest, WithoutSkippingEveryUpdateWritesAndValuesAreCutTowardZero) {
    auto label = makeRef<TextNode>();
    Ref<InterpolateNumberLabelAction> action =
        InterpolateNumberLabelAction::actionWithDuration(1, 10, 0, false);
    action->setNrOfFramesToSkip(0);
    action->startWithTarget(label);
    // The distance covered is cut, not the resulting value: 10 x 0.55 = 5.5 becomes 5 and leaves
    // 5. At 0.61 it is 6.1, cut to 6, which leaves 4.
    action->update(0.55f);
    EXPECT_EQ(label->string(), "5");
    action->update(0.61f);
    EXPECT_EQ(label->string(), "4");
    // The start value and the two updates make three writes.
    EXPECT_EQ(label->history.size(), 3u);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(CountingLabelTest, EqualEndsShowTheValueAtOnceAndTheSoundRunsToTheEnd) {
    auto label = makeRef<TextNode>();
    Ref<InterpolateNumberLabelAction> action =
        InterpolateNumberLabelAction::actionWithDuration(0.5f, 7, 7, true);
    scene_->addChild(label);
    label->runAction(action);
    frame();
    EXPECT_EQ(label->string(), "7");
    EXPECT_EQ(sounds, (std::vector<std::string>{"play counter"}));
    // Although there is nothing to count, the action keeps its full half second, and the sound
    // ends with it.
    frames(40);
    EXPECT_EQ(label->numberOfRunningActions(), 0u);
    EXPECT_EQ(sounds, (std::vector<std::string>{"play counter", "stop 1"}));
}

TEST_F(CountingLabelTest, ANodeWithoutTextIsLeftAloneAndSilent) {
    Ref<CCNode> plain = CCNode::node();
    runToEnd(plain, InterpolateNumberLabelAction::actionWithDuration(0.2f, 1, 5, true));
    // The sound was asked for, but without a label to count on it must not start.
    EXPECT_TRUE(sounds.empty());
}

TEST_F(CountingLabelTest, StoppingEarlyLeavesTheEndValueAndStopsTheSound) {
    auto label = makeRef<TextNode>();
    scene_->addChild(label);
    Ref<InterpolateNumberLabelAction> action =
        InterpolateNumberLabelAction::actionWithDuration(2, 0, 5000, true);
    label->runAction(action);
    frames(10);
    // The screen closes: the action is stopped before its time is up.
    action->stop();
    label->stopAllActions();
    EXPECT_EQ(label->string(), "5,000");
    // stopAllActions follows the direct stop, and the sound must still be stopped just once.
    EXPECT_EQ(countSound("stop 1"), 1);
    // A copy starts from the beginning with the default skip.
    Ref<InterpolateNumberLabelAction> copy = action->copy().cast<InterpolateNumberLabelAction>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getEndNumber(), 5000);
    EXPECT_EQ(copy->nrOfFramesToSkip(), 2);
}

TEST_F(CountingLabelTest, DecimalTwinCountsFromTheShownNumber) {
    auto label = makeRef<TextNode>();
    // This action takes no start value. It reads the label's text when it starts, so the label
    // must show a number by then: from 2.5 to 4.5, halfway is 3.5.
    label->setString("2.5");
    Ref<InterpolateFloatLabelAction> action = InterpolateFloatLabelAction::actionWithDuration(1, 4.5f, false);
    action->setNrOfFramesToSkip(0);
    action->startWithTarget(label);
    action->update(0.5f);
    EXPECT_EQ(label->string(), "3.5");
    action->stop();
    EXPECT_EQ(label->string(), "4.5");
}

} // namespace
