/*
 * Follows a boost through its whole chain of states: start, launch, flight, approach, end, and
 * then a fall at running speed. Ticks carry the runner through the timed and positional steps,
 * while steps that wait for an animation are moved on by calling vszAnimationEnded directly. The
 * other tests cover the ways around that chain: a revive that enters the flight without a launch,
 * a landing tower announced early, the suit's own states and the best distance marker.
 */
#include "RunnerTestSupport.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/player/GravitySuit.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/shell/resources/Resource.h"
#include "orrery/sprites/CCSprite.h"

#include <cmath>

using namespace runner_test;
using namespace pello;

class PlayerBoostTest : public RunnerTest {
  protected:
    // Ticks until the state changes (at most `limit`), answering the ticks taken.
    int ticksUntilStateLeaves(int state, int limit) {
        int n = 0;
        // The limit keeps a state that never ends from hanging the test. A result equal to the
        // limit usually means that the state did not change, so callers check the state
        // afterwards.
        while (player->state() == state && n < limit) {
            ticks(1);
            ++n;
        }
        return n;
    }
    // World distances are counted in units of 43 pixels, scaled for the device.
    static float unitPixels() { return 43.0f * deviceScale; }
};

TEST_F(PlayerBoostTest, TheBoostRisesSixteenUnitsInHalfASecondFliesAtOneHundredAndBrakesBeforeItsEnd) {
    ticks(2);
    float startX = player->position().x;
    float end = startX + 300 * unitPixels();
    player->startBoostingTillXIs(end);
    EXPECT_EQ(player->state(), PlayerStateBoostStart);
    EXPECT_FALSE(player->canAcceptInput());
    EXPECT_TRUE(player->isBoosting());
    EXPECT_EQ(player->body()->GetType(), b2_kinematicBody);
    EXPECT_EQ(player->suit()->state(), GravitySuit::BoostStart);
    // Braking begins 48 units before the requested end, so here 252 of the 300 units lie ahead of
    // the brake point.
    EXPECT_FLOAT_EQ(player->getBoostBrakeX(), end - 48 * unitPixels());

    float startTime = run->currentTime();
    int rising = ticksUntilStateLeaves(PlayerStateBoostStart, 100);
    EXPECT_EQ(player->state(), PlayerStateBoostLaunch);
    // The margin is two ticks at 60 a second, because the state can change only on a tick: 0.55 s
    // is 33 ticks.
    EXPECT_NEAR(run->currentTime() - startTime, 0.55f, 2.0f / 60) << "the rise takes 0.55 s";
    EXPECT_GT(rising, 30);
    // The body ends 16 units up, which is 16 * 43 = 688 pixels at a deviceScale of 1.
    EXPECT_NEAR(player->body()->GetPosition().y, PhysicsObject::pixelsToMetres(16 * unitPixels()), 1e-3f);
    // A kinematic body feels no gravity, so the velocity set here holds and the flight stays
    // level.
    EXPECT_FLOAT_EQ(player->body()->GetLinearVelocity().x, 100.0f);
    EXPECT_FLOAT_EQ(player->body()->GetLinearVelocity().y, 0.0f);
    EXPECT_EQ(player->suit()->state(), GravitySuit::BoostFlight);

    int launch = ticksUntilStateLeaves(PlayerStateBoostLaunch, 100);
    EXPECT_EQ(player->state(), PlayerStateBoostFlight);
    EXPECT_NEAR(launch, 61, 2) << "a second of launch";
    // The character glides from its start height down onto the body while flying.
    ticks(5);
    EXPECT_LT(player->animOffset().y, 0.0f);
    EXPECT_TRUE(std::isfinite(player->animOffset().y));

    // No landing tower yet: the flight goes on; once one is built the approach ends at the brake point.
    player->notifyLandingTowerCreated(nullptr);
    // The tower itself may be null. The announcement alone moves a running flight on to its
    // approach.
    EXPECT_EQ(player->state(), PlayerStateBoostApproach);
    ticksUntilStateLeaves(PlayerStateBoostApproach, 400);
    ASSERT_EQ(player->state(), PlayerStateBoostEnd);
    // The position is tested once a tick, so the runner is already a little past the brake point
    // when the state changes.
    EXPECT_GT(player->position().x, player->getBoostBrakeX());
    EXPECT_EQ(player->suit()->state(), GravitySuit::BoostEnd);
    EXPECT_EQ(player->boostSoundId(), 0u);
    ticks(1);
    float braking = player->body()->GetLinearVelocity().x;
    // After one tick the speed lies between flight and run, so it is brought down gradually and
    // does not drop at once.
    EXPECT_LT(braking, 100.0f);
    EXPECT_GT(braking, kRunSpeed);

    // The end animation lands the runner back in a fall at the run's speed.
    posted.clear();
    player->vszAnimationEnded(player->playerAnimNode());
    EXPECT_EQ(player->state(), PlayerStateFall);
    EXPECT_EQ(player->body()->GetType(), b2_dynamicBody);
    EXPECT_FLOAT_EQ(player->body()->GetLinearVelocity().x, kRunSpeed);
    EXPECT_EQ(count("BOOST_END"), 1);
    EXPECT_FLOAT_EQ(run->boostModifier(), 1.0f);
    EXPECT_TRUE(player->canAcceptInput());
}

TEST_F(PlayerBoostTest, ABrakePointNotBeyondTheFlightsStartGivesTheFullOffsetInsteadOfDividingByZero) {
    ticks(2);
    float startX = player->position().x;
    // Less the 48 units of braking, an end at 48 puts the brake point at the start, and an end at
    // 10 puts it 38 units behind. The glide then has a length of zero or less to divide by.
    for (float endOffsetUnits : {48.0f, 10.0f}) {
        // The brake point lands exactly on, or before, where the flight starts.
        player->startBoostingTillXIs(startX + endOffsetUnits * unitPixels());
        ticksUntilStateLeaves(PlayerStateBoostStart, 100);
        ticksUntilStateLeaves(PlayerStateBoostLaunch, 100);
        ASSERT_EQ(player->state(), PlayerStateBoostFlight);
        ticks(1);
        EXPECT_TRUE(std::isfinite(player->animOffset().y)) << endOffsetUnits;
        EXPECT_FLOAT_EQ(player->animOffset().y, 0.0f) << "the glide is over";
        player->notifyLandingTowerCreated(nullptr);
        // The brake point is already behind the runner, so a few ticks are enough to end the
        // approach.
        ticksUntilStateLeaves(PlayerStateBoostApproach, 5);
        EXPECT_EQ(player->state(), PlayerStateBoostEnd);
        player->vszAnimationEnded(player->playerAnimNode());
        ASSERT_EQ(player->state(), PlayerStateFall);
        ticks(1);
        // The first pass has carried the runner on, so the second one measures from the new place.
        startX = player->position().x;
    }
}

TEST_F(PlayerBoostTest, AReviveRunsTheReviveAnimationsThenFlies) {
    // Without a life to spend, the fall below would end the run instead of starting a revive.
    player->grantExtraLives(1);
    player->dieByFalling();
    ASSERT_EQ(player->state(), PlayerStateRevive);
    EXPECT_EQ(player->body()->GetType(), b2_kinematicBody);
    player->vszAnimationEnded(player->playerAnimNode());
    EXPECT_EQ(player->state(), PlayerStateReviveBoost);
    // The revive needs no timed rise: the body is already at the flight height of 16 units when
    // the second animation starts.
    EXPECT_NEAR(player->body()->GetPosition().y, PhysicsObject::pixelsToMetres(16 * unitPixels()), 1e-3f);
    EXPECT_EQ(player->suit()->state(), GravitySuit::BoostStart);
    player->vszAnimationEnded(player->playerAnimNode());
    // The end of the second animation leads straight into the flight, with no launch state
    // between.
    EXPECT_EQ(player->state(), PlayerStateBoostFlight);
    EXPECT_FLOAT_EQ(player->body()->GetLinearVelocity().x, 100.0f);
    EXPECT_EQ(player->suit()->state(), GravitySuit::BoostFlight);
}

TEST_F(PlayerBoostTest, TheSuitHidesAfterItsEndAnimationOrAtOnceInStateZero) {
    GravitySuit* suit = player->suit();
    EXPECT_FALSE(suit->visible());
    EXPECT_FALSE(suit->isActive());
    suit->changeSuitStateTo(GravitySuit::BoostFlight);
    EXPECT_TRUE(suit->visible());
    EXPECT_TRUE(suit->suitAnimNode()->visible());
    suit->vszAnimationEnded(suit->suitAnimNode());
    EXPECT_TRUE(suit->visible()) << "the flight loops";
    suit->changeSuitStateTo(GravitySuit::BoostEnd);
    suit->vszAnimationEnded(suit->suitAnimNode());
    // Only the end animation hides the suit when it finishes, while a flight animation that ends
    // leaves it shown.
    EXPECT_EQ(suit->state(), GravitySuit::Hidden);
    EXPECT_FALSE(suit->suitAnimNode()->visible());
    suit->changeSuitStateTo(GravitySuit::Revive);
    VSZAnimationData* playing = suit->suitAnimNode()->currentVSZAnimation();
    suit->changeSuitStateTo(GravitySuit::Hidden);
    EXPECT_FALSE(suit->visible());
    // Hiding through state 0 leaves the node's animation as it was, so the pointer still names the
    // revive animation.
    EXPECT_EQ(suit->suitAnimNode()->currentVSZAnimation(), playing) << "state 0 plays nothing";
}

TEST_F(PlayerBoostTest, TheBestDistanceMarkerAppearsAheadAndGoesOncePassed) {
    ResourceManager::sharedResourceManager()->createResources("globalResources");
    Resource* sheet = ResourceManager::sharedResourceManager()->getResource("RunnerUI");
    ASSERT_NE(sheet, nullptr);
    // The sheet is loaded by hand, before the ticks that are to create the marker.
    sheet->load();
    ticks(2);
    Savegame::sharedSavegame()->setBestDistance(0);
    ticks(1);
    EXPECT_EQ(player->bestDistanceMarker(), nullptr) << "no best distance, no marker";

    float x = player->position().x;
    // 2100 px ahead: not yet; once the runner is within 2000 px, the marker stands at the best x.
    int best = int(std::ceil((x + 2100) / unitPixels()));
    Savegame::sharedSavegame()->setBestDistance(best);
    ticks(1);
    EXPECT_EQ(player->bestDistanceMarker(), nullptr);
    // The runner is set down 1500 px short of the best distance, which is inside the 2000 px
    // range.
    Box2DAdapter::setTransform(player->body(),
                               b2Vec2(PhysicsObject::pixelsToMetres(best * unitPixels() - 1500), 5), 0);
    ticks(1);
    ASSERT_NE(player->bestDistanceMarker(), nullptr);
    EXPECT_FLOAT_EQ(player->bestDistanceMarker()->position().x, best * unitPixels());
    EXPECT_EQ(player->bestDistanceMarker()->parent(), static_cast<CCNode*>(run->frontLayer()));
    // Ten pixels more than the 1000 px limit, so the marker has to go.
    Box2DAdapter::setTransform(player->body(),
                               b2Vec2(PhysicsObject::pixelsToMetres(best * unitPixels() + 1010), 5), 0);
    ticks(2);
    EXPECT_EQ(player->bestDistanceMarker(), nullptr) << "1000 px past it, the marker goes";
}

// The tutorial announces its landing tower a fixed time after a death, which can come while the
// revive still rises: the flight that follows keeps it and approaches at once, instead of flying on.
TEST_F(PlayerBoostTest, ALandingTowerAnnouncedBeforeTheFlightIsKeptForIt) {
    ticks(2);
    player->startBoostingTillXIs(player->position().x + 300 * unitPixels());
    player->notifyLandingTowerCreated(nullptr);
    EXPECT_EQ(player->state(), PlayerStateBoostStart) << "the rise goes on";
    ticksUntilStateLeaves(PlayerStateBoostStart, 100);
    ticksUntilStateLeaves(PlayerStateBoostLaunch, 100);
    // A flight that had forgotten the early announcement would use up all 100 ticks here.
    EXPECT_LE(ticksUntilStateLeaves(PlayerStateBoostFlight, 100), 2);
    EXPECT_EQ(player->state(), PlayerStateBoostApproach);
}
