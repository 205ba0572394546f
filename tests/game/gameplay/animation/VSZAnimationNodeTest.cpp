// Playback of the vector-animation node: frame advance, loops and end messages, speed, the run's
// pause, and its delegates.
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "AnimationTestSupport.h"
#include "game/gameplay/animation/VSZAnimationData.h"
#include "game/shell/Manager.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/interfaces/GameLayerInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace pello;
using namespace animation_test;

namespace {

// Plays small in-memory animations by calling update() with chosen times and reading frameIndex(),
// without drawing anything. Time gathers in the node until it exceeds one frame's duration, then
// the node moves one frame, and passing the last frame returns it to 0 and tells its delegate. The
// delegates and the run declared here record those messages or supply the run's delta. Most of the
// tests use 10 frames per second and updates of 0.11 s, so that each update crosses exactly one
// frame boundary without depending on float rounding.
Ref<VSZAnimationData> animation(int frames, float fps, int objects = 1) {
    return VSZAnimationData::createWithLayout(new vsz_layout(squares(objects, frames)), fps, "test.vsz");
}

class EndCounter : public VSZAnimationProtocol {
  public:
    void vszAnimationEnded(VSZAnimationNode* node) override {
        ++ends;
        // Read inside the callback, so it shows the node's state at the moment of the message and
        // not after update() has returned.
        framesAtEnd.push_back(node->frameIndex());
    }
    int ends = 0;
    std::vector<uint32_t> framesAtEnd;
};

// Also records setToNode, which the node calls from within setDelegate.
class SetToNodeRecorder : public EndCounter {
  public:
    void setToNode(VSZAnimationNode* node) override { nodes.push_back(node); }
    std::vector<VSZAnimationNode*> nodes;
};

// A run whose delta the test sets by hand; a delta of 0 is how a node sees that the run is paused.
class FakeRun : public GameLayerInterface {
  public:
    std::string filename() const override { return "standard.plist"; }
    void setInputPause(bool) override {}
    void setWorldGravity(float) override {}
    float delta() const override { return runDelta; }
    float runDelta = 1.0f / 60;
};

} // namespace

TEST(VSZAnimationNode, TenFramesShowZeroToNineAndEachPassEndsOnce) {
    AutoreleasePool pool;
    Ref<VSZAnimationNode> node = VSZAnimationNode::nodeWithAnimationData(animation(10, 10), true);
    EndCounter counter;
    node->setDelegate(&counter);
    std::vector<uint32_t> shown;
    for (int update = 0; update < 30; ++update) {
        // Recorded before the update, so the first value is the starting frame, 0.
        shown.push_back(node->frameIndex());
        node->update(0.11f); // a little over one frame of 0.1 s
    }
    for (int update = 0; update < 30; ++update)
        EXPECT_EQ(shown[update], uint32_t(update % 10)) << "update " << update;
    // The end comes with the update that leaves frame 9, here the 10th, 20th and 30th.
    EXPECT_EQ(counter.ends, 3);
    // The delegate hears of the end with the node already back on frame 0.
    EXPECT_EQ(counter.framesAtEnd, std::vector<uint32_t>(3, 0));
}

TEST(VSZAnimationNode, TimeEqualToAFrameDoesNotAdvanceAndTheNextUpdateDoes) {
    Ref<VSZAnimationNode> node = VSZAnimationNode::nodeWithAnimationData(animation(4, 30), true);
    const float duration = node->currentVSZAnimation()->frameDuration();
    // The gathered time must be greater than the duration, so exactly one duration is not enough.
    // It is kept, though, and the extra 0.001 s below is then sufficient.
    node->advanceFrames(duration);
    EXPECT_EQ(node->frameIndex(), 0u);
    node->advanceFrames(0.001f);
    EXPECT_EQ(node->frameIndex(), 1u);
}

TEST(VSZAnimationNode, ALongUpdateAdvancesOneFrameOnly) {
    Ref<VSZAnimationNode> node = VSZAnimationNode::nodeWithAnimationData(animation(20, 30), true);
    for (uint32_t update = 1; update <= 5; ++update) {
        // At 30 frames per second 0.1 s is worth three frames, yet the node moves one: after five
        // updates it is on frame 5, not 15. Slow updates therefore slow the animation and do not
        // skip frames.
        node->update(0.1f);
        EXPECT_EQ(node->frameIndex(), update);
    }
}

TEST(VSZAnimationNode, SpeedScalesTheTimeAndZeroFreezes) {
    Ref<VSZAnimationNode> fast = VSZAnimationNode::nodeWithAnimationData(animation(20, 10), true);
    Ref<VSZAnimationNode> normal = VSZAnimationNode::nodeWithAnimationData(animation(20, 10), true);
    Ref<VSZAnimationNode> frozen = VSZAnimationNode::nodeWithAnimationData(animation(20, 10), true);
    // Twice 0.06 s exceeds the 0.1 s of a frame in every update, while the normal node first gets
    // there in its second update.
    fast->setSpeed(2.0f);
    frozen->setSpeed(0);
    for (int i = 0; i < 3; ++i) {
        fast->update(0.06f);
        normal->update(0.06f);
        frozen->update(0.06f);
    }
    EXPECT_EQ(fast->frameIndex(), 3u);   // 0.12 s per update
    EXPECT_EQ(normal->frameIndex(), 1u); // 0.18 s in all
    EXPECT_EQ(frozen->frameIndex(), 0u);
}

TEST(VSZAnimationNode, ARateOfZeroStaysOnTheFirstFrame) {
    // Taken literally, a rate of -5 would make a frame last -0.2 s, which any elapsed time
    // exceeds. The node must hold its first frame instead, and with no pass completed there is no
    // end message.
    for (float fps : {0.0f, -5.0f}) {
        Ref<VSZAnimationNode> node = VSZAnimationNode::nodeWithAnimationData(animation(5, fps), true);
        EndCounter counter;
        node->setDelegate(&counter);
        for (int i = 0; i < 100; ++i)
            node->update(1.0f);
        EXPECT_EQ(node->frameIndex(), 0u) << fps;
        EXPECT_EQ(counter.ends, 0) << fps;
    }
}

TEST(VSZAnimationNode, StopKeepsTheFramePlayContinuesResetReturnsToTheStart) {
    Ref<VSZAnimationNode> node = VSZAnimationNode::nodeWithAnimationData(animation(10, 10), false);
    // Long enough for a frame, so only the missing play keeps the node on 0.
    node->update(0.2f);
    EXPECT_EQ(node->frameIndex(), 0u) << "a node made without play stands still";
    node->play();
    node->update(0.11f);
    node->update(0.11f);
    node->stop();
    // Ignored while stopped: the index stays at 2, and play() goes on from there, not from the
    // start.
    node->update(0.11f);
    EXPECT_EQ(node->frameIndex(), 2u);
    node->play();
    node->update(0.11f);
    EXPECT_EQ(node->frameIndex(), 3u);
    node->reset();
    EXPECT_EQ(node->frameIndex(), 0u);
}

// A damaged file gives no animation or one without frames: it ends at once, and once, so that
// whoever waits for its end goes on (the runner's death waits for "deathHitWall").
TEST(VSZAnimationNode, AnEmptyOrRefusedAnimationEndsOnceAtTheNextUpdate) {
    // A null layout stands for a file that was refused.
    Ref<VSZAnimationData> refused = VSZAnimationData::createWithLayout(nullptr, 30, "refused.vsz");
    // Here the layout exists and has an object, but that object has no keys.
    Ref<VSZAnimationData> empty = animation(0, 30);
    // The cast gives all three items one type; a bare nullptr would keep the list's type from
    // being deduced.
    for (VSZAnimationData* data : {refused.get(), empty.get(), static_cast<VSZAnimationData*>(nullptr)}) {
        Ref<VSZAnimationNode> node = VSZAnimationNode::nodeWithAnimationData(data, true);
        EndCounter counter;
        node->setDelegate(&counter);
        for (int i = 0; i < 10; ++i)
            node->update(1.0f);
        EXPECT_EQ(node->frameCount(), 0);
        // Ten updates bring one message, because the node stops itself when it reports the end.
        EXPECT_EQ(counter.ends, 1);
        EXPECT_FALSE(node->isAnimationRunning());
    }
}

TEST(VSZAnimationNode, EveryObjectDrawsItsOwnKeyOfTheSameFrame) {
    Ref<VSZAnimationNode> node = VSZAnimationNode::nodeWithAnimationData(animation(3, 10, 3), true);
    node->update(0.11f);
    node->update(0.11f);
    const vsz_layout& layout = *node->currentVSZAnimation()->layout();
    for (uint32_t o = 0; o < 3; ++o) {
        // All objects use the node's one frame index, here 2 after two updates. first_vertex
        // counts floats, so it points at the x of the square's lower-left corner: 20, 120 and 220.
        const VSZFrameKey& key = layout.objects[o].keys[node->frameIndex()];
        EXPECT_FLOAT_EQ(layout.vertices[key.first_vertex], float(100 * o + 20));
    }
}

TEST(VSZAnimationNode, DelegatesHearSetToNodeAndAGoneDelegateIsSkipped) {
    Ref<VSZAnimationNode> node = VSZAnimationNode::nodeWithAnimationData(animation(2, 10), true);
    SetToNodeRecorder recorder;
    node->setDelegate(&recorder);
    // The message arrives during setDelegate itself, before any update.
    ASSERT_EQ(recorder.nodes.size(), 1u);
    EXPECT_EQ(recorder.nodes[0], node.get());
    node->setDelegate(nullptr);
    EXPECT_EQ(node->delegate(), nullptr);

    {
        auto gone = std::make_unique<EndCounter>();
        // The node does not keep its delegate alive. When the delegate is destroyed at the end of
        // this block, the node's link to it becomes null without a call to setDelegate.
        node->setDelegate(gone.get());
    }
    EXPECT_EQ(node->delegate(), nullptr);
    for (int i = 0; i < 4; ++i)
        node->update(0.11f); // passes the end with the delegate gone
    // Two frames and four updates give 1, 0, 1, 0, so the end was passed twice with nobody to
    // tell.
    EXPECT_EQ(node->frameIndex(), 0u);
}

TEST(VSZAnimationNode, ADelegateMadeAfterOthersWentIsHeardOnlyByItsOwnNode) {
    // Delegates' links are recycled: a new one may take a gone one's memory, never its nodes.
    VSZAnimationProtocol::prepareLinks(4);
    // The counts lie on both sides of the 4 given to prepareLinks.
    for (int gone : {1, 3, 6}) {
        std::vector<Ref<VSZAnimationNode>> orphans;
        for (int i = 0; i < gone; ++i) {
            // Destroyed at the end of each pass, while its node lives on in `orphans`.
            auto delegate = std::make_unique<EndCounter>();
            orphans.push_back(VSZAnimationNode::nodeWithAnimationData(animation(2, 10), true));
            orphans.back()->setDelegate(delegate.get());
        }
        auto fresh = std::make_unique<EndCounter>();
        Ref<VSZAnimationNode> own = VSZAnimationNode::nodeWithAnimationData(animation(2, 10), true);
        own->setDelegate(fresh.get());
        for (int i = 0; i < 3; ++i) {
            // Three updates of a two-frame animation pass the end once. The orphans pass theirs
            // too, so a link wrongly shared would raise the count, to 7 with six orphans.
            own->update(0.11f);
            for (const Ref<VSZAnimationNode>& orphan : orphans)
                orphan->update(0.11f);
        }
        EXPECT_EQ(fresh->ends, 1) << gone << " gone delegates";
        for (const Ref<VSZAnimationNode>& orphan : orphans)
            EXPECT_EQ(orphan->delegate(), nullptr) << gone << " gone delegates";
    }
}

class VSZAnimationNodeRunTest : public ShellTest {
  protected:
    void TearDown() override {
        // The manager is shared between tests, while a FakeRun is a local of the test body and
        // already gone here. Clearing the layer keeps a later test from reaching it.
        Manager::sharedManager()->setGameLayer(nullptr);
        ShellTest::TearDown();
    }
};

TEST_F(VSZAnimationNodeRunTest, ANodeMadeDuringARunStandsStillWhileThatRunIsPaused) {
    FakeRun run;
    // The layer has to be set before node() is called, since a node made that way belongs to the
    // run present at that moment.
    Manager::sharedManager()->setGameLayer(&run);
    Ref<VSZAnimationNode> ofRun = VSZAnimationNode::node();
    ofRun->playNewAnimationData(animation(10, 10));
    // Made during the same run but from data directly: it does not follow the run's pause.
    Ref<VSZAnimationNode> ofData = VSZAnimationNode::nodeWithAnimationData(animation(10, 10), true);

    // With the delta at 0 the first node ignores its update, although 0.11 s is enough for a
    // frame.
    run.runDelta = 0;
    ofRun->update(0.11f);
    ofData->update(0.11f);
    EXPECT_EQ(ofRun->frameIndex(), 0u);
    EXPECT_EQ(ofData->frameIndex(), 1u);

    run.runDelta = 1.0f / 60;
    ofRun->update(0.11f);
    EXPECT_EQ(ofRun->frameIndex(), 1u);

    // Once the run has gone its layer is no longer asked.
    run.runDelta = 0;
    Manager::sharedManager()->setGameLayer(nullptr);
    // The delta is still 0, so moving to frame 2 proves that the node no longer reads it.
    ofRun->update(0.11f);
    EXPECT_EQ(ofRun->frameIndex(), 2u);
}

TEST_F(VSZAnimationNodeRunTest, ANodeMadeOutsideARunIsIdleUntilGivenData) {
    Ref<VSZAnimationNode> node = VSZAnimationNode::node();
    EXPECT_FALSE(node->isAnimationRunning());
    // Without data an update is harmless, and the node stays idle.
    node->update(1.0f);
    EXPECT_EQ(node->totalFrames(), 0u);
    // Gives the node its data and starts it as well; no separate play() is needed.
    node->playNewAnimationData(animation(3, 10));
    EXPECT_TRUE(node->isAnimationRunning());
    node->update(0.11f);
    EXPECT_EQ(node->frameIndex(), 1u);
}
