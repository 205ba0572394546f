/*
 * Exercises the rules by which a course lays coins, hazard clusters and towers ahead of the
 * runner. Static rules are checked with bare numbers, while the rest build a run, set tuning
 * tracks and call one generation step directly. Much of it turns on two spawn marks held by the
 * course, one for coins and one for hazards: a step starts from a mark and pushes it onward.
 * Expected positions are written as a start plus grid units, so each sum shows which parts moved
 * the mark. The tower tests let ticks do the building instead.
 */
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/gameplay/world/coins/CoinPattern.h"
#include "game/gameplay/world/coins/HazardMother.h"
#include "game/gameplay/world/level/ChildLayer.h"

#include "game/gameplay/world/WorldTestSupport.h"
#include "support/LogCapture.h"

#include <climits>
#include <cmath>

using namespace pello;
using namespace worldtest;

namespace {
// One grid unit in world points. Patterns, gaps and tower sizes are counted in it, so a coin line
// at height 100 is not on the grid, while 129 is (three units).
constexpr float U = 43.0f;

// Every random() draw answers its largest value (ranges give their maximum).
class HighestDraws : public RandomSource {
  public:
    // The top of the 31-bit range, so a repeat range of 2 to 3 draws 3. The other generator stays
    // at a constant 0, which keeps a test with this source repeatable.
    long nextRandom() override { return 2147483647; }
    uint32_t nextArc4() override { return 0; }
};

// Coins and sizes are in grid units, as in a pattern description. A negative maxRepeatX stands for
// "same as repeatX", which fixes the number of copies and takes chance out of the test. The Y
// repeat is fixed in the same way.
Ref<CoinPattern> patternOf(std::vector<std::pair<int, int>> coins, int sizeX, int sizeY, int repeatX,
                           int repeatY, int maxRepeatX = -1) {
    Ref<Array> list = Array::create();
    for (auto [x, y] : coins)
        list->add(Value(Dictionary::create({{"x", Value(x)}, {"y", Value(y)}})));
    Ref<Dictionary> description =
        Dictionary::create({{"coins", Value(list)},
                            {"sizeX", Value(sizeX)},
                            {"sizeY", Value(sizeY)},
                            {"minRepeatX", Value(repeatX)},
                            {"maxRepeatX", Value(maxRepeatX < 0 ? repeatX : maxRepeatX)},
                            {"minRepeatY", Value(repeatY)},
                            {"maxRepeatY", Value(repeatY)}});
    return CoinPattern::patternWithDictionary(description.get());
}

// Keeps the run's order, which the tests index into. An object that is not a Coin would come out
// as null. The pointers are not owning, so they are good only while the run holds its coins.
std::vector<Coin*> coinsOf(GameLayer* run) {
    std::vector<Coin*> out;
    for (const Ref<PhysicsObject>& object : run->coins())
        out.push_back(dynamic_cast<Coin*>(object.get()));
    return out;
}
} // namespace

// With a floor of 3 units and a cap of 10, a step down is taken when it stays at or above the
// floor: 9 - 3 = 6. From 4, a step of 2 would land on 2, so it goes up to 6. From 12, a step of 1
// gives 11, which stands although it is above the cap.
TEST(CourseRulesTest, TowerHeightsWalkDownFirstAndCapOnlyTheWayUp) {
    struct Case {
        float previous, diff, expected;
    } cases[] = {{4, 2, 6}, {9, 3, 6}, {12, 1, 11}, {10, 2, 8}, {9, 4, 5}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CourseGenerator::nextTowerHeight(c.previous * U, c.diff * U, 3 * U, 10 * U),
                        c.expected * U)
            << "previous " << c.previous << " diff " << c.diff;
}

// Both unit lengths are taken off the distance to the target: 20 - 4 - 6 = 10 and 15 - 4 - 6 = 5.
// A target 5 units away gives a negative count, which means there is no room left.
TEST(CourseRulesTest, TheBoostRuleCountsWholeUnitsToTheTarget) {
    float lastRight = 1000;
    EXPECT_EQ(CourseGenerator::boostUnitsLeft(lastRight + 20 * U, lastRight, 4 * U, 6 * U), 10);
    EXPECT_EQ(CourseGenerator::boostUnitsLeft(lastRight + 15 * U, lastRight, 4 * U, 6 * U), 5);
    EXPECT_LT(CourseGenerator::boostUnitsLeft(lastRight + 5 * U, lastRight, 4 * U, 6 * U), 0);
}

// The fade grows with distance over speed: 480 at speed 10 gives 1 second, 960 gives 2. Speeds of
// 0, 0.05 and below zero give 1 second instead of a division. Speed 0.1 is still divided by, and
// its huge result is held at 10; a negative distance is held at 0.
TEST(CourseRulesTest, GrazeFadesAreGuardedAgainstASlowRunnerAndClamped) {
    struct Case {
        float distance, speed, expected;
    } cases[] = {{480, 10, 1.0f},       {960, 10, 2.0f},  {480, 0, 1.0f},   {480, 0.05f, 1.0f},
                 {100000, 0.1f, 10.0f}, {-480, 10, 0.0f}, {480, -10, 1.0f}, {480, -0.05f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Coin::fadeSecondsFor(c.distance, c.speed), c.expected)
            << "distance " << c.distance << " speed " << c.speed;
}

TEST_F(WorldTest, EveryStartPutsTheCoinAndHazardMarksAt25And200Units) {
    GameLayer* run = build();
    CourseGenerator* course = run->course();
    ASSERT_TRUE(course);
    EXPECT_FLOAT_EQ(course->distanceToSpawnNewCoins(), 25 * U);
    EXPECT_FLOAT_EQ(course->distanceToSpawnNewHazards(), 200 * U);
    // Moves the coin mark and starts a coin line, so that the checks after resetGame() prove a
    // real reset and not values left untouched since the build.
    course->setDistanceToSpawnNewCoins(900 * U);
    course->addCoinPointToSequence(CGPointMake(0, 0));
    run->resetGame();
    EXPECT_FLOAT_EQ(course->distanceToSpawnNewCoins(), 25 * U);
    EXPECT_FLOAT_EQ(course->distanceToSpawnNewHazards(), 200 * U);
    EXPECT_TRUE(course->coinLine().empty());
}

TEST_F(WorldTest, TheSpawnHorizonIsFortyUnitsBeyondTheViewsRightEdge) {
    GameLayer* run = build();
    float lx = run->logicLayer()->position().x;
    // Width over zoom, less the layer's x, is the view's right edge in the layer's own
    // coordinates. That edge is cut to whole points before the 40 units (1720 points) are added.
    EXPECT_FLOAT_EQ(run->course()->spawnHorizon(),
                    std::trunc(std::trunc(run->winSize().width / run->zoomFactor() - lx) + 40 * U));
}

TEST_F(WorldTest, TheCoinHeightIsOneUnitOverTheLineSnappedToWholeUnits) {
    GameLayer* run = build();
    CourseGenerator* course = run->course();
    course->addOffsetedCoinPointToSequence(CGPointMake(0, 100));
    course->addOffsetedCoinPointToSequence(CGPointMake(430, 100));
    // One unit over the line is 143, which snaps down to 3 units, 129. Both end points belong to
    // the line; one point outside either end there is no line, and the answer is 0.
    for (float x : {0.0f, 215.0f, 430.0f})
        EXPECT_FLOAT_EQ(course->coinYForX(x), 129.0f) << x;
    EXPECT_FLOAT_EQ(course->coinYForX(-1), 0.0f);
    EXPECT_FLOAT_EQ(course->coinYForX(431), 0.0f);
}

// Lays coins over a line whose shape sets the room available. For 20 units starting at x, the line
// is flat up to x + 18 units and reaches 5000 one unit later, and freeWidthAt() answers 20 units.
class CoinPatternTest : public WorldTest {
  protected:
    // A flat coin line from x that rises sharply so that the free width at x is `units` units.
    CourseGenerator* courseWithFreeWidth(float x, int units) {
        GameLayer* run = build();
        CourseGenerator* course = run->course();
        // Set high so that the shape of the line, not this limit, decides the free width.
        GlobalVariables::sharedGlobalVariables()->setMaxPatternWidth(100);
        course->addOffsetedCoinPointToSequence(CGPointMake(x, 100));
        course->addOffsetedCoinPointToSequence(CGPointMake(x + float(units - 2) * U, 100));
        course->addOffsetedCoinPointToSequence(CGPointMake(x + float(units - 1) * U, 5000));
        course->setDistanceToSpawnNewCoins(x);
        return course;
    }
};

TEST_F(CoinPatternTest, APatternIsLaidAsOftenAsItsRepeatsFitTheFreeWidth) {
    setTrack("noCoinsArea", 3 * U);
    setTrack("coinValue", 1);
    CourseGenerator* course = courseWithFreeWidth(430, 20);
    EXPECT_FLOAT_EQ(course->freeWidthAt(430, course->coinYForX(430)), 20 * U);
    // Two copies of a pattern 4 units wide need 8 of the 20 free units, and each copy lays two
    // coins.
    course->setCoinPatterns({patternOf({{0, 0}, {3, 1}}, 4, 2, 2, 1)});
    course->createCoins();
    std::vector<Coin*> coins = coinsOf(run_.get());
    ASSERT_EQ(coins.size(), 4u);
    EXPECT_FLOAT_EQ(coins[0]->position().x, 430);
    EXPECT_FLOAT_EQ(coins[2]->position().x, 430 + 4 * U);
    EXPECT_FLOAT_EQ(coins[1]->position().y - coins[0]->position().y, U);
    // The mark is counted from the last coin laid, not from the pattern's width: the second copy
    // starts at 4 units, its last coin sits 3 further, and the coin-free area adds 3, so 430 + 10
    // units = 860.
    EXPECT_FLOAT_EQ(course->distanceToSpawnNewCoins(), 430 + 4 * U + 3 * U + 3 * U);
}

TEST_F(CoinPatternTest, APatternWiderThanTheFreeWidthIsNoCandidateAndTheMarkMovesOnOneUnit) {
    CourseGenerator* course = courseWithFreeWidth(430, 6);
    course->setCoinPatterns({patternOf({{0, 0}, {3, 1}}, 4, 2, 2, 1)});
    // The least number of repeats counts, not a single copy: 2 x 4 units do not fit into 6, but
    // fit exactly into 8.
    EXPECT_TRUE(course->getCompatibleCoinPatternsForWidth(6 * U).empty());
    EXPECT_EQ(course->getCompatibleCoinPatternsForWidth(8 * U).size(), 1u);
    course->createCoins();
    EXPECT_TRUE(run_->coins().empty());
    // With no candidate the mark still advances, to 473, so the next attempt looks at a new place
    // instead of the same one.
    EXPECT_FLOAT_EQ(course->distanceToSpawnNewCoins(), 430 + U);
}

TEST_F(CoinPatternTest, ACopyPastTheFreeWidthIsSkippedAndTheMarkTakesItsStart) {
    setTrack("noCoinsArea", 0);
    CourseGenerator* course = courseWithFreeWidth(430, 10);
    course->setCoinPatterns({patternOf({{0, 0}}, 4, 1, 2, 1, 3)}); // two copies fit, three are drawn
    // Forces the draw of three copies. The third would cover units 8 to 12 of a free width of 10,
    // so it is left out, and the mark stops at its start, 430 + 8 units = 774, where coins can be
    // tried again.
    Random::setSource(std::make_shared<HighestDraws>());
    course->createCoins();
    EXPECT_EQ(run_->coins().size(), 2u);
    EXPECT_FLOAT_EQ(course->distanceToSpawnNewCoins(), 430 + 8 * U);
}

TEST_F(CoinPatternTest, PatternsWithoutCoinsOrRowsMoveTheMarkOnOneUnitNeverBack) {
    setTrack("noCoinsArea", 0);
    CourseGenerator* course = courseWithFreeWidth(430, 10);
    course->setCoinPatterns({patternOf({}, 2, 1, 1, 1)});
    course->createCoins();
    EXPECT_FLOAT_EQ(course->distanceToSpawnNewCoins(), 430 + U);
    // One coin but zero rows, so again nothing is laid. This step starts from the mark the
    // previous one left, hence two units in total.
    course->setCoinPatterns({patternOf({{0, 0}}, 2, 1, 1, 0)});
    course->createCoins();
    EXPECT_FLOAT_EQ(course->distanceToSpawnNewCoins(), 430 + 2 * U);
    EXPECT_TRUE(run_->coins().empty());
}

TEST_F(CoinPatternTest, ADamagedFormationIsBroughtWithinBoundsAndLaysWithoutRunningOn) {
    // Must exist before the pattern is made, because the warning is logged while the description
    // is read.
    LogCapture log;
    // A coin far left of the formation (its position overflowed when laid), no width, and
    // repeats in the billions (the copies never ended).
    Ref<CoinPattern> pattern = patternOf({{0, 0}, {INT_MIN, 0}, {3, 1000000}}, -5, 2, 40, INT_MAX, 2);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "coinPatterns"));
    // Only the coin at 0,0 survives: one of the others is out of bounds in x, the other in y. The
    // negative width becomes 0, and the maximum X repeat of 2 is raised to the clamped minimum.
    ASSERT_EQ(pattern->coins().size(), 1u);
    EXPECT_EQ(pattern->size(), CGSizeMake(0, 2));
    EXPECT_EQ(pattern->minRepeat(), CGPointMake(CoinPattern::kMaxRepeat, CoinPattern::kMaxRepeat));
    EXPECT_EQ(pattern->maxRepeat(), pattern->minRepeat()) << "at most never below at least";
    CourseGenerator* course = courseWithFreeWidth(430, 10);
    course->setCoinPatterns({pattern});
    course->createCoins();
    // One coin is left in the pattern, so the copies in both directions bound the number of coins
    // laid.
    EXPECT_LE(run_->coins().size(), std::size_t(CoinPattern::kMaxRepeat * CoinPattern::kMaxRepeat));
}

TEST_F(CoinPatternTest, OrdinaryCoinsAreOfClassFourAndJewelsAndHazardsKeepTheirs) {
    GameLayer* run = build();
    CourseGenerator* course = run->course();
    // The requested values 1 to 4 all end up as the same kind of coin; Jewel and Hazard are the
    // requests that pass through unchanged.
    for (int value : {1, 2, 3, 4})
        EXPECT_EQ(course->createCoinAt(CGPointMake(100, 100), value)->value(), Coin::Platinum);
    EXPECT_EQ(course->createCoinAt(CGPointMake(100, 100), Coin::Jewel)->value(), Coin::Jewel);
    EXPECT_EQ(course->createCoinAt(CGPointMake(100, 100), Coin::Hazard)->value(), Coin::Hazard);
}

TEST_F(CoinPatternTest, WithJewelsOnAndAChanceOfOneEveryPatternCoinIsAJewel) {
    Ref<CoinPattern> block = patternOf({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 2, 2, 1, 1);
    for (bool jewels : {true, false}) {
        Savegame::sharedSavegame()->setShowedTutorial(jewels);
        GameLayer* run = build();
        CourseGenerator* course = run->course();
        if (jewels)
            course->notifyJewelBoxActivation(1.0f);
        else
            course->setJewelChance(1.0f); // a chance alone does not turn jewels on
        // The chance is 1 in both rounds, so this switch alone explains why the same block, asked
        // for with value 4, gives four jewels in one round and four platinum coins in the other.
        EXPECT_EQ(course->jewelsOn(), jewels);
        course->fillWithCoinPattern(block.get(), 4, CGPointMake(0, 100), 100000);
        ASSERT_EQ(run->coins().size(), 4u);
        for (Coin* coin : coinsOf(run))
            EXPECT_EQ(coin->value(), jewels ? Coin::Jewel : Coin::Platinum);
    }
}

class HazardClusterTest : public CoinPatternTest {
  protected:
    // Each call builds a new run, so the returned coins are those of one cluster, and pointers
    // from an earlier call must not be used after it. The mother comes first and, in a trio, the
    // middle piece last.
    std::vector<Coin*> cluster(float numHazards, float grid) {
        setTrack("numHazards", numHazards);
        setTrack("gridUnitsHeight", grid);
        setTrack("hazardMinGapSpace", 1);
        setTrack("clusterMotherOffsetY", 0);
        setTrack("noCoinsArea", 2 * U);
        setTrack("noHazardsArea", 30 * U);
        CourseGenerator* course = courseWithFreeWidth(430, 10);
        course->createHazard();
        return coinsOf(run_.get());
    }
};

TEST_F(HazardClusterTest, NumHazardsGivesALoneMotherAPairOrAClampedTrio) {
    struct Case {
        float numHazards;
        std::size_t pieces;
    } cases[] = {{0.4f, 1}, {1.6f, 2}, {3.7f, 3}};
    // The fraction is not simply cut off, since 1.6 gives a pair; 0.4 still gives one piece, and
    // 3.7 is held at three. A bullseye needs at least two pieces to lie between.
    for (const Case& c : cases) {
        std::vector<Coin*> coins = cluster(c.numHazards, 6);
        ASSERT_EQ(coins.size(), c.pieces) << c.numHazards;
        auto* mother = dynamic_cast<HazardMother*>(coins[0]);
        ASSERT_TRUE(mother);
        EXPECT_TRUE(mother->isMother());
        EXPECT_EQ(mother->bulseyeFixture() != nullptr, c.pieces >= 2);
        for (Coin* coin : coins)
            EXPECT_EQ(coin->value(), Coin::Hazard);
        CourseGenerator* course = run_->course();
        ASSERT_EQ(course->hazardsToWarn().size(), 1u);
        // Mirrors the whole-number average of the course: heights 129.6 and 387.2 count as 129 and
        // 387, and 516 / 2 warns at 258. A lone mother skips this and keeps the fraction of her
        // height.
        int sum = 0;
        for (Coin* coin : coins)
            sum += int(std::trunc(coin->position().y));
        // A lone mother is warned about at its own height.
        float warning = c.pieces == 1 ? mother->position().y : float(sum / int(c.pieces));
        EXPECT_FLOAT_EQ(course->hazardsToWarn()[0]->position().y, warning);
        // Both marks start from the cluster's place plus one unit, then add their own free area:
        // 559 for coins and 1763 for hazards.
        EXPECT_FLOAT_EQ(course->distanceToSpawnNewCoins(), 430 + U + 2 * U);
        EXPECT_FLOAT_EQ(course->distanceToSpawnNewHazards(), 430 + U + 30 * U);
    }
}

TEST_F(HazardClusterTest, AGridTooLowForAMiddlePieceBuildsAPair) {
    // Three pieces are asked for each time. The middle one is dropped when the height cannot hold
    // it, and the two outer ones remain even at a height of 0.
    for (float grid : {2.0f, 1.0f, 0.0f}) {
        std::vector<Coin*> coins = cluster(3, grid);
        EXPECT_EQ(coins.size(), 2u) << grid;
    }
}

TEST_F(HazardClusterTest, TheMiddlePieceStaysClearOfTheOthersByTheGap) {
    // The middle height is drawn at random, so the bounds are checked over several clusters. It is
    // measured from the mother, in units.
    for (int i = 0; i < 20; ++i) {
        std::vector<Coin*> coins = cluster(3, 6);
        ASSERT_EQ(coins.size(), 3u);
        float middle = (coins[2]->position().y - coins[0]->position().y) / U;
        EXPECT_GE(middle, 3.0f);
        EXPECT_LE(middle, 4.0f);
    }
}

TEST_F(HazardClusterTest, ClustersNeedRoomAWideRoofAndARunnerThatPlays) {
    GameLayer* run = build();
    Ref<TestCatcher> runner = addRunner(run);
    CourseGenerator* course = run->course();
    // The mark and the minimum width are set so that neither stands in the way, which leaves the
    // runner's input as the one thing that changes the answer. Input is given back before the mark
    // is moved far off, so each refusal has a single cause.
    course->setDistanceToSpawnNewHazards(0);
    setTrack("minWidthForHazard", 0);
    EXPECT_TRUE(course->canCreateHazard());
    runner->acceptsInput = false;
    EXPECT_FALSE(course->canCreateHazard());
    runner->acceptsInput = true;
    course->setDistanceToSpawnNewHazards(100000);
    EXPECT_FALSE(course->canCreateHazard());
}

// The tower tracks are the holder's for the process: each test here starts and ends without them.
class CourseTowerTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        clearTowerTracks();
    }
    // Runs even when an ASSERT has ended the test early, so tuning set here does not reach later
    // tests in the process.
    void TearDown() override {
        clearTowerTracks();
        WorldTest::TearDown();
    }
    static void clearTowerTracks() {
        // A test in this fixture that sets another tower track has to add its name here.
        GlobalVariables::sharedGlobalVariables()->clearGameConfigurationValues(
            {"towerWidth", "towerSpacing", "towerHeight", "towerDiff", "chanceToSpecial"});
    }
};

// The towers of a step stand one after the other, a gap apart, up to the spawn horizon; the next
// step, with the view where it was, adds none.
TEST_F(CourseTowerTest, TowersFollowOneAnotherByTheirWidthAndGapUpToTheHorizon) {
    setTrack("towerWidth", 6 * U);
    setTrack("towerSpacing", 3 * U);
    setTrack("towerHeight", 5 * U);
    GameLayer* run = build();
    Ref<TestCatcher> runner = addRunner(run);
    tick(run, 2); // the first tick advances no clock
    // A reference to the run's own list, which later ticks may extend; the size is therefore
    // copied before the ten further ticks.
    const std::vector<Ref<PhysicsObject>>& towers = run->towers();
    ASSERT_GE(towers.size(), 2u);
    for (std::size_t i = 1; i < towers.size(); ++i) {
        EXPECT_FLOAT_EQ(towers[i]->getLeftBound(), towers[i - 1]->getRightBound() + 3 * U) << i;
        EXPECT_FLOAT_EQ(towers[i]->getRightBound() - towers[i]->getLeftBound(), 6 * U) << i;
        EXPECT_LT(towers[i - 1]->getLeftBound(), run->course()->spawnHorizon()) << i;
    }
    // A tower is added as long as the last one begins before the horizon, so the final one begins
    // at or beyond it. With these values, towers start 9 units (387 points) apart.
    EXPECT_GE(towers.back()->getLeftBound(), run->course()->spawnHorizon());
    std::size_t built = towers.size();
    tick(run, 10);
    EXPECT_EQ(run->towers().size(), built) << "the view stood still: nothing more to build";
}

// Tuning that gives towers no width and no gap (a damaged or missing rule table answers 0) cannot
// move the course on: the generator says so once and builds no more, instead of piling a tower and
// its lift on the same spot 64 times a tick, which made every tick's physics step slower than the
// last (half a second a tick after two seconds of run, 27,000 bodies and 4 s a tick after 3.6 s).
TEST_F(CourseTowerTest, TuningThatGivesTowersNoWidthAndNoGapEndsTheCourseInsteadOfPilingTowersUp) {
    // No tower track is set, and SetUp() cleared any left over, so width and gap both read 0.
    GameLayer* run = build();
    Ref<TestCatcher> runner = addRunner(run);
    LogCapture log;
    tick(run, 30);
    EXPECT_EQ(run->towers().size(), 1u);
    EXPECT_LE(run->world()->GetBodyCount(), 4) << "the runner, one tower and its lift";
    // The 30 ticks each meet the same tuning, so a count of one shows that the course remembers it
    // has ended and does not warn again.
    int said = 0;
    for (const std::string& line : log.linesAt(LogLevel::Warning))
        if (line.find("cannot move on") != std::string::npos) ++said;
    EXPECT_EQ(said, 1) << "said once";
}
