/*
 * Runs consumables against a GameLayer and a runner that only records, and checks what their
 * activation asks of the run. The fixture saves all five kinds at level 2, builds a
 * ConsumablesManager from a small table, hands it to Manager and gives the run its player. Tests
 * trigger activation through the run or directly on a consumable, then read the runner's lists,
 * the run's getters and the posted events. Savegame and Manager are shared, so the fixture resets
 * what they hold around each test.
 */
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/progression/consumables/ConsumablesManager.h"
#include "game/progression/skills/SkillsManager.h"
#include "game/shell/data/Savegame.h"

#include "game/shell/ScreenTestSupport.h"

using namespace pello;

namespace {
// A runner that records what the consumables ask of it.
class RecordingRunner : public PhysicsObject, public RunnerInterface {
  public:
    bool initWithWorld(b2World*, CGPoint, Object*) override { return true; }
    bool isDead() const override { return false; }
    bool canAcceptInput() const override { return true; }
    void jump() override {}
    float getCorrectRightBound() override { return 0; }
    int numCoins() const override { return 0; }
    int state() const override { return 0; }
    void startBoostingTillXIs(float x) override { boostTargets.push_back(x); }
    void activateMagnetWithReach(float reach) override { magnetReaches.push_back(reach); }
    // Adds up instead of overwriting, so a second grant in one test would show in the total.
    void grantExtraLives(int n) override { lives += n; }
    std::vector<float> boostTargets;
    std::vector<float> magnetReaches;
    int lives = 0;
};

// Values are indexed by the saved level, so {0, 30, 40} gives 40 at level 2. The entry has no
// unlockCost, as no test here buys a level.
Ref<Dictionary> kind(std::initializer_list<double> levels) {
    Ref<Array> values = Array::create();
    for (double v : levels)
        values->add(Value(v));
    return Dictionary::create({{"icon", "i.png"}, {"levels", Value(values)}});
}
} // namespace

class ConsumableHooksTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A new savegame gets its levels before the manager is built, so the consumables find
        // level 2 whenever they read it.
        Savegame::destroySharedInstanceForTesting();
        Savegame* savegame = Savegame::sharedSavegame();
        for (const char* name : {"boost", "magnet", "jewelbox", "amplifier", "revive"})
            savegame->getInfoForConsumableWithName(name)->setCurrentLevel(2);
        consumables_ =
            makeRef<ConsumablesManager>(Dictionary::create({{"Boost", Value(kind({0, 30, 40}))},
                                                            {"Magnet", Value(kind({0, 2, 3}))},
                                                            {"JewelBox", Value(kind({0, 0.05, 0.08}))},
                                                            {"Amplifier", Value(kind({0, 0.1, 0.25}))},
                                                            {"Revive", Value(kind({0, 10, 15}))}})
                                            .get());
        // The tests equip through consumables_ and the run activates through Manager, so both must
        // refer to the same object.
        Manager::sharedManager()->setConsumablesManager(
            Manager::HeldConsumablesManager::of(consumables_.get()));
        run_ = GameLayer::scene();
        runner_ = makeRef<RecordingRunner>();
        runner_->setPosition(CGPointMake(100, 50));
        run_->setPlayer(runner_.get());
        // Cleared last, so events posted during the set-up do not enter a test's counts.
        posted.clear();
    }
    void TearDown() override {
        // The run is taken down while Manager still holds the consumables; the shared entries are
        // emptied after it.
        run_->prepareDestruction();
        run_ = nullptr;
        Manager::sharedManager()->setGameLayer(nullptr);
        Manager::sharedManager()->setConsumablesManager({});
        Savegame::destroySharedInstanceForTesting();
        ScreenTest::TearDown();
    }
    // Marks the consumables without running them. Their events are posted once the run looks for
    // active ones.
    void equipAll() {
        for (ConsumableInterface* consumable : consumables_->getAllConsumables())
            consumable->setActive();
    }
    Ref<ConsumablesManager> consumables_;
    Ref<GameLayer> run_;
    Ref<RecordingRunner> runner_;
};

TEST_F(ConsumableHooksTest, EveryEquippedConsumableActsOnTheRunWhenItStarts) {
    equipAll();
    run_->checkForActiveConsumablesAndActivateThem();
    EXPECT_EQ(count(events::USE_CONSUMABLE), 5);
    for (const char* event : {events::USE_BOOST, events::USE_MAGNET, events::USE_JEWELBOX,
                              events::USE_AMPLIFIER, events::USE_REVIVE})
        EXPECT_EQ(count(event), 1) << event;

    ASSERT_EQ(runner_->boostTargets.size(), 1u);
    // Level 2 reads the third value, 40. That distance is scaled by both factors and added to the
    // runner's x of 100, which is not scaled.
    EXPECT_FLOAT_EQ(runner_->boostTargets[0], 100 + 40 * GameLayer::kUnitPixels * deviceScale);
    EXPECT_FLOAT_EQ(run_->boostModifier(), GameLayer::kBoostModifier);
    // The reach arrives as the table's own number, with neither factor applied.
    EXPECT_EQ(runner_->magnetReaches, std::vector<float>{3.0f});
    ASSERT_TRUE(run_->course());
    EXPECT_FLOAT_EQ(run_->course()->jewelChance(), 0.08f);
    EXPECT_TRUE(run_->course()->jewelsOn());
    EXPECT_TRUE(run_->amplifierEnabled());
    EXPECT_FLOAT_EQ(run_->amplifierPercentage(), 0.25f);
    // Revive's value at level 2 is 15, yet one life is granted: the value is not the number of
    // lives.
    EXPECT_EQ(runner_->lives, 1);
}

TEST_F(ConsumableHooksTest, TheDistanceAndReviveSkillsChangeTheBoostAndTheLives) {
    // Both skills used below name suit 3, so that suit is worn and owned before they are set up.
    Savegame::sharedSavegame()->setSuitId(3);
    Savegame::sharedSavegame()->getInfoForSuitWithId(3)->setPurchased(true);
    SkillsManager::sharedSkillsManager()->setupFromDictionary(
        Dictionary::create(
            {{"DistanceSkill", Value(Dictionary::create({{"suitId", 3}, {"percentage", 1.25}}))}})
            .get());
    consumables_->getConsumableWithName("Boost")->activate();
    ASSERT_EQ(runner_->boostTargets.size(), 1u);
    // The skill multiplies the table's 40 by 1.25 to 50 before the conversion to pixels; the
    // starting x stays 100.
    EXPECT_FLOAT_EQ(runner_->boostTargets[0], 100 + 50 * GameLayer::kUnitPixels * deviceScale);

    SkillsManager::sharedSkillsManager()->setupFromDictionary(
        Dictionary::create({{"ReviveSkill", Value(Dictionary::create({{"suitId", 3}, {"increase", 2}}))}})
            .get());
    consumables_->getConsumableWithName("Revive")->activate();
    // One life from the consumable plus the skill's increase of 2.
    EXPECT_EQ(runner_->lives, 3);
}

TEST_F(ConsumableHooksTest, TheRunsResetActivatesTheEquippedOnesOnlyOnceTheTutorialWasShown) {
    consumables_->getConsumableWithName("Magnet")->setActive();
    run_->resetGame();
    EXPECT_EQ(count(events::USE_CONSUMABLE), 0);
    // The magnet is not equipped again here: the first reset left it active, so the second can use
    // it.
    Savegame::sharedSavegame()->setShowedTutorial(true);
    run_->resetGame();
    EXPECT_EQ(count(events::USE_CONSUMABLE), 1);
    EXPECT_EQ(count(events::USE_MAGNET), 1);
}
