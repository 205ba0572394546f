// The scene graph and actions under a running director on a headless surface, frames stepped
// with a fixed frame time.
#include "orrery/DirectorTestFixture.h"

#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionManager.h"
#include "orrery/actions/CCActionMotion.h"
#include "platform/window/UITouch.h"

namespace {
// Gives each test a scene that is already running. The base fixture is set up first because the
// director comes from it, and the scene reference is dropped before the base is torn down.
class NodeDirectorTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        scene = CCScene::node();
        director->runWithScene(scene.get());
        director->drawScene();
        ASSERT_TRUE(scene->isRunning());
    }
    void TearDown() override {
        scene = nullptr;
        DirectorTest::TearDown();
    }
    // Time moves forward before the draw, so that this frame sees dt as its step.
    void frame(double dt) {
        wallSeconds += dt;
        director->drawScene();
    }
    Ref<CCScene> scene;
};

void expectPoint(CGPoint actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, y, 1e-3) << "y";
}
} // namespace

TEST_F(NodeDirectorTest, SceneTakesTheWindowSizeWithItsCentreAsAnchor) {
    EXPECT_EQ(scene->contentSize(), (CGSize{kWidth, kHeight}));
    expectPoint(scene->anchorPointInPixels(), kWidth / 2.0f, kHeight / 2.0f);
    // The centred anchor does not shift the scene: its children's positions are window positions.
    EXPECT_EQ(scene->nodeToParentTransform(), CGAffineTransformIdentity);
}

TEST_F(NodeDirectorTest, ActionEndsOnFrameCeilPlusOne) {
    Ref<CCNode> node = CCNode::node();
    scene->addChild(node.get());
    int calls = 0;
    node->runAction(CCSequence::actions({CCMoveBy::actionWithDuration(0.25f, CGPoint{64, 0}).get(),
                                         CCCallBlock::actionWithBlock([&] { ++calls; }).get()})
                        .get());
    int frames = 0;
    // 0.25 s at 1/64 s is 16 steps, and one more frame starts the action without advancing it,
    // which makes 17. Both numbers are exact in binary, so rounding cannot add a frame. The limit
    // of 100 ends the loop if the action never does.
    while (node->numberOfRunningActions() > 0 && frames < 100) {
        frame(1.0 / 64);
        ++frames;
    }
    EXPECT_EQ(frames, 17);
    EXPECT_EQ(calls, 1);
    expectPoint(node->position(), 64, 0);
}

TEST_F(NodeDirectorTest, FollowKeepsANodeInViewWithinTheWorld) {
    Ref<CCNode> layer = CCNode::node();
    Ref<CCNode> hero = CCNode::node();
    scene->addChild(layer.get());
    layer->addChild(hero.get());
    hero->setPosition(CGPoint{100, 300});

    // A world narrower than the window: x stays at the centring value.
    auto follow = CCFollow::actionWithTarget(hero.get(), CGRectMake(0, 0, 200, 1000));
    EXPECT_FALSE(follow->boundaryFullyCovered());
    // The window is 320 wide and the world 200, so centring leaves (320 - 200) / 2 = 60 on either
    // side, and equal boundaries pin x.
    EXPECT_EQ(follow->leftBoundary(), 60);
    EXPECT_EQ(follow->rightBoundary(), 60);
    layer->runAction(follow.get());
    frame(1.0 / 60);
    // The hero's y of 300 is brought to the middle of the 480 high window: 240 - 300 = -60.
    expectPoint(layer->position(), 60, -60);
    hero->setPosition(CGPoint{-500, 2000});
    frame(1.0 / 60);
    // Centring would give 240 - 2000 = -1760, but the world's top edge stops the layer at 480 -
    // 1000 = -520.
    expectPoint(layer->position(), 60, -520);

    // The followed node leaves the stage: placed once more, then stopped and removed.
    hero->setPosition(CGPoint{100, 400});
    hero->removeFromParentAndCleanup(false);
    frame(1.0 / 60);
    expectPoint(layer->position(), 60, -160);
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);

    // A world exactly the window's size: the target never moves.
    layer->addChild(hero.get());
    // A position that following would not produce, so finding it unchanged shows that the action
    // wrote nothing.
    layer->setPosition(CGPoint{7, 7});
    auto still = CCFollow::actionWithTarget(hero.get(), CGRectMake(0, 0, kWidth, kHeight));
    EXPECT_TRUE(still->boundaryFullyCovered());
    layer->runAction(still.get());
    frame(1.0 / 60);
    expectPoint(layer->position(), 7, 7);

    // Without a world the followed node sits at the centre.
    layer->stopAllActions();
    layer->runAction(CCFollow::actionWithTarget(hero.get()).get());
    frame(1.0 / 60);
    // The hero is still at (100, 400), so the layer goes to (60, -160).
    expectPoint(layer->position(), 160 - 100, 240 - 400);
    layer->stopAllActions();
}

TEST_F(NodeDirectorTest, TouchConversionGoesThroughTheDirector) {
    Ref<CCNode> node = CCNode::node();
    node->setPosition(CGPoint{30, 40});
    scene->addChild(node.get());
    auto touch = makeRef<UITouch>(view.get(), CGPoint{50, 100}, 0.0);
    CGPoint gl = director->convertToGL(CGPoint{50, 100});
    // The touch is in UI coordinates, so it is converted to GL before the node's offset of (30,
    // 40) is taken off.
    expectPoint(node->convertTouchToNodeSpace(touch.get()), gl.x - 30, gl.y - 40);
    // The way back: (20, 60) plus the offset is (50, 100) in GL, which the director then converts
    // to UI.
    expectPoint(node->convertToWindowSpace(CGPoint{20, 60}), director->convertToUI(CGPoint{50, 100}).x,
                director->convertToUI(CGPoint{50, 100}).y);
}
