/*
 * Drives the action manager one frame at a time and compares what probe actions recorded with the
 * exact expected order. Probes write their starts, updates and stops into one log, and they also
 * keep the progress values they were given. Actions are added to plain targets directly or to
 * nodes through runAction, then frame() advances time and the manager steps them. Retain counts
 * show when the manager lets go of a target or an action. Many tests clear the log after adding
 * actions, because a probe already logs its start at that point. Tests whose actions are still
 * running at the end remove them, so the manager does not keep them or their targets.
 */
#include "orrery/EngineTestSupport.h"

#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionMotion.h"

#include <algorithm>

namespace {
class ActionManagerTest : public EngineTest {
  protected:
    // One log for the probes of a test, so entries of different actions interleave in the order
    // they really happened. Probes hold its address.
    std::vector<std::string> log;
    Ref<ProbeAction> probe(float duration, const std::string& name) {
        return makeRef<ProbeAction>(duration, &log, name);
    }
};

struct Target : Object {};
} // namespace

// The first tick only reports progress 0 and consumes no time. An action of 1 second at 0.25 per
// frame therefore gets 0, 0.25, 0.5, 0.75 and 1, which takes ceil(1 / 0.25) + 1 = 5 frames.
TEST_F(ActionManagerTest, FirstTickRuleEndsOnFrameCeilPlusOne) {
    auto target = makeRef<Target>();
    auto action = probe(1, "a");
    actionManager()->addAction(action.get(), target.get(), false);
    int frames = 0;
    // The limit of 10 turns an action that never ends into a failed expectation instead of an
    // endless loop.
    while (actionManager()->numberOfRunningActionsInTarget(target.get()) > 0 && frames < 10) {
        frame(0.25f);
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(action->values, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(log.back(), "a.stop");
    EXPECT_EQ(target->retainCount(), 1u) << "the entry went with its last action";
}

TEST_F(ActionManagerTest, ActionRemovingItselfIsReleasedAfterItsStepAndNeverStopped) {
    auto node = makeRef<CCNode>();
    node->onEnter();
    bool destroyed = false;
    {
        auto self = probe(1, "self");
        self->destroyed = &destroyed;
        // The callback gets a bare pointer because a Ref stored inside the action's own onUpdate
        // would keep the action alive for good, and destroyed would never become true.
        CCAction* raw = self.get();
        self->onUpdate = [&, raw](float) {
            node->stopAction(raw);
            log.push_back(destroyed ? "gone-during-step" : "alive-during-step");
        };
        // Once this block closes, the manager's side holds the only references to the action.
        // Removing it from its own update would then destroy it in mid-step unless something keeps
        // it until the step is over.
        node->runAction(self.get());
    }
    auto next = probe(1, "next");
    node->runAction(next.get());
    log.clear();
    frame(0.1f);
    // There is no "self.stop" entry, since removal does not stop an action. The action behind the
    // removed one is still stepped in this frame and is not skipped by the shift in the list.
    EXPECT_EQ(log, (std::vector<std::string>{"self.update(0)", "alive-during-step", "next.update(0)"}));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

// The callback empties the node's action list while the manager is walking it. The turn for that
// node must end there, whether the list stays empty or the callback puts a new action in it.
TEST_F(ActionManagerTest, StopAllActionsFromACallbackEndsTheTurn) {
    for (bool runsNew : {false, true}) {
        SCOPED_TRACE(runsNew ? "the callback runs a new action" : "plain stop");
        log.clear();
        auto node = makeRef<CCNode>();
        // Entering the node makes its actions run; on a node that has not entered they would wait
        // paused.
        node->onEnter();
        Ref<ProbeAction> later = probe(1, "later");
        auto callback = CCCallBlockN::actionWithBlock([&](CCNode* n) {
            n->stopAllActions();
            if (runsNew) n->runAction(later.get());
        });
        node->runAction(CCSequence::actions({probe(0.1f, "first").get(), callback.get()}).get());
        node->runAction(probe(1, "sibling").get());
        frame(0.1f);
        // The sibling starts when it is added, but the sequence starts its first child only when
        // it is first stepped. That is why "sibling.start" comes before "first.start" although the
        // sequence was added first.
        EXPECT_EQ(log, (std::vector<std::string>{"sibling.start", "first.start", "first.update(0)",
                                                 "sibling.update(0)"}));
        log.clear();
        frame(0.1f);
        // The second frame brings the 0.1 second child to its end, so the sequence goes on to the
        // callback within the same step. The new action is started there but gets its first update
        // one frame later.
        std::vector<std::string> expected{"first.update(1)", "first.stop"};
        if (runsNew) expected.push_back("later.start");
        EXPECT_EQ(log, expected) << "the sibling behind the callback is not stepped";
        EXPECT_EQ(node->numberOfRunningActions(), runsNew ? 1u : 0u);
        // The count is 2 when the local Ref and the manager's entry for the node both hold it, and
        // 1 when only the local Ref is left.
        EXPECT_EQ(node->retainCount(), runsNew ? 2u : 1u) << "an emptied entry lets go of its target";
        log.clear();
        frame(0.1f);
        EXPECT_EQ(log, runsNew ? std::vector<std::string>{"later.update(0)"} : std::vector<std::string>{});
        // Removes the action still running in the second round, so that it does not outlive the
        // node and probe of this loop pass.
        node->stopAllActions();
    }
}

TEST_F(ActionManagerTest, PausedFlagAppliesToNewTargetsOnly) {
    auto target = makeRef<Target>();
    actionManager()->pauseTarget(target.get()); // no entry: no effect
    actionManager()->addAction(probe(1, "a").get(), target.get(), true);
    // The false has no effect here: the target already has an entry, created paused by the first
    // action.
    actionManager()->addAction(probe(1, "b").get(), target.get(), false);
    log.clear();
    frame(0.1f);
    EXPECT_TRUE(log.empty()) << "the entry keeps the flag of its first action";
    actionManager()->resumeTarget(target.get());
    frame(0.1f);
    // Both probes begin at 0, so the frame spent paused did not count as their first tick.
    EXPECT_EQ(log, (std::vector<std::string>{"a.update(0)", "b.update(0)"}));
    actionManager()->removeAllActionsFromTarget(target.get());
}

// A target's entry goes back to be reused when its last action ends (or is removed): the next
// target must get none of its pause, its actions or its hold on the old target.
TEST_F(ActionManagerTest, ReusedEntryCarriesNothingOfTheOldTarget) {
    // The three ways an entry can become empty: its action runs out, a direct call removes it, or
    // another target's action removes it while the manager is in its turn.
    enum class Ending { Finished, RemovedAll, RemovedByAnotherAction };
    const Ending endings[] = {Ending::Finished, Ending::RemovedAll, Ending::RemovedByAnotherAction};
    for (Ending ending : endings) {
        SCOPED_TRACE(int(ending));
        log.clear();
        auto old = makeRef<Target>(), next = makeRef<Target>(), other = makeRef<Target>();
        auto oldAction = probe(0.5f, "old");
        actionManager()->addAction(oldAction.get(), old.get(), false);
        // Pausing first gives the entry a flag that would leak. If reuse kept it, the next
        // target's action would never be stepped in the two removal cases.
        actionManager()->pauseTarget(old.get());
        if (ending == Ending::RemovedByAnotherAction) {
            auto remover = probe(1, "remover");
            // Runs on the remover's first tick, so the old target's entry is freed while the
            // manager is busy stepping a different target.
            remover->onUpdate = [&](float) { actionManager()->removeAllActionsFromTarget(old.get()); };
            actionManager()->addAction(remover.get(), other.get(), false);
            frame(0.1f);
            // The remover has to go as well, otherwise its updates would appear in the log
            // compared below.
            actionManager()->removeAllActionsFromTarget(other.get());
        } else if (ending == Ending::RemovedAll) {
            actionManager()->removeAllActionsFromTarget(old.get());
        } else {
            actionManager()->resumeTarget(old.get());
            // The 0.5 second action gets 0, 0.5 and 1 and ends on the third frame; the fourth runs
            // with nothing left to step.
            for (int i = 0; i < 4; ++i)
                frame(0.25f);
        }
        ASSERT_EQ(actionManager()->numberOfRunningActionsInTarget(old.get()), 0u);
        EXPECT_EQ(old->retainCount(), 1u) << "the freed entry let go of its target";
        EXPECT_EQ(oldAction->retainCount(), 1u) << "and of its action";
        log.clear();
        auto fresh = probe(0.5f, "next");
        actionManager()->addAction(fresh.get(), next.get(), false);
        EXPECT_EQ(actionManager()->numberOfRunningActionsInTarget(next.get()), 1u);
        EXPECT_EQ(actionManager()->numberOfRunningActionsInTarget(old.get()), 0u);
        frame(0.25f);
        frame(0.25f);
        // The second value is 0.25 / 0.5 = 0.5, so the new action starts from zero time and
        // inherits no progress.
        EXPECT_EQ(log, (std::vector<std::string>{"next.start", "next.update(0)", "next.update(0.5)"}))
            << "not paused, and no action of the old target stepped";
        actionManager()->removeAllActionsFromTarget(next.get());
        EXPECT_EQ(next->retainCount(), 1u);
    }
}

// Actions are searched in the order they were added. With b and c both tagged 5, the first lookup
// finds b, and only after b is removed does the same tag lead to c.
TEST_F(ActionManagerTest, TagsFindAndRemoveTheFirstMatch) {
    auto target = makeRef<Target>();
    auto a = probe(1, "a"), b = probe(1, "b"), c = probe(1, "c");
    a->setTag(3);
    b->setTag(5);
    c->setTag(5);
    for (auto* action : {a.get(), b.get(), c.get()})
        actionManager()->addAction(action, target.get(), false);
    EXPECT_EQ(actionManager()->getActionByTag(5, target.get()), b.get());
    actionManager()->removeActionByTag(5, target.get());
    EXPECT_EQ(actionManager()->getActionByTag(5, target.get()), c.get());
    EXPECT_EQ(actionManager()->numberOfRunningActionsInTarget(target.get()), 2u);
    // A tag that no action carries is accepted and leaves the list as it was.
    actionManager()->removeActionByTag(9, target.get());
    EXPECT_EQ(actionManager()->numberOfRunningActionsInTarget(target.get()), 2u);
    actionManager()->removeAction(a.get());
    actionManager()->removeAction(c.get());
    EXPECT_EQ(actionManager()->numberOfRunningActionsInTarget(target.get()), 0u);
    EXPECT_EQ(target->retainCount(), 1u);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "b.stop") == log.end()) << "removal never stops";
}

TEST_F(ActionManagerTest, RepeatForeverRestartsInTheSameFrame) {
    auto target = makeRef<Target>();
    auto inner = probe(1, "move");
    actionManager()->addAction(CCRepeatForever::actionWithAction(inner.get()).get(), target.get(), false);
    for (int i = 0; i < 4; ++i)
        frame(0.5f);
    // Four frames give five values: the third frame brings the inner action to 1, restarts it and
    // reports 0 at once, and the fourth continues at 0.5. No frame is lost at the seam.
    EXPECT_EQ(inner->values, (std::vector<float>{0, 0.5f, 1, 0, 0.5f}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "move.start"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "move.stop"), 0) << "the restart does not stop it";
    // The repeat never ends by itself, so it must be removed to free the target.
    actionManager()->removeAllActions();
}

TEST_F(ActionManagerTest, SpeedScalesTheInnerTime) {
    auto target = makeRef<Target>();
    auto inner = probe(1, "inner");
    auto speed = CCSpeed::actionWithAction(inner.get(), 2);
    actionManager()->addAction(speed.get(), target.get(), false);
    frame(0.25f);
    frame(0.25f);
    frame(0.25f);
    // At speed 2 each 0.25 second frame counts as 0.5 for the inner action, so it ends on the
    // third frame, the first having given 0.
    EXPECT_EQ(inner->values, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(log.back(), "inner.stop");
    EXPECT_EQ(actionManager()->numberOfRunningActionsInTarget(target.get()), 0u);

    auto second = probe(1, "second");
    auto changing = CCSpeed::actionWithAction(second.get(), 1);
    actionManager()->addAction(changing.get(), target.get(), false);
    frame(0.25f);
    changing->setSpeed(0.5f);
    frame(0.25f);
    // The first tick is 0 at any speed. The second counts 0.25 * 0.5 = 0.125, so a speed set while
    // running applies from the next step.
    EXPECT_EQ(second->values, (std::vector<float>{0, 0.125f}));
    actionManager()->removeAllActions();
}

// An instant action does its work when it is started, even on a paused target, but only a step can
// take it off the list. It stays listed until the node enters, and leaves without calling the
// block again.
TEST_F(ActionManagerTest, CallbackOnPausedTargetRunsAtOnceAndLeavesAfterResume) {
    auto node = makeRef<CCNode>();
    int calls = 0;
    node->runAction(CCCallBlock::actionWithBlock([&] { ++calls; }).get());
    EXPECT_EQ(calls, 1) << "ran from runAction before it returned";
    frame(0.1f);
    EXPECT_EQ(node->numberOfRunningActions(), 1u) << "the node is off the stage";
    node->onEnter();
    frame(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, PurgedManagerComesBackFreshAndRegistered) {
    auto target = makeRef<Target>();
    actionManager()->addAction(probe(1, "a").get(), target.get(), false);
    CCActionManager::purgeSharedManager();
    EXPECT_EQ(target->retainCount(), 1u);
    EXPECT_EQ(actionManager()->numberOfRunningActionsInTarget(target.get()), 0u);
    auto b = probe(1, "b");
    actionManager()->addAction(b.get(), target.get(), false);
    frame(0.1f);
    // The value can only arrive if the new manager is stepped by the frame, so this shows it was
    // hooked up again after the purge.
    EXPECT_EQ(b->values, (std::vector<float>{0}));
    actionManager()->removeAllActions();
}

// The spawner adds one action behind itself on its own target and one on a target that had no
// entry. The manager must reach both in the turn already under way, so its loops cannot work from
// sizes taken beforehand.
TEST_F(ActionManagerTest, ActionsAddedDuringATurnAreSteppedInTheSameFrame) {
    auto a = makeRef<Target>(), b = makeRef<Target>();
    auto spawner = probe(1, "spawner");
    Ref<ProbeAction> extra = probe(1, "extra");
    Ref<ProbeAction> other = probe(1, "other");
    spawner->onUpdate = [&](float t) {
        // Spawning is tied to the first tick, because adding the same action again while it runs
        // is a fatal error.
        if (t != 0) return;
        actionManager()->addAction(extra.get(), a.get(), false);
        actionManager()->addAction(other.get(), b.get(), false);
    };
    actionManager()->addAction(spawner.get(), a.get(), false);
    log.clear();
    frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"spawner.update(0)", "extra.start", "other.start",
                                             "extra.update(0)", "other.update(0)"}));
    actionManager()->removeAllActions();
}

using ActionManagerDeathTest = ActionManagerTest;

// Each death statement runs in a child process, so the parent's manager is unchanged by it and
// still runs the action once. The text is a pattern looked for in the child's error output.
TEST_F(ActionManagerDeathTest, MisuseStopsWithItsMessage) {
    auto target = makeRef<Target>();
    auto a = probe(1, "a");
    actionManager()->addAction(a.get(), target.get(), false);
    EXPECT_DEATH(actionManager()->addAction(a.get(), target.get(), false),
                 "runAction: Action already running");
    EXPECT_DEATH(actionManager()->addAction(nullptr, target.get(), false), "Argument action must be non-nil");
    EXPECT_DEATH(actionManager()->removeActionByTag(1, nullptr), "Target should be ! nil");
    EXPECT_DEATH(actionManager()->getActionByTag(-1, target.get()), "Invalid tag");
    actionManager()->removeAllActions();
}
