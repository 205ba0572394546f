#include "orrery/EngineTestSupport.h"

#include "orrery/director/CCTimer.h"

#include <functional>

namespace {
struct Target : Object {};

class SchedulerTest : public EngineTest {
  protected:
    std::vector<std::string> log;

    SEL_SCHEDULE recorder(Object* target, const std::string& name, std::function<void(float)> extra = {}) {
        return SEL_SCHEDULE(target, name, [this, name, extra](float dt) {
            log.push_back(name + "(" + std::to_string(dt).substr(0, 4) + ")");
            if (extra) extra(dt);
        });
    }
    CCScheduler::UpdateFunction updater(const std::string& name, std::function<void()> extra = {}) {
        return [this, name, extra](float) {
            log.push_back(name);
            if (extra) extra();
        };
    }
};
} // namespace

TEST_F(SchedulerTest, UpdatesRunByPriorityThenTimersByTarget) {
    auto a = makeRef<Target>(), b = makeRef<Target>(), c = makeRef<Target>(), d = makeRef<Target>();
    // The action manager already sits at priority 0.
    scheduler()->scheduleSelector(recorder(d.get(), "timer"), d.get(), 0, false);
    scheduler()->scheduleUpdateForTarget(a.get(), updater("a5"), 5, false);
    scheduler()->scheduleUpdateForTarget(b.get(), updater("b-1"), -1, false);
    scheduler()->scheduleUpdateForTarget(c.get(), updater("c5"), 5, false);
    scheduler()->scheduleUpdateForTarget(d.get(), updater("d0"), 0, false);
    frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b-1", "d0", "a5", "c5", "timer(0.00)"}));
    EXPECT_EQ(a->retainCount(), 2u) << "a registration holds its target";
}

TEST_F(SchedulerTest, TimerFirstTickMeasuresNothingAndExcessIsDropped) {
    auto t = makeRef<Target>();
    scheduler()->scheduleSelector(recorder(t.get(), "every"), t.get(), 0, false);
    scheduler()->scheduleSelector(recorder(t.get(), "second"), t.get(), 1.0f, false);
    for (int i = 0; i < 6; ++i)
        frame(0.4f);
    // "second": 0 (first tick), 0.4, 0.8, 1.2 -> called, 0.4, 0.8.
    EXPECT_EQ(log, (std::vector<std::string>{"every(0.00)", "every(0.40)", "every(0.40)", "every(0.40)",
                                             "second(1.20)", "every(0.40)", "every(0.40)"}));
}

TEST_F(SchedulerTest, SchedulingAgainChangesOnlyTheInterval) {
    auto t = makeRef<Target>();
    scheduler()->scheduleSelector(recorder(t.get(), "x"), t.get(), 10, false);
    frame(0.5f); // first tick
    frame(0.5f); // elapsed 0.5
    scheduler()->scheduleSelector(recorder(t.get(), "x"), t.get(), 0.75f, false);
    frame(0.5f); // elapsed 1.0 >= 0.75: called once, not a second timer
    EXPECT_EQ(log, (std::vector<std::string>{"x(1.00)"}));
}

TEST_F(SchedulerTest, TimerRemovingItselfFinishesAndTheNextTimerStillRuns) {
    auto t = makeRef<Target>();
    scheduler()->scheduleSelector(recorder(t.get(), "first",
                                           [&](float) {
                                               scheduler()->unscheduleSelector("first", t.get());
                                               log.push_back("after-unschedule");
                                           }),
                                  t.get(), 0, false);
    scheduler()->scheduleSelector(recorder(t.get(), "second"), t.get(), 0, false);
    frame(0.1f);
    frame(0.1f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"first(0.00)", "after-unschedule", "second(0.00)", "second(0.10)"}));
}

TEST_F(SchedulerTest, RecordLosingItsLastTimerStaysWhenItSchedulesAnotherInItsTurn) {
    auto t = makeRef<Target>();
    auto other = makeRef<Target>();
    scheduler()->scheduleSelector(recorder(t.get(), "once",
                                           [&](float) {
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
    EXPECT_EQ(log, (std::vector<std::string>{"next(0.10)", "other(0.10)"}));
}

TEST_F(SchedulerTest, RemovingAnotherTargetDuringTheTick) {
    auto a = makeRef<Target>(), b = makeRef<Target>();
    scheduler()->scheduleSelector(
        recorder(a.get(), "a", [&](float) { scheduler()->unscheduleAllSelectorsForTarget(b.get()); }),
        a.get(), 0, false);
    scheduler()->scheduleSelector(recorder(b.get(), "b"), b.get(), 0, false);
    scheduler()->scheduleUpdateForTarget(b.get(), updater("b-update"), 1, false);
    frame(0.1f);
    frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b-update", "a(0.00)", "a(0.10)"}));
    EXPECT_EQ(b->retainCount(), 1u) << "the scheduler let go of the removed target";
}

TEST_F(SchedulerTest, UpdateRemovedDuringTickIsSkippedAndCanBeRevived) {
    auto a = makeRef<Target>(), b = makeRef<Target>(), c = makeRef<Target>();
    bool revive = false;
    scheduler()->scheduleUpdateForTarget(a.get(),
                                         updater("a",
                                                 [&] {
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
    frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(b->retainCount(), 1u);
}

TEST_F(SchedulerTest, TimeScaleScalesWhatTargetsReceive) {
    auto t = makeRef<Target>();
    std::vector<float> received;
    scheduler()->scheduleUpdateForTarget(
        t.get(), [&](float dt) { received.push_back(dt); }, 0, false);
    scheduler()->scheduleSelector(SEL_SCHEDULE(t.get(), "timer", [&](float dt) { received.push_back(dt); }),
                                  t.get(), 0, false);
    scheduler()->setTimeScale(0.5f);
    frame(0.2f);
    frame(0.2f);
    EXPECT_EQ(received, (std::vector<float>{0.1f, 0.0f, 0.1f, 0.1f}));
}

TEST_F(SchedulerTest, PausingTargets) {
    auto onlyUpdate = makeRef<Target>(), timers = makeRef<Target>(), nothing = makeRef<Target>();
    scheduler()->scheduleUpdateForTarget(onlyUpdate.get(), updater("u"), 0, false);
    scheduler()->scheduleSelector(recorder(timers.get(), "t"), timers.get(), 0, false);

    scheduler()->pauseTarget(onlyUpdate.get());
    scheduler()->pauseTarget(timers.get());
    scheduler()->pauseTarget(nothing.get());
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
    EXPECT_EQ(log, (std::vector<std::string>{"u", "t(0.00)", "n(0.00)"}));
}

TEST_F(SchedulerTest, UnscheduleAllLetsGoOfEveryTarget) {
    auto a = makeRef<Target>(), b = makeRef<Target>();
    scheduler()->scheduleUpdateForTarget(a.get(), updater("a"), -3, false);
    scheduler()->scheduleSelector(recorder(b.get(), "b"), b.get(), 0, false);
    scheduler()->unscheduleAllSelectors();
    frame(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(a->retainCount(), 1u);
    EXPECT_EQ(b->retainCount(), 1u);
}

TEST_F(SchedulerTest, TimerDescription) {
    auto t = makeRef<Target>();
    CCTimer timer(t.get(), SEL_SCHEDULE(t.get(), "fire:", [](float) {}), 2);
    EXPECT_NE(timer.description().find("| target:"), std::string::npos);
    EXPECT_NE(timer.description().find("Target selector:(fire:)>"), std::string::npos);
}

TEST_F(SchedulerTest, PurgedSchedulerComesBackEmpty) {
    auto t = makeRef<Target>();
    scheduler()->scheduleUpdateForTarget(t.get(), updater("t"), 0, false);
    CCActionManager::purgeSharedManager();
    CCScheduler::purgeSharedScheduler();
    EXPECT_EQ(t->retainCount(), 1u);
    frame(0.1f);
    EXPECT_TRUE(log.empty());
}

using SchedulerDeathTest = SchedulerTest;

TEST_F(SchedulerDeathTest, MisuseStopsWithItsMessage) {
    auto t = makeRef<Target>();
    scheduler()->scheduleSelector(recorder(t.get(), "x"), t.get(), 0, false);
    EXPECT_DEATH(scheduler()->scheduleSelector(recorder(t.get(), "y"), t.get(), 0, true),
                 "Trying to schedule a selector with a pause value different than the target");
    EXPECT_DEATH(scheduler()->scheduleSelector(recorder(nullptr, "y"), nullptr, 0, false),
                 "Argument target must be non-nil");
    EXPECT_DEATH(scheduler()->unscheduleSelector("x", nullptr), "Target MUST not be nil");
    EXPECT_DEATH(new CCScheduler(), "Attempted to allocate a second instance of a singleton.");
}
