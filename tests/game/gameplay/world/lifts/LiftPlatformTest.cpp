/*
 * Checks what happens when a runner comes down on a tower's lift: whether the landing counts as
 * perfect, which events go out and in what order, and how raises are announced, predicted and
 * sounded. Landings are played through the simulation: a helper puts the runner just over the lift
 * and ticks until the landing event is among the recorded posts. The assertions then read those
 * posts, the calls the fake runner recorded and the lift's own state. Posts add up over a test, so
 * a test that lands more than once clears them in between.
 */
#include "world/TowerTestSupport.h"

#include "orrery/actions/CCAction.h"

namespace {

class LiftLandingTest : public TowerRunTest {
  protected:
    // Drops the runner onto the lift with its node at `nodeX` (its test point, node x, is what
    // the perfect zone compares) and ticks until the landing is decided.
    void landOn(Tower* tower, float nodeX) {
        // The node is set with half the runner's height above the lift's top and the body 2
        // higher, so the body still has to fall before it touches. A runner already in the test is
        // used again, which is how one runner can land twice.
        float top = tower->getUpBound();
        FakeRunner* runner = runner_ ? runner_.get() : addRunner(CGPointMake(nodeX, top + 60));
        runner->setPosition(CGPointMake(nodeX, top + FakeRunner::kHeight / 2));
        runner->placeBody(CGPointMake(nodeX, top + FakeRunner::kHeight / 2 + 2));
        // Earlier landings may still be among the posts, so the loop waits for one more than
        // before, for at most 30 ticks.
        int before = count(events::LANDED_ON_TOWER);
        for (int t = 0; t < 30 && count(events::LANDED_ON_TOWER) == before; ++t)
            tick();
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_EQ(count(events::LANDED_ON_TOWER), before + 1) << "the runner never landed";
    }
    // Lifts the runner off the lift so that the contact ends.
    void jumpOff(float nodeX, Tower* tower) {
        // Needs a runner from an earlier landOn, since runner_ is used here without a check.
        runner_->placeBody(CGPointMake(nodeX, tower->getUpBound() + 300));
        tick(2);
    }
};

} // namespace

TEST_F(LiftLandingTest, ThePerfectZoneIsTheCentredShareOfTheLiftInclusiveAtBothEnds) {
    // An 8-unit lift from x 100: centre 272, a quarter of 344 wide: 229 .. 315.
    enum Where { LeftEnd, RightEnd, Centre };
    struct Case {
        Where where;
        float delta; // from that end, in pixels
        bool perfect;
    };
    const Case cases[] = {
        {LeftEnd, 0, true},      // the right bound exactly at the zone's left end
        {LeftEnd, -0.1f, false}, // just short of it
        {RightEnd, 0, true},     // the test point exactly at the zone's right end
        {RightEnd, 0.1f, false}, // just past it
        {Centre, 0, true},
    };
    float x = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.where)) + " " + std::to_string(c.delta));
        Tower* tower = addTower(x, 8, 5, Tower::TowerTypePerfectLanding);
        LiftPlatform* lift = tower->platform();
        EXPECT_NEAR(lift->getLeftPerfectBound(), x + 129, 0.01f);
        EXPECT_NEAR(lift->getRightPerfectBound(), x + 215, 0.01f);
        // The two ends are compared with different points of the runner. At the left end its right
        // bound counts, so half its width is taken off; at the right end node x itself counts. For
        // the first tower the right-end cases would put the node at 315 and 315.1.
        float nodeX = c.where == LeftEnd    ? lift->getLeftPerfectBound() - FakeRunner::kWidth / 2 + c.delta
                      : c.where == RightEnd ? lift->getRightPerfectBound() + c.delta
                                            : x + 172;
        // Posts of the case before would add to the counts below, which expect exactly 0 or 1.
        posted.clear();
        landOn(tower, nodeX);
        EXPECT_EQ(count(events::LAND_PERFECT), c.perfect ? 1 : 0);
        EXPECT_EQ(count(events::LAND_NORMAL), c.perfect ? 0 : 1);
        EXPECT_EQ(tower->perfectLandingState(), c.perfect ? 1 : 0);
        // Each case needs an unused lift, as only a lift's first landing can be perfect. With
        // runner_ cleared the next landOn adds a new runner, and the next tower stands 1000
        // further right.
        run_->deletePlayer();
        runner_ = nullptr;
        x += 1000;
    }
}

TEST_F(LiftLandingTest, APerfectLandingPostsInOrderAndOnlyTheFirstLandingOfALiftCanBePerfect) {
    Tower* tower = addTower(100, 8, 5, Tower::TowerTypePerfectLanding);
    landOn(tower, 272);
    EXPECT_EQ(postedAmong({events::LAND_PERFECT, events::LAND_NORMAL, events::LANDED_ON_TOWER}),
              (std::vector<std::string>{events::LAND_PERFECT, events::LANDED_ON_TOWER}));
    EXPECT_EQ(runner_->count("didPerfectLanding"), 1);
    EXPECT_EQ(runner_->calls.back(), "attach");
    EXPECT_EQ(tower->platform()->collisionType(), LiftPlatform::kCollidingAbove);
    EXPECT_FALSE(tower->platform()->firstHit());

    posted.clear();
    // The contact has to end before the lift can be landed on again; the collision type going back
    // to kNotColliding shows that it did.
    jumpOff(272, tower);
    EXPECT_EQ(tower->platform()->collisionType(), LiftPlatform::kNotColliding);
    landOn(tower, 272);
    EXPECT_EQ(postedAmong({events::LAND_PERFECT, events::LAND_NORMAL, events::LANDED_ON_TOWER}),
              (std::vector<std::string>{events::LAND_NORMAL, events::LANDED_ON_TOWER}))
        << "a second landing on the same lift is normal wherever it is";
    // One call after two landings: the ordinary one made it, while the perfect one called
    // didPerfectLanding instead.
    EXPECT_EQ(runner_->count("landedOnPlatform"), 1);
}

TEST_F(LiftLandingTest, ALandingOnAPlainTowerPostsOnlyThatItLanded) {
    Tower* tower = addTower(100, 8, 5);
    landOn(tower, 272);
    EXPECT_EQ(postedAmong({events::LAND_PERFECT, events::LAND_NORMAL, events::LANDED_ON_TOWER}),
              (std::vector<std::string>{events::LANDED_ON_TOWER}));
    EXPECT_EQ(runner_->count("landedOnPlatform"), 1);
    EXPECT_TRUE(tower->electrocutionDisabled());
}

TEST_F(LiftLandingTest, EveryRaiseIsForTheTutorialButOnlyALiftsFirstCounts) {
    Tower* first = addTower(100, 8, 5);
    Tower* second = addTower(600, 8, 5);
    // The four calls on the first lift give five posts: raise tutorial, raise, lower tutorial,
    // then raise tutorial and lower tutorial without a second plain raise. The second lift's first
    // raise gives both raise posts again.
    for (int i = 0; i < 4; ++i)
        first->platform()->changeGravity(); // raise, lower, raise, lower
    second->platform()->changeGravity();
    EXPECT_EQ(postedAmong({events::LIFT_RAISE_TUTORIAL, events::LIFT_RAISE, events::LIFT_LOWER_TUTORIAL}),
              (std::vector<std::string>{events::LIFT_RAISE_TUTORIAL, events::LIFT_RAISE,
                                        events::LIFT_LOWER_TUTORIAL, events::LIFT_RAISE_TUTORIAL,
                                        events::LIFT_LOWER_TUTORIAL, events::LIFT_RAISE_TUTORIAL,
                                        events::LIFT_RAISE}));
}

TEST_F(LiftLandingTest, APlayerOnALiftThatStopsAboveItsRestKeepsItsSpeedAndRidesIt) {
    Tower* tower = addTower(100, 8, 5);
    landOn(tower, 272);
    LiftPlatform* lift = tower->platform();
    runner_->body()->SetLinearVelocity(b2Vec2(5, 0));
    lift->changeGravity();
    tick(5);
    // The lift is put to rest at the height it has reached after five ticks, so it stops in
    // mid-rise. The runner's upward speed must end there while its forward speed stays equal to
    // the one the lift remembers.
    lift->restToPosition(lift->body()->GetPosition());
    EXPECT_EQ(runner_->count("reachedMaxHeight"), 1);
    EXPECT_FLOAT_EQ(lift->prevVel().x, runner_->body()->GetLinearVelocity().x);
    EXPECT_EQ(runner_->body()->GetLinearVelocity().y, 0);
    EXPECT_EQ(runner_->state(), 16);
}

TEST_F(LiftLandingTest, ReachingALiftIsSolvedWithAndWithoutGravity) {
    Tower* tower = addTower(100, 8, 5);
    LiftPlatform* lift = tower->platform();
    FakeRunner* runner = addRunner(CGPointMake(0, 400));
    float liftY = PhysicsObject::metresToPixels(lift->body()->GetPosition().y);
    struct Case {
        const char* what;
        float gravity, nodeY, vx, vy;
        bool reaches;
    };
    const Case cases[] = {
        {"no gravity: meets the rising lift before its end", 0, liftY + 48, 1, 0, true},
        {"no gravity: too fast to be caught", 0, liftY + 48, 100, 0, false},
        {"no gravity: rising as fast as the lift, never meets it", 0, liftY + 48, 1, 4, false},
        {"gravity: falls onto the lift", -30, liftY + 96, 5, 0, true},
        {"gravity: far below a rising lift, never meets it", -30, liftY - 480, 0, 0, false},
    };
    // Nothing ticks in this loop: the lift answers from the gravity, the runner's node position
    // and its body's velocity, so each case sets all of them anew on the same runner and lift.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run_->setWorldGravity(c.gravity);
        runner->setPosition(CGPointMake(0, c.nodeY));
        runner->body()->SetLinearVelocity(b2Vec2(c.vx, c.vy));
        EXPECT_EQ(lift->willCollideWithPlayer(runner), c.reaches);
    }
}

// A raise runs the lift's delayed loop sound; the run keeps that sequence for later raises, and
// must never hand one that a lift still runs to another lift.
TEST_F(LiftLandingTest, ALiftsSoundSequenceGoesToAnotherLiftOnlyOnceNoLiftRunsIt) {
    std::vector<LiftPlatform*> lifts;
    for (float x : {100.0f, 600.0f, 1100.0f, 1600.0f})
        lifts.push_back(addTower(x, 8, 5)->platform());
    // Raises a lift and returns the sound sequence it now runs. Draining the pool drops the
    // temporary references left by the raise before the next lift looks for a free sequence.
    auto raise = [&](LiftPlatform* lift) {
        lift->changeGravity();
        AutoreleasePool::drainCurrent(); // the event that raised it is over
        return lift->getActionByTag(LiftPlatform::kSoundActionTag);
    };
    CCAction* first = raise(lifts[0]);
    CCAction* second = raise(lifts[1]);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second) << "the first lift still runs its sequence";
    lifts[0]->stopUpSounds(); // the first lift lands back: its sequence is free
    CCAction* third = raise(lifts[2]);
    EXPECT_EQ(third, first) << "the free sequence is run again";
    EXPECT_EQ(third->target(), lifts[2]) << "on the lift that took it";
    // The first sequence now runs on the third lift and the second still on its own, so neither is
    // free and the fourth raise needs another one.
    CCAction* fourth = raise(lifts[3]);
    EXPECT_NE(fourth, first);
    EXPECT_NE(fourth, second);
    EXPECT_EQ(lifts[1]->getActionByTag(LiftPlatform::kSoundActionTag), second);
}
