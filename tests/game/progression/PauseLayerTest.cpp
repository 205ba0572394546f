/*
 * Puts a pause layer on a bare scene and checks its menus, labels, skip buttons, run events and
 * removal. Missions, balance or a run are prepared first, then show() adds the layer and the test
 * calls it directly. Time moves through play(), which steps the run loop's clock and the director
 * together, so slides and delayed removals land on known frames. Event checks read the names
 * gathered in posted, which is cleared when one action must be seen alone.
 */
#include "RunProgressionTestSupport.h"

#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/progression/PauseLayer.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/interfaces/BankInterface.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/text/CCLabelTTF.h"

#include <algorithm>
#include <cmath>

using namespace pello;

// The layer is left out of SetUp because several tests must change missions or the balance before
// it is built.
class PauseLayerTest : public RunProgressionTest {
  protected:
    void SetUp() override {
        // The base goes first: it creates the bundle folder that addFrames writes its picture
        // into.
        RunProgressionTest::SetUp();
        // The screen's own pictures; the buttons' art is not needed to test what they do.
        addFrames({"PauseMenuTopFrame.png", "PauseMenuStatsFrame.png", "PauseMenuFrame.png",
                   "PauseMenuFrameSides.png", "PauseMenuFrameSideArm.png", "GenericDistanceIcon.png",
                   "GenericCoinIcon.png", "PauseMenuCheck.png", "GenericMenu.png", "GenericPlay.png",
                   "GenericRestart.png", "countdown_3.png", "countdown_2.png", "countdown_1.png",
                   "countdown_Go.png"});
        // One level per entry, and just enough entries for the three active missions, whose
        // indexes 0 to 2 the tests use. The base TearDown drops this table and the manager built
        // from it.
        MissionManager::setTableForTesting(missionTable({
            missionEntry(0, "SimpleMission", "JUMP", {3}),
            missionEntry(1, "CollectMission", "COLLECT_COIN", {100}),
            missionEntry(2, "SimpleMission", "DOUBLE_JUMP", {5}),
        }));
        scene_ = CCScene::node();
        director->runWithScene(scene_);
        frame();
    }
    void TearDown() override {
        // The fixture's hold on the scene ends before the base takes down what the scene runs
        // under.
        scene_ = nullptr;
        RunProgressionTest::TearDown();
    }
    // The local Ref ends on return, so from then on the scene's child list keeps the layer alive.
    // A test that looks at the layer after its removal must hold a Ref of its own.
    PauseLayer* show() {
        Ref<PauseLayer> layer = PauseLayer::layerWithColor(ccc4(0, 0, 0, 220));
        scene_->addChild(layer, 1001);
        return layer.get();
    }
    // Mission elements mix labels and buttons under the same tags, so both the type and the tag
    // must match. Null means that the mission has no skip button, which some tests expect.
    HexagonGenericButton* skipButton(PauseLayer* layer, int index) {
        for (const Ref<CCNode>& element : layer->missionElements())
            if (auto* button = dynamic_cast<HexagonGenericButton*>(element.get());
                button && button->tag() == index)
                return button;
        return nullptr;
    }
    // Keeps the posting order but drops unrelated names, so a comparison covers just the run's
    // three events.
    std::vector<std::string> runEvents() const {
        std::vector<std::string> out;
        for (const std::string& name : posted)
            if (name == events::TRAVEL_TOTAL || name == events::RESTART || name == events::END_RUN)
                out.push_back(name);
        return out;
    }
    Ref<CCScene> scene_;
};

TEST_F(PauseLayerTest, ButtonsTakeTouchesOnceTheyHaveSlidIn) {
    PauseLayer* layer = show();
    EXPECT_FALSE(layer->pauseMenu()->isTouchEnabled());
    EXPECT_FALSE(layer->missionMenu()->isTouchEnabled());
    // This is 24 frames, and the next play adds 12, so touches must be switched on after frame 24
    // and by frame 36, or 0.6 s.
    play(0.4);
    EXPECT_FALSE(layer->pauseMenu()->isTouchEnabled()) << "the buttons are still sliding in";
    // A player's quick tap some 0.8 s after pausing must reach the button.
    play(0.2);
    EXPECT_TRUE(layer->pauseMenu()->isTouchEnabled());
    EXPECT_TRUE(layer->missionMenu()->isTouchEnabled());
}

TEST_F(PauseLayerTest, TheTextsOnTheCreamPanelsStandOut) {
    PauseLayer* layer = show();
    const ccColor3B cream{0xFF, 0xF8, 0xE7};
    std::vector<CCLabelTTF*> labels = {layer->distanceValue(), layer->coinsValue()};
    for (const Ref<CCNode>& element : layer->missionElements())
        if (auto* label = dynamic_cast<CCLabelTTF*>(element.get())) labels.push_back(label);
    // Two value labels plus one per mission. Without this count, a missing label would simply
    // escape the contrast loop.
    ASSERT_EQ(labels.size(), 5u) << "distance, coins and three missions";
    for (CCLabelTTF* label : labels)
        EXPECT_GE(colourContrast(label->color(), cream), 4.5) << "\"" << label->string() << "\"";
}

TEST_F(PauseLayerTest, EachUnfinishedMissionHasASkipAndADoneOneACheck) {
    MissionManager* manager = MissionManager::sharedMissionManager();
    // Mission 1 is finished before the layer is built, so the layer has one done mission between
    // two open ones.
    manager->skipActiveMissionWithIndex(1);
    PauseLayer* layer = show();
    EXPECT_TRUE(skipButton(layer, 0));
    EXPECT_FALSE(skipButton(layer, 1));
    EXPECT_TRUE(skipButton(layer, 2));
    int labels = 0;
    for (const Ref<CCNode>& element : layer->missionElements()) {
        auto* label = dynamic_cast<CCLabelTTF*>(element.get());
        if (!label) continue;
        ++labels;
        // The label's tag is the mission's index, so the text is matched to its mission whatever
        // the order of the elements.
        MYMission* mission = manager->getActiveMission(label->tag());
        EXPECT_EQ(label->string(),
                  mission->isDone() ? mission->completedDescription() : mission->description());
    }
    EXPECT_EQ(labels, 3);
}

TEST_F(PauseLayerTest, ReplayAndLeavePostTheRunTotalsInOrder) {
    Ref<GameLayer> run = GameLayer::scene();
    ASSERT_EQ(GameLayer::current(), run.get());
    // The negative fraction tests both conversions: -12.7 must be posted as 12, with the sign
    // dropped and the fraction cut, where rounding would give 13.
    run->setDistanceForTesting(-12.7f);
    int totals = 0;
    NotificationCenter::defaultCenter()->addObserver(this, events::TRAVEL_TOTAL,
                                                     [&totals](const Notification& n) {
                                                         // A failed assertion here leaves just the lambda.
                                                         // The total then stays uncounted, so the final check
                                                         // of two fails as well.
                                                         ASSERT_TRUE(n.userInfo);
                                                         EXPECT_EQ(n.userInfo->intForKey("value", -1), 12);
                                                         ++totals;
                                                     });
    PauseLayer* layer = show();
    // Replay takes the layer off the scene, and this reference keeps it valid for the parent()
    // check.
    Ref<PauseLayer> keep(layer);
    layer->replay();
    EXPECT_EQ(runEvents(), (std::vector<std::string>{"TRAVEL_TOTAL", "RESTART", "END_RUN"}));
    play(1.0);
    EXPECT_EQ(layer->parent(), nullptr) << "replay removes the layer 0.9 s later";
    // Forgets replay's events, so that leave is seen alone: it posts the total and the end of the
    // run, but no restart.
    posted.clear();
    PauseLayer* second = show();
    second->leave();
    EXPECT_EQ(runEvents(), (std::vector<std::string>{"TRAVEL_TOTAL", "END_RUN"}));
    EXPECT_EQ(totals, 2);
    // The observer holds a reference to the local totals, so it must go before the test returns.
    NotificationCenter::defaultCenter()->removeObserver(this, events::TRAVEL_TOTAL);
    // Cleared while run still holds the game layer, so the manager is not left pointing at a
    // released one.
    Manager::sharedManager()->setGameLayer(nullptr);
}

TEST_F(PauseLayerTest, ResumeCountsDownAndTheLayerLeavesAtOneSeventyFive) {
    PauseLayer* layer = show();
    Ref<PauseLayer> keep(layer);
    // Waits past the slide-in, so the touch check after resume sees the menu switched off again
    // and not merely still waiting.
    play(1.0);
    layer->resume();
    EXPECT_FALSE(layer->pauseMenu()->isTouchEnabled());
    // 1.7 s is 102 frames and the next 0.1 s ends at frame 108, so the removal at 1.75 s, frame
    // 105, falls between the two checks.
    play(1.7);
    EXPECT_EQ(layer->parent(), scene_.get());
    play(0.1);
    EXPECT_EQ(layer->parent(), nullptr);
}

TEST_F(PauseLayerTest, ASkipThatCompletesTheThirdMissionAsksForALevelUp) {
    MissionManager* manager = MissionManager::sharedMissionManager();
    // With missions 0 and 1 done, skipping mission 2 completes the set and should ask for the
    // level-up.
    manager->skipActiveMissionWithIndex(0);
    manager->skipActiveMissionWithIndex(1);
    int cost = GlobalVariables::sharedGlobalVariables()->skipCost();
    BankInterface* bank = Manager::sharedManager()->bank();
    ASSERT_TRUE(bank);
    // The 5 coins over the cost show that exactly the price is taken, once.
    bank->setCurrentAmount(cost + 5);
    PauseLayer* layer = show();
    play(1.0);
    HexagonGenericButton* skip = skipButton(layer, 2);
    ASSERT_TRUE(skip);
    // The two skips made during setup must not count among the events checked below.
    posted.clear();
    layer->skipMissionPressed(skip);
    EXPECT_FALSE(Savegame::sharedSavegame()->shouldLevelUp()) << "the box asks first";
    // Runs the box's operation by name, as an accepting answer would. Payment, the skip and the
    // level-up request all wait for this call.
    EXPECT_TRUE(layer->performMessageBoxOperation("skipMission"));
    EXPECT_EQ(bank->currentAmount(), 5);
    EXPECT_TRUE(manager->getActiveMission(2)->wasSkipped());
    EXPECT_TRUE(Savegame::sharedSavegame()->shouldLevelUp());
    EXPECT_EQ(count(events::USE_SKIP), 1);
    // A bought skip is announced as USE_SKIP and must not also pass for a mission completed by
    // play.
    EXPECT_EQ(count(events::MISSION_COMPLETE), 0);
    EXPECT_FALSE(skip->visible());
}

TEST_F(PauseLayerTest, ASkipTheBalanceCannotCoverBuysNothing) {
    BankInterface* bank = Manager::sharedManager()->bank();
    // Set outright, so the outcome does not rest on whatever balance a fresh savegame starts with.
    bank->setCurrentAmount(0);
    PauseLayer* layer = show();
    play(1.0);
    layer->skipMissionPressed(skipButton(layer, 0));
    EXPECT_FALSE(MissionManager::sharedMissionManager()->getActiveMission(0)->isDone());
    EXPECT_EQ(count(events::USE_SKIP), 0);
}
