/*
 * Checks the actions that run over time and the ones that combine others: sequence, repeat, spawn
 * and reversed time. Tests of timing use the fixture's run helper, which goes through the node and
 * the scheduler; tests of a curve call startWithTarget and then update with a chosen progress.
 * Probes and markers write to one shared log, so the order of starts, updates and stops across
 * several actions can be compared as a single list. The last test replays kept sequences and
 * compares them with a new one.
 */
#include "orrery/EngineTestSupport.h"

#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionMotion.h"

#include <cfloat>

namespace {
class ActionIntervalTest : public EngineTest {
  protected:
    std::vector<std::string> log;
    Ref<ProbeAction> probe(float duration, const std::string& name) {
        return makeRef<ProbeAction>(duration, &log, name);
    }
    // A callback that leaves its name in the same log as the probes. The name is captured by value
    // because the block runs long after this call has returned.
    Ref<CCCallBlock> marker(const std::string& name) {
        return CCCallBlock::actionWithBlock([this, name] { log.push_back(name); });
    }
    // Runs the action on a running node for the given frames.
    void run(CCNode* node, CCAction* action, int frames, float dt) {
        // Entering only when needed lets a test pass in a node that is already running.
        if (!node->isRunning()) node->onEnter();
        node->runAction(action);
        // The first frame shows progress 0, so n frames reach (n - 1) * dt: three frames of 0.5
        // complete one second.
        for (int i = 0; i < frames; ++i)
            frame(dt);
    }
};

void expectPoint(CGPoint actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, y, 1e-4) << "y";
}
} // namespace

TEST_F(ActionIntervalTest, ZeroDurationBecomesEpsilonAndShowsZeroThenOne) {
    auto action = probe(0, "zero");
    // Progress is elapsed time over duration, and the tiny value keeps that from dividing by zero.
    EXPECT_EQ(action->duration(), FLT_EPSILON);
    auto node = makeRef<CCNode>();
    run(node.get(), action.get(), 2, 1.0f / 60);
    // One sixtieth of a second is far more than the epsilon, so the second frame must be capped at
    // 1.
    EXPECT_EQ(action->values, (std::vector<float>{0, 1}));
}

TEST_F(ActionIntervalTest, SequenceOfMoveAndCallback) {
    auto node = makeRef<CCNode>();
    auto move = probe(1, "move");
    // The callback takes no time, so the move fills the sequence up to its end. The third frame
    // therefore finishes the move, stops it and makes the call in one update.
    run(node.get(), CCSequence::actions({move.get(), marker("callback").get()}).get(), 3, 0.5f);
    // The finished sequence then stops both of its actions once more.
    EXPECT_EQ(log, (std::vector<std::string>{"move.start", "move.update(0)", "move.update(0.5)",
                                             "move.update(1)", "move.stop", "callback", "move.stop"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionIntervalTest, SequenceSplitCases) {
    // A negative second duration stands for a callback. The two lists are the log lines expected
    // from the first and the second frame.
    struct Case {
        const char* name;
        float first, second;
        bool firstIsCallback;
        std::vector<std::string> frame1, frame2;
    };
    const Case cases[] = {
        // A zero delay then a callback: split 1, the callback runs in the second frame.
        {"delay0+callback",
         0,
         -1,
         false,
         {"first.start", "first.update(0)"},
         {"first.update(1)", "first.stop", "cb"}},
        // A callback then a move: split 0, both in the first frame.
        {"callback+move", -1, 1, true, {"cb", "second.start", "second.update(0)"}, {"second.update(0.5)"}},
        // Two actions totalling zero: split 0; the first runs through at once.
        {"zero+zero",
         0,
         0,
         false,
         {"first.start", "first.update(1)", "first.stop", "second.start", "second.update(0)"},
         {"second.update(1)", "first.stop", "second.stop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto node = makeRef<CCNode>();
        node->onEnter();
        Ref<CCFiniteTimeAction> one = c.firstIsCallback
                                          ? Ref<CCFiniteTimeAction>(marker("cb").get())
                                          : Ref<CCFiniteTimeAction>(probe(c.first, "first").get());
        Ref<CCFiniteTimeAction> two = c.second < 0 ? Ref<CCFiniteTimeAction>(marker("cb").get())
                                                   : Ref<CCFiniteTimeAction>(probe(c.second, "second").get());
        // A real delay writes nothing to the log, so this case is judged by the callback alone:
        // nothing after the first frame, then "cb".
        if (c.name == std::string("delay0+callback")) one = CCDelayTime::actionWithDuration(0).get();
        // Durations of exactly 0, as instant actions have.
        if (c.name == std::string("zero+zero")) {
            // The probes were made with 0 and so hold FLT_EPSILON; two equal durations would put
            // the split at a half, not at 0.
            one->setDuration(0);
            two->setDuration(0);
        }
        node->runAction(CCSequence::actionOne(one.get(), two.get()).get());
        if (c.name == std::string("delay0+callback")) {
            frame(0.5f);
            EXPECT_TRUE(log.empty());
            frame(0.5f);
            EXPECT_EQ(log, (std::vector<std::string>{"cb"}));
            continue;
        }
        frame(0.5f);
        EXPECT_EQ(log, c.frame1);
        log.clear();
        frame(0.5f);
        EXPECT_EQ(log, c.frame2);
        // The callback and move case is only half done at this point. Left running, its move would
        // be stepped by the next case's frames and write into that case's log.
        node->stopAllActions();
    }
}

TEST_F(ActionIntervalTest, SequenceCrossingTheSplitInOneUpdate) {
    auto one = probe(1, "one"), two = probe(1, "two");
    // Equal durations put the split at 0.5, and each half rescales its share of the progress to
    // the range 0 to 1.
    auto sequence = CCSequence::actionOne(one.get(), two.get());
    auto target = makeRef<CCNode>();
    sequence->startWithTarget(target.get());
    sequence->update(0.3f);
    log.clear();
    // The jump from 0.3 to 0.8 skips the end of the first action, which must still see 1 and be
    // stopped before the second starts at (0.8 - 0.5) / 0.5 = 0.6.
    sequence->update(0.8f);
    EXPECT_EQ(log, (std::vector<std::string>{"one.update(1)", "one.stop", "two.start", "two.update(0.6)"}));
    log.clear();
    // Going back, the action being left is also finished with 1 and stopped, and the first starts
    // afresh at 0.2 / 0.5 = 0.4.
    sequence->update(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"two.update(1)", "two.stop", "one.start", "one.update(0.4)"}))
        << "falling back below the split";
}

TEST_F(ActionIntervalTest, RepeatHandlesOneBoundaryPerUpdate) {
    auto inner = probe(1, "move");
    auto repeat = CCRepeat::actionWithAction(inner.get(), 3);
    EXPECT_FLOAT_EQ(repeat->duration(), 3);
    auto node = makeRef<CCNode>();
    // On a boundary the wrapped progress is 0, so the inner action does not see the 1 that ends a
    // round until the next frame. That update passes on the 1, restarts the action and goes on
    // with 0.5, which is why seven frames give nine values.
    run(node.get(), repeat.get(), 7, 0.5f);
    // T = 0, 0.5, 1 (wraps through fmodf), 1.5 (1, restart, 0.5), 2, 2.5, 3 (1, done).
    EXPECT_EQ(inner->values, (std::vector<float>{0, 0.5f, 0, 1, 0.5f, 0, 1, 0.5f, 1}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionIntervalTest, SpawnPadsTheShorterAction) {
    auto shortOne = probe(1, "short"), longOne = probe(3, "long");
    auto spawn = CCSpawn::actionOne(shortOne.get(), longOne.get());
    EXPECT_FLOAT_EQ(spawn->duration(), 3);
    auto node = makeRef<CCNode>();
    run(node.get(), spawn.get(), 4, 1);
    // The short action gets its 1 after one second. The remaining 3 - 1 = 2 seconds are padding,
    // during which it must not be updated again.
    EXPECT_EQ(shortOne->values, (std::vector<float>{0, 1}));
    EXPECT_EQ(longOne->values, (std::vector<float>{0, 1.0f / 3, 2.0f / 3, 1}));
}

TEST_F(ActionIntervalTest, ReverseTimePlaysBackwards) {
    auto inner = probe(2, "inner");
    auto reversed = CCReverseTime::actionWithAction(inner.get());
    auto node = makeRef<CCNode>();
    run(node.get(), reversed.get(), 3, 1);
    // The inner action receives 1 - t. This asks nothing of the action's own reverse, so it also
    // suits actions that have none.
    EXPECT_EQ(inner->values, (std::vector<float>{1, 0.5f, 0}));
}

TEST_F(ActionIntervalTest, RotateToTakesTheShortWay) {
    // The end is the start plus the shorter turn, not the angle asked for. From 350 to 10 the
    // difference of -340 becomes +20, giving 370; from 10 to 350 it becomes -20, giving -10. From
    // -350 to 10 is a whole turn, so nothing moves.
    const struct {
        float from, to, end;
    } cases[] = {{350, 10, 370}, {-350, 10, -350}, {10, 350, -10}, {0, 90, 90}};
    for (auto c : cases) {
        SCOPED_TRACE(c.from);
        auto node = makeRef<CCNode>();
        node->setRotation(c.from);
        auto rotate = CCRotateTo::actionWithDuration(1, c.to);
        rotate->startWithTarget(node.get());
        rotate->update(1);
        EXPECT_FLOAT_EQ(node->rotation(), c.end);
    }
}

TEST_F(ActionIntervalTest, SkewToNormalisesItsStart) {
    auto node = makeRef<CCNode>();
    node->setSkewX(200);
    node->setSkewY(200);
    auto skew = CCSkewTo::actionWithDuration(1, 30, 30);
    skew->startWithTarget(node.get());
    skew->update(0);
    // The x start is taken modulo 180, so 200 becomes 20 as soon as progress 0 is applied; the y
    // start is taken modulo 360 and stays 200.
    EXPECT_FLOAT_EQ(node->skewX(), 20);
    EXPECT_FLOAT_EQ(node->skewY(), 200);
    skew->update(1);
    EXPECT_FLOAT_EQ(node->skewX(), 30);
    EXPECT_FLOAT_EQ(node->skewY(), 30);

    // y is kept modulo 360 and turns the short way.
    node->setSkewY(-350);
    auto turn = CCSkewTo::actionWithDuration(1, 0, 10);
    turn->startWithTarget(node.get());
    turn->update(1);
    // From -350 to 10 is a full 360 degrees, which counts as no turn at all.
    EXPECT_FLOAT_EQ(node->skewY(), -350);
}

TEST_F(ActionIntervalTest, MoveScaleAndRotateBy) {
    auto node = makeRef<CCNode>();
    node->setPosition(CGPoint{10, 20});
    node->setScale(1.5f);
    auto spawn = CCSpawn::actions({CCMoveBy::actionWithDuration(1, CGPoint{5, -5}).get(),
                                   CCScaleBy::actionWithDuration(1, 2).get(),
                                   CCRotateBy::actionWithDuration(1, 45).get()});
    run(node.get(), spawn.get(), 2, 1);
    expectPoint(node->position(), 15, 15);
    // Scaling by an amount multiplies: 1.5 * 2 = 3, where the move and the rotation add.
    EXPECT_FLOAT_EQ(node->scale(), 3);
    EXPECT_FLOAT_EQ(node->rotation(), 45);
    // Each part is relative, so its reverse undoes it from wherever the node now stands: the
    // offset and angle are negated and the scale is halved.
    auto back = spawn->reverse();
    node->runAction(back.get());
    frame(1);
    frame(1);
    expectPoint(node->position(), 10, 20);
    EXPECT_FLOAT_EQ(node->scale(), 1.5f);
    EXPECT_FLOAT_EQ(node->rotation(), 0);
}

TEST_F(ActionIntervalTest, JumpsAndBezier) {
    auto node = makeRef<CCNode>();
    // Two hops share the way, so each takes half the progress: the peaks of 50 fall at 0.25 and
    // 0.75, and the node touches the ground at 0.5.
    auto jump = CCJumpBy::actionWithDuration(1, CGPoint{100, 0}, 50, 2);
    jump->startWithTarget(node.get());
    const struct {
        float t, x, y;
    } samples[] = {{0.25f, 25, 50}, {0.5f, 50, 0}, {0.75f, 75, 50}, {1, 100, 0}};
    for (auto s : samples) {
        jump->update(s.t);
        expectPoint(node->position(), s.x, s.y);
    }

    // A jump to a place, repeated: the second repetition jumps in place.
    auto other = makeRef<CCNode>();
    auto to = CCJumpTo::actionWithDuration(1, CGPoint{40, 0}, 10, 1);
    // The distance is worked out when a repetition starts, and by then the node already stands at
    // 40. Four frames reach 1.5 of the 2 seconds.
    run(other.get(), CCRepeat::actionWithAction(to.get(), 2).get(), 4, 0.5f);
    expectPoint(other->position(), 40, 10); // the middle of the second jump, in place
    frame(0.5f);
    expectPoint(other->position(), 40, 0);

    auto curve = makeRef<CCNode>();
    curve->setPosition(CGPoint{10, 10});
    // The end point comes first, then the two control points, all relative to the start. Halfway,
    // the curve weighs them 1, 3 and 3 over 8: x = (100 + 0 + 300) / 8 = 50 and y = (0 + 300 +
    // 300) / 8 = 75.
    ccBezierConfig config{CGPoint{100, 0}, CGPoint{0, 100}, CGPoint{100, 100}};
    auto bezier = CCBezierBy::actionWithDuration(1, config);
    bezier->startWithTarget(curve.get());
    bezier->update(0.5f);
    expectPoint(curve->position(), 10 + 50, 10 + 75);
    bezier->update(1);
    expectPoint(curve->position(), 110, 10);
    // The way back has to pass through the same middle point, (60, 85), so the control points must
    // be swapped and made relative to the new start.
    auto back = bezier->reverse();
    back->startWithTarget(curve.get());
    back->update(0.5f);
    expectPoint(curve->position(), 60, 85);
    back->update(1);
    expectPoint(curve->position(), 10, 10);
}

TEST_F(ActionIntervalTest, FadesAndTints) {
    auto node = makeRef<ColorNode>();
    // Fading in starts from 0 and fading out from 255, whatever the node's opacity is. Fractions
    // are cut off: 127.5 gives 127 and 191.25 gives 191.
    auto fade = CCFadeIn::actionWithDuration(1);
    fade->startWithTarget(node.get());
    fade->update(0.5f);
    EXPECT_EQ(node->opacity(), 127);
    auto out = CCFadeOut::actionWithDuration(1);
    out->startWithTarget(node.get());
    out->update(0.25f);
    EXPECT_EQ(node->opacity(), 191);
    // This one does start from the present opacity: 191 - (191 - 11) / 2 = 101.
    auto to = CCFadeTo::actionWithDuration(1, 11);
    to->startWithTarget(node.get());
    to->update(0.5f);
    EXPECT_EQ(node->opacity(), 101);

    node->setColor(ccColor3B{0, 100, 255});
    auto tint = CCTintTo::actionWithDuration(1, 255, 0, 0);
    tint->startWithTarget(node.get());
    tint->update(0.5f);
    EXPECT_EQ(node->color(), (ccColor3B{127, 50, 127}));
    // Added to the tinted colour (127, 50, 127) this makes 27, 150 and 427; the last would wrap
    // round in a byte if it were not held at 255.
    auto tintBy = CCTintBy::actionWithDuration(1, -100, 100, 300);
    tintBy->startWithTarget(node.get());
    tintBy->update(1);
    EXPECT_EQ(node->color(), (ccColor3B{27, 150, 255})) << "values beyond a byte are clamped";
}

TEST_F(ActionIntervalTest, BlinkLeavesTheLastVisibility) {
    auto node = makeRef<CCNode>();
    node->onEnter();
    node->runAction(CCBlink::actionWithDuration(1, 5).get());
    std::vector<bool> seen;
    // Five blinks in one second give slots of 0.2, hidden in the first half and visible in the
    // second. Steps of 0.07 keep these samples off the edges, where rounding could decide.
    for (int i = 0; i < 6; ++i) {
        frame(0.07f);
        seen.push_back(node->visible());
    }
    // t = 0, 0.07, 0.14, 0.21, 0.28, 0.35: visible when fmodf(t, 0.2) > 0.1.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false, false, true}));
    // This frame goes past the end of the action, so what remains is the state the previous step
    // left, and that step happened to show the node.
    frame(1);
    EXPECT_TRUE(node->visible()) << "the final update changes nothing";
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionIntervalTest, CopiesAreUnstartedWithTheSameSettings) {
    auto move = CCMoveBy::actionWithDuration(2, CGPoint{4, 0});
    move->setTag(9);
    auto a = makeRef<CCNode>(), b = makeRef<CCNode>();
    move->startWithTarget(a.get());
    move->update(1);
    // The copy is taken while the original is halfway, so a target or elapsed time that leaked
    // into it would show below.
    Ref<CCMoveBy> copy = move->copyAs<CCMoveBy>();
    EXPECT_EQ(copy->duration(), 2);
    EXPECT_EQ(copy->tag(), -1) << "copies do not carry the tag";
    EXPECT_EQ(copy->target(), nullptr);
    copy->startWithTarget(b.get());
    copy->update(0.5f);
    // The copy moves its own node by half of 4, counted from that node's position.
    expectPoint(b->position(), 2, 0);
}

using ActionIntervalDeathTest = ActionIntervalTest;

TEST_F(ActionIntervalDeathTest, ActionsWithoutReverseStop) {
    // A move to a fixed place does not know where it will start, so it has no reverse to offer and
    // must stop.
    EXPECT_DEATH(CCMoveTo::actionWithDuration(1, CGPointZero)->reverse(),
                 "CCIntervalAction: reverse not implemented.");
    // Null parts are refused when the combination is made, before anything could run them.
    EXPECT_DEATH(CCSequence::actionOne(nullptr, nullptr), "Sequence: arguments must be non-nil");
    EXPECT_DEATH(CCSpawn::actionOne(nullptr, nullptr), "Spawn: arguments must be non-nil");
    EXPECT_DEATH(CCReverseTime::actionWithAction(nullptr), "CCReverseTime: action should not be nil");
}

// Effects keep their actions and run them again: a run of a used sequence must play exactly as a
// new one's, whether the earlier run finished, was removed half-way or was removed before its
// first step.
TEST_F(ActionIntervalTest, ASequenceRunAgainPlaysAsANewOne) {
    // Two scalings of 0.25 with a callback between them. The callback logs the scale it finds,
    // which shows whether the first scaling had reached 2 before the second began.
    auto makeSequence = [this] {
        return CCSequence::actions({CCScaleTo::actionWithDuration(0.25f, 2.0f).get(),
                                    CCCallBlockN::actionWithBlock([this](CCNode* node) {
                                        log.push_back("done at scale " + std::to_string(node->scale()));
                                    }).get(),
                                    CCScaleTo::actionWithDuration(0.25f, 0.5f).get()});
    };
    // What a new sequence does on a node of scale 1: each frame's scale, then the end.
    auto play = [this](CCNode* node, CCAction* action) {
        // The scaling starts from the node's present scale, so runs can be compared only if they
        // begin at the same one.
        node->setScale(1);
        node->runAction(action);
        std::vector<std::string> seen;
        // The limit makes a sequence that never ends fail in the comparison instead of hanging the
        // test.
        for (int i = 0; i < 10 && node->numberOfRunningActions() > 0; ++i) {
            frame(0.1f);
            seen.push_back(std::to_string(node->scale()));
        }
        // The callback's lines go behind the scales, and the log is emptied so that the next run
        // begins clean.
        seen.insert(seen.end(), log.begin(), log.end());
        log.clear();
        return seen;
    };
    auto node = makeRef<CCNode>();
    node->onEnter();
    Ref<CCFiniteTimeAction> fresh = makeSequence();
    const std::vector<std::string> expected = play(node.get(), fresh.get());
    // An empty list would match another empty list, and the comparisons below would prove nothing.
    ASSERT_FALSE(expected.empty());
    struct Case {
        const char* earlierRun;
        int framesBeforeRemoval; // -1: the earlier run finished
    };
    for (const Case& each :
         {Case{"finished", -1}, Case{"removed half-way", 3}, Case{"removed unstepped", 0}}) {
        SCOPED_TRACE(each.earlierRun);
        Ref<CCFiniteTimeAction> kept = makeSequence();
        if (each.framesBeforeRemoval < 0) {
            play(node.get(), kept.get());
        } else {
            node->setScale(1);
            // This starts the sequence at once, so even the case with no frames removes an action
            // that has been started. Three frames reach 0.2, still inside the first scaling.
            node->runAction(kept.get());
            for (int i = 0; i < each.framesBeforeRemoval; ++i)
                frame(0.1f);
            node->stopAllActions();
            pool_->drain(); // the event that removed it is over
            log.clear();
        }
        EXPECT_EQ(kept->retainCount(), 1u) << "nothing else holds it once it ended";
        // The same object runs again, so a split, elapsed time or finished flag left over from the
        // earlier run would change the list.
        EXPECT_EQ(play(node.get(), kept.get()), expected);
    }
}
