/*
 * Drives towers and their lifts through a stepped physics run and checks collision boxes, the
 * deadly wall, the lift's height limit, culling, and the making of towers by class name or through
 * the course's maker. Tests place a tower, step the run with tick and count the events posted, so
 * many expectations depend on how many ticks came before. Tower sizes are passed in units of 43
 * pixels or multiplied out by hand, while the bodies hold metres, so shapes and positions are
 * converted before they are compared.
 */
#include "world/TowerTestSupport.h"

#include "game/gameplay/world/towers/TowerClasses.h"
#include "support/LogCapture.h"

namespace {

// The local box of a polygon fixture in scene pixels: {x0, y0, x1, y1}.
std::array<float, 4> boxOf(b2Fixture* fixture) {
    // The cast is unchecked, so the fixture must hold a polygon shape.
    auto* polygon = static_cast<b2PolygonShape*>(fixture->GetShape());
    // Inverted limits let the first vertex set all four sides; a polygon with no vertices would
    // return these starting values.
    std::array<float, 4> box = {1e9f, 1e9f, -1e9f, -1e9f};
    for (int i = 0; i < polygon->m_count; ++i) {
        box[0] = std::min(box[0], PhysicsObject::metresToPixels(polygon->m_vertices[i].x));
        box[1] = std::min(box[1], PhysicsObject::metresToPixels(polygon->m_vertices[i].y));
        box[2] = std::max(box[2], PhysicsObject::metresToPixels(polygon->m_vertices[i].x));
        box[3] = std::max(box[3], PhysicsObject::metresToPixels(polygon->m_vertices[i].y));
    }
    return box;
}

// The assertion leaves only this helper when the fixture is null, so the calling test carries on
// with its next line.
void expectBox(b2Fixture* fixture, std::array<float, 4> expected, const char* what) {
    ASSERT_TRUE(fixture) << what;
    std::array<float, 4> box = boxOf(fixture);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(box[i], expected[i], 0.01f) << what << " coordinate " << i;
}

} // namespace

TEST_F(TowerRunTest, TheBodyIsASlabAWallAndAFieldAndTheUnitSizeIsTruncated) {
    // The size is deliberately not whole: 382.7 by 193.5 pixels. The unit size drops the fractions
    // to 8 by 4, while the boxes below keep the full pixel size.
    float w = 8.9f * 43, h = 4.5f * 43;
    Ref<Tower> tower = Tower::create();
    tower->initWithWorld(run_->world(), CGPointMake(100, 0), w, h, run_.get());
    EXPECT_EQ(tower->unitSize(), CGSizeMake(8, 4)) << "whole units, cut down";
    EXPECT_EQ(tower->body()->GetType(), b2_staticBody);
    EXPECT_NEAR(PhysicsObject::metresToPixels(tower->body()->GetPosition().x), 100, 0.001f);
    expectBox(tower->horizontalBar(), {0, h - 20, w, h}, "top slab");
    expectBox(tower->verticalBar(), {0, 0, 20, h}, "wall");
    // With h at 193.5 the field spans y 163.5 to 183.5 and the slab 173.5 to 193.5, so they share
    // 10 pixels; sideways the field starts 10 pixels right of the wall.
    expectBox(tower->electroField(), {30, h - 30, 50, h - 10}, "electrocution field");
    for (b2Fixture* f = tower->body()->GetFixtureList(); f; f = f->GetNext()) {
        EXPECT_EQ(f->GetFilterData().categoryBits, PhysicsObject::kCategoryWorld);
        EXPECT_EQ(f->GetFilterData().maskBits, PhysicsObject::kMaskAll);
        EXPECT_FALSE(f->IsSensor());
    }
    EXPECT_FLOAT_EQ(tower->getLeftBound(), 100);
    EXPECT_FLOAT_EQ(tower->getRightBound(), 100 + w);
    EXPECT_FLOAT_EQ(tower->getUpBound(), h);
    EXPECT_FLOAT_EQ(tower->getDownBound(), 0);
    EXPECT_FLOAT_EQ(tower->towerWorldHeight(), h);

    LiftPlatform* lift = tower->platform();
    ASSERT_TRUE(lift);
    EXPECT_EQ(lift->tower(), tower.get());
    EXPECT_EQ(lift->body()->GetType(), b2_kinematicBody);
    // The lift's box reaches 12.5 pixels to each side of its body's origin, so at rest it covers y
    // 181 to 206 and its lower half overlaps the top slab.
    expectBox(lift->body()->GetFixtureList(), {0, -12.5f, w, 12.5f}, "lift box");
    EXPECT_NEAR(lift->getLeftBound(), 100, 0.01f);
    EXPECT_NEAR(lift->getRightBound(), 100 + w, 0.01f);
    EXPECT_NEAR(lift->getDownBound(), h - 12.5f, 0.01f) << "the box's centre line";
    EXPECT_NEAR(lift->getUpBound(), h + 12.5f, 0.01f);
    EXPECT_EQ(lift->contentSize(), CGSizeMake(w, 25));
    EXPECT_TRUE(lift->isInInitPos());
    // The answer is 0 left of the lift, 1 on it and 2 to its right; the right edge itself still
    // counts as on it.
    EXPECT_EQ(lift->whereIsXValueLocated(99.9f), 0);
    EXPECT_EQ(lift->whereIsXValueLocated(100 + w), 1);
    EXPECT_EQ(lift->whereIsXValueLocated(100.1f + w), 2);
}

TEST_F(TowerRunTest, TheWallKillsOnlyWhenTheTowerTopIsAboveThePlayersHead) {
    // Without gravity the runner keeps its height on the way to the wall, so the head height
    // chosen for the case is what decides.
    run_->setWorldGravity(0);
    float h = 4 * 43;
    struct Case {
        float headY;
        bool dies;
    };
    // The tower top is at 172: a head at 171 dies, while one exactly level at 172 or above it at
    // 202 lives.
    const Case cases[] = {{h - 1, true}, {h, false}, {h + 30, false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].headY);
        float x = 300 + 1000.0f * float(i);
        addTower(x, 6, 4);
        FakeRunner* runner = addRunner(CGPointMake(x - 30, 60));
        runner->setPosition(CGPointMake(x - 30, cases[i].headY - FakeRunner::kHeight / 2));
        // The body goes in at y 60, well within the wall's height of 172, and moves right from 30
        // pixels before the tower.
        runner->placeBody(CGPointMake(x - 30, 60), b2Vec2(6, 0));
        for (int t = 0; t < 30 && runner->calls.empty(); ++t)
            tick();
        EXPECT_EQ(runner->count("dieByFalling"), cases[i].dies ? 1 : 0);
        run_->deletePlayer();
    }
}

TEST_F(TowerRunTest, ARaiseAboveTheMaximumHeightStopsTheLiftOnEveryTickWhileHeld) {
    // The tower is 5 units high and the limit is 6, so the lift has about one unit to rise before
    // it is stopped.
    GlobalVariables::sharedGlobalVariables()->setInGameMaxHeight(6);
    Tower* tower = addTower(200, 6, 5);
    LiftPlatform* lift = tower->platform();
    // The call is a toggle: the first one raises the lift, and the second, further down, releases
    // it.
    lift->changeGravity();
    EXPECT_EQ(lift->state(), 1);
    int ticks = 0;
    // The tick count is bounded so that an event that never comes fails the assertion below and
    // doesn't hang the test.
    while (count(events::MAX_LIFT_HEIGHT) == 0 && ticks++ < 120)
        tick();
    ASSERT_EQ(count(events::MAX_LIFT_HEIGHT), 1);
    EXPECT_EQ(lift->state(), 0) << "stopped where it is";
    EXPECT_GT(PhysicsObject::metresToPixels(lift->body()->GetPosition().y) / 43, 6);
    EXPECT_EQ(lift->body()->GetLinearVelocity().y, 0);
    EXPECT_EQ(lift->gravity(), 1) << "the raise stays requested until released";
    tick(2);
    EXPECT_EQ(count(events::MAX_LIFT_HEIGHT), 3) << "once more on every tick while held";

    lift->changeGravity(); // released: the lift goes back down and is not stopped
    EXPECT_EQ(lift->state(), 1);
    EXPECT_LT(lift->body()->GetLinearVelocity().y, 0);
    for (int t = 0; t < 120 && lift->state() == 1; ++t)
        tick();
    EXPECT_EQ(count(events::MAX_LIFT_HEIGHT), 3);
    EXPECT_TRUE(lift->isInInitPos()) << "a lowered lift snaps home";
}

TEST_F(TowerRunTest, TheFieldUnderAMovingLiftStandsInTheGap) {
    Tower* tower = addTower(200, 6, 5);
    LiftPlatform* lift = tower->platform();
    float h = 5 * 43;
    lift->changeGravity();
    tick(20);
    // A positive gap is needed for the checks below to mean anything. At rest the field sits at y
    // 185 to 205, under the tower's top at 215; once the lift rises it must start at 215.
    float gap = lift->getDownBound() - tower->getUpBound();
    ASSERT_GT(gap, 0);
    std::array<float, 4> field = boxOf(tower->electroField());
    EXPECT_NEAR(field[0], 30, 0.01f);
    EXPECT_NEAR(field[2], 50, 0.01f);
    EXPECT_NEAR(field[1], h, 0.5f) << "from the tower's top";
    EXPECT_NEAR(field[3], h + gap, 8.0f) << "up to the lift (one tick behind)";
    EXPECT_EQ(tower->electroField()->GetFilterData().categoryBits, 1);
}

TEST_F(TowerRunTest, ARaisedLiftsTowerLeavingTheScreenIsAnnouncedAndCulled) {
    Tower* raised = addTower(100, 6, 5);
    addTower(800, 6, 5);
    raised->platform()->changeGravity();
    tick(3);
    // Events from raising the lift are dropped, so the counts below start with the camera move.
    posted.clear();
    // The camera moves once, yet the towers go one per tick: the raised one on the first, the
    // resting one on the second.
    run_->setCameraPos(-3000);
    tick();
    EXPECT_EQ(count(events::TOWER_LEFT_SCREEN), 1);
    ASSERT_EQ(run_->towers().size(), 1u);
    EXPECT_NE(run_->towers().front().get(), raised);
    EXPECT_EQ(raised->platform(), nullptr) << "the culled tower let go of its lift";
    tick();
    EXPECT_EQ(count(events::TOWER_LEFT_SCREEN), 1) << "a resting lift's tower leaves quietly";
    EXPECT_TRUE(run_->towers().empty());
}

TEST_F(TowerRunTest, TowersAreMadeByTheirClassName) {
    Ref<Tower> made = createInstanceOf<Tower>("Tower");
    ASSERT_TRUE(made);
    ASSERT_TRUE(made->initWithWorld(run_->world(), CGPointMake(0, 0), 6 * 43, 5 * 43, run_.get()));
    EXPECT_EQ(made->type(), Tower::TowerTypeNormal);
    EXPECT_TRUE(made->platform());
}

TEST_F(TowerRunTest, ElectrocutionIsOffOnceThePlayerHasLandedOnTheTower) {
    Tower* tower = addTower(200, 6, 5);
    EXPECT_FALSE(tower->electrocutionDisabled());
    // The expectation inside the observer would pass unnoticed if it never ran, so the event is
    // also counted below.
    NotificationCenter::defaultCenter()->addObserver(
        this, events::LANDED_ON_TOWER,
        [&](const Notification& n) { EXPECT_EQ(n.userInfo->valueForKey(eventKeys::tower).object(), tower); });
    tower->playerLanded();
    EXPECT_TRUE(tower->electrocutionDisabled());
    EXPECT_EQ(count(events::LANDED_ON_TOWER), 1);
}

TEST_F(TowerRunTest, TheRedAreaOfATowerWithoutLiveTilesIsMinusOne) {
    Tower* tower = addTower(200, 8, 5, Tower::TowerTypeElectrified);
    EXPECT_EQ(tower->getRedAreaLeftBound(), -1);
    EXPECT_EQ(tower->getRedAreaRightBound(), -1);
    // Both bounds are -1 and count as inside, so -1 itself matches. A normal tower answers false
    // even for -1.
    EXPECT_TRUE(tower->isXInsideRedArea(-1));
    EXPECT_FALSE(tower->isXInsideRedArea(0));
    Tower* plain = addTower(800, 8, 5);
    EXPECT_FALSE(plain->isXInsideRedArea(-1));
}

TEST(TowerBatchCapacity, SmallTowersGetNinetySpritesAndBigOnesThreeHundred) {
    EXPECT_EQ(Tower::towerBatchCapacity(2, 10), 90);
    EXPECT_EQ(Tower::towerBatchCapacity(10, 20), 300);
    // At k = 1 the estimate is three sprites per unit of width: 33 units give 99 and stay at 90,
    // 34 give 102 and move up to 300.
    EXPECT_EQ(Tower::towerBatchCapacity(33, 4), 90) << "k is 1 for towers under 5 units: 99";
    EXPECT_EQ(Tower::towerBatchCapacity(34, 4), 300);
}

TEST_F(TowerRunTest, TheCourseMakesTowersThatJoinTheRunWithTheirLifts) {
    CourseGenerator::TowerMaker maker;
    installTowerMaker(maker);
    std::size_t before = run_->towers().size();
    PhysicsObject* made = maker.tower(CGPointMake(100, 0), 6 * 43, 5 * 43, Tower::TowerTypePerfectLanding);
    auto* tower = dynamic_cast<Tower*>(made);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->type(), Tower::TowerTypePerfectLanding);
    ASSERT_EQ(run_->towers().size(), before + 1);
    EXPECT_EQ(run_->towers().back().get(), made);
    EXPECT_EQ(run_->platforms().back().get(), tower->platform());
    // x 150 lies on this tower, which spans 100 to 358, so the answer is false because it has no
    // red area there.
    EXPECT_FALSE(maker.isXInsideRedArea(made, 150));

    // The capture must exist before the call: an unknown class name still yields a plain Tower,
    // and the log is the only sign of the fallback.
    LogCapture log;
    Ref<PhysicsObject> level = maker.levelTower("NoSuchTower", run_->world(), CGPointMake(900, 0), 258, 215);
    EXPECT_TRUE(dynamic_cast<Tower*>(level.get()));
    EXPECT_TRUE(log.contains("NoSuchTower"));
    maker.setDimensions(level.get(), CGSizeMake(7 * 43, 3 * 43), false);
    EXPECT_EQ(static_cast<Tower*>(level.get())->unitSize(), CGSizeMake(7, 3));
    level->cleanup();
}
