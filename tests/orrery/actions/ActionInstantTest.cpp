/*
 * Checks the actions that do their whole work when they start: callbacks, visibility, flips,
 * placing and blocks. A Listener or a captured variable records what was called and with which
 * argument. Some tests go through runAction and frame(), which shows when the callback happens and
 * when the action leaves the node; the others call startWithTarget directly and need no frame.
 * Ownership of the callback's target and object is checked through retain counts and a destruction
 * flag.
 */
#include "orrery/EngineTestSupport.h"

#include "orrery/actions/CCActionInstant.h"

namespace {
class ActionInstantTest : public EngineTest {};

// A callback target with operations of every shape.
class Listener : public CCNode {
  public:
    void done() { calls.push_back("done"); }
    void doneWithNode(CCNode* node) {
        calls.push_back("node");
        nodes.push_back(node);
    }
    void doneWithData(CCNode* node, void* data) {
        calls.push_back("data");
        datas.push_back(data);
    }
    void doneWithObject(Object* object) {
        calls.push_back("object");
        objects.push_back(object);
    }
    std::vector<std::string> calls;
    // Plain pointers, kept only to compare addresses; recording an argument does not keep it
    // alive, so the retain counts in the tests stay undisturbed.
    std::vector<CCNode*> nodes;
    std::vector<void*> datas;
    std::vector<Object*> objects;
};

// A target for the flip actions, which need the flip protocol on top of a node. Separate flags
// show that each axis is set through its own call.
class FlipNode : public CCNode, public CCFlipProtocol {
  public:
    void setFlipX(bool flip) override { flipX = flip; }
    void setFlipY(bool flip) override { flipY = flip; }
    bool flipX = false, flipY = false;
};
} // namespace

TEST_F(ActionInstantTest, CallbackRunsFromRunActionAndLeavesAtTheNextUpdate) {
    auto listener = makeRef<Listener>();
    auto node = makeRef<CCNode>();
    node->onEnter();
    node->runAction(
        CCCallFunc::actionWithTarget(listener.get(), CC_SELECTOR(listener.get(), Listener::done)).get());
    // No frame has passed yet: starting the action is what makes the call. The action is still
    // listed on the node, because removal is left to the next update.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"done"}));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frame(0.1f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // The frame that removes the action must not call the listener a second time.
    EXPECT_EQ(listener->calls.size(), 1u);
}

TEST_F(ActionInstantTest, DelayedCallbackGetsTheNode) {
    auto listener = makeRef<Listener>();
    auto node = makeRef<CCNode>();
    node->onEnter();
    int data = 0;
    // The two callbacks take no time, so the sequence lasts 0.5 in all, and they differ only in
    // what they are handed: the node alone, or the node with the caller's pointer.
    node->runAction(
        CCSequence::actions({CCDelayTime::actionWithDuration(0.5f).get(),
                             CCCallFuncN::actionWithTarget(
                                 listener.get(), CC_SELECTOR(listener.get(), Listener::doneWithNode))
                                 .get(),
                             CCCallFuncND::actionWithTarget(
                                 listener.get(), CC_SELECTOR(listener.get(), Listener::doneWithData), &data)
                                 .get()})
            .get());
    frame(0.25f); // first frame counts as 0
    frame(0.25f);
    EXPECT_TRUE(listener->calls.empty());
    // The elapsed time is now 0 + 0.25 + 0.25 = 0.5, the full duration, so both callbacks run
    // within this one frame and in list order.
    frame(0.25f);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"node", "data"}));
    EXPECT_EQ(listener->nodes, (std::vector<CCNode*>{node.get()}));
    EXPECT_EQ(listener->datas, (std::vector<void*>{&data}));
}

TEST_F(ActionInstantTest, CallbackActionsHoldTheirTargetAndObject) {
    bool destroyed = false;
    std::vector<std::string> log;
    auto listener = makeRef<Listener>();
    {
        auto object = makeProbe(&log, "object");
        object->destroyed_ = &destroyed;
        auto action = makeRef<CCCallFuncO>(
            listener.get(), CC_SELECTOR(listener.get(), Listener::doneWithObject), object.get());
        // One reference is the test's own and the other is the action's.
        EXPECT_EQ(listener->retainCount(), 2u);
        // Gives up the test's reference, so only the action can be keeping the object alive from
        // here on.
        object = nullptr;
        EXPECT_FALSE(destroyed) << "the action holds its object";
        auto node = makeRef<CCNode>();
        action->startWithTarget(node.get());
        EXPECT_EQ(listener->calls, (std::vector<std::string>{"object"}));
        // The reverse of a callback calls the same operation again.
        Ref<CCFiniteTimeAction> again = action->reverse();
        again->startWithTarget(node.get());
        EXPECT_EQ(listener->calls, (std::vector<std::string>{"object", "object"}));
    }
    // Leaving the block dropped the test's references, but autoreleased objects may hold the
    // listener and the probe until the pool drains. The checks below are valid only after that.
    pool_->drain();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(listener->retainCount(), 1u);
}

TEST_F(ActionInstantTest, WithoutACallbackTargetNothingIsCalled) {
    bool called = false;
    // The selector itself could be called; it is the null target alone that has to prevent it.
    auto action = makeRef<CCCallFunc>(nullptr, VoidSelector([&] { called = true; }));
    auto node = makeRef<CCNode>();
    action->startWithTarget(node.get());
    EXPECT_FALSE(called);
}

TEST_F(ActionInstantTest, VisibilityFlipAndPlace) {
    auto node = makeRef<FlipNode>();
    // The steps build on each other: hidden, shown by the reverse of hide, hidden by the reverse
    // of show, then toggled back to visible. Starting each action is enough, with no update
    // needed.
    CCHide::action()->startWithTarget(node.get());
    EXPECT_FALSE(node->visible());
    CCHide::action()->reverse()->startWithTarget(node.get());
    EXPECT_TRUE(node->visible());
    CCShow::action()->reverse()->startWithTarget(node.get());
    EXPECT_FALSE(node->visible());
    CCToggleVisibility::action()->startWithTarget(node.get());
    EXPECT_TRUE(node->visible());

    CCFlipX::actionWithFlipX(true)->startWithTarget(node.get());
    EXPECT_TRUE(node->flipX);
    // The reverse carries the opposite flag and so clears what the line before set; it does not
    // restore a remembered state.
    CCFlipX::actionWithFlipX(true)->reverse()->startWithTarget(node.get());
    EXPECT_FALSE(node->flipX);
    CCFlipY::actionWithFlipY(true)->startWithTarget(node.get());
    EXPECT_TRUE(node->flipY);

    CCPlace::actionWithPosition(CGPoint{3, 4})->startWithTarget(node.get());
    EXPECT_EQ(node->position(), (CGPoint{3, 4}));
}

TEST_F(ActionInstantTest, BlocksAndBlockObjects) {
    auto node = makeRef<CCNode>();
    CCNode* seen = nullptr;
    int plain = 0;
    auto withNode = CCCallBlockN::actionWithBlock([&](CCNode* n) { seen = n; });
    // The copy is run in place of the original, which proves that the block is carried over.
    withNode->copyAs<CCCallBlockN>()->startWithTarget(node.get());
    EXPECT_EQ(seen, node.get());
    CCCallBlock::actionWithBlock([&] { ++plain; })->startWithTarget(node.get());
    EXPECT_EQ(plain, 1);

    Object* sender = nullptr;
    auto block = CCBlockObject::blockWithSender([&](Object* s) { sender = s; });
    // A block object hands its argument straight to the block, without any action or target being
    // involved.
    block->ccCallbackBlockWithSender(node.get());
    EXPECT_EQ(sender, node.get());
}

TEST_F(ActionInstantTest, Description) {
    auto listener = makeRef<Listener>();
    auto action = CCCallFunc::actionWithTarget(listener.get(), CC_SELECTOR(listener.get(), Listener::done));
    action->setTag(4);
    std::string text = action->description();
    // A match at position 0 makes this a prefix test. What follows the equals sign differs between
    // runs, so only the fixed pieces of the text are compared.
    EXPECT_EQ(text.rfind("<CCCallFunc = ", 0), 0u) << text;
    EXPECT_NE(text.find(" | Tag = 4 | target = "), std::string::npos) << text;
    // Text in front of the class name is left open, and the selector appears without its class.
    EXPECT_NE(text.find("Listener | selector = done>"), std::string::npos) << text;
}
