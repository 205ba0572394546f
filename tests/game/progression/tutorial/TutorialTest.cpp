#include "RunProgressionTestSupport.h"

#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/WorldNode.h"
#include "game/progression/tutorial/TutorialScreen.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/text/CCLabelTTF.h"
#include "support/LogCapture.h"

using namespace pello;

namespace {
Ref<Dictionary> screen(std::initializer_list<Dictionary::Entry> entries) {
    return Dictionary::create(entries);
}

Ref<Array> table(std::initializer_list<Ref<Dictionary>> screens) {
    Ref<Array> out = Array::create();
    for (const Ref<Dictionary>& s : screens)
        out->add(Value(s));
    return out;
}
} // namespace

class TutorialTest : public RunProgressionTest {
  protected:
    void SetUp() override {
        RunProgressionTest::SetUp();
        Savegame::sharedSavegame()->setShowedTutorial(false);
        writeTexts({{"enter", "Do it"},
                    {"count", "Done %d of %d"},
                    {"fail", "Oops"},
                    {"retry", "Again"},
                    {"last", "Well done"},
                    {"running", "Go on"},
                    {"step", "Now jump"}});
        // The standard run the tutorial ends into.
        Ref<Dictionary> layers = Dictionary::create({{"Back", Array::create()}, {"Logic", Array::create()}});
        writeTable("standard.plist", Value(Dictionary::create(
                                         {{"Resources", Dictionary::create()}, {"Layers", Value(layers)}})));
        run_ = GameLayer::scene();
        // The run's scene is on screen, so its nodes update and run their actions.
        if (auto* scene = dynamic_cast<CCScene*>(run_->parent())) director->runWithScene(scene);
        frame();
    }
    void TearDown() override {
        TutorialManager::destroySharedInstanceForTesting();
        TutorialManager::setTableForTesting(nullptr);
        if (Manager::sharedManager()->gameLayer() == run_.get())
            Manager::sharedManager()->setGameLayer(nullptr);
        run_ = nullptr;
        RunProgressionTest::TearDown();
    }
    TutorialManager* start(Ref<Array> screens) {
        // The run's own start made a manager from the bundle; this one reads the test's table.
        TutorialManager::destroySharedInstanceForTesting();
        TutorialManager::setTableForTesting(std::move(screens));
        TutorialManager* manager = TutorialManager::sharedTutorialManager();
        manager->startTutorialOnDelegate(run_.get());
        return manager;
    }
    static void post(const std::string& name) { NotificationCenter::defaultCenter()->post(name); }
    static std::string shownText(TutorialScreen* s) { return s && s->text() ? s->text()->string() : ""; }
    Ref<GameLayer> run_;
};

TEST_F(TutorialTest, ScreensFollowOneAnotherAndTheTutorialEndsFiveSecondsAfterTheLastStarts) {
    TutorialManager* manager = start(table({
        screen({{"enterMsg", "enter"}, {"completeEvent", "JUMP"}}),
        screen({{"enterMsg", "enter"}, {"completeEvent", "DOUBLE_JUMP"}}),
        screen({{"enterMsg", "last"}, {"completeEvent", "BULLSEYE"}}),
    }));
    TutorialScreen* first = manager->screenAt(0);
    EXPECT_EQ(first->parent(), run_->worldNode());
    EXPECT_EQ(first->zOrder(), 1000);
    play(0.1);
    EXPECT_EQ(first->state(), TutorialScreen::kTutorialEntering);
    EXPECT_EQ(shownText(first), "Do it");
    EXPECT_FLOAT_EQ(first->text()->position().y, 45);
    post("JUMP");
    play(0.1);
    EXPECT_EQ(manager->currentTutorial(), 1);
    post("DOUBLE_JUMP");
    play(0.1);
    ASSERT_EQ(manager->currentTutorial(), 2);
    TutorialScreen* last = manager->screenAt(2);
    EXPECT_EQ(shownText(last), "Well done");
    EXPECT_FLOAT_EQ(last->text()->position().y, 432);
    play(4.8);
    EXPECT_EQ(count(events::FINISHED_TUTORIAL), 0);
    play(0.2);
    EXPECT_EQ(count(events::FINISHED_TUTORIAL), 1);
    EXPECT_TRUE(manager->finishedTutorial());
    EXPECT_EQ(count(events::START_RUN), 1) << "a standard run follows";
    EXPECT_FALSE(last->parent());
}

TEST_F(TutorialTest, ShortTablesEndWhenTheirLastScreenCompletes) {
    {
        LogCapture log;
        TutorialManager* manager = start(table({screen({{"enterMsg", "enter"}, {"completeEvent", "JUMP"}})}));
        EXPECT_TRUE(log.contains("tutorials"));
        play(0.1);
        post("JUMP");
        play(0.1);
        EXPECT_EQ(count(events::FINISHED_TUTORIAL), 1);
        EXPECT_TRUE(manager->finishedTutorial());
        post(events::tutorialEnd); // a stray end past the table changes nothing
        EXPECT_EQ(count(events::FINISHED_TUTORIAL), 1);
    }
    TutorialManager::destroySharedInstanceForTesting();
    posted.clear();
    TutorialManager* empty = start(Array::create());
    play(0.1);
    EXPECT_EQ(count(events::FINISHED_TUTORIAL), 0) << "not while the run is coming in";
    play(5);
    EXPECT_EQ(count(events::FINISHED_TUTORIAL), 1);
    EXPECT_TRUE(empty->finishedTutorial());
    EXPECT_EQ(empty->currentScreen(), nullptr);
}

TEST_F(TutorialTest, ACountingScreenShowsItsCountAfterTwoAndAHalfSeconds) {
    TutorialManager* manager = start(table({
        screen(
            {{"enterMsg", "enter"}, {"countMsg", "count"}, {"completeEvent", "JUMP"}, {"numberOfEvents", 3}}),
        screen({{"enterMsg", "last"}}),
    }));
    TutorialScreen* s = manager->screenAt(0);
    play(2.5);
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialEntering);
    play(0.1);
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialCounting);
    EXPECT_EQ(shownText(s), "Done 0 of 3");
    post("JUMP");
    EXPECT_EQ(shownText(s), "Done 1 of 3");
    post("JUMP");
    post("JUMP");
    play(0.1);
    EXPECT_EQ(manager->currentTutorial(), 1);
}

// A frame that stalls (the run's first frames load what it shows) is one tick of the run, as the
// run plays it: the enter text keeps its 2.5 s of the run before the count replaces it.
TEST_F(TutorialTest, AStalledFrameDoesNotShortenTheEnterText) {
    TutorialManager* manager = start(table({
        screen(
            {{"enterMsg", "enter"}, {"countMsg", "count"}, {"completeEvent", "JUMP"}, {"numberOfEvents", 3}}),
        screen({{"enterMsg", "last"}}),
    }));
    TutorialScreen* s = manager->screenAt(0);
    play(0.1);
    ASSERT_EQ(s->state(), TutorialScreen::kTutorialEntering);
    wallSeconds += 1.0; // a second-long frame
    frame();
    play(2.3);
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialEntering) << "the enter text still shows";
    EXPECT_EQ(shownText(s), "Do it");
    play(0.2);
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialCounting);
}

TEST_F(TutorialTest, EventsBeforeTheStartEventAreIgnored) {
    TutorialManager* manager = start(table({
        screen({{"enterMsg", "enter"}, {"startEvent", "LANDED_ON_TOWER"}, {"completeEvent", "JUMP"}}),
        screen({{"enterMsg", "last"}}),
    }));
    TutorialScreen* s = manager->screenAt(0);
    play(0.1);
    post("JUMP");
    EXPECT_EQ(s->numEventsCompleted(), 0);
    EXPECT_EQ(manager->currentTutorial(), 0);
    post("LANDED_ON_TOWER");
    play(1.0 / 60);
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialRunning);
    post("JUMP");
    play(0.1);
    EXPECT_EQ(manager->currentTutorial(), 1);
}

TEST_F(TutorialTest, TwoCompletionEventsMustComeInOrder) {
    TutorialManager* manager = start(table({
        screen(
            {{"enterMsg", "enter"}, {"completeEvent", "A"}, {"completeEvent1", "B"}, {"numberOfEvents", 2}}),
        screen({{"enterMsg", "last"}}),
    }));
    TutorialScreen* s = manager->screenAt(0);
    play(0.1);
    post("B");
    EXPECT_EQ(s->numEventsCompleted(), 0);
    post("A");
    EXPECT_EQ(s->numEventsCompleted(), 1);
    post("A");
    EXPECT_EQ(s->numEventsCompleted(), 1);
    post("B");
    play(0.1);
    EXPECT_EQ(manager->currentTutorial(), 1);
}

TEST_F(TutorialTest, AFailedScreenRetriesOrJumpsToTheScreenItNames) {
    TutorialManager* manager = start(table({
        screen({{"enterMsg", "enter"},
                {"completeEvent", "JUMP"},
                {"failEvent", "DIE_ANY"},
                {"failMsg", "fail"},
                {"retryMsg", "retry"}}),
        screen({{"enterMsg", "enter"},
                {"failEvent", "DIE_ANY"},
                {"failMsg", "fail"},
                {"onFailJumpToTutorial", 3},
                {"completeEvent", "NEVER"}}),
        screen({{"enterMsg", "enter"}, {"completeEvent", "NEVER"}}),
        screen({{"enterMsg", "last"}}),
    }));
    TutorialScreen* first = manager->screenAt(0);
    play(0.1);
    post(events::DIE_ANY);
    EXPECT_EQ(first->state(), TutorialScreen::kTutorialFailing);
    EXPECT_EQ(shownText(first), "Oops");
    post("JUMP"); // not started while failing
    EXPECT_EQ(manager->currentTutorial(), 0);
    play(2.6);
    EXPECT_EQ(first->state(), TutorialScreen::kTutorialRestarting);
    EXPECT_EQ(shownText(first), "Again");
    play(2.6);
    EXPECT_EQ(first->state(), TutorialScreen::kTutorialEntering);
    post("JUMP");
    play(0.1);
    ASSERT_EQ(manager->currentTutorial(), 1);
    post(events::DIE_ANY);
    play(2.7); // fails, restarts at once (no retry text) and completes into the jump
    EXPECT_EQ(manager->currentTutorial(), 3);
    EXPECT_EQ(count(events::tutorialEnd), 1) << "the jump is not a tutorialEnd";
    play(5.0);
    EXPECT_EQ(count(events::FINISHED_TUTORIAL), 1);
}

TEST_F(TutorialTest, ATimedScreenDoesNotCountWhileTheRunIsPaused) {
    TutorialManager* manager = start(table({
        screen({{"enterMsg", "enter"}, {"timed", 1}}),
        screen({{"enterMsg", "enter"}}),
        screen({{"enterMsg", "last"}}),
    }));
    play(0.1);
    run_->pauseSystem()->pause("test", false, true, false);
    play(2.0);
    EXPECT_EQ(manager->currentTutorial(), 0);
    run_->pauseSystem()->unpause("test");
    play(1.1);
    EXPECT_EQ(manager->currentTutorial(), 1);
}

TEST_F(TutorialTest, TheStepSlowsTheRunUntilItsEndEvent) {
    TutorialManager* manager = start(table({
        screen({{"enterMsg", "enter"},
                {"nextStepEvent", "MAX_LIFT_HEIGHT"},
                {"endStepEvent", "JUMP"},
                {"completeEvent", "LANDED_ON_DIFFERENT_TOWER"}}),
        screen({{"enterMsg", "last"}}),
    }));
    TutorialScreen* s = manager->screenAt(0);
    play(0.1);
    post("MAX_LIFT_HEIGHT");
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialChangingStep);
    EXPECT_FLOAT_EQ(run_->timeTransformation(), 0.2f);
    post("JUMP");
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialRunning);
    EXPECT_FLOAT_EQ(run_->timeTransformation(), 1.0f);
    post("LANDED_ON_DIFFERENT_TOWER");
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialCompleting) << "done after the step";
}

// A screen with a step asks for it: its completion event before the step fails the screen, which
// then starts again and still asks for the step.
TEST_F(TutorialTest, CompletingAStepScreenWithoutItsStepFailsIt) {
    TutorialManager* manager = start(table({
        screen({{"enterMsg", "enter"},
                {"failMsg", "fail"},
                {"retryMsg", "retry"},
                {"failEvent", "DIE_ANY"},
                {"nextStepEvent", "MAX_LIFT_HEIGHT"},
                {"endStepEvent", "JUMP"},
                {"completeEvent", "LANDED_ON_DIFFERENT_TOWER"}}),
        screen({{"enterMsg", "last"}}),
    }));
    TutorialScreen* s = manager->screenAt(0);
    play(0.1);
    post("LANDED_ON_DIFFERENT_TOWER");
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialFailing);
    EXPECT_EQ(shownText(s), "Oops");
    play(5.2);
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialEntering) << "asked again";
    post("LANDED_ON_DIFFERENT_TOWER");
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialFailing) << "still without the step";
    play(5.2);
    post("MAX_LIFT_HEIGHT");
    post("JUMP");
    post("LANDED_ON_DIFFERENT_TOWER");
    play(0.1);
    EXPECT_EQ(manager->currentTutorial(), 1);
    EXPECT_EQ(count(events::tutorialEnd), 1);
}

namespace {
// The lift step's shape: land (start event), hold until the lift's top (the step), jump (the
// step's end), land on the next tower (completion); its course is laid out on entering.
Ref<Dictionary> liftStepScreen() {
    return screen({{"enterMsg", "enter"},
                   {"runningMsg", "running"},
                   {"stepMsg", "step"},
                   {"failMsg", "fail"},
                   {"retryMsg", "retry"},
                   {"setupEvent", "LAY_OUT_COURSE"},
                   {"startEvent", "LANDED_ON_TOWER"},
                   {"failEvent", "DIE_ANY"},
                   {"nextStepEvent", "MAX_LIFT_HEIGHT"},
                   {"endStepEvent", "JUMP"},
                   {"completeEvent", "LANDED_ON_DIFFERENT_TOWER"}});
}
} // namespace

// A step reached while the screen fails belongs to the attempt that failed: the screen goes on
// failing and starts again with its course laid out anew, instead of running an attempt whose
// course is never laid out and whose completion is never counted.
TEST_F(TutorialTest, AStepReachedWhileFailingIsIgnoredAndTheScreenStartsAgain) {
    TutorialManager* manager = start(table({liftStepScreen(), screen({{"enterMsg", "last"}})}));
    TutorialScreen* s = manager->screenAt(0);
    play(0.1);
    EXPECT_EQ(count("LAY_OUT_COURSE"), 1);
    post("LANDED_ON_TOWER");
    post("LANDED_ON_DIFFERENT_TOWER");
    ASSERT_EQ(s->state(), TutorialScreen::kTutorialFailing);
    post("MAX_LIFT_HEIGHT");
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialFailing);
    EXPECT_FLOAT_EQ(run_->timeTransformation(), 1.0f) << "no slowdown for a failed attempt";
    post("JUMP");
    play(2.6);
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialRestarting);
    post("MAX_LIFT_HEIGHT");
    play(2.6);
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialEntering) << "asked again";
    EXPECT_EQ(count("LAY_OUT_COURSE"), 2) << "on a course laid out anew";
    post("LANDED_ON_TOWER");
    post("MAX_LIFT_HEIGHT");
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialChangingStep);
    post("JUMP");
    post("LANDED_ON_TOWER");
    post("LANDED_ON_DIFFERENT_TOWER");
    play(0.1);
    EXPECT_EQ(manager->currentTutorial(), 1);
}

// Each text shows only while it holds: the running text ("hold until time slows down") waits for
// a landing in the attempt, and does not come back once the step has shown its own text.
TEST_F(TutorialTest, TheLiftStepsTextsShowOnlyWhileTheyHold) {
    TutorialManager* manager = start(table({liftStepScreen(), screen({{"enterMsg", "last"}})}));
    TutorialScreen* s = manager->screenAt(0);
    post("LANDED_ON_TOWER"); // still landing from the previous screen's jump
    play(0.1);
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialEntering);
    EXPECT_EQ(shownText(s), "Do it");
    post("LANDED_ON_TOWER");
    play(1.0 / 60);
    EXPECT_EQ(shownText(s), "Go on");
    post("MAX_LIFT_HEIGHT");
    EXPECT_EQ(shownText(s), "Now jump");
    post("JUMP");
    play(0.5);
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialRunning);
    EXPECT_EQ(shownText(s), "Now jump") << "the jump is still to land";

    // A landing while the retry text shows does not start the next attempt either.
    post("DIE_ANY");
    play(2.6);
    ASSERT_EQ(s->state(), TutorialScreen::kTutorialRestarting);
    EXPECT_EQ(shownText(s), "Again");
    post("LANDED_ON_TOWER");
    play(2.6);
    EXPECT_EQ(s->state(), TutorialScreen::kTutorialEntering);
    EXPECT_EQ(shownText(s), "Do it");
    play(0.5);
    EXPECT_EQ(shownText(s), "Do it");
}

TEST_F(TutorialTest, UnknownControlsOperationsAreLoggedAndSkipped) {
    LogCapture log;
    start(table({screen({{"enterMsg", "enter"}, {"controlsSelector", "formatDisk"}}),
                 screen({{"enterMsg", "last"}})}));
    EXPECT_TRUE(log.contains("formatDisk"));
}

TEST_F(TutorialTest, ADamagedTableGivesALogLineAndEndsTheTutorial) {
    ASSERT_TRUE(
        FileUtils::writeFileAtomically((root_ / "bundle" / "tutorials.plist").string(), std::string("junk")));
    LogCapture log;
    // The run's own start made a manager from the bundle before the table was damaged.
    TutorialManager::destroySharedInstanceForTesting();
    TutorialManager* manager = TutorialManager::sharedTutorialManager();
    EXPECT_EQ(manager->screenCount(), 0u);
    EXPECT_TRUE(log.contains("tutorials"));
    manager->startTutorialOnDelegate(run_.get());
    play(1);
    EXPECT_FALSE(manager->finishedTutorial()) << "the run that shows it is still coming in";
    play(4.1);
    EXPECT_TRUE(manager->finishedTutorial());
}

TEST_F(TutorialTest, ResetTakesEveryScreenOffTheRunAndStartsAgainFromTheFirst) {
    TutorialManager* manager = start(table({
        screen({{"enterMsg", "enter"}, {"completeEvent", "JUMP"}}),
        screen({{"enterMsg", "enter"}}),
        screen({{"enterMsg", "last"}}),
    }));
    play(0.1);
    post("JUMP");
    play(0.1);
    ASSERT_EQ(manager->currentTutorial(), 1);
    manager->reset();
    EXPECT_EQ(manager->currentTutorial(), 0);
    for (std::size_t i = 0; i < manager->screenCount(); ++i)
        EXPECT_FALSE(manager->screenAt(i)->parent());
    manager->startTutorialOnDelegate(run_.get());
    EXPECT_EQ(manager->screenAt(0)->parent(), run_->worldNode());
}
