/*
 * Checks the runner piece by piece: its body and material, which state may follow which, the order
 * of the events it posts, and how it meets coins, hazards and lifts. The fixture supplies the run,
 * a ready player and a record of what was posted, which tests clear just before the action they
 * measure. Tests that go through a table build a new Player for each row, since some states cannot
 * be left, and call prepareDeletion so that no spare body stays in the shared world.
 */
#include "RunnerTestSupport.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/player/GravitySuit.h"
#include "game/gameplay/world/coins/Coin.h"
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/shell/Manager.h"

#include <algorithm>
#include <cmath>

using namespace runner_test;
using namespace pello;

namespace {
// The box of a polygon fixture's corners (without Box2D's skin).
b2AABB shapeBox(b2Fixture* fixture) {
    // The cast holds only for polygon fixtures, which the runner's body and magnet are.
    auto* polygon = static_cast<b2PolygonShape*>(fixture->GetShape());
    // Starting from a real corner, not from zero, keeps the box right for shapes that do not
    // contain the origin. The result is in the body's own coordinates.
    b2AABB box{polygon->m_vertices[0], polygon->m_vertices[0]};
    for (int i = 1; i < polygon->m_count; ++i) {
        box.lowerBound = b2Min(box.lowerBound, polygon->m_vertices[i]);
        box.upperBound = b2Max(box.upperBound, polygon->m_vertices[i]);
    }
    return box;
}

// The 43 pixel unit of the world, in metres as Box2D sees it.
float unitMetres() {
    return PhysicsObject::pixelsToMetres(43.0f * deviceScale);
}
} // namespace

class PlayerTest : public RunnerTest {};

TEST_F(PlayerTest, TheBodyIsABoxOfOneByTwoUnitsStandingOnItsOriginWithFrictionAndThePlayerCategory) {
    b2Body* body = player->body();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_TRUE(body->IsFixedRotation());
    b2Fixture* fixture = body->GetFixtureList();
    ASSERT_NE(fixture, nullptr);
    EXPECT_EQ(fixture->GetNext(), nullptr) << "one fixture and no magnet";
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.2f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.0f);
    EXPECT_FALSE(fixture->IsSensor());
    // 4 is the player's category bit, and the full mask leaves it to the other side to refuse a
    // contact.
    EXPECT_EQ(fixture->GetFilterData().categoryBits, 4);
    EXPECT_EQ(fixture->GetFilterData().maskBits, 0xFFFF);
    b2AABB box = shapeBox(fixture);
    // 43 x 86 pixels at deviceScale 1, centred one unit above the origin.
    EXPECT_NEAR(PhysicsObject::metresToPixels(box.upperBound.x - box.lowerBound.x), 43.0f, 0.01f);
    EXPECT_NEAR(PhysicsObject::metresToPixels(box.upperBound.y - box.lowerBound.y), 86.0f, 0.01f);
    EXPECT_NEAR(0.5f * (box.lowerBound.y + box.upperBound.y), unitMetres(), 1e-5f);
    // The origin is at the feet: the box runs from 0 to 86 px with its middle at 43 px. Placing
    // the body at a surface's height therefore makes the runner stand on it.
    EXPECT_NEAR(box.lowerBound.y, 0.0f, 1e-5f);
    EXPECT_NEAR(0.5f * (box.lowerBound.x + box.upperBound.x), 0.0f, 1e-5f);
    EXPECT_EQ(player->contentSize().width, 43.0f);
    EXPECT_EQ(player->contentSize().height, 86.0f);
    EXPECT_EQ(player->state(), PlayerStateRun);
    EXPECT_TRUE(player->canJump());
    // 1 is the value a landing sets, and a jump turns it to 0.
    EXPECT_EQ(player->travelType(), 1);
    EXPECT_EQ(player->magnet(), nullptr);
}

TEST_F(PlayerTest, TheTuningValuesReplaceTheMaterial) {
    // The temporary table lives until the end of this statement, long enough for the call.
    player->valuesChanged(
        Dictionary::create({{"playerDensity", 2.0f}, {"playerRestitution", 0.1f}, {"playerFriction", 0.0f}})
            .get());
    b2Fixture* fixture = player->body()->GetFixtureList();
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 2.0f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.1f);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.0f);
    // A table without the keys keeps the material.
    player->valuesChanged(Dictionary::create().get());
    // The fixture pointer taken earlier is still good because the values are written into the
    // existing fixture. A missing key leaves 2.0 in place and does not reset it to a default.
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 2.0f);
    EXPECT_FLOAT_EQ(player->body()->GetLinearVelocity().x, kRunSpeed) << "the speed is set again";
}

TEST_F(PlayerTest, WhichStatesAcceptInputAndWhichAreDead) {
    struct Row {
        int state;
        bool input;
        bool dead;
    };
    // States 0 to 5 and 16 are ordinary play, 6 to 12 take no input, and 13 to 15 count as dead.
    // State 13 is the odd one, being dead while it still accepts input.
    const Row rows[] = {{0, true, false},   {1, true, false},  {2, true, false},   {3, true, false},
                        {4, true, false},   {5, true, false},  {6, false, false},  {7, false, false},
                        {8, false, false},  {9, false, false}, {10, false, false}, {11, false, false},
                        {12, false, false}, {13, true, true},  {14, false, true},  {15, false, true},
                        {16, true, false}};
    for (const Row& row : rows) {
        Ref<Player> runner = makeRef<Player>();
        ASSERT_TRUE(runner->initWithWorld(run->world(), CGPointMake(100, 300), run.get()));
        runner->changePlayerStateTo(row.state);
        EXPECT_EQ(runner->state(), row.state);
        EXPECT_EQ(runner->canAcceptInput(), row.input) << "state " << row.state;
        // Hazards follow the same rule as input, so the one column serves both.
        EXPECT_EQ(runner->canDieByHazard(), row.input) << "state " << row.state;
        EXPECT_EQ(runner->isDead(), row.dead) << "state " << row.state;
        // This is stricter than the hazard test. State 13 answers yes to canDieByHazard but no to
        // canDie, because it is already dead, while state 16 answers yes to both.
        bool canDie = !(row.state >= 6 && row.state <= 12) && !row.dead;
        EXPECT_EQ(runner->canDie(), canDie) << "state " << row.state;
        runner->prepareDeletion();
    }
}

TEST_F(PlayerTest, DyingEndsOnlyInDeathAndARevivingRunnerOnlyInItsBoost) {
    player->changePlayerStateTo(PlayerStateDying);
    // Requests that are not allowed are dropped silently, so a late landing or jump cannot bring a
    // dying runner back.
    for (int state : {0, 3, 6, 16})
        player->changePlayerStateTo(state);
    EXPECT_EQ(player->state(), PlayerStateDying);
    player->changePlayerStateTo(PlayerStateDead);
    EXPECT_EQ(player->state(), PlayerStateDead);

    Ref<Player> reviving = makeRef<Player>();
    reviving->initWithWorld(run->world(), CGPointMake(100, 300), run.get());
    reviving->changePlayerStateTo(PlayerStateRevive);
    // Even 15, one of the dead states, is refused, so a revive once begun runs on to its boost.
    for (int state : {0, 8, 16, 15})
        reviving->changePlayerStateTo(state);
    EXPECT_EQ(reviving->state(), PlayerStateRevive);
    reviving->changePlayerStateTo(PlayerStateReviveBoost);
    EXPECT_EQ(reviving->state(), PlayerStateReviveBoost);
    reviving->prepareDeletion();
}

TEST_F(PlayerTest, AFirstJumpAndADoubleJumpSetTheirVelocitiesAndPostInOrder) {
    ticks(2);
    setVelocity(b2Vec2(kRunSpeed, 0));
    // The two ticks may have changed the state, so the run and a vertical speed of zero are set
    // again before the jump is measured.
    player->changePlayerStateTo(PlayerStateRun);
    posted.clear();
    canJumpValues.clear();
    player->jump();
    EXPECT_EQ(player->state(), PlayerStateJump);
    // The jump replaces only the vertical speed and leaves the running speed as it was.
    EXPECT_FLOAT_EQ(velocity().y, 12.5f);
    EXPECT_FLOAT_EQ(velocity().x, kRunSpeed);
    EXPECT_EQ(events(), (std::vector<std::string>{"TRAVEL_LIFT", "JUMP"}));
    EXPECT_TRUE(player->canJump()) << "a double jump is still allowed";
    EXPECT_EQ(player->travelType(), 0);

    // Still rising faster than 1 m/s: the stronger push.
    posted.clear();
    // A speed of 5 is above the 1 m/s mark, so the second jump gets 14.5 where the first one got
    // 12.5.
    setVelocity(b2Vec2(kRunSpeed, 5.0f));
    player->jump();
    EXPECT_EQ(player->state(), PlayerStateDoubleJump);
    EXPECT_FLOAT_EQ(velocity().y, 14.5f);
    // The loss of the jump is announced between the jump and the change of travel, and its value
    // is false.
    EXPECT_EQ(events(), (std::vector<std::string>{"DOUBLE_JUMP", "CAN_JUMP", "TRAVEL_LIFT"}));
    EXPECT_EQ(canJumpValues, std::vector<bool>{false});
    EXPECT_FALSE(player->canJump());

    posted.clear();
    // With canJump false the tap changes nothing: no event, no new state.
    player->jump();
    EXPECT_TRUE(events().empty()) << "no third jump";
    EXPECT_EQ(player->state(), PlayerStateDoubleJump);
}

TEST_F(PlayerTest, ATapWhileFallingIsADoubleJump) {
    player->changePlayerStateTo(PlayerStateFall);
    // Entering the fall may post events of its own, so the record is emptied after it.
    posted.clear();
    player->jump();
    EXPECT_EQ(player->state(), PlayerStateDoubleJump);
    ASSERT_FALSE(events().empty());
    EXPECT_EQ(events().front(), "DOUBLE_JUMP");
}

TEST_F(PlayerTest, PermissionsDecideWhetherAJumpHappensAndWhetherASecondOneMay) {
    GameControlsManager* controls = GameControlsManager::sharedGameControlsManager();
    // Allowing the lift alone takes the jump away, so the tap leaves the runner running.
    controls->enableLift();
    player->jump();
    EXPECT_EQ(player->state(), PlayerStateRun) << "jumping is forbidden";

    controls->enableJump();
    canJumpValues.clear();
    player->jump();
    EXPECT_EQ(player->state(), PlayerStateJump);
    // With only the single jump allowed, the first jump already uses up the right to another, and
    // observers hear so at once. With the permissions of the earlier jump test, canJump stays true
    // until the double jump.
    EXPECT_EQ(canJumpValues, std::vector<bool>{false});
    EXPECT_FALSE(player->canJump());
    posted.clear();
    player->jump();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(player->state(), PlayerStateJump);

    // Landing gives the jump back.
    canJumpValues.clear();
    player->landedOnPlatform(false);
    EXPECT_EQ(player->state(), PlayerStateLand);
    EXPECT_TRUE(player->canJump());
    EXPECT_EQ(canJumpValues, std::vector<bool>{true});
}

TEST_F(PlayerTest, LandingsHappenOnlyFromTheAir) {
    // States 1, 2 and 3 are the airborne ones. From the others the call must leave the state
    // alone, so a repeated contact with the ground does not restart the landing.
    const struct {
        int from;
        bool lands;
    } rows[] = {{0, false}, {1, true}, {2, true}, {3, true}, {5, false}, {16, false}};
    for (const auto& row : rows) {
        Ref<Player> runner = makeRef<Player>();
        runner->initWithWorld(run->world(), CGPointMake(100, 300), run.get());
        runner->changePlayerStateTo(row.from);
        posted.clear();
        runner->landedOnPlatform(true);
        EXPECT_EQ(runner->state(), row.lands ? PlayerStateLand : row.from) << "from " << row.from;
        if (row.lands) {
            EXPECT_EQ(runner->travelType(), 1);
            // The air travel that has just ended is reported once.
            EXPECT_EQ(count("TRAVEL_AIR"), 1);
        }
        runner->prepareDeletion();
    }
}

TEST_F(PlayerTest, AnimationEndsMoveTheStateMachineOn) {
    // Jumps 1 and 2 turn into the fall 3, and the landing 4 turns into the run 0. States 0, 3 and
    // 16 stay where they are when their animation ends, and 6 moves on to 7.
    const struct {
        int from;
        int to;
    } rows[] = {{1, 3}, {2, 3}, {4, 0}, {0, 0}, {3, 3}, {16, 16}, {6, 7}};
    for (const auto& row : rows) {
        Ref<Player> runner = makeRef<Player>();
        runner->initWithWorld(run->world(), CGPointMake(100, 300), run.get());
        runner->changePlayerStateTo(row.from);
        // The animation that the state plays ends (a fall from a run ends its single "ledgeFall").
        runner->playerAnimNode()->playNewAnimationData(nullptr);
        runner->vszAnimationEnded(runner->playerAnimNode());
        EXPECT_EQ(runner->state(), row.to) << "from " << row.from;
        runner->prepareDeletion();
    }
}

TEST_F(PlayerTest, RunningOffATowerPlaysLedgeFallOnceThenFall) {
    ticks(2);
    // A downward speed while running means the ground is gone. The next tick notices it and starts
    // the fall without a jump.
    setVelocity(b2Vec2(kRunSpeed, -1.0f));
    ticks(1);
    EXPECT_EQ(player->state(), PlayerStateFall);
    VSZAnimationData* playing = player->playerAnimNode()->currentVSZAnimation();
    ASSERT_NE(playing, nullptr) << "the bundle has the runner's animations";
    EXPECT_NE(playing->name().find("ledgeFall"), std::string::npos);
    player->vszAnimationEnded(player->playerAnimNode());
    EXPECT_EQ(player->state(), PlayerStateFall);
    playing = player->playerAnimNode()->currentVSZAnimation();
    ASSERT_NE(playing, nullptr);
    // The search is case-sensitive, and "ledgeFall" has a capital F. The two checks together show
    // that the animation really changed while the state stayed the same.
    EXPECT_EQ(playing->name().find("ledgeFall"), std::string::npos);
    EXPECT_NE(playing->name().find("fall"), std::string::npos);
}

TEST_F(PlayerTest, TheFinalDeathPostsItsEventsInOrderOnce) {
    struct Row {
        // A pointer to the member function lets one loop run all four kinds of death.
        void (Player::*die)();
        const char* type;
    };
    const Row rows[] = {{&Player::dieByHazard, "DIE_APE"},
                        {&Player::dieByET, "DIE_ET"},
                        {&Player::dieElectrified, "DIE_ELECTRIC"},
                        {&Player::dieByFalling, "DIE_FALL"}};
    for (const Row& row : rows) {
        Ref<Player> runner = makeRef<Player>();
        runner->initWithWorld(run->world(), CGPointMake(100, 300), run.get());
        std::string type;
        // The callback writes to a local of this pass, so it is removed again before the pass
        // ends. The sender's type is also checked this way, since the recorded list holds names
        // only.
        NotificationCenter::defaultCenter()->addObserver(this, "DIE_TRUE", [&type](const Notification& n) {
            type = n.userInfo ? n.userInfo->stringForKey("type") : "";
        });
        posted.clear();
        (runner.get()->*row.die)();
        NotificationCenter::defaultCenter()->removeObserver(this, "DIE_TRUE");
        // The general events come first and the particular kind of death last, the same for all
        // four.
        EXPECT_EQ(events(), (std::vector<std::string>{"DIE_ANY", "DIE_TRUE", "END_RUN", row.type}));
        EXPECT_EQ(type, row.type);
        EXPECT_EQ(runner->state(), PlayerStateDying);
        // The body turns kinematic, so gravity and collisions no longer move the dying runner.
        EXPECT_EQ(runner->body()->GetType(), b2_kinematicBody);
        // A second death finds the runner dead: the run has ended, nothing is posted.
        posted.clear();
        runner->dieByFalling();
        EXPECT_TRUE(events().empty());
        // The dying ends with the death animation.
        VSZAnimationNode* ending =
            std::string(row.type) == "DIE_FALL" ? runner->playerAnimNode() : runner->sfxDeathAnim();
        // A fall ends with the runner's own animation, the other deaths with the separate effect
        // node. Reporting the right node is what moves the state on to dead.
        runner->vszAnimationEnded(ending);
        EXPECT_EQ(runner->state(), PlayerStateDead);
        EXPECT_FALSE(runner->sfxDeathAnim()->visible());
        runner->prepareDeletion();
    }
}

TEST_F(PlayerTest, ALifeOrTheTutorialRevivesInsteadOfDying) {
    player->grantExtraLives(2);
    canJumpValues.clear();
    player->dieByHazard();
    // Neither DIE_TRUE nor END_RUN is posted, which is how observers tell a revive from the end of
    // the run.
    EXPECT_EQ(events(), (std::vector<std::string>{"DIE_ANY", "CAN_JUMP"}));
    EXPECT_EQ(canJumpValues, std::vector<bool>{true});
    EXPECT_EQ(player->state(), PlayerStateRevive);
    // Two lives were granted and one was spent.
    EXPECT_EQ(player->numLives(), 1);
    EXPECT_EQ(player->suit()->state(), GravitySuit::Revive);
    // While reviving, a death posts only "DIE_ANY" and takes no life.
    posted.clear();
    player->dieByFalling();
    EXPECT_EQ(events(), std::vector<std::string>{"DIE_ANY"});
    EXPECT_EQ(player->numLives(), 1);

    // The flag is cleared before the learner is made, so its whole life falls within the tutorial.
    Savegame::sharedSavegame()->setShowedTutorial(false);
    Ref<Player> learner = makeRef<Player>();
    learner->initWithWorld(run->world(), CGPointMake(100, 300), run.get());
    learner->dieByFalling();
    EXPECT_EQ(learner->state(), PlayerStateRevive) << "the tutorial always revives";
    // The revive is counted even with no life to spend, so the number can go below zero and must
    // not be read as a plain stock of lives.
    EXPECT_EQ(learner->numLives(), -1);
    learner->prepareDeletion();
}

TEST_F(PlayerTest, CoinsCountAndAHazardKillsWithoutCounting) {
    Ref<FakeCoin> coin = FakeCoin::make(run->world(), b2Vec2(50, 50), 4, 3);
    Ref<FakeCoin> jewel = FakeCoin::make(run->world(), b2Vec2(52, 50), 8, 25);
    Ref<FakeCoin> hazard = FakeCoin::make(run->world(), b2Vec2(54, 50), 666);
    Dictionary* lastInfo = nullptr;
    // This reference keeps the table alive after the notification has been delivered. The plain
    // pointer beside it is valid only for that reason.
    Ref<Dictionary> held;
    NotificationCenter::defaultCenter()->addObserver(this, "COLLECT_COIN", [&](const Notification& n) {
        held = n.userInfo;
        lastInfo = held.get();
    });
    player->catchCoin(coin.get());
    ASSERT_NE(lastInfo, nullptr);
    EXPECT_EQ(lastInfo->valueForKey("coins").intValue(), 3);
    EXPECT_EQ(lastInfo->valueForKey("value").intValue(), 3);
    player->catchCoin(jewel.get());
    // The coin is worth 3 and the jewel 25, which makes 28.
    EXPECT_EQ(player->numCoins(), 28);
    // A jewel posts the coin event first and then its own, so an observer of coins hears of both.
    EXPECT_EQ(events(), (std::vector<std::string>{"COLLECT_COIN", "COLLECT_COIN", "COLLECT_JEWEL"}));
    posted.clear();
    player->catchCoin(hazard.get());
    EXPECT_EQ(count("COLLECT_COIN"), 0);
    EXPECT_EQ(count("DIE_APE"), 1);
    EXPECT_EQ(player->numCoins(), 28);
    // The hazard is told as well, though it adds nothing to the coins.
    EXPECT_EQ(coin->caught + jewel->caught + hazard->caught, 3) << "every coin is told it was caught";
    player->incrementCoinCount(5);
    EXPECT_EQ(player->numCoins(), 33);
}

TEST_F(PlayerTest, EachCoinsNotificationCarriesItsOwnAmountEvenWhenAnObserverKeptAnEarlierOne) {
    std::vector<Ref<Dictionary>> kept;
    std::vector<int> seen;
    NotificationCenter::defaultCenter()->addObserver(this, "COLLECT_COIN", [&](const Notification& n) {
        ASSERT_TRUE(n.userInfo);
        seen.push_back(n.userInfo->intForKey("coins"));
        // The first table is held past its notification, and the later ones are written into.
        // Reusing one table for several coins would show up in both cases.
        if (seen.size() == 1)
            kept.push_back(n.userInfo); // only the first is held on to
        else
            n.userInfo->set("stale", Value(1)); // an observer that writes into the table
    });
    const int amounts[] = {3, 25, 7, 1};
    for (int amount : amounts) {
        player->incrementCoinCount(amount);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), amount);
    }
    ASSERT_EQ(kept.size(), 1u);
    // The kept table still says 3 after coins of 25, 7 and 1 have gone by.
    EXPECT_EQ(kept[0]->intForKey("coins"), 3) << "a table an observer kept is not filled again";
    EXPECT_EQ(kept[0]->intForKey("value"), 3);
    EXPECT_FALSE(kept[0]->contains("stale"));
    Ref<Dictionary> last;
    // The observer that writes has to go first. Otherwise its "stale" entry would be in the last
    // table too, and the count would be 3.
    NotificationCenter::defaultCenter()->removeObserver(this);
    NotificationCenter::defaultCenter()->addObserver(this, "COLLECT_COIN",
                                                     [&](const Notification& n) { last = n.userInfo; });
    player->incrementCoinCount(9);
    ASSERT_TRUE(last);
    // The two entries are "coins" and "value".
    EXPECT_EQ(last->count(), 2u) << "what an earlier observer wrote does not reach the next coin's";
    EXPECT_EQ(last->intForKey("value"), 9);
    // 3 + 25 + 7 + 1 is 36, and the last 9 makes 45.
    EXPECT_EQ(player->numCoins(), 45);
}

TEST_F(PlayerTest, AMagnetAddsACategoryOneSensorThatWidensTheReach) {
    player->activateMagnetWithReach(2.0f);
    ASSERT_NE(player->magnet(), nullptr);
    EXPECT_TRUE(player->magnet()->IsSensor());
    EXPECT_EQ(player->magnet()->GetFilterData().categoryBits, 1);
    EXPECT_FALSE(player->isBodyFixture(player->magnet()));
    // Box2D puts a new fixture at the head of the body's list, so the magnet now comes first and
    // the runner's own box is the next one. Code that takes the first fixture for the body would
    // get the sensor here.
    EXPECT_TRUE(player->isBodyFixture(player->body()->GetFixtureList()->GetNext()));
    // The reach is given in units and kept in pixels: 2 * 43 = 86.
    EXPECT_FLOAT_EQ(player->magnetReach(), 86.0f);
    b2AABB box = shapeBox(player->magnet());
    // Half-width (21.5 + 86) px, half-height (43 + 86) px, centred one unit up.
    EXPECT_NEAR(PhysicsObject::metresToPixels(box.upperBound.x), 107.5f, 0.01f);
    // The full height is twice the half-height, 2 * (43 + 86) = 258 px.
    EXPECT_NEAR(PhysicsObject::metresToPixels(box.upperBound.y - box.lowerBound.y), 258.0f, 0.01f);
    EXPECT_NEAR(0.5f * (box.lowerBound.y + box.upperBound.y), unitMetres(), 1e-5f);
}

TEST_F(PlayerTest, AKinematicRunnerCatchesCoinsAndHazardsByItsOwnQuery) {
    ticks(2);
    // Box2D makes no contact between two bodies unless one of them is dynamic. A kinematic runner
    // therefore cannot rely on contacts for its coins and has to search for them itself.
    player->turnToKinematicAndStop();
    player->changePlayerStateTo(PlayerStateBoostEnd);
    ticks(1);
    CGPoint at = player->visualPosition();
    // A point 30 px above the feet lies well inside the 86 px tall runner.
    b2Vec2 middle(PhysicsObject::pixelsToMetres(at.x), PhysicsObject::pixelsToMetres(at.y + 30));
    Ref<FakeCoin> coin = FakeCoin::make(run->world(), middle, 4);
    // Ten metres to the side is out of reach, which shows that the search is bounded.
    Ref<FakeCoin> far = FakeCoin::make(run->world(), middle + b2Vec2(10, 0), 4);
    player->checkKinematicCollisions();
    EXPECT_EQ(coin->forced, 1);
    // There is no magnet here, so the catch comes from the runner's own box.
    EXPECT_FALSE(coin->withMagnet);
    EXPECT_EQ(far->forced, 0);

    // Boosting states cannot die by hazards; a rolling runner can.
    Ref<FakeCoin> hazard = FakeCoin::make(run->world(), middle, 666);
    posted.clear();
    player->checkKinematicCollisions();
    // The hazard lies in the same spot as the coin, but the current state cannot die by hazards,
    // so the query leaves the runner alive.
    EXPECT_EQ(count("DIE_ANY"), 0);
    hazard->prepareDeletion();
    coin->prepareDeletion();
}

TEST_F(PlayerTest, HittingALiftsFrontRollsOntoItBelowTheArmsAndKillsAbove) {
    ticks(2);
    CGPoint at = player->position();
    // Lift top 40 px above the runner's feet: below its arms (0.85 x 86 = 73 px).
    Ref<FakeLift> low = FakeLift::make(run->world(), CGPointMake(at.x + 30, at.y + 15), CGSizeMake(200, 25));
    posted.clear();
    canJumpValues.clear();
    player->attachToPlatform(low.get());
    EXPECT_EQ(player->state(), PlayerStateLiftRoll);
    EXPECT_EQ(player->attachedPlatform(), low.get());
    // While rolling, the runner is moved by code and not by forces, so the body is kinematic until
    // it jumps or is detached.
    EXPECT_EQ(player->body()->GetType(), b2_kinematicBody);
    EXPECT_EQ(count("LIFT_ROLL"), 1);
    // The roll gives the jump back, whatever was used up before it.
    EXPECT_EQ(canJumpValues, std::vector<bool>{true});
    EXPECT_EQ(low->calls, std::vector<std::string>{"notifyPlayerRoll"});

    // A jump from the roll snaps the body onto the lift's top, then jumps.
    player->jump();
    EXPECT_EQ(player->state(), PlayerStateJump);
    // The snap puts the feet on the lift's upper edge. Starting from further down would leave the
    // runner inside the lift when its body turns dynamic again.
    EXPECT_NEAR(player->body()->GetPosition().y, PhysicsObject::pixelsToMetres(low->getUpBound()), 1e-4f);
    EXPECT_EQ(player->body()->GetType(), b2_dynamicBody);
    EXPECT_EQ(low->calls.back(), "setNotColliding");

    Ref<Player> runner = makeRef<Player>();
    runner->initWithWorld(run->world(), CGPointMake(100, 300), run.get());
    // The top is at 300 + 60 + 25 = 385, which is 85 px above the feet and so over the 73 px limit
    // of the arms.
    Ref<FakeLift> high = FakeLift::make(run->world(), CGPointMake(130, 300 + 60), CGSizeMake(200, 25));
    posted.clear();
    runner->attachToPlatform(high.get());
    EXPECT_EQ(runner->state(), PlayerStateDying) << "its side kills";
    EXPECT_EQ(count("DIE_FALL"), 1);
    // A lift touched from anywhere but its front only becomes the attached lift.
    Ref<Player> rider = makeRef<Player>();
    rider->initWithWorld(run->world(), CGPointMake(100, 300), run.get());
    // The same lift at the same height no longer kills once the touch is not at its front, so the
    // height matters for front hits only.
    high->front = false;
    rider->attachToPlatform(high.get());
    EXPECT_EQ(rider->state(), PlayerStateRun);
    EXPECT_EQ(rider->attachedPlatform(), high.get());
    rider->detachFromPlatform(high.get());
    // Detaching outside a roll only clears the reference, with no jump.
    EXPECT_EQ(rider->attachedPlatform(), nullptr);
    runner->prepareDeletion();
    rider->prepareDeletion();
}

TEST_F(PlayerTest, LeavingARollingLiftJumpsOffWithTheLiftsSpeed) {
    ticks(2);
    CGPoint at = player->position();
    Ref<FakeLift> lift = FakeLift::make(run->world(), CGPointMake(at.x + 30, at.y + 15), CGSizeMake(200, 25));
    player->attachToPlatform(lift.get());
    ASSERT_EQ(player->state(), PlayerStateLiftRoll);
    // Losing the lift in the middle of a roll would leave a kinematic runner with nothing to carry
    // it, so the detachment itself starts the jump.
    player->detachFromPlatform(lift.get());
    EXPECT_EQ(player->state(), PlayerStateJump);
    EXPECT_EQ(player->body()->GetType(), b2_dynamicBody);
    // The jump never leaves slower than the lift was rising, or the lift would catch up with the
    // runner from below.
    EXPECT_GE(player->body()->GetLinearVelocity().y, lift->speed);
    EXPECT_EQ(player->attachedPlatform(), nullptr);
}

TEST_F(PlayerTest, AtTheLiftsTopTheRunnerRidesInStateSixteenAndLeavesWithThePlatformSpeed) {
    player->reachedMaxHeight();
    EXPECT_EQ(player->state(), PlayerStateMaxHeight);
    posted.clear();
    // Entering the state it is already in does nothing, so the event is not posted on each report
    // of the top.
    player->changePlayerStateTo(PlayerStateMaxHeight);
    EXPECT_TRUE(events().empty());
    setVelocity(b2Vec2(kRunSpeed, 0));
    player->changePlayerStateTo(PlayerStateFall);
    // The vertical speed was zero just before, so the platform's speed comes from leaving the
    // state: the runner goes on rising with it before it falls.
    EXPECT_FLOAT_EQ(velocity().y, kPlatformSpeed);
    // The suit keeps the runner off the lift's top.
    player->suit()->changeSuitStateTo(GravitySuit::BoostFlight);
    player->reachedMaxHeight();
    // With the suit in use, the report is ignored and the fall goes on.
    EXPECT_EQ(player->state(), PlayerStateFall);
}

TEST_F(PlayerTest, AHazardDeathEndsTheGrazeWithoutCountingIt) {
    GlobalVariables::sharedGlobalVariables()->setCoinSize(40); // graze ring 180 px, body 36 px
    ticks(2);
    CGPoint at = player->position();
    // The hazard is level with the runner's middle, 43 px being half of its 86 px height. At 120
    // px ahead it is clear of the runner's 21.5 px half-width and of its own 36 px body, so only
    // the ring can touch.
    Coin* hazard = run->course()->createCoinAt(CGPointMake(at.x + 120, at.y + 43), Coin::Hazard);
    // A graze counts only in the air, so the runner is put into a jump before the ticks that let
    // the contact begin.
    player->changePlayerStateTo(PlayerStateJump);
    ticks(3);
    ASSERT_TRUE(hazard->grazed()) << "the runner is inside the graze ring";
    // The type change ends the graze contact at once: alive and in the air, that is a graze.
    posted.clear();
    // Box2D destroys a body's contacts when its type changes and reports their end, so the graze
    // finishes inside this call and not on a later tick.
    player->turnToKinematicAndStop();
    EXPECT_EQ(count("GRAZE_APE"), 1);
    player->turnToDynamicAndContinue();
    // The dynamic body needs new steps to touch the ring again. Without them there would be no
    // contact for the death to end.
    ticks(2);
    // Dying ends it the same way, but a dead runner grazes nothing.
    posted.clear();
    player->dieByHazard();
    // The full list is compared, so a GRAZE_APE anywhere in it would fail. The runner has to count
    // as dead before its body changes type, since that change ends the contact.
    EXPECT_EQ(events(), (std::vector<std::string>{"DIE_ANY", "DIE_TRUE", "END_RUN", "DIE_APE"}));
    EXPECT_EQ(player->state(), PlayerStateDying);
    EXPECT_EQ(player->body()->GetType(), b2_kinematicBody);
}
