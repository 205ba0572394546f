/*
 * Checks how awards made during a run turn into coins, labels and streak notifications. Each award
 * goes through the GameLayer to its ComboSystem, which reads reward, bonus and window length from
 * tuning tracks, pays the runner and keeps the streak open for a limited time. The fixture
 * replaces the tracks with constants, records the streak notifications in order, and moves time on
 * by stepping frames. Tuning must be in place before the run is created, and the run must be
 * prepared for destruction before it is released.
 */
#include "game/progression/combos/ComboSystem.h"

#include "foundation/storage/PropertyList.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/progression/skills/SkillsManager.h"
#include "game/shell/data/AnimationTrack.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"

#include "game/shell/ScreenTestSupport.h"

using namespace pello;

namespace {
// A runner that only counts the coins paid to it, as the player does.
class CountingRunner : public PhysicsObject, public RunnerInterface {
  public:
    bool initWithWorld(b2World*, CGPoint, Object*) override { return true; }
    bool isDead() const override { return false; }
    bool canAcceptInput() const override { return true; }
    void jump() override {}
    float getCorrectRightBound() override { return 0; }
    int numCoins() const override { return coins; }
    int state() const override { return 0; }
    // Keeps each payment separately as well as the sum, so a test can see that 25 coins came as 10
    // and then 15.
    void incrementCoinCount(int n) override {
        coins += n;
        paid.push_back(n);
    }
    int coins = 0;
    std::vector<int> paid;
};

// Two points of equal height at x = 0 and x = 1000 make a flat track, so the amounts in the tests
// do not depend on where along it the combo system looks.
Ref<AnimationTrack> constantTrack(double value) {
    auto point = [value](int x) {
        return Value(Dictionary::create({{"x", x}, {"y", value}, {"continuous", true}}));
    };
    return AnimationTrack::trackWithDictionary(
        Dictionary::create({{"points", Value(Array::create({point(0), point(1000)}))}}).get());
}
} // namespace

class ComboSystemTest : public ScreenTest {
  protected:
    // The localization file is written before the manager is dropped, so that the next load finds
    // the combo text whose two %d take the level and the total. Events recorded while the run was
    // being built are cleared at the end, so tests see only their own.
    void SetUp() override {
        ScreenTest::SetUp();
        GlobalVariables::destroySharedInstanceForTesting();
        Savegame::destroySharedInstanceForTesting();
        Ref<Array> texts = Array::create();
        texts->add(Value(Dictionary::create({{"k", "inGame_comboMessage"}, {"v", "Combo x%d! +%d"}})));
        ASSERT_TRUE(PropertyList::writeFile(Value(Dictionary::create({{"en", Value(texts)}})),
                                            Paths::join(Paths::documents(), "LocalizationsConfig.plist"),
                                            PropertyList::Format::XML));
        LocalizationManager::destroySharedInstanceForTesting();
        NotificationCenter::defaultCenter()->addObserver(this, "", [this](const Notification& n) {
            // Other notifications are ignored. A value of -1 stands for a post without a table or
            // without a "value" entry, which is how END_STREAK shows up in the expected lists.
            if (n.name == events::END_STREAK || n.name == events::COMBO_STREAK || n.name == events::COMBO_X)
                streakEvents.push_back(
                    {n.name, n.userInfo ? n.userInfo->valueForKey("value").intValue(-1) : -1});
        });
        // Defaults for the tests: 10 coins per award, 5 more from the second award of a streak,
        // and a window of 3 seconds.
        tune(10, 5, 3);
        run_ = GameLayer::scene();
        runner_ = makeRef<CountingRunner>();
        run_->setPlayer(runner_.get());
        // Borrowed from the run, so it is valid only while run_ holds it.
        combo_ = dynamic_cast<ComboSystem*>(run_->comboSystem());
        ASSERT_TRUE(combo_);
        streakEvents.clear();
    }
    // The run is shut down while the Manager and the singletons still exist; only then are the
    // shared objects reset.
    void TearDown() override {
        run_->prepareDestruction();
        run_ = nullptr;
        Manager::sharedManager()->setGameLayer(nullptr);
        GlobalVariables::destroySharedInstanceForTesting();
        Savegame::destroySharedInstanceForTesting();
        LocalizationManager::destroySharedInstanceForTesting();
        ScreenTest::TearDown();
    }
    // May be called again in the middle of a test; the next award then uses the new values.
    static void tune(double reward, double bonus, double seconds) {
        GlobalVariables* tuning = GlobalVariables::sharedGlobalVariables();
        tuning->setTrackForSlot(ComboSystem::kRewardTrack, constantTrack(reward).get());
        tuning->setTrackForSlot(ComboSystem::kBonusTrack, constantTrack(bonus).get());
        tuning->setTrackForSlot(ComboSystem::kDurationTrack, constantTrack(seconds).get());
    }
    // Counts 60 frames to the second. Rounding matters because a product such as 2.9 x 60 may land
    // just under 174, and cutting it would lose a frame.
    void seconds(double s) {
        for (int i = 0, n = int(std::lround(s * 60)); i < n; ++i)
            frame();
    }
    void award() { run_->notifyAwardBonusWithFormat("Perfect landing! +%d"); }

    struct Event {
        std::string name;
        int value;
        // Lets whole event lists be compared at once, so the order of the posts is checked as well
        // as their content.
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> streakEvents;
    Ref<GameLayer> run_;
    Ref<CountingRunner> runner_;
    ComboSystem* combo_ = nullptr;
};

TEST_F(ComboSystemTest, ThreeLandingsASecondApartPayTheBonusFromTheSecondAndEndTheStreakAfterTheWindow) {
    award();
    EXPECT_EQ(runner_->paid, std::vector<int>{10});
    ASSERT_TRUE(combo_->textToDisplay());
    EXPECT_EQ(combo_->textToDisplay()->stringFormat(), "Perfect landing! +10");
    EXPECT_FALSE(combo_->comboLabel());
    EXPECT_EQ(run_->getStreak(), 1);

    seconds(1);
    award();
    // The bonus is flat and does not grow with the level: the second and third awards both pay 10
    // + 5 = 15, which makes the label's total 25 and then 40.
    EXPECT_EQ(runner_->paid, (std::vector<int>{10, 15}));
    ASSERT_TRUE(combo_->comboLabel());
    EXPECT_EQ(combo_->comboLabel()->stringFormat(), "Combo x2! +25");
    EXPECT_TRUE(combo_->textToDisplay()->isRemoving()) << "the feedback label gives way to the combo label";
    ComboLabel* label = combo_->comboLabel();

    seconds(1);
    award();
    EXPECT_EQ(runner_->paid, (std::vector<int>{10, 15, 15}));
    EXPECT_EQ(combo_->comboLabel(), label);
    EXPECT_EQ(label->stringFormat(), "Combo x3! +40");
    EXPECT_EQ(combo_->totalComboCoins(), 40);
    // COMBO_X carries the increase in level, not the level itself: 2 when the combo first forms,
    // then 1 for the third award.
    EXPECT_EQ(streakEvents, (std::vector<Event>{{events::COMBO_X, 2}, {events::COMBO_X, 1}}));

    // Each award restarts the window. Here 2.9 seconds after the last one is still inside the 3,
    // and the next 0.2 brings it to 3.1 and closes the streak.
    seconds(2.9);
    EXPECT_EQ(streakEvents.size(), 2u) << "the window is still open";
    seconds(0.2);
    EXPECT_EQ(streakEvents, (std::vector<Event>{{events::COMBO_X, 2},
                                                {events::COMBO_X, 1},
                                                {events::END_STREAK, -1},
                                                {events::COMBO_STREAK, 3}}));
    EXPECT_EQ(run_->getStreak(), 0);
    EXPECT_EQ(combo_->currComboLevel(), 0);
    EXPECT_TRUE(label->isRemoving());
    seconds(4);
    EXPECT_EQ(streakEvents.size(), 4u) << "the window fires once";
}

// Four seconds exceed the window of three, so the second award starts again at level one and pays
// 10 without the bonus.
TEST_F(ComboSystemTest, AwardsFurtherApartThanTheWindowAreSeparateStreaks) {
    award();
    seconds(4);
    award();
    EXPECT_EQ(runner_->paid, (std::vector<int>{10, 10}));
    EXPECT_FALSE(combo_->comboLabel());
    EXPECT_TRUE(streakEvents.empty()) << "a streak of one award posts nothing";
}

TEST_F(ComboSystemTest, TheAmplifierAndTheRewardSkillRaiseTheAwardCutToWholeCoins) {
    tune(10.9, 5, 3);
    run_->activateAmplifierWithValue(0.25f);
    award();
    // The reward is cut to whole coins before the amplifier applies: 10.9 becomes 10, and 10 x
    // 1.25 = 12.5 is paid as 12. Amplifying first would give 13.625 and pay 13.
    EXPECT_EQ(runner_->paid.back(), 12);

    seconds(4);
    tune(10, 5, 3);
    run_->activateAmplifierWithValue(0.5f);
    // The skill belongs to suit 1, so that suit is both worn and marked as purchased before the
    // skill is set up.
    Savegame::sharedSavegame()->setSuitId(1);
    Savegame::sharedSavegame()->getInfoForSuitWithId(1)->setPurchased(true);
    SkillsManager::sharedSkillsManager()->setupFromDictionary(
        Dictionary::create({{"RewardSkill", Value(Dictionary::create({{"suitId", 1}, {"increase", 3}}))}})
            .get());
    award();
    // The skill's 3 coins are added before the amplifier: (10 + 3) x 1.5 = 19.5, paid as 19. The
    // wait of four seconds above keeps the streak bonus out of the sum, and the 0.5 replaces the
    // earlier 0.25.
    EXPECT_EQ(runner_->paid.back(), 19);
}

TEST_F(ComboSystemTest, TheRunsEndPostsTheStreakOnlyWhenOneIsOpenAndStopsAwards) {
    // Stopping with no streak open still posts END_STREAK, but no COMBO_STREAK, since there is no
    // level to report.
    combo_->stopActivity();
    EXPECT_EQ(streakEvents, (std::vector<Event>{{events::END_STREAK, -1}}));

    combo_->startActivity();
    streakEvents.clear();
    award();
    award();
    streakEvents.clear();
    run_->endGame();
    EXPECT_EQ(streakEvents, (std::vector<Event>{{events::END_STREAK, -1}, {events::COMBO_STREAK, 2}}));
    std::size_t paid = runner_->paid.size();
    award();
    EXPECT_EQ(runner_->paid.size(), paid) << "a stopped combo ignores awards";
    seconds(4);
    EXPECT_EQ(streakEvents.size(), 2u) << "the pending window never fires";
}

// One table carries every streak's level: each post must carry its own streak's, and a table an
// observer kept from an earlier streak must stay as it was posted.
TEST_F(ComboSystemTest, EachStreakPostsItsOwnLevelAndAKeptTableStaysAsPosted) {
    // Holds a reference to the very table that was posted, not a copy, so a later change to it
    // would show up here.
    Ref<Dictionary> kept;
    int keeper = 0;
    // The address of keeper serves only as the observer's identity. It has to be removed before
    // the test returns, because the callback refers to local variables.
    NotificationCenter::defaultCenter()->addObserver(&keeper, events::COMBO_STREAK,
                                                     [&](const Notification& n) {
                                                         if (!kept) kept = n.userInfo;
                                                     });
    award();
    award();
    seconds(3.1);
    for (int i = 0; i < 3; ++i)
        award();
    seconds(3.1);
    // The second streak has already closed after its 3.1 seconds, so this stop adds just the last
    // END_STREAK.
    combo_->stopActivity();
    NotificationCenter::defaultCenter()->removeObserver(&keeper);
    EXPECT_EQ(streakEvents, (std::vector<Event>{{events::COMBO_X, 2},
                                                {events::END_STREAK, -1},
                                                {events::COMBO_STREAK, 2},
                                                {events::COMBO_X, 2},
                                                {events::COMBO_X, 1},
                                                {events::END_STREAK, -1},
                                                {events::COMBO_STREAK, 3},
                                                {events::END_STREAK, -1}}));
    ASSERT_TRUE(kept);
    // The second streak posted 3, so reading 2 here shows that the kept table was not written
    // over.
    EXPECT_EQ(kept->valueForKey("value").intValue(-1), 2) << "the first streak's table, as posted";
}
