/*
 * Checks where an electrified tile kills and how its zaps fit, then when a dynamic tower follows
 * the runner. The tile tests need no run: initWithWidth decides the zaps, setupPosition sets the
 * bounds, and isElectrifiedOnX is then asked in the same coordinates. The tower tests share
 * startTutorialRun, which has the course make a tower, and then move the runner and tick the run
 * to see whether the tower's body goes along.
 */
#include "game/gameplay/world/lifts/ElectrifiedTile.h"
#include "game/gameplay/world/towers/DynamicTower.h"

#include "game/gameplay/world/WorldTestSupport.h"

using namespace pello;
using namespace worldtest;

namespace {
// One unit in pixels, so a width of 430 is ten units.
constexpr float U = 43.0f;
} // namespace

// The tiles read the zap animation from the game's bundle.
class ElectrifiedTileTest : public ScreenTest {};

TEST_F(ElectrifiedTileTest, AWideActiveTileHasRoomForTwoZapsAndALivePartWithInclusiveEnds) {
    Ref<ElectrifiedTile> tile = makeRef<ElectrifiedTile>();
    tile->initWithWidth(430, true);
    // Of the ten units seven are free for zaps, 7 * 43 = 301. Two zaps of 130 take 260 at their
    // plain width, while a third would need 390.
    EXPECT_EQ(tile->availableWidth(), 301);
    EXPECT_FLOAT_EQ(tile->animWidth(), 130);
    EXPECT_EQ(tile->etAnims().size(), 2u);
    tile->setupPosition(CGPointMake(100, 200));
    EXPECT_FLOAT_EQ(tile->leftBound(), 100);
    EXPECT_FLOAT_EQ(tile->rightBound(), 530);
    // The live part starts and ends some units inside the tile's bounds of 100 and 530. Both ends
    // kill, and one pixel beyond either does not.
    float first = 100 + ElectrifiedTile::kLiveLeftUnits * U;
    float last = 530 - ElectrifiedTile::kLiveRightUnits * U;
    EXPECT_TRUE(tile->isElectrifiedOnX(first));
    EXPECT_TRUE(tile->isElectrifiedOnX(last));
    EXPECT_FALSE(tile->isElectrifiedOnX(first - 1));
    EXPECT_FALSE(tile->isElectrifiedOnX(last + 1));
    for (const Ref<VSZAnimationNode>& zap : tile->etAnims()) {
        float scale = std::fabs(zap->scaleX());
        EXPECT_GE(zap->position().x, first - 0.01f);
        // Works out the zap's right edge. With a positive scale that is the position plus 130 *
        // scale; a mirrored zap extends to the left, so the two terms cancel and its position is
        // the right edge.
        EXPECT_LE(zap->position().x - (zap->scaleX() < 0 ? 130 * scale : 0) + 130 * scale,
                  first + 301 + 0.01f);
        EXPECT_FALSE(zap->isAnimationRunning()); // they start playing once drawn on the tower
    }
}

TEST_F(ElectrifiedTileTest, TilesUnderThreeUnitsAndHarmlessTilesNeverKill) {
    struct Case {
        float width;
        bool power;
    } cases[] = {{2 * U, true}, {3 * U - 1, true}, {430, false}};
    // The widths are 86 and 128 pixels, both under the 129 of three units, and a wide tile without
    // power. The sweep starts and ends ten pixels outside the tile.
    for (const Case& c : cases) {
        Ref<ElectrifiedTile> tile = makeRef<ElectrifiedTile>();
        tile->initWithWidth(c.width, c.power);
        tile->setupPosition(CGPointMake(0, 100));
        for (float x = -10; x <= c.width + 10; x += 1)
            EXPECT_FALSE(tile->isElectrifiedOnX(x)) << c.width << " at " << x;
        EXPECT_TRUE(tile->etAnims().empty());
    }
}

TEST_F(ElectrifiedTileTest, TheScaleOfAZapIsBetweenOneAndTwoWithEitherSign) {
    // A fixed seed gives the same 200 draws each time, so whether both signs turn up does not vary
    // between runs.
    Random::seed(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        float s = ElectrifiedTile::calculateScaleX();
        EXPECT_GE(std::fabs(s), 1.0f);
        EXPECT_LE(std::fabs(s), 2.0f);
        (s < 0 ? negative : positive) = true;
    }
    EXPECT_TRUE(negative && positive);
}

class DynamicTowerTest : public WorldTest {
  protected:
    // A tutorial run whose course makes its first dynamic tower two units ahead of the runner.
    void startTutorialRun() {
        // Has to be set before the run is built, so that it starts as a tutorial run. The two
        // ticks at the end give the course time to make the tower.
        Savegame::sharedSavegame()->setShowedTutorial(false);
        run = build();
        runner = addRunner(run, CGPointMake(60, 300));
        run->course()->signalDynamicTowerCreationAfterXUnits(2 * U);
        tick(run, 2);
    }
    GameLayer* run = nullptr;
    Ref<TestCatcher> runner;
};

TEST_F(DynamicTowerTest, TheTowerStaysUntilTheFirstLandingThenFollowsTheRunner) {
    startTutorialRun();
    ASSERT_EQ(run->towers().size(), 1u);
    auto* tower = dynamic_cast<DynamicTower*>(run->towers().back().get());
    ASSERT_TRUE(tower);
    EXPECT_FLOAT_EQ(tower->contentSize().width, 50 * U);
    EXPECT_FLOAT_EQ(tower->contentSize().height, 5 * U);
    float start = tower->body()->GetPosition().x;
    runner->placeAt(CGPointMake(900, 300));
    tick(run, 3);
    // The runner has moved to 900, but without a landing the body has to stay exactly where it
    // was.
    EXPECT_FLOAT_EQ(tower->body()->GetPosition().x, start);
    EXPECT_FALSE(tower->physicsFollowPlayer());
    tower->playerLanded();
    tick(run);
    // The body's position is in metres and the runner's in pixels, hence the conversion.
    EXPECT_NEAR(PhysicsObject::metresToPixels(tower->body()->GetPosition().x), runner->position().x, 0.5f);
    EXPECT_EQ(countPosted(events::LANDED_ON_TOWER), 1);
}

TEST_F(DynamicTowerTest, TheTutorialsReviveBringsTheNewestTowerUnderTheRunner) {
    // A runner that fell past the end of a tower it never landed on: once the revive hands it its
    // landing tower, that tower follows it, so the revived runner has a tower to land on.
    startTutorialRun();
    ASSERT_EQ(run->towers().size(), 1u);
    Ref<DynamicTower> tower(dynamic_cast<DynamicTower*>(run->towers().back().get()));
    ASSERT_TRUE(tower);
    const float end = tower->position().x + tower->contentSize().width;
    // Puts the runner 64.5 pixels past the tower's right end, where it can't have landed, so only
    // the revive can make the tower follow.
    runner->placeAt(CGPointMake(end + 1.5f * U, 300));
    tick(run);
    ASSERT_EQ(run->towers().size(), 1u) << "the tower is still in view";
    EXPECT_NEAR(PhysicsObject::metresToPixels(tower->body()->GetPosition().x), tower->position().x, 0.5f)
        << "it stays where it was made";
    run->notifyReviveEndTutorial();
    tick(run);
    EXPECT_NEAR(PhysicsObject::metresToPixels(tower->body()->GetPosition().x), runner->position().x, 0.5f);
}
