// The end of a run: the failure check with lives and the tutorial, the run result handed to the
// results screen, the danger explanations, the revive boost and the tutorial's revive, and the
// savegame written when the window loses its focus or closes during a run.
#include "hud/HudTestSupport.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/shell/GameIOSAppDelegate.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "platform/system/Application.h"
#include "support/LogCapture.h"

using namespace pello;
using namespace hudtest;

namespace {

// The revive consumable at a fixed value.
class StandInRevive : public ConsumableInterface {
  public:
    const std::string& name() const override { return name_; }
    const std::string& iconName() const override { return name_; }
    int currentLevel() const override { return 1; }
    bool active() const override { return false; }
    void setActive() override {}
    void reset() override {}
    void activate() override {}
    std::string notificationName() const override { return {}; }
    // The level is ignored, so the distance a test expects depends on units alone: with 10, a
    // revive at x = 500 aims at 500 + 10 x unit.
    float valueForLevel(int) const override { return units; }
    float valueForCurrentLevel() const override { return units; }
    float readableValue(float value) const override { return value; }
    float upgradeIncrementValue() const override { return 0; }
    std::string nameText() const override { return name_; }
    std::string genericDescriptionText() const override { return {}; }
    std::string unlockDescriptionText() const override { return {}; }
    std::string valueDescritionTextForLevel(int) const override { return {}; }
    std::string valueDescritionText() const override { return {}; }
    std::string upgradeIncrementText() const override { return {}; }
    bool isMaxValue() override { return false; }
    int maxLevel() const override { return 1; }
    bool isLocked() override { return false; }
    int getCurrentLevel() override { return 1; }
    std::string getIconName() const override { return {}; }
    bool needsBorder() const override { return false; }
    std::string getName() const override { return name_; }
    std::string getShopPurchaseName() const override { return {}; }
    std::string getUnlockDescription() override { return {}; }
    int getUnlockCostToUpgrade() override { return 0; }
    void levelUp() override {}
    float units = 10;

  private:
    std::string name_ = "Revive";
};

class StandInConsumables : public Object, public ConsumablesManagerInterface {
  public:
    ConsumableInterface* getConsumableWithName(const std::string& key) const override {
        return key == "Revive" && hasRevive ? const_cast<StandInRevive*>(&revive) : nullptr;
    }
    std::vector<ConsumableInterface*> getAllConsumables() const override { return {}; }
    std::vector<ConsumableInterface*> getActiveConsumables() const override { return {}; }
    void clearActiveConsumables() override { ++clears; }
    bool existsUnlockedConsumables() const override { return false; }
    void increaseLevelOfConsumable(ConsumableInterface*) override {}
    StandInRevive revive;
    bool hasRevive = true;
    int clears = 0;
};

class GameLayerEndTest : public HudTest {
  protected:
    void TearDown() override {
        Manager::sharedManager()->setConsumablesManager({});
        HudTest::TearDown();
    }
    // The runner fully below the bottom of the logic layer.
    void fallOff() { runner_->placeAt(CGPointMake(runner_->position().x, -41)); }
};

// A count of 0 or 1 ends at 0, while the counts tried from 2 upwards come out as 3: 2 rises to 3
// and 7 drops to 3.
TEST_F(GameLayerEndTest, DangerExplanationsLeftAfterARun) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 0}, {2, 3}, {3, 3}, {7, 3}};
    for (auto [left, after] : cases)
        EXPECT_EQ(GameLayer::dangerCountAfterRun(left), after) << left;
}

TEST_F(GameLayerEndTest, FallingWithoutLivesEndsTheRunWithItsResult) {
    GameLayer* run = startRun();
    Savegame* savegame = Savegame::sharedSavegame();
    // One counter on either side of that rule: the hazard count of 1 must end at 0 and the ET
    // count of 2 at 3, which also shows that the two are worked out separately.
    savegame->setNumberOfTimesLeftToExplainHazard(1);
    savegame->setNumberOfTimesLeftToExplainET(2);
    runner_->coins = 17;
    run->setDistanceForTesting(123.5f);
    // The run lets go of its runner when it ends. This reference keeps the runner alive so that
    // its counters can be read afterwards and it can be handed back to the run.
    Ref<LivesRunner> runner = runner_;

    run->checkIfLevelFailed(0);
    EXPECT_EQ(runner->fallDeaths, 0) << "on screen and alive: nothing";
    // Capturing starts after the harmless check, so the line looked for below comes from the check
    // that ends the run.
    LogCapture log;
    fallOff();
    run->checkIfLevelFailed(0);
    EXPECT_EQ(runner->fallDeaths, 1);
    EXPECT_EQ(runner->revives, 0);
    EXPECT_TRUE(run->failedLevel());
    EXPECT_TRUE(run->shownEndScreen());
    EXPECT_FALSE(run->canPauseGame());

    Dictionary* info = run->gameOverInfo();
    ASSERT_TRUE(info);
    // The types matter as well as the values: the distance is stored as a real and the coins as an
    // integer, and a third key would fail the count.
    EXPECT_EQ(info->count(), 2u) << "exactly \"distance\" and \"coins\"";
    EXPECT_EQ(info->valueForKey("distance").type(), Value::Type::Real);
    EXPECT_FLOAT_EQ(float(info->valueForKey("distance").doubleValue()), 123.5f);
    EXPECT_EQ(info->valueForKey("coins").type(), Value::Type::Integer);
    EXPECT_EQ(info->valueForKey("coins").intValue(), 17);
    EXPECT_TRUE(log.contains("distance 123.5 units, 17 coins"));

    EXPECT_EQ(savegame->numberOfTimesLeftToExplainHazard(), 0);
    EXPECT_EQ(savegame->numberOfTimesLeftToExplainET(), 3);
    EXPECT_EQ(run->runner(), nullptr) << "the run's objects are cleared";
    EXPECT_FALSE(run->hud()->isBound());

    // A second failure does nothing.
    run->setPlayer(runner.get());
    // Alive again and in state 0, the runner no longer carries the marks of its first death. The
    // fall count must still stay at 1, because the run has already failed.
    runner->dead = false;
    runner->runnerState = 0;
    run->checkIfLevelFailed(0);
    EXPECT_EQ(runner->fallDeaths, 1);
}

TEST_F(GameLayerEndTest, FallingWithLivesOrInTheTutorialRevives) {
    struct Case {
        const char* what;
        int lives;
        bool tutorialShown;
        int livesAfter;
    };
    // A fall costs one life where there is one, in the tutorial too. The tutorial without lives
    // revives all the same, and its count stays at 0 instead of going to -1.
    const Case cases[] = {
        {"two lives", 2, true, 1},
        {"tutorial without lives", 0, false, 0},
        {"tutorial with a life", 1, false, 0},
    };
    for (const Case& c : cases) {
        Savegame::sharedSavegame()->setShowedTutorial(c.tutorialShown);
        GameLayer* run = startRun();
        runner_->lives = c.lives;
        // Cleared after startRun and before the fall, so the single DIE_ANY counted below belongs
        // to this case's check.
        posted.clear();
        fallOff();
        run->checkIfLevelFailed(0);
        EXPECT_EQ(runner_->revives, 1) << c.what;
        EXPECT_EQ(runner_->lives, c.livesAfter) << c.what;
        EXPECT_EQ(count(events::DIE_ANY), 1) << c.what;
        EXPECT_FALSE(run->failedLevel()) << c.what;
        EXPECT_EQ(runner_->fallDeaths, 0) << c.what;
        // Reviving (state 6) below the screen is not tested again.
        run->checkIfLevelFailed(0);
        EXPECT_EQ(runner_->revives, 1) << c.what;
    }
}

TEST_F(GameLayerEndTest, ADeadRunnerOnScreenIsEndedByTheCheck) {
    GameLayer* run = startRun();
    // State and dead flag are set by hand and the runner is not moved, so it is the death and not
    // a fall that ends this run.
    runner_->runnerState = 15;
    runner_->dead = true;
    run->checkIfLevelFailed(0);
    EXPECT_TRUE(run->failedLevel());
    EXPECT_TRUE(run->gameOverInfo());
}

TEST_F(GameLayerEndTest, TheFirstEndedRunWithoutTheTutorialFlagSetsItAndWritesTheSavegame) {
    Savegame::sharedSavegame()->setShowedTutorial(false);
    GameLayer* run = startRun();
    // Starting the run has stored nothing yet; without this check, the entry found at the end
    // could have been there before notifyLevelFailed.
    ASSERT_TRUE(UserDefaults::standard()->objectForKey(Savegame::kDefaultsKey).isNil());
    run->notifyLevelFailed();
    EXPECT_TRUE(Savegame::sharedSavegame()->showedTutorial());
    EXPECT_FALSE(UserDefaults::standard()->objectForKey(Savegame::kDefaultsKey).isNil());
}

TEST_F(GameLayerEndTest, TheReviveBoostFliesTheConsumablesDistanceOnlyAfterTheTutorial) {
    Ref<StandInConsumables> consumables = makeRef<StandInConsumables>();
    Manager::sharedManager()->setConsumablesManager(Manager::HeldConsumablesManager::of(consumables.get()));
    GameLayer* run = startRun();
    runner_->placeAt(CGPointMake(500, 100));
    const float unit = GameLayer::kUnitPixels * deviceScale;

    // With a life left and the tutorial done, the target is the runner's x plus the consumable's
    // value in units: 500 + 10 x unit.
    runner_->lives = 1;
    run->notifyPlayerRevive();
    ASSERT_EQ(runner_->boostTargets.size(), 1u);
    EXPECT_FLOAT_EQ(runner_->boostTargets[0], 500 + 10 * unit);

    // The list keeps its one earlier target, so an unchanged size means that this call started no
    // boost.
    runner_->lives = 0;
    run->notifyPlayerRevive();
    EXPECT_EQ(runner_->boostTargets.size(), 1u) << "no life left after the tutorial: not a revive";

    // The runner still has no lives. With the flag cleared the call counts as the tutorial's
    // revive, so a boost starts, but its target is the runner's own x.
    Savegame::sharedSavegame()->setShowedTutorial(false);
    run->notifyPlayerRevive();
    ASSERT_EQ(runner_->boostTargets.size(), 2u);
    EXPECT_FLOAT_EQ(runner_->boostTargets[1], 500) << "the tutorial's revive has no distance";

    // The lookup now returns null. The tutorial flag is still cleared, so the missing consumable
    // is the one thing that differs from the call before.
    consumables->hasRevive = false;
    run->notifyPlayerRevive();
    EXPECT_EQ(runner_->boostTargets.size(), 2u) << "without the consumable there is no boost";
}

TEST_F(GameLayerEndTest, TheTutorialsReviveLandsAfterOnePointFiveSecondsOfRunningTime) {
    GameLayer* run = startRun();
    run->startCountTimeToNotifyReviveEndTutorial();
    run->pauseSystem()->pause("Test", false, true, false);
    runFor(2.0);
    EXPECT_EQ(runner_->landings, 0) << "paused time does not count";
    run->pauseSystem()->unpause("Test");
    // The 2 paused seconds would have been enough for the landing had they counted. 1.4 s of
    // running time stays just short of 1.5 s, and the next 0.2 s brings it to 1.6 s.
    runFor(1.4);
    EXPECT_EQ(runner_->landings, 0);
    runFor(0.2);
    EXPECT_EQ(runner_->landings, 1);
    // Longer than another 1.5 s, so a timer that repeated would show a second landing here.
    runFor(2.0);
    EXPECT_EQ(runner_->landings, 1) << "the timer ends itself";
}

// The run's coins reach the bank at the results screen and the bank lives in the savegame: the
// savegame must reach the disk when the window loses its focus or closes in the middle of a run.
TEST_F(GameLayerEndTest, TheSavegameIsWrittenWhenTheWindowLosesFocusOrClosesDuringARun) {
    GameIOSAppDelegate game;
    startRun();
    Savegame* savegame = Savegame::sharedSavegame();
    // Reads the count through a new Savegame and not the shared one, so it shows what has been
    // stored and not what is merely held in memory.
    auto stored = [] { return Savegame::create()->coinCount(); };

    savegame->setCoinCount(321);
    // Setting the count must not store it by itself; otherwise the check after the callback would
    // prove nothing about the callback.
    ASSERT_NE(stored(), 321);
    game.applicationWillResignActive(nullptr);
    EXPECT_EQ(stored(), 321) << "losing the focus writes the savegame";
    game.applicationDidBecomeActive(nullptr);

    // A value different from the first, so that what was stored on losing the focus cannot pass
    // for the write on closing.
    savegame->setCoinCount(654);
    game.applicationWillTerminate(nullptr);
    EXPECT_EQ(stored(), 654) << "closing the window writes the savegame";
}

} // namespace
