/*
 * Drives the shared scheduler one frame at a time and checks the order, timing and ownership of
 * what it calls. The callbacks append to a log as they run, so a single comparison shows which
 * ones ran, in what order and, for timers, with what elapsed time. Updates run first, by priority,
 * and timers follow, target by target. Several tests change the registrations from inside a
 * callback, because entries removed or added during a tick are the delicate case. Retain counts
 * then tell whether the scheduler has let go: 1 means that just the test's own reference is left.
 */
#include "orrery/EngineTestSupport.h"

#include "orrery/director/CCTimer.h"

#include <functional>

namespace {
// A bare reference-counted object is enough as a target, since the callable is handed over
// separately and the tests look at nothing but the retain count.
struct ScheduledTarget : Object {};

class SchedulerTest : public EngineTest {
  protected:
    std::vector<std::string> log;

    // Logs the name with the first four characters of the time, so 0.1 becomes "0.100000" and then
    // "x(0.10)" for a timer named x. The name is also what unscheduleSelector() finds the timer
    // by. The extra step runs after the entry is logged, so anything it logs itself comes later.
    SEL_SCHEDULE recorder(Object* target, const std::string& name, std::function<void(float)> extra = {}) {
        return SEL_SCHEDULE(target, name, [this, name, extra](float dt) {
            log.push_back(name + "(" + std::to_string(dt).substr(0, 4) + ")");
            if (extra) extra(dt);
        });
    }
    // Logs the bare name without the frame time, which sets updates apart from timers in a mixed
    // log. As in recorder(), the extra step follows the entry.
    CCScheduler::UpdateFunction updater(const std::string& name, std::function<void()> extra = {}) {
        return [this, name, extra](float) {
            log.push_back(name);
            if (extra) extra();
        };
    }
};
} // namespace

TEST_F(SchedulerTest, UpdatesRunByPriorityThenTimersByTarget) {
    auto a = makeRef<ScheduledTarget>(), b = makeRef<ScheduledTarget>(), c = makeRef<ScheduledTarget>(),
         d = makeRef<ScheduledTarget>();
    // The action manager already sits at priority 0.
    scheduler()->scheduleSelector(recorder(d.get(), "timer"), d.get(), 0, false);
    scheduler()->scheduleUpdateForTarget(a.get(), updater("a5"), 5, false);
    scheduler()->scheduleUpdateForTarget(b.get(), updater("b-1"), -1, false);
    scheduler()->scheduleUpdateForTarget(c.get(), updater("c5"), 5, false);
    scheduler()->scheduleUpdateForTarget(d.get(), updater("d0"), 0, false);
    frame(0.1f);
    // The timer was scheduled first and still runs last, after the updates. a5 and c5 share
    // priority 5 and keep the order in which they were registered. The timer reports 0.00 although
    // the frame lasted 0.1, because its first tick just starts the measuring.
    EXPECT_EQ(log, (std::vector<std::string>{"b-1", "d0", "a5", "c5", "timer(0.00)"}));
    EXPECT_EQ(a->retainCount(), 2u) << "a registration holds its target";
}

TEST_F(SchedulerTest, TimerFirstTickMeasuresNothingAndExcessIsDropped) {
    auto t = makeRef<ScheduledTarget>();
    scheduler()->scheduleSelector(recorder(t.get(), "every"), t.get(), 0, false);
    scheduler()->scheduleSelector(recorder(t.get(), "second"), t.get(), 1.0f, false);
    // Six frames are needed to see the excess dropped. "second" fires in the fourth at 1.2 and
    // starts again from 0, so the sixth ends at 0.8. Had the spare 0.2 been carried over, the
    // sixth would have reached 1.0 and fired again.
    for (int i = 0; i < 6; ++i)
        frame(0.4f);
    // "second": 0 (first tick), 0.4, 0.8, 1.2 -> called, 0.4, 0.8.
    EXPECT_EQ(log, (std::vector<std::string>{"every(0.00)", "every(0.40)", "every(0.40)", "every(0.40)",
                                             "second(1.20)", "every(0.40)", "every(0.40)"}));
}

TEST_F(SchedulerTest, SchedulingAgainChangesOnlyTheInterval) {
    auto t = makeRef<ScheduledTarget>();
    // An interval of 10 cannot elapse in this test, so a call can come only from the shorter
    // interval set below.
    scheduler()->scheduleSelector(recorder(t.get(), "x"), t.get(), 10, false);
    frame(0.5f); // first tick
    frame(0.5f); // elapsed 0.5
    // The same target and name find the timer already there, and it keeps its elapsed 0.5. Had the
    // time been reset, the next frame would reach at most 0.5 and not fire.
    scheduler()->scheduleSelector(recorder(t.get(), "x"), t.get(), 0.75f, false);
    frame(0.5f); // elapsed 1.0 >= 0.75: called once, not a second timer
    EXPECT_EQ(log, (std::vector<std::string>{"x(1.00)"}));
}

TEST_F(SchedulerTest, TimerRemovingItselfFinishesAndTheNextTimerStillRuns) {
    auto t = makeRef<ScheduledTarget>();
    scheduler()->scheduleSelector(recorder(t.get(), "first",
                                           [&](float) {
                                               // Removes the timer whose callable is running. The
                                               // callable has to outlive this call, because the
                                               // next line still reads its captures to reach the
                                               // log.
                                               scheduler()->unscheduleSelector("first", t.get());
                                               log.push_back("after-unschedule");
                                           }),
                                  t.get(), 0, false);
    scheduler()->scheduleSelector(recorder(t.get(), "second"), t.get(), 0, false);
    frame(0.1f);
    frame(0.1f);
    // Both timers belong to one target, so the removal shortens the list being walked. "second"
    // must be neither skipped in that frame nor restarted: it ticks at 0.00 and then at 0.10.
    EXPECT_EQ(log,
              (std::vector<std::string>{"first(0.00)", "after-unschedule", "second(0.00)", "second(0.10)"}));
}

TEST_F(SchedulerTest, RecordLosingItsLastTimerStaysWhenItSchedulesAnotherInItsTurn) {
    auto t = makeRef<ScheduledTarget>();
    auto other = makeRef<ScheduledTarget>();
    scheduler()->scheduleSelector(recorder(t.get(), "once",
                                           [&](float) {
                                               // For a moment the target has no timers at all. If
                                               // its record were dropped here, the timer scheduled
                                               // on the next line would be lost to the running
                                               // loop.
                                               scheduler()->unscheduleSelector("once", t.get());
                                               scheduler()->scheduleSelector(recorder(t.get(), "next"),
                                                                             t.get(), 0, false);
                                           }),
                                  t.get(), 0, false);
    scheduler()->scheduleSelector(recorder(other.get(), "other"), other.get(), 0, false);
    frame(0.1f);
    // The new timer is appended to the record and reached by the same loop.
    EXPECT_EQ(log, (std::vector<std::string>{"once(0.00)", "next(0.00)", "other(0.00)"}));
    log.clear();
    frame(0.1f);
    // "next" had its first tick in the frame before, so it now measures a full 0.10.
    EXPECT_EQ(log, (std::vector<std::string>{"next(0.10)", "other(0.10)"}));
}

TEST_F(SchedulerTest, RemovingAnotherTargetDuringTheTick) {
    auto a = makeRef<ScheduledTarget>(), b = makeRef<ScheduledTarget>();
    // The target b comes after a in the walk over timers, so it is removed before its own timer
    // has had a turn. In the second frame the same call finds nothing left to remove.
    scheduler()->scheduleSelector(
        recorder(a.get(), "a", [&](float) { scheduler()->unscheduleAllSelectorsForTarget(b.get()); }),
        a.get(), 0, false);
    scheduler()->scheduleSelector(recorder(b.get(), "b"), b.get(), 0, false);
    scheduler()->scheduleUpdateForTarget(b.get(), updater("b-update"), 1, false);
    frame(0.1f);
    frame(0.1f);
    // "b-update" appears once because updates run ahead of timers: it had already run in the first
    // frame when a's timer removed b.
    EXPECT_EQ(log, (std::vector<std::string>{"b-update", "a(0.00)", "a(0.10)"}));
    EXPECT_EQ(b->retainCount(), 1u) << "the scheduler let go of the removed target";
}

TEST_F(SchedulerTest, UpdateRemovedDuringTickIsSkippedAndCanBeRevived) {
    auto a = makeRef<ScheduledTarget>(), b = makeRef<ScheduledTarget>(), c = makeRef<ScheduledTarget>();
    bool revive = false;
    scheduler()->scheduleUpdateForTarget(a.get(),
                                         updater("a",
                                                 [&] {
                                                     // Since a runs at -2 and b at 3, b is removed while
                                                     // still ahead in the walk. The entry is not freed
                                                     // until the tick ends, so scheduling b again within
                                                     // the tick brings the same entry back, and the new
                                                     // function and the priority -5 are not taken up.
                                                     scheduler()->unscheduleUpdateForTarget(b.get());
                                                     if (revive)
                                                         scheduler()->scheduleUpdateForTarget(
                                                             b.get(), updater("b-new"), -5, false);
                                                 }),
                                         -2, false);
    scheduler()->scheduleUpdateForTarget(b.get(), updater("b"), 3, false);
    scheduler()->scheduleUpdateForTarget(c.get(), updater("c"), 4, false);
    revive = true;
    frame(0.1f);
    // Revived with its old priority and operation: it still runs after a.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    log.clear();
    revive = false;
    frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    log.clear();
    // By now b is gone and a unschedules it once more; the unchanged log shows that removing an
    // absent update does nothing.
    frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(b->retainCount(), 1u);
}

// Removed registrations are kept and handed to the next target: nothing of the old one may
// survive in them (its operation, its hold on the target, its priority, pause or removal mark).
TEST_F(SchedulerTest, ReusedRegistrationCarriesNothingOfTheOldTarget) {
    // Each row leaves a different trace in the freed registration (a pause, a removal mark, a
    // place in another priority list) and then asks for a new one at a chosen priority.
    struct Case {
        const char* name;
        int oldPriority;
        bool oldPaused;
        bool removedDuringTick; // leaves the old entry marked for removal when it is freed
        int newPriority;
    };
    const Case cases[] = {
        {"paused at a positive priority, removed outside the tick", 7, true, false, 0},
        {"removed by another update during the tick", -3, false, true, 0},
        {"reused in another priority list", 0, false, true, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        log.clear();
        auto old = makeRef<ScheduledTarget>(), next = makeRef<ScheduledTarget>(),
             remover = makeRef<ScheduledTarget>();
        auto captured = makeRef<ScheduledTarget>(); // held by the old operation only
        // The operation holds its own copy of the captured reference, so that object's count falls
        // back to 1 only when the operation itself is destroyed, not merely when the target is
        // released.
        scheduler()->scheduleUpdateForTarget(
            old.get(),
            [this, captured](float) {
                log.push_back("old");
                EXPECT_TRUE(captured);
            },
            each.oldPriority, each.oldPaused);
        if (each.removedDuringTick) {
            // At -10 this runs before the old target at -3 or 0, so the old one is removed ahead
            // of its turn. The remover takes itself out as well, so that it does not appear in the
            // frames checked later.
            scheduler()->scheduleUpdateForTarget(
                remover.get(),
                [&](float) {
                    scheduler()->unscheduleUpdateForTarget(old.get());
                    scheduler()->unscheduleUpdateForTarget(remover.get());
                },
                -10, false);
            frame(0.1f);
        } else {
            scheduler()->unscheduleUpdateForTarget(old.get());
        }
        EXPECT_EQ(old->retainCount(), 1u) << "the removed registration let go of its target";
        EXPECT_EQ(captured->retainCount(), 1u) << "and of its operation";
        log.clear();
        // The two priorities differ by one, which fixes the expected order. A leftover pause or
        // removal mark would keep "next" out of the log, and a leftover operation would write
        // "old" instead.
        scheduler()->scheduleUpdateForTarget(next.get(), updater("next"), each.newPriority, false);
        scheduler()->scheduleUpdateForTarget(old.get(), updater("old-again"), each.newPriority + 1, false);
        frame(0.1f);
        EXPECT_EQ(log, (std::vector<std::string>{"next", "old-again"}));
        EXPECT_EQ(next->retainCount(), 2u);
        // The old target once owned a registration that may now serve another one. If the
        // scheduler still linked it to that entry, this pause would silence "next" too.
        scheduler()->pauseTarget(old.get());
        log.clear();
        frame(0.1f);
        EXPECT_EQ(log, (std::vector<std::string>{"next"})) << "pausing one reaches its own registration only";
        // The cases share one scheduler, so each takes its registrations out before the following
        // one starts. The old target is still paused here, and removal has to work all the same.
        scheduler()->unscheduleUpdateForTarget(next.get());
        scheduler()->unscheduleUpdateForTarget(old.get());
        EXPECT_EQ(next->retainCount(), 1u);
        EXPECT_EQ(old->retainCount(), 1u);
    }
}

// An update that removes a later one and registers a new target in the same tick: the removed
// registration is freed only after the walk, so the new one cannot take its place mid-walk.
TEST_F(SchedulerTest, RegisteringDuringTheTickNeverReusesAnEntryStillWalked) {
    auto a = makeRef<ScheduledTarget>(), b = makeRef<ScheduledTarget>(), c = makeRef<ScheduledTarget>(),
         d = makeRef<ScheduledTarget>();
    scheduler()->scheduleUpdateForTarget(d.get(), updater("d"), 1, false);
    scheduler()->unscheduleUpdateForTarget(d.get()); // one spare entry ready
    bool once = true;
    scheduler()->scheduleUpdateForTarget(
        a.get(),
        updater("a",
                [&] {
                    // The changes are made in the first frame alone, so the second shows their
                    // settled result.
                    if (!once) return;
                    once = false;
                    scheduler()->unscheduleUpdateForTarget(b.get());
                    scheduler()->scheduleUpdateForTarget(c.get(), updater("c"), 1, false);
                    scheduler()->scheduleUpdateForTarget(d.get(), updater("d"), -1, false);
                }),
        -2, false);
    scheduler()->scheduleUpdateForTarget(b.get(), updater("b"), 1, false);
    frame(0.1f);
    // b is skipped; c (after b in a list not walked yet) already runs; d went after a, whose
    // successor had been read, and waits for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    log.clear();
    frame(0.1f);
    // Now d takes its place by priority: a at -2, d at -1, c at 1.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "d", "c"}));
    EXPECT_EQ(b->retainCount(), 1u);
}

// Room made ahead holds nothing: no target runs or is held, and the registrations then made
// behave as any others.
TEST_F(SchedulerTest, ReservedRegistrationsAreEmpty) {
    auto a = makeRef<ScheduledTarget>(), b = makeRef<ScheduledTarget>();
    scheduler()->reserveUpdateRegistrations(8);
    frame(0.1f);
    EXPECT_TRUE(log.empty());
    // Scheduled in the reverse of the running order, so the log shows that priority decides and
    // not the order in which entries were handed out.
    scheduler()->scheduleUpdateForTarget(b.get(), updater("b"), 4, false);
    scheduler()->scheduleUpdateForTarget(a.get(), updater("a"), -4, false);
    frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    scheduler()->unscheduleAllSelectors();
    EXPECT_EQ(a->retainCount(), 1u);
    EXPECT_EQ(b->retainCount(), 1u);
}

TEST_F(SchedulerTest, TimeScaleScalesWhatTargetsReceive) {
    auto t = makeRef<ScheduledTarget>();
    std::vector<float> received;
    scheduler()->scheduleUpdateForTarget(
        t.get(), [&](float dt) { received.push_back(dt); }, 0, false);
    scheduler()->scheduleSelector(SEL_SCHEDULE(t.get(), "timer", [&](float dt) { received.push_back(dt); }),
                                  t.get(), 0, false);
    scheduler()->setTimeScale(0.5f);
    frame(0.2f);
    frame(0.2f);
    // Each frame passes on 0.2 * 0.5 = 0.1, to the update first and then to the timer, whose first
    // tick gives 0. Comparing floats exactly works because halving 0.2f gives exactly 0.1f.
    EXPECT_EQ(received, (std::vector<float>{0.1f, 0.0f, 0.1f, 0.1f}));
}

TEST_F(SchedulerTest, PausingTargets) {
    auto onlyUpdate = makeRef<ScheduledTarget>(), timers = makeRef<ScheduledTarget>(),
         nothing = makeRef<ScheduledTarget>();
    scheduler()->scheduleUpdateForTarget(onlyUpdate.get(), updater("u"), 0, false);
    scheduler()->scheduleSelector(recorder(timers.get(), "t"), timers.get(), 0, false);

    scheduler()->pauseTarget(onlyUpdate.get());
    scheduler()->pauseTarget(timers.get());
    scheduler()->pauseTarget(nothing.get());
    // The update is paused, as the empty log after the frame confirms, yet the answer is false. A
    // caller cannot use isTargetPaused() to learn about a target that has nothing but an update.
    EXPECT_FALSE(scheduler()->isTargetPaused(onlyUpdate.get())) << "only the timer record answers";
    EXPECT_TRUE(scheduler()->isTargetPaused(timers.get()));
    EXPECT_FALSE(scheduler()->isTargetPaused(nothing.get()));
    frame(0.1f);
    EXPECT_TRUE(log.empty());

    // A target paused with nothing scheduled stays unpaused for what it schedules later.
    scheduler()->scheduleSelector(recorder(nothing.get(), "n"), nothing.get(), 0, false);
    scheduler()->resumeTarget(onlyUpdate.get());
    scheduler()->resumeTarget(timers.get());
    frame(0.1f);
    // The paused frame did not count as a first tick, so "t" still starts at 0.00.
    EXPECT_EQ(log, (std::vector<std::string>{"u", "t(0.00)", "n(0.00)"}));
}

TEST_F(SchedulerTest, UnscheduleAllLetsGoOfEveryTarget) {
    auto a = makeRef<ScheduledTarget>(), b = makeRef<ScheduledTarget>();
    scheduler()->scheduleUpdateForTarget(a.get(), updater("a"), -3, false);
    scheduler()->scheduleSelector(recorder(b.get(), "b"), b.get(), 0, false);
    // One registration of each kind is in place, an update and a timer, because both have to go.
    scheduler()->unscheduleAllSelectors();
    frame(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(a->retainCount(), 1u);
    EXPECT_EQ(b->retainCount(), 1u);
}

TEST_F(SchedulerTest, TimerDescription) {
    auto t = makeRef<ScheduledTarget>();
    // Built directly, without the scheduler. Matching two fixed fragments keeps the test
    // independent of whatever is printed for the target between them.
    CCTimer timer(t.get(), SEL_SCHEDULE(t.get(), "fire:", [](float) {}), 2);
    EXPECT_NE(timer.description().find("| target:"), std::string::npos);
    EXPECT_NE(timer.description().find("Target selector:(fire:)>"), std::string::npos);
}

TEST_F(SchedulerTest, PurgedSchedulerComesBackEmpty) {
    auto t = makeRef<ScheduledTarget>();
    scheduler()->scheduleUpdateForTarget(t.get(), updater("t"), 0, false);
    // The action manager is itself registered with the scheduler, at priority 0, and is purged
    // ahead of it.
    CCActionManager::purgeSharedManager();
    CCScheduler::purgeSharedScheduler();
    EXPECT_EQ(t->retainCount(), 1u);
    // The target is still alive, so a registration that outlived the purge would show up as "t" in
    // the log.
    frame(0.1f);
    EXPECT_TRUE(log.empty());
}

using SchedulerDeathTest = SchedulerTest;

// EXPECT_DEATH runs its statement in a child process, so the misuse does not touch this one and
// each check starts from the same state: one target with the unpaused timer "x".
TEST_F(SchedulerDeathTest, MisuseStopsWithItsMessage) {
    auto t = makeRef<ScheduledTarget>();
    scheduler()->scheduleSelector(recorder(t.get(), "x"), t.get(), 0, false);
    // The target's record is unpaused because of "x", and asking for a paused timer on the same
    // target contradicts it.
    EXPECT_DEATH(scheduler()->scheduleSelector(recorder(t.get(), "y"), t.get(), 0, true),
                 "Trying to schedule a selector with a pause value different than the target");
    EXPECT_DEATH(scheduler()->scheduleSelector(recorder(nullptr, "y"), nullptr, 0, false),
                 "Argument target must be non-nil");
    EXPECT_DEATH(scheduler()->unscheduleSelector("x", nullptr), "Target MUST not be nil");
    // The shared scheduler already exists by now, since the lines above used it, so constructing
    // another has to stop.
    EXPECT_DEATH(new CCScheduler(), "Attempted to allocate a second instance of a singleton.");
}
