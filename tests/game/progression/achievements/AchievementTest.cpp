/*
 * Drives achievements of several classes through posted notifications and clock ticks, and checks
 * their progress, completion, banners and saved state. Where one achievement is enough, single()
 * puts its entry into a table, has the shared submitter built from that table and answers the
 * achievement, or null if the entry was left out. Both single() and makeSubmitter() destroy the
 * shared submitter first, so a submitter or achievement pointer obtained earlier must not be used
 * afterwards. Events reach the achievements through the notification center, while time reaches
 * them through tick(). The tests of several entries and of saved state build a whole table and
 * look the achievements up in the submitter.
 */
#include "AchievementTestSupport.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/progression/achievements/SimpleCountAchievement.h"
#include "game/progression/achievements/SimpleOneShotAchievement.h"
#include "game/progression/achievements/TimedAchievement.h"
#include "game/progression/achievements/ValueAchievement.h"
#include "game/shell/utils/BundleUtils.h"
#include "support/LogCapture.h"

using namespace pello;

namespace {
// One name serves three purposes in these tests: it gives the identifier, the image name and the
// title. END_RUN is the reset event, so a test can start the count over without touching the
// achievement. Only the target varies.
Ref<Dictionary> countParams(int count) {
    return Dictionary::create(
        {{"name", "jumper"}, {"event", "JUMP"}, {"resetEvent1", "END_RUN"}, {"count", count}});
}
} // namespace

TEST_F(AchievementTest, IdentifiersAreTheBundleIdAndTheNameAndNoPlayerHasItsOwnId) {
    EXPECT_EQ(GKGameCenterSubmitter::processGameKitName("ach_x"), Utils::getBundleId() + ".ach_x");
    // Built from empty tables, so no achievement or saved record plays a part in the player id
    // read next. The pointer is good only until single() below, which replaces the shared
    // submitter.
    GKGameCenterSubmitter* submitter = makeSubmitter();
    EXPECT_EQ(submitter->lastPlayerId(), "__++GCSubmitterNoLogin++__");
    Achievement* jumper = single("SimpleCountAchievement", countParams(10));
    ASSERT_TRUE(jumper);
    EXPECT_EQ(jumper->gkId(), Utils::getBundleId() + ".jumper");
    EXPECT_EQ(jumper->imageName(), "jumper");
    // The submitter is asked for again here because single() has destroyed the one made at the top
    // of the test.
    EXPECT_EQ(GKGameCenterSubmitter::sharedGKGameCenterSubmitter()->imageForIdentifier(jumper->gkId()),
              "jumper.png");
    // Without a text of that key the title is the key itself.
    EXPECT_EQ(jumper->text(), "jumper");
}

TEST_F(AchievementTest, CountCompletesAtItsTargetAndShowsItsBannerOnce) {
    Achievement* jumper = single("SimpleCountAchievement", countParams(10));
    ASSERT_TRUE(jumper);
    // Nine of ten events give 9 / 10 = 0.9, one short of the target, so the next event alone must
    // cause the completion and the banner.
    for (int i = 0; i < 9; ++i)
        post("JUMP");
    EXPECT_FLOAT_EQ(jumper->progress(), 0.9f);
    EXPECT_FALSE(jumper->isSubmited());
    post("JUMP");
    EXPECT_TRUE(jumper->isComplete());
    EXPECT_FLOAT_EQ(jumper->progress(), 1.0f);
    EXPECT_FALSE(jumper->isSubmited()) << "reported at the next resubmission, not at once";
    EXPECT_EQ(popupsShowing(), 1u);
    // Neither a further counted event nor the reset event may change a completed achievement:
    // progress stays at 1 and the banner count stays at one.
    post("JUMP");
    post("END_RUN");
    EXPECT_FLOAT_EQ(jumper->progress(), 1.0f);
    EXPECT_EQ(popupsShowing(), 1u);
}

// Two values are kept apart here: the current count, which a reset returns to zero, and the
// progress, which is the best share of the target reached so far.
TEST_F(AchievementTest, ProgressOnlyGrowsAcrossResets) {
    // The cast gives access to currentCount() and also checks that the class named in the table is
    // the one that was built; with another class it gives null and the next line stops the test.
    auto* jumper = dynamic_cast<SimpleCountAchievement*>(single("SimpleCountAchievement", countParams(10)));
    ASSERT_TRUE(jumper);
    for (int i = 0; i < 4; ++i)
        post("JUMP");
    EXPECT_FLOAT_EQ(jumper->progress(), 0.4f);
    post("END_RUN");
    EXPECT_EQ(jumper->currentCount(), 0);
    // After the reset three events make 3 / 10 = 0.3, below the best of 0.4, so the progress
    // stays. The fourth only equals it, and the fifth raises it to 0.5.
    for (int i = 0; i < 3; ++i)
        post("JUMP");
    EXPECT_FLOAT_EQ(jumper->progress(), 0.4f);
    post("JUMP");
    EXPECT_FLOAT_EQ(jumper->progress(), 0.4f);
    post("JUMP");
    EXPECT_FLOAT_EQ(jumper->progress(), 0.5f);
}

// The value carried by the event is added, not the number of events: 400 of 1000 gives 0.4 after a
// single event. The next 700 brings the sum to 1100, and passing the target completes it just as
// meeting it exactly would.
TEST_F(AchievementTest, SumAddsTheValuesItsEventCarries) {
    Achievement* coins =
        single("SimpleSumAchievement",
               Dictionary::create({{"name", "coins"}, {"event", "COLLECT_COIN"}, {"count", 1000}}));
    ASSERT_TRUE(coins);
    post("COLLECT_COIN", value(400));
    EXPECT_FLOAT_EQ(coins->progress(), 0.4f);
    EXPECT_FALSE(coins->isComplete());
    post("COLLECT_COIN", value(700));
    EXPECT_TRUE(coins->isComplete());
    EXPECT_EQ(coins->customValue(), -2);
}

TEST_F(AchievementTest, ATargetOfZeroCompletesAtTheFirstCountedEvent) {
    // The entry has no "count", which leaves a target of zero. A share of zero cannot be computed
    // by division, so the expected progress of exactly 1 guards against an infinite or undefined
    // result. Both counting classes are checked, each with a submitter of its own.
    for (const char* className : {"SimpleCountAchievement", "SimpleSumAchievement"}) {
        Achievement* zero = single(className, Dictionary::create({{"name", "zero"}, {"event", "JUMP"}}));
        ASSERT_TRUE(zero) << className;
        // The value is there for the sum class; the count class gets the same event, so one post
        // serves both.
        post("JUMP", value(3));
        EXPECT_TRUE(zero->isComplete()) << className;
        EXPECT_FLOAT_EQ(zero->progress(), 1.0f) << className;
    }
}

// Arming is a state switched by two events: "startEvent" sets it and "disableEvent" clears it. The
// sequence tries the deciding event before arming, after disarming and while armed, and only the
// last may complete the achievement.
TEST_F(AchievementTest, OneShotCompletesOnlyWhileArmed) {
    auto* shot = dynamic_cast<SimpleOneShotAchievement*>(
        single("SimpleOneShotAchievement", Dictionary::create({{"name", "shot"},
                                                               {"startEvent", "START_RUN"},
                                                               {"event", "JUMP"},
                                                               {"disableEvent", "END_RUN"}})));
    ASSERT_TRUE(shot);
    post("JUMP");
    EXPECT_FALSE(shot->isComplete()) << "not armed before a run starts";
    post("START_RUN");
    post("END_RUN");
    post("JUMP");
    EXPECT_FALSE(shot->isComplete()) << "disarmed by the end of the run";
    post("START_RUN");
    post("JUMP");
    EXPECT_TRUE(shot->isComplete());
    // Without a start event it is armed from the start.
    Achievement* armed =
        single("SimpleOneShotAchievement", Dictionary::create({{"name", "armed"}, {"event", "BULLSEYE"}}));
    // From here on `shot` must not be used, since the second single() has replaced the submitter
    // it came from.
    ASSERT_TRUE(armed);
    post("BULLSEYE");
    EXPECT_TRUE(armed->isComplete());
}

// With ticks of 5 seconds and a target of 60, twelve ticks are needed: eleven give 55 / 60, about
// 0.917, and the twelfth reaches 60.
TEST_F(AchievementTest, ATimedMinuteCompletesAtTheTwelfthFiveSecondTick) {
    auto* timed = dynamic_cast<TimedAchievement*>(
        single("TimedAchievement", Dictionary::create({{"name", "minute"},
                                                       {"startTimerEvent", "START_RUN"},
                                                       {"stopTimerEvent", "PAUSE"},
                                                       {"resetEvent", "END_RUN"},
                                                       {"time", 60}})));
    ASSERT_TRUE(timed);
    GKGameCenterSubmitter* submitter = GKGameCenterSubmitter::sharedGKGameCenterSubmitter();
    // Ticks go through the submitter in this test, so the achievement has to be in its list of
    // timed ones as well as among the active ones.
    ASSERT_EQ(submitter->timedAchievements().size(), 1u);
    submitter->tick(5);
    EXPECT_FLOAT_EQ(timed->currentTime(), 0) << "not counting before its start event";
    post("START_RUN");
    for (int i = 0; i < 11; ++i)
        submitter->tick(5);
    EXPECT_FALSE(timed->isComplete());
    EXPECT_NEAR(timed->progress(), 55.0f / 60, 1e-6);
    // Reaching 60 completes it, but the clock still counts, because switching off needs a time
    // above the target. The thirteenth tick is the one that stops it, and it must not bring a
    // second banner.
    submitter->tick(5);
    EXPECT_TRUE(timed->isComplete());
    EXPECT_FLOAT_EQ(timed->progress(), 1.0f);
    EXPECT_TRUE(timed->isTimeCounting()) << "switched off once the time exceeds the target";
    submitter->tick(5);
    EXPECT_FALSE(timed->isTimeCounting());
    EXPECT_EQ(popupsShowing(), 1u);
}

// Ticks are given to the achievement directly, so this test depends on its own handling of the
// events and not on how the submitter passes time on.
TEST_F(AchievementTest, TheTimedClockStopsAndStartsOverByItsEvents) {
    auto* timed = dynamic_cast<TimedAchievement*>(
        single("TimedAchievement", Dictionary::create({{"name", "m"},
                                                       {"startTimerEvent", "START_RUN"},
                                                       {"stopTimerEvent", "PAUSE"},
                                                       {"resetEvent", "END_RUN"},
                                                       {"time", 60}})));
    ASSERT_TRUE(timed);
    post("START_RUN");
    timed->tick(5);
    post("PAUSE");
    timed->tick(5);
    EXPECT_FLOAT_EQ(timed->currentTime(), 5);
    // Starting after a pause continues from 5 seconds, so this tick brings the time to 10. The
    // reset then clears the time and stops the clock, while the progress stays at 10 / 60, about
    // 0.167.
    post("START_RUN");
    timed->tick(5);
    post("END_RUN");
    EXPECT_FLOAT_EQ(timed->currentTime(), 0);
    EXPECT_FALSE(timed->isTimeCounting());
    EXPECT_NEAR(timed->progress(), 10.0f / 60, 1e-6) << "the progress keeps its highest value";
}

TEST_F(AchievementTest, BeforeTheTutorialIsShownOnlyTheClockRuns) {
    // With the switch off, the submitter's data source answers that achievements are not enabled,
    // which is what the achievements have to respect below.
    allow.allowed = false;
    table_ = Dictionary::create({
        {"a", Value(entry("SimpleCountAchievement",
                          Dictionary::create({{"name", "c"}, {"event", "JUMP"}, {"count", 2}})))},
        {"b", Value(entry("SimpleSumAchievement",
                          Dictionary::create({{"name", "s"}, {"event", "COLLECT_COIN"}, {"count", 2}})))},
        {"c", Value(entry("SimpleOneShotAchievement",
                          Dictionary::create({{"name", "o"}, {"event", "BULLSEYE"}})))},
        {"d",
         Value(entry("ValueAchievement",
                     Dictionary::create(
                         {{"name", "v"}, {"event", "VALUE"}, {"valueName", "x"}, {"valueToReach", 1}})))},
        {"e",
         Value(entry("TimedAchievement",
                     Dictionary::create({{"name", "t"}, {"startTimerEvent", "START_RUN"}, {"time", 60}})))},
    });
    GKGameCenterSubmitter* submitter = makeSubmitter(table_);
    submitter->setDataSource(&allow);
    ASSERT_EQ(submitter->activeAchievements().size(), 5u);
    // Each of the four events would be enough to raise the progress if it counted: one jump of
    // two, a sum of 5 against 2, the one-shot's event, and a value of 3 against 1. Zero progress
    // therefore shows that the switch held them back.
    post("JUMP");
    post("COLLECT_COIN", value(5));
    post("BULLSEYE");
    post("VALUE", Dictionary::create({{"valueName", "x"}, {"valueToReach", 3}}));
    post("START_RUN");
    submitter->tick(5);
    // The timed entry is told apart by its image name, which equals its "name" parameter. One tick
    // gives it 5 / 60, so it is above zero while the others stay at exactly zero.
    for (const Ref<Achievement>& each : submitter->activeAchievements()) {
        if (each->imageName() == "t")
            EXPECT_GT(each->progress(), 0);
        else
            EXPECT_EQ(each->progress(), 0) << each->imageName();
    }
}

TEST_F(AchievementTest, ValueCompletesOnItsNameWithAHighEnoughValue) {
    auto* reach = dynamic_cast<ValueAchievement*>(
        single("ValueAchievement",
               Dictionary::create(
                   {{"name", "reach"}, {"event", "VALUE"}, {"valueName", "height"}, {"valueToReach", 10}})));
    ASSERT_TRUE(reach);
    // Four events that must not complete it: a higher value under another name, a value just below
    // 10, the right name without a value, and no information at all. The last two also show that
    // missing data is tolerated.
    post("VALUE", Dictionary::create({{"valueName", "depth"}, {"valueToReach", 50}}));
    post("VALUE", Dictionary::create({{"valueName", "height"}, {"valueToReach", 9.5}}));
    post("VALUE", Dictionary::create({{"valueName", "height"}}));
    post("VALUE");
    EXPECT_FALSE(reach->isComplete());
    // A value equal to the target is enough; it need not be exceeded.
    post("VALUE", Dictionary::create({{"valueName", "height"}, {"valueToReach", 10}}));
    EXPECT_TRUE(reach->isComplete());
}

// The custom test looks at the information of each event. A death of another type and one without
// information are passed over, so only the fall counts, giving 1 of 2.
TEST_F(AchievementTest, ACustomTestFromTheFixedListDecidesWhichEventsCount) {
    Achievement* falls =
        single("SimpleCountAchievement",
               Dictionary::create(
                   {{"name", "falls"}, {"event", "DIE_TRUE"}, {"customTest", "isFallDeath"}, {"count", 2}}));
    ASSERT_TRUE(falls);
    post("DIE_TRUE", Dictionary::create({{"type", "DIE_APE"}}));
    post("DIE_TRUE");
    EXPECT_EQ(falls->progress(), 0);
    post("DIE_TRUE", Dictionary::create({{"type", "DIE_FALL"}}));
    EXPECT_FLOAT_EQ(falls->progress(), 0.5f);
}

// Entries that name no class or test of the fixed lists, or whose events are missing (which would
// make them hear every notification of the process), are refused with a line and observe nothing.
TEST_F(AchievementTest, EntriesThatCannotWorkAreRefusedWithALogLineAndObserveNothing) {
    // `logged` is a part of the line expected in the log; it also labels the failures, since
    // several cases share a class name.
    struct Case {
        const char* className;
        Ref<Dictionary> params;
        const char* logged;
    };
    // "Achievement" itself is among the refused names: the base class exists in the code, yet an
    // entry must not be able to ask for it.
    std::vector<Case> cases = {
        {"FooAchievement", Dictionary::create({{"name", "a"}, {"event", "JUMP"}}),
         "class 'FooAchievement' does not exist"},
        {"Achievement", Dictionary::create({{"name", "a"}, {"event", "JUMP"}}),
         "class 'Achievement' does not exist"},
        {"SimpleCountAchievement", Dictionary::create({{"name", "a"}, {"count", 3}}), "no \"event\""},
        {"SimpleSumAchievement", Dictionary::create({{"name", "a"}, {"event", ""}}), "no \"event\""},
        {"SimpleOneShotAchievement", Dictionary::create({{"name", "a"}, {"startEvent", "START_RUN"}}),
         "no \"event\""},
        {"ValueAchievement", Dictionary::create({{"name", "a"}, {"valueName", "x"}}), "no \"event\""},
        {"TimedAchievement", Dictionary::create({{"name", "a"}, {"stopTimerEvent", "END_RUN"}, {"time", 5}}),
         "no \"startTimerEvent\""},
        {"SimpleCountAchievement",
         Dictionary::create({{"name", "a"}, {"event", "JUMP"}, {"customTest", "isTuesday"}}),
         "no test 'isTuesday'"},
    };
    // The submitter exists before the observers are counted, so any it adds for itself are in both
    // counts and cannot disturb the comparison.
    makeSubmitter();
    for (const Case& c : cases) {
        // The count is taken anew for every case and compared while `made` is still in scope, so
        // an observer left behind by a refused achievement would show up. The log capture is new
        // for each case too, so a line from an earlier case cannot satisfy a later one.
        std::size_t observers = NotificationCenter::defaultCenter()->observerCount();
        LogCapture log;
        Ref<Achievement> made = Achievement::factoryAlloc(c.className, idOf("a"), c.params.get());
        EXPECT_FALSE(made) << c.className << " " << c.logged;
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        EXPECT_EQ(NotificationCenter::defaultCenter()->observerCount(), observers) << c.logged;
    }
    // In a table they are left out; the rest is built.
    LogCapture log;
    // The capture above must start first, because the entries are read while the submitter is
    // built. Of the four, one lacks an event, one lacks a name and one is text instead of a
    // dictionary, which leaves only "good".
    GKGameCenterSubmitter* submitter = makeSubmitter(Dictionary::create({
        {"bad", Value(entry("SimpleCountAchievement", Dictionary::create({{"name", "bad"}})))},
        {"unnamed", Value(entry("SimpleCountAchievement", Dictionary::create({{"event", "JUMP"}})))},
        {"notAnEntry", Value("text")},
        {"good", Value(entry("SimpleCountAchievement",
                             Dictionary::create({{"name", "good"}, {"event", "JUMP"}, {"count", 4}})))},
    }));
    ASSERT_EQ(submitter->activeAchievements().size(), 1u);
    EXPECT_EQ(submitter->activeAchievements()[0]->imageName(), "good");
    EXPECT_TRUE(log.contains("left out"));
}

TEST_F(AchievementTest, SavedStateComesBackAndACompletedOneShowsNoBanner) {
    table_ = Dictionary::create({
        {"c", Value(entry("SimpleCountAchievement",
                          Dictionary::create({{"name", "c"}, {"event", "JUMP"}, {"count", 10}})))},
        {"o", Value(entry(
                  "SimpleOneShotAchievement",
                  Dictionary::create({{"name", "o"}, {"startEvent", "START_RUN"}, {"event", "BULLSEYE"}})))},
        {"t",
         Value(entry("TimedAchievement",
                     Dictionary::create({{"name", "t"}, {"startTimerEvent", "START_RUN"}, {"time", 60}})))},
        {"done",
         Value(entry("SimpleOneShotAchievement", Dictionary::create({{"name", "done"}, {"event", "JUMP"}})))},
    });
    GKGameCenterSubmitter* submitter = makeSubmitter(table_);
    // The three jumps bring "c" to 3 of 10 and complete "done" at the first one. START_RUN then
    // arms "o" and starts the clock of "t", which the two ticks bring to 10 seconds.
    for (int i = 0; i < 3; ++i)
        post("JUMP");
    post("START_RUN");
    submitter->tick(5);
    submitter->tick(5);
    ASSERT_TRUE(submitter->achievement(idOf("done"))->isComplete());
    // Saved by hand, since the restart below only destroys the submitter and builds another; what
    // it finds must already be stored.
    submitter->saveAchievementData();
    play(3 * 2.1); // the banner goes
    // The old banner has to be gone before the restart, or the later check for zero banners could
    // not tell it from one raised by loading.
    ASSERT_EQ(popupsShowing(), 0u);

    // The tables set by makeSubmitter() stay in place, so the same four entries are built again
    // and differ from new ones only by what was saved. The achievement pointers are looked up
    // afresh for that reason.
    submitter = restart();
    auto* count = dynamic_cast<SimpleCountAchievement*>(submitter->achievement(idOf("c")));
    auto* shot = dynamic_cast<SimpleOneShotAchievement*>(submitter->achievement(idOf("o")));
    auto* timed = dynamic_cast<TimedAchievement*>(submitter->achievement(idOf("t")));
    Achievement* done = submitter->achievement(idOf("done"));
    ASSERT_TRUE(count && shot && timed && done);
    EXPECT_EQ(count->currentCount(), 3);
    EXPECT_FLOAT_EQ(count->progress(), 0.3f);
    EXPECT_TRUE(shot->isStarted());
    EXPECT_FLOAT_EQ(timed->currentTime(), 10);
    EXPECT_TRUE(timed->isTimeCounting());
    EXPECT_TRUE(done->isComplete());
    EXPECT_FLOAT_EQ(done->progress(), 1.0f);
    EXPECT_EQ(popupsShowing(), 0u);
    std::size_t observers = NotificationCenter::defaultCenter()->observerCount();
    // Reading the state a second time must not make a completed achievement observe its event
    // again, so the observer count has to stay the same.
    done->readState(submitter->getActiveAchievementData(idOf("done")));
    EXPECT_EQ(NotificationCenter::defaultCenter()->observerCount(), observers)
        << "a completed one observes nothing";
    // No START_RUN is posted after the restart, so this completes only if the armed state itself
    // was saved and read back.
    post("BULLSEYE");
    EXPECT_TRUE(shot->isComplete()) << "armed by the saved state";
}
