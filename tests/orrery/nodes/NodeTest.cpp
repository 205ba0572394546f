/*
 * Checks the scene graph node through its public calls: child ordering, transforms and their
 * caches, coordinate conversion, enter and exit, scheduling and removal. Probe nodes write
 * "name.event" lines into one log held by the fixture, and the tests compare it with an exact
 * sequence, so a changed order fails as surely as a lost event. Tests clear the log between steps
 * to leave earlier events out of the next comparison. Time passes when a test calls frame() with a
 * number of seconds, and updates, ticks and actions advance then if their node has entered the
 * stage.
 */
#include "orrery/EngineTestSupport.h"

#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/support/CCArray.h"

#include <cmath>

namespace {
class NodeTest : public EngineTest {
  protected:
    // Probes are given this vector's address, so a test empties it with clear() and all its probes
    // go on writing to the same place.
    std::vector<std::string> log;
};

// Exposes the cache flags.
class InspectedNode : public CCNode {
  public:
    bool transformDirty() const { return isTransformDirty_; }
    bool inverseDirty() const { return isInverseDirty_; }
    bool glDirty() const { return isTransformGLDirty_; }
    const GLfloat* glMatrix() const { return transformGL_; }
};

// Rotated and skewed points pass through float sines and tangents, so they are compared within
// 1e-4 instead of exactly.
void expectPoint(CGPoint actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, y, 1e-4) << "y";
}

// Copies the children in stored order as plain pointers, without retaining them. The cast is
// unchecked and children() is dereferenced directly, so the node needs a child array that holds
// nothing but nodes.
std::vector<CCNode*> childOrder(CCNode* node) {
    std::vector<CCNode*> order;
    for (Object* child : *node->children())
        order.push_back(static_cast<CCNode*>(child));
    return order;
}
} // namespace

TEST_F(NodeTest, ZOrderTiesKeepInsertionOrderAndNegativeChildrenDrawFirst) {
    auto parent = makeProbe(&log, "parent");
    auto first = makeProbe(&log, "first"), second = makeProbe(&log, "second");
    auto third = makeProbe(&log, "third"), fourth = makeProbe(&log, "fourth");
    parent->addChild(first.get(), 0);
    parent->addChild(second.get(), 0);
    parent->addChild(third.get(), -1);
    parent->addChild(fourth.get(), 0);
    EXPECT_EQ(childOrder(parent.get()),
              (std::vector<CCNode*>{third.get(), first.get(), second.get(), fourth.get()}));

    // Children below zero are drawn before their parent and the others after it, which puts
    // "third" at -1 ahead of "parent".
    parent->visit();
    EXPECT_EQ(log, (std::vector<std::string>{"third.draw", "parent.draw", "first.draw", "second.draw",
                                             "fourth.draw"}));

    // Reordering to the same z order moves the child behind its equal siblings.
    parent->reorderChild(first.get(), 0);
    EXPECT_EQ(childOrder(parent.get()),
              (std::vector<CCNode*>{third.get(), second.get(), fourth.get(), first.get()}));
    EXPECT_EQ(first->zOrder(), 0);
    // At -2 the node has to pass "third" at -1 as well, so it moves from the middle of the list to
    // the front.
    parent->reorderChild(fourth.get(), -2);
    EXPECT_EQ(childOrder(parent.get()),
              (std::vector<CCNode*>{fourth.get(), third.get(), second.get(), first.get()}));
}

// The child's own visible flag stays set here; the traversal stops at the hidden parent and so
// never reaches it.
TEST_F(NodeTest, InvisibleNodeDrawsNothingBelowIt) {
    auto parent = makeProbe(&log, "parent"), child = makeProbe(&log, "child");
    parent->addChild(child.get());
    parent->setVisible(false);
    parent->visit();
    EXPECT_TRUE(log.empty());
}

TEST_F(NodeTest, AnchorPointPivotsAndRelativePlacement) {
    Ref<CCNode> node = makeRef<CCNode>();
    node->setContentSize(CGSize{100, 50});
    node->setAnchorPoint(CGPoint{0.5f, 0.5f});
    node->setPosition(CGPoint{10, 10});
    // The anchor is a fraction of the content size: 0.5 of 100 by 50 gives (50, 25).
    expectPoint(node->anchorPointInPixels(), 50, 25);
    // With relative placement the anchor lands on the position, so the node's corner lies at 10 -
    // 50 = -40 and 10 - 25 = -15.
    expectPoint(CGPointApplyAffineTransform(CGPointZero, node->nodeToParentTransform()), -40, -15);

    // Without relative placement the corner itself sits at the position. The anchor still serves
    // as the pivot, now at 10 + 50 and 10 + 25.
    node->setIsRelativeAnchorPoint(false);
    expectPoint(CGPointApplyAffineTransform(CGPointZero, node->nodeToParentTransform()), 10, 10);
    // Rotation pivots around the anchor point, which now lies at (60, 35) in the parent.
    node->setRotation(90);
    expectPoint(CGPointApplyAffineTransform(CGPoint{50, 25}, node->nodeToParentTransform()), 60, 35);
    // Positive angles turn clockwise: the node's +x points down in the parent.
    expectPoint(CGPointApplyAffineTransform(CGPoint{51, 25}, node->nodeToParentTransform()), 60, 34);
    // The quarter turn swaps the sides to 50 by 100 around the pivot (60, 35), so the box starts
    // at 60 - 25 = 35 and 35 - 50 = -15.
    CGRect box = node->boundingBox();
    expectPoint(box.origin, 35, -15);
    EXPECT_NEAR(box.size.width, 50, 1e-4);
    EXPECT_NEAR(box.size.height, 100, 1e-4);
}

TEST_F(NodeTest, SkewAndScaleAroundTheAnchor) {
    Ref<CCNode> node = makeRef<CCNode>();
    node->setContentSize(CGSize{10, 10});
    node->setAnchorPoint(CGPoint{0.5f, 0.5f});
    node->setScaleX(2);
    node->setScaleY(3);
    // The corner is (5, 5) away from the anchor. Scaling by 2 and 3 makes that (10, 15), and the
    // position is still zero.
    expectPoint(CGPointApplyAffineTransform(CGPoint{10, 10}, node->nodeToParentTransform()), 10, 15);
    node->setScale(1);
    // A skew of 45 degrees adds the height above the anchor to x, as tan 45 is 1. Point (5, 10) is
    // (0, 5) from the anchor and moves to (5, 5); point (0, 10) is (-5, 5) from it and moves to
    // (0, 5).
    node->setSkewX(45);
    expectPoint(CGPointApplyAffineTransform(CGPoint{5, 10}, node->nodeToParentTransform()), 5, 5);
    expectPoint(CGPointApplyAffineTransform(CGPoint{0, 10}, node->nodeToParentTransform()), 0, 5);
}

TEST_F(NodeTest, CachesAreMarkedDirtyOnlyByRealChanges) {
    Ref<InspectedNode> node = makeRef<InspectedNode>();
    node->setContentSize(CGSize{4, 4});
    node->setAnchorPoint(CGPoint{0.5f, 0.5f});
    // Each of the three calls refreshes its own cache, so all are needed before the flags can be
    // expected to be down. A failed ASSERT here leaves the lambda, not the test that called it.
    auto clean = [&] {
        node->nodeToParentTransform();
        node->parentToNodeTransform();
        node->transform();
        ASSERT_FALSE(node->transformDirty() || node->inverseDirty() || node->glDirty());
    };
    clean();
    // These two setters compare first: an equal anchor or size leaves the caches valid.
    node->setAnchorPoint(CGPoint{0.5f, 0.5f});
    node->setContentSize(CGSize{4, 4});
    EXPECT_FALSE(node->transformDirty() || node->inverseDirty() || node->glDirty());
    // Position and rotation are not compared: setting the value already held still marks all three
    // caches.
    node->setPosition(node->position());
    EXPECT_TRUE(node->transformDirty() && node->inverseDirty() && node->glDirty());
    clean();
    node->setRotation(node->rotation());
    EXPECT_TRUE(node->transformDirty() && node->inverseDirty() && node->glDirty());
    clean();
    node->setPosition(CGPoint{7, 9});
    clean();
    // Elements 12 and 13 of the column-major matrix hold the translation. The anchor of the 4 by 4
    // node is (2, 2), so position (7, 9) gives 5 and 7.
    EXPECT_FLOAT_EQ(node->glMatrix()[12], 5);
    EXPECT_FLOAT_EQ(node->glMatrix()[13], 7);
    // Depth, visibility and tag take no part in the cached matrices, so changing them must leave
    // the flags down.
    node->setVertexZ(3);
    node->setVisible(false);
    node->setTag(4);
    EXPECT_FALSE(node->transformDirty() || node->inverseDirty() || node->glDirty());
}

// Both nodes are turned and the parent is scaled too, so a conversion that skipped a level or
// multiplied in the wrong order would not return to its starting point.
TEST_F(NodeTest, SpaceConversionsAreInverse) {
    Ref<CCNode> parent = makeRef<CCNode>(), child = makeRef<CCNode>();
    parent->setPosition(CGPoint{100, 50});
    parent->setRotation(30);
    parent->setScale(2);
    child->setContentSize(CGSize{20, 10});
    child->setAnchorPoint(CGPoint{0.5f, 0.5f});
    child->setPosition(CGPoint{5, 7});
    child->setRotation(-45);
    parent->addChild(child.get());
    CGPoint world = child->convertToWorldSpace(CGPoint{3, 4});
    expectPoint(child->convertToNodeSpace(world), 3, 4);
    // The AR variants measure from the anchor, so the anchor's world position converts to zero and
    // zero converts back to it.
    CGPoint anchorInWorld = child->convertToWorldSpace(child->anchorPointInPixels());
    expectPoint(child->convertToNodeSpaceAR(anchorInWorld), 0, 0);
    expectPoint(child->convertToWorldSpaceAR(CGPointZero), anchorInWorld.x, anchorInWorld.y);
    // The parent has no content size, hence no anchor offset, and its origin stays at its position
    // whatever its rotation and scale.
    expectPoint(parent->convertToWorldSpace(CGPointZero), 100, 50);
}

TEST_F(NodeTest, TreeLookupsAndRemovals) {
    auto parent = makeProbe(&log, "parent");
    auto a = makeProbe(&log, "a"), b = makeProbe(&log, "b"), c = makeProbe(&log, "c");
    parent->addChild(a.get(), 0, 7);
    parent->addChild(b.get(), 0, 7);
    parent->addChild(c.get(), 1, 8);
    // Two children share tag 7, and the lookup returns the first in child order.
    EXPECT_EQ(parent->getChildByTag(7), a.get());
    EXPECT_EQ(parent->getChildByTag(9), nullptr);
    EXPECT_EQ(a->parent(), parent.get());

    // An unknown tag, a node that is not a child and a null pointer are all accepted and remove
    // nothing.
    parent->removeChildByTag(9, true);
    Ref<CCNode> stranger = makeRef<CCNode>();
    parent->removeChild(stranger.get(), true);
    parent->removeChild(nullptr, true);
    EXPECT_EQ(parent->children()->count(), 3u);

    c->removeFromParentAndCleanup(false);
    EXPECT_EQ(c->parent(), nullptr);
    // The parent's reference is gone, which leaves the one held by this test.
    EXPECT_EQ(c->retainCount(), 1u);
    parent->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(parent->children()->count(), 0u);
    EXPECT_EQ(a->parent(), nullptr);
    // "c" is missing because it left earlier without cleanup.
    EXPECT_EQ(log, (std::vector<std::string>{"a.cleanup", "b.cleanup"})) << "not running: no onExit";
}

TEST_F(NodeTest, EnterAndExitReachTheSubtree) {
    auto parent = makeProbe(&log, "parent"), child = makeProbe(&log, "child");
    parent->addChild(child.get());
    EXPECT_TRUE(log.empty()) << "no onEnter while the parent is off the stage";
    parent->onEnter();
    EXPECT_EQ(log, (std::vector<std::string>{"parent.onEnter", "child.onEnter"}));
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());

    log.clear();
    auto late = makeProbe(&log, "late");
    // A child added to a running parent enters at once, within addChild.
    parent->addChild(late.get());
    EXPECT_EQ(log, (std::vector<std::string>{"late.onEnter"}));
    log.clear();
    parent->removeChild(late.get(), true);
    // The node leaves the stage first and is cleaned up after that.
    EXPECT_EQ(log, (std::vector<std::string>{"late.onExit", "late.cleanup"}));
    log.clear();
    parent->onExit();
    EXPECT_EQ(log, (std::vector<std::string>{"parent.onExit", "child.onExit"}));
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, OffStageNodesKeepActionsAndSchedulesPaused) {
    auto node = makeProbe(&log, "node");
    node->scheduleUpdate();
    node->schedule(CC_SCHEDULE_SELECTOR(node.get(), ProbeNode::tick));
    node->runAction(CCMoveBy::actionWithDuration(1, CGPoint{10, 0}));
    frame(0.5f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(node->position(), CGPointZero);

    node->onEnter();
    // Drops the "node.onEnter" entry, so that the comparison below sees the two frames alone.
    log.clear();
    frame(0.5f);
    frame(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"node.update", "node.tick", "node.update", "node.tick"}));
    // An action's first step starts its clock at zero, so two frames of half a second count as 0.5
    // of the 1 second move: 5 of 10.
    EXPECT_FLOAT_EQ(node->position().x, 5) << "the move continues from its first step";

    node->onExit();
    log.clear();
    frame(0.5f);
    EXPECT_TRUE(log.empty());
    node->onEnter();
    // The half second that was still owed is played now, bringing the move to its end at 10.
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->position().x, 10);
    // The update and the selector are separate schedules, and each has to be taken off by its own
    // call.
    node->unschedule(CC_SCHEDULE_SELECTOR(node.get(), ProbeNode::tick));
    node->unscheduleUpdate();
    log.clear();
    frame(0.5f);
    EXPECT_TRUE(log.empty());
}

TEST_F(NodeTest, RemovingWithCleanupStopsEverythingAndFreesTheNode) {
    auto scene = makeProbe(&log, "scene");
    scene->onEnter();
    bool destroyed = false;
    bool grandchildDestroyed = false;
    // A plain pointer adds no reference. It stays valid after the block because the scene retains
    // the child.
    CCNode* removed = nullptr;
    {
        auto child = makeProbe(&log, "child");
        auto grandchild = makeProbe(&log, "grandchild");
        child->destroyed_ = &destroyed;
        grandchild->destroyed_ = &grandchildDestroyed;
        child->addChild(grandchild.get());
        scene->addChild(child.get());
        child->scheduleUpdate();
        child->schedule(CC_SCHEDULE_SELECTOR(child.get(), ProbeNode::tick), 0.5f);
        grandchild->schedule(CC_SCHEDULE_SELECTOR(grandchild.get(), ProbeNode::tock));
        // An endless action never finishes by itself, so it would still be running if cleanup
        // failed to stop it in the grandchild.
        grandchild->runAction(CCRepeatForever::actionWithAction(CCRotateBy::actionWithDuration(1, 90)));
        child->runAction(CCMoveBy::actionWithDuration(1, CGPoint{1, 1}));
        removed = child.get();
    }
    // Lets the schedules and actions run once, so that the removal meets them in progress.
    frame(0.1f);
    log.clear();
    scene->removeChild(removed, true);
    // The block's references have ended, so the node is freed here unless a schedule or an action
    // still holds it.
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(grandchildDestroyed);
    // The whole subtree exits before any of it is cleaned up, and parents come before children in
    // both passes.
    EXPECT_EQ(log, (std::vector<std::string>{"child.onExit", "grandchild.onExit", "child.cleanup",
                                             "grandchild.cleanup"}));
    log.clear();
    frame(0.1f);
    EXPECT_TRUE(log.empty());
}

TEST_F(NodeTest, RemovingWithoutCleanupKeepsActionsForLater) {
    auto scene = makeProbe(&log, "scene");
    scene->onEnter();
    auto child = makeProbe(&log, "child");
    scene->addChild(child.get());
    child->runAction(CCMoveBy::actionWithDuration(1, CGPoint{10, 0}));
    // This frame is the move's first step and counts as zero time, which is why x is still 0 after
    // the removal.
    frame(0.5f);
    scene->removeChild(child.get(), false);
    frame(0.5f);
    EXPECT_EQ(child->numberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(child->position().x, 0);
    // Entering the stage again resumes the kept action, and the next half second moves the child
    // to 5.
    scene->addChild(child.get());
    frame(0.5f);
    EXPECT_FLOAT_EQ(child->position().x, 5);
}

TEST_F(NodeTest, DestroyedParentDetachesItsChildrenQuietly) {
    auto child = makeProbe(&log, "child");
    {
        Ref<CCNode> parent = makeRef<CCNode>();
        parent->addChild(child.get());
        EXPECT_EQ(child->retainCount(), 2u);
    }
    // The child outlives its parent through the test's own reference, so its link back has to be
    // cleared or it would point at a freed node.
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->retainCount(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST_F(NodeTest, SceneWithoutWindowSizeKeepsZeroAnchorInPixels) {
    Ref<CCScene> scene = makeRef<CCScene>();
    EXPECT_FALSE(scene->isRelativeAnchorPoint());
    EXPECT_EQ(scene->anchorPoint(), (CGPoint{0.5f, 0.5f}));
    // The anchor fraction is set, but half of a zero content size is zero, which also leaves the
    // transform at identity.
    EXPECT_EQ(scene->anchorPointInPixels(), CGPointZero);
    EXPECT_EQ(scene->nodeToParentTransform(), CGAffineTransformIdentity);
}

TEST_F(NodeTest, Description) {
    Ref<CCNode> node = makeRef<CCNode>();
    node->setTag(12);
    std::string text = node->description();
    // A search from the end limited to position 0 succeeds for a prefix alone. The text between
    // this start and the tag is left unchecked.
    EXPECT_EQ(text.rfind("<CCNode = ", 0), 0u);
    EXPECT_NE(text.find(" | Tag = 12>"), std::string::npos);
}

using NodeDeathTest = NodeTest;

// Each death check runs its statement in a child process, so a fatal call changes nothing here and
// the parent keeps its single child throughout.
TEST_F(NodeDeathTest, MisuseStopsWithItsMessage) {
    Ref<CCNode> parent = makeRef<CCNode>(), child = makeRef<CCNode>();
    parent->addChild(child.get());
    EXPECT_DEATH(parent->addChild(child.get()), "child already added. It can't be added again");
    EXPECT_DEATH(parent->addChild(nullptr), "Argument must be non-nil");
    EXPECT_DEATH(parent->getChildByTag(-1), "Invalid tag");
    EXPECT_DEATH(parent->reorderChild(nullptr, 1), "Child must be non-nil");
    EXPECT_DEATH(parent->schedule(CC_SCHEDULE_SELECTOR(parent.get(), CCNode::update), -1),
                 "Arguemnt must be positive");
    // Runs in the test's own process, so the two scales already differ when the dying copy asks
    // for a single one.
    child->setScaleX(2);
    EXPECT_DEATH(child->scale(), "CCNode#scale. ScaleX != ScaleY. Don't know which one to return");
}
