#include "game/gameplay/GameLayer.h"
#include "foundation/Log.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/PropertyList.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/LiftInterface.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/physics/GLESDebugDraw.h"
#include "game/gameplay/physics/Grid.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/coins/Coin.h"
#include "game/gameplay/world/level/ChildLayerForColliders.h"
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "game/shell/data/Savegame.h"

#include "game/shell/ScreenTestSupport.h"
#include "orrery/actions/CCActionManager.h"
#include "orrery/sprites/CCSprite.h"

#include "support/LogCapture.h"
#include <algorithm>
#include <cmath>

using namespace pello;

namespace {
// A runner without game logic: a dynamic box that the test moves by hand.
class TestRunner : public PhysicsObject, public RunnerInterface {
  public:
    bool initWithWorld(b2World* w, CGPoint position, Object* delegate) override {
        setWorld(w);
        setDelegate(delegate);
        b2BodyDef definition;
        // Kinematic and without a velocity, so gravity does not pull the body down and it stays
        // where placeAt() puts it from tick to tick.
        definition.type = b2_kinematicBody;
        // Box2D works in metres while the tests speak in pixels, so positions are converted here
        // and again in placeAt().
        definition.position.Set(pixelsToMetres(position.x), pixelsToMetres(position.y));
        setBody(w->CreateBody(&definition));
        setContentSize(CGSizeMake(40, 40));
        setAnchorPoint(CGPointMake(0.5f, 0.5f));
        return true;
    }
    bool isDead() const override { return false; }
    bool canAcceptInput() const override { return true; }
    void jump() override {}
    float getCorrectRightBound() override { return getRightBound(); }
    int numCoins() const override { return 0; }
    int state() const override { return 0; }
    // The rest of the runner's interface is not exercised by these tests.
    void attachToPlatform(PhysicsObject*) override {}
    void detachFromPlatform(PhysicsObject*) override {}
    PhysicsObject* attachedPlatform() const override { return nullptr; }
    void landedOnPlatform(bool) override {}
    void didPerfectLanding() override {}
    void setFalling() override {}
    void reachedMaxHeight() override {}
    void applyLeavingImpulseWithDuration(float) override {}
    int travelType() const override { return 1; }
    b2Fixture* magnet() const override { return nullptr; }
    void incrementCoinCount(int) override {}
    void catchCoin(PhysicsObject*) override {}
    bool canDie() const override { return true; }
    bool canDieByHazard() const override { return true; }
    void dieByHazard() override {}
    void dieByET() override {}
    void dieElectrified() override {}
    void dieByFalling() override {}
    int numLives() const override { return 0; }
    void grantExtraLives(int) override {}
    void revive() override {}
    void startBoostingTillXIs(float) override {}
    void updateBoostEndingX(float) override {}
    void notifyLandingTowerCreated(Object*) override {}
    bool isBoosting() const override { return false; }
    void activateMagnetWithReach(float) override {}
    void placeAt(CGPoint pixels) {
        Box2DAdapter::setTransform(body(), b2Vec2(pixelsToMetres(pixels.x), pixelsToMetres(pixels.y)), 0);
    }
};
// A lift whose answers the test sets, on a tower node at a given right edge.
class TestLift : public PhysicsObject, public LiftInterface {
  public:
    // The tower is a node of its own, 100 wide and anchored at its middle, so placing it at
    // towerRight - 50 puts its right edge at towerRight. For towerRight = 300 it covers 200 to
    // 300. The lift itself is not positioned, because the tests speak of the tower's edges.
    TestLift(float towerRight, int liftState, bool initial, int liftGravity)
        : tower_(PhysicsObject::create()), state_(liftState), initial_(initial), gravity_(liftGravity) {
        tower_->setContentSize(CGSizeMake(100, 100));
        tower_->setAnchorPoint(CGPointMake(0.5f, 0.5f));
        tower_->setPosition(CGPointMake(towerRight - 50, 0));
    }
    PhysicsObject* tower() const override { return tower_.get(); }
    int state() const override { return state_; }
    bool isInInitPos() const override { return initial_; }
    int gravity() const override { return gravity_; }
    void changeGravity() override { gravity_ = gravity_ ? 0 : 1; }
    int whereIsXValueLocated(float) override { return 0; }
    bool willCollideWithPlayer(PhysicsObject*) override { return true; }
    bool isCollidingInFront() const override { return false; }
    void setNotColliding() override {}
    void forceCollidingBellow() override {}
    void notifyPlayerRoll() override {}
    float lastChangedGravityTime() const override { return 0; }
    float platformSpeed() const override { return 0; }

  private:
    Ref<PhysicsObject> tower_;
    int state_;
    bool initial_;
    int gravity_;
};
} // namespace

// Holds the run under test in run_ and gives it a bundle that contains a single level,
// "standard.plist". Asking for another name therefore exercises the path where the level file
// cannot be read.
class GameLayerTest : public ScreenTest {
  protected:
    // The folder has to exist before the level is written into it, and the bundle path has to be
    // set before a test calls build(), which passes a bare file name.
    void SetUp() override {
        ScreenTest::SetUp();
        std::filesystem::create_directories(root_ / "bundle");
        Paths::setBundle((root_ / "bundle").string());
        // Two empty layers are listed, yet a run built from this level has four, as the test of
        // allocSortedLayers() shows.
        Ref<Dictionary> layers = Dictionary::create({{"Back", Array::create()}, {"Logic", Array::create()}});
        writeLevel("standard.plist", Value(Dictionary::create(
                                         {{"Resources", Dictionary::create()}, {"Layers", Value(layers)}})));
    }
    // Most tests leave their run standing, so the reference is dropped and the shared manager's
    // pointer cleared here, before the base class takes down its own setup.
    void TearDown() override {
        run_ = nullptr;
        Manager::sharedManager()->setGameLayer(nullptr);
        ScreenTest::TearDown();
    }
    // Goes through the steps a reader undoes in reverse: a binary property list first, then the
    // cipher with the table key. A failed ASSERT leaves just this function, but it counts as
    // fatal, so GoogleTest skips the test body when it happens during SetUp.
    void writeLevel(const std::string& name, const Value& level) {
        std::optional<Data> plist = PropertyList::write(level, PropertyList::Format::Binary);
        ASSERT_TRUE(plist);
        std::optional<Data> file = EncipheredPropertyList::encipher(*plist, CipherKeys::kTableKey);
        ASSERT_TRUE(file);
        ASSERT_TRUE(FileUtils::writeFileAtomically((root_ / "bundle" / name).string(), *file));
    }
    // The fixture owns the run; the returned pointer is borrowed and is good until the next
    // build() or TearDown.
    GameLayer* build(const std::string& level = "standard.plist") {
        run_ = GameLayer::sceneFromFile(level);
        return run_.get();
    }
    // Keeps the order and the repeats but drops other names, so a test can compare the whole
    // sequence without knowing what else is posted during a build.
    std::vector<std::string> levelEvents() const {
        std::vector<std::string> out;
        for (const std::string& name : posted)
            if (name == events::levelLoadComplete || name == events::playModeChanged ||
                name == events::levelAfterLoadComplete || name == events::levelUnloadStarted)
                out.push_back(name);
        return out;
    }
    // The runner's body is created in the run's own world, so the run has to be built first. It
    // starts at x = -10, left of the tenth of the width at which the camera begins to follow.
    Ref<TestRunner> addRunner(GameLayer* run) {
        Ref<TestRunner> runner = makeRef<TestRunner>();
        runner->initWithWorld(run->world(), CGPointMake(-10, 100), run);
        run->setPlayer(runner.get());
        return runner;
    }
    Ref<GameLayer> run_;
};

TEST_F(GameLayerTest, BuildingALevelPostsTheLevelEventsInOrderAndTearingDownOnce) {
    GameLayer* run = build();
    // The play mode event is expected three times between the two load events; a missing or
    // additional one fails the comparison just as a wrong order does.
    std::vector<std::string> expected = {events::levelLoadComplete, events::playModeChanged,
                                         events::playModeChanged, events::playModeChanged,
                                         events::levelAfterLoadComplete};
    EXPECT_EQ(levelEvents(), expected);
    EXPECT_EQ(run->filename(), "standard");
    EXPECT_FALSE(run->renderBox2d()) << "a level dictionary turns the physics view off";
    EXPECT_EQ(Manager::sharedManager()->gameLayer(), run);
    // Drops the events of the build. The first destroyData() returns true and posts the unload
    // event, the second returns false and must not post it again.
    posted.clear();
    EXPECT_TRUE(run->destroyData());
    EXPECT_FALSE(run->destroyData());
    EXPECT_EQ(count(events::levelUnloadStarted), 1);
    EXPECT_EQ(Manager::sharedManager()->gameLayer(), nullptr);
}

TEST_F(GameLayerTest, ARunWithoutLevelFileHasTheFourLayersAndShowsThePhysicsView) {
    // The bundle has no "tutorial.plist", so the build logs that the file cannot be read and still
    // has to give a run with its four layers.
    LogCapture log;
    GameLayer* run = build("tutorial.plist");
    for (const char* name : {"Back", "Logic", "Front", "Debug"})
        EXPECT_TRUE(run->childLayerNamed(name)) << name;
    EXPECT_TRUE(log.contains("cannot be read"));
    Ref<GameLayer> bare = GameLayer::sceneFromFile("");
    EXPECT_TRUE(bare->renderBox2d());
    EXPECT_TRUE(bare->childLayerNamed("Logic"));
    // This run is not the one in run_, which TearDown releases, so the test ends it itself.
    bare->destroyData();
}

// The HUD, the tutorial and the picking objects hold the run through a WeakRunWorld: it reads the
// run while it lives and nothing once it has gone.
TEST_F(GameLayerTest, AWeakRunWorldReadsTheRunOnlyWhileItLives) {
    WeakRunWorld weak;
    EXPECT_EQ(weak.get(), nullptr);
    {
        AutoreleasePool pool; // holds the scene the run comes in
        Ref<GameLayer> bare = GameLayer::sceneFromFile("");
        weak = bare.get();
        EXPECT_EQ(weak.get(), static_cast<RunWorld*>(bare.get()));
        // At the end of the scope the local reference goes first and the pool last, since locals
        // are destroyed in reverse order. After that nothing here holds the run and the weak
        // pointer has to read null.
        bare->destroyData();
    }
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(GameLayerTest, TheFirstTickStepsTheWorldButAdvancesNoClockAndStepsAreFixed) {
    GameLayer* run = build();
    EXPECT_EQ(run->tickCount(), 0u);
    EXPECT_EQ(run->currentTime(), 0.0f);
    EXPECT_EQ(run->zoomFactor(), 1.0f);
    EXPECT_EQ(run->delta(), 0.0f);
    // This tick has a full delta, so the physics moves, but the clock stays at 0. The second tick
    // is the first one to add its 1/60 s.
    run->tick(1.0f / 60);
    EXPECT_EQ(run->tickCount(), 1u);
    EXPECT_EQ(run->currentTime(), 0.0f) << "the first tick advances no clock";
    EXPECT_FLOAT_EQ(run->delta(), 0.016666668f);
    run->tick(1.0f / 60);
    EXPECT_FLOAT_EQ(run->currentTime(), 1.0f / 60);
    // Slow motion scales the step given to the world, here to 0.2 / 60 s, and leaves the run's
    // clock alone: the third tick brings it to 2/60 s.
    run->startSlowMotion(0.2f);
    run->tick(1.0f / 60);
    EXPECT_FLOAT_EQ(run->delta(), 0.016666668f * 0.2f);
    EXPECT_FLOAT_EQ(run->currentTime(), 2.0f / 60) << "run time still follows the tick";

    run->pauseSystem()->pause("test", false, true, false);
    run->tick(1.0f / 60);
    EXPECT_EQ(run->delta(), 0.0f);
    run->pauseSystem()->unpause("test");
    // After a pause the clock behaves as at the start of the run: one tick passes without adding
    // time.
    float before = run->currentTime();
    run->tick(1.0f / 60);
    EXPECT_EQ(run->currentTime(), before) << "the first tick after a pause advances no clock";
}

TEST_F(GameLayerTest, GameTimeIsLockedToWholeTicksWhateverTheFrameRate) {
    GameLayer* run = build();
    // 120 frames of 1/120 s make one second, which is 60 ticks. 144 frames of 1/144 s also make
    // one second, but 144 is no multiple of 60, so rounding may leave the count one tick off.
    for (int i = 0; i < 120; ++i)
        run->frameTick(1.0f / 120); // a 120 Hz display
    EXPECT_EQ(run->tickCount(), 60u);
    unsigned before = run->tickCount();
    for (int i = 0; i < 144; ++i)
        run->frameTick(1.0f / 144);
    EXPECT_NEAR(double(run->tickCount() - before), 60.0, 1.0);
    before = run->tickCount();
    // Half a second would hold 30 ticks. One is run and the rest is dropped: the ordinary frame
    // that follows gives one tick again and does not catch up.
    run->frameTick(0.5f); // a slow frame: one tick, no jump
    EXPECT_EQ(run->tickCount(), before + 1);
    run->frameTick(1.0f / 60);
    EXPECT_EQ(run->tickCount(), before + 2);
}

TEST_F(GameLayerTest, TheCameraKeepsThePlayerAtATenthOfTheWidth) {
    GameLayer* run = build();
    Ref<TestRunner> runner = addRunner(run);
    float w = run->winSize().width;
    // Half of the tenth of the width, so the layer must not move to the right to bring the runner
    // to its usual place.
    runner->placeAt(CGPointMake(0.05f * w, 100));
    run->tick(1.0f / 60);
    EXPECT_FLOAT_EQ(run->logicLayer()->position().x, 0) << "at 0.1 x W or less the camera stays";
    runner->placeAt(CGPointMake(2000, 100));
    run->tick(1.0f / 60);
    // The layer moves left as the runner goes right, so the sum of both is the runner's place on
    // the screen. The distance is how far the layer has moved, in units of 43 x deviceScale: for a
    // width of 1000 and a scale of 1, (2000 - 100) / 43 = 44.2.
    float screenX = runner->position().x + run->logicLayer()->position().x;
    EXPECT_NEAR(screenX, 0.1f * w, 0.01f);
    EXPECT_NEAR(run->distance(), (2000 - 0.1f * w) / (43 * deviceScale), 0.01f);
    // The bounds are in world pixels and widen as the view zooms out: at a zoom of 0.5 twice the
    // window's width is visible.
    EXPECT_NEAR(run->getRightBound() - run->getLeftBound(), w / run->zoomFactor(), 0.01f);
}

TEST_F(GameLayerTest, ZoomingOutIsQuickAndZoomingInSlowAndLimited) {
    GameLayer* run = build();
    Ref<TestRunner> runner = addRunner(run);
    float h = run->winSize().height;
    runner->placeAt(CGPointMake(0, 2 * h));
    // Two ticks make one step of easing. The first still begins with the old position, and the
    // second is the first to see the runner at twice the window's height.
    run->tick(1.0f / 60);
    run->tick(1.0f / 60);
    float top = runner->getUpBound();
    // The target fits the runner's top and 200 x deviceScale above it into the height. With h =
    // 800, a scale of 1 and a top of 1600 it is 800 / 1800 = 0.444, and 15 % of the way there from
    // 1 gives 0.917.
    float target = h / (top + 200 * deviceScale);
    EXPECT_NEAR(run->zoomFactor(), 1.0f + 0.15f * (target - 1.0f), 1e-4) << "zooming out eases quickly";
    runner->placeAt(CGPointMake(0, 0));
    run->tick(1.0f / 60); // the zoom reads the player as the tick begins: the move shows next tick
    // Read after the tick that still zooms out for the old position, so the next tick is the first
    // one that zooms in.
    float s = run->zoomFactor();
    run->tick(1.0f / 60);
    // The gap to the target counts for no more than 0.035, so a tick adds at most 0.04 x 0.035 =
    // 0.0014, however far the target is.
    EXPECT_NEAR(run->zoomFactor(), s + 0.04f * 0.035f, 1e-4) << "zooming in: 0.035 at most, eased by 0.04";
}

TEST_F(GameLayerTest, TravelEventsFollowTheDistanceAfterTheTutorial) {
    GameLayer* run = build();
    Savegame::sharedSavegame()->setShowedTutorial(true);
    float unit = 43 * deviceScale;
    // Works back from a distance to the camera value: the distance in pixels plus the runner's
    // tenth of the width, negated. 100 units give -(4300 x deviceScale) - 0.1 x W. No runner is
    // added, so the tick does not follow one and keeps this value.
    auto moveTo = [&](float units) {
        run->setCameraPos(-(units * unit) - 0.1f * run->winSize().width);
        run->tick(1.0f / 60);
    };
    NotificationCenter::defaultCenter()->post(events::DOUBLE_JUMP);
    moveTo(100);
    NotificationCenter::defaultCenter()->post(events::DOUBLE_JUMP); // the mark moves to 100
    posted.clear();
    // The mark lies at 100, so 599 is 499 units without a double jump and 600 is the 500 that
    // posts the event. Posting moves the mark to the current distance, from which the next stretch
    // is counted.
    moveTo(599);
    EXPECT_EQ(count(events::TRAVEL_NOTDJ), 0);
    moveTo(600);
    EXPECT_EQ(count(events::TRAVEL_NOTDJ), 1);
    EXPECT_FLOAT_EQ(run->lastDJDistance(), run->distance());
    moveTo(4999.9f);
    EXPECT_EQ(count(events::TRAVEL_5000), 0);
    moveTo(5000);
    moveTo(5001);
    EXPECT_EQ(count(events::TRAVEL_5000), 2) << "on every tick at 5000 and beyond";

    std::vector<Ref<Dictionary>> infos;
    // The address of infos serves as the observer's identity, and the callback writes to infos by
    // reference, so the observer has to be removed before the vector goes out of scope.
    NotificationCenter::defaultCenter()->addObserver(
        &infos, events::TRAVEL_LIFT, [&](const Notification& n) { infos.push_back(n.userInfo); });
    run->playerTravelTypeChangedTo(1);
    run->setDistanceForTesting(run->distance() + 37.6f);
    // Leaving travel type 1 posts the distance covered since it began, cut to a whole number: 37.6
    // becomes 37. No tick runs in between, because a tick would work out the distance from the
    // camera again.
    run->playerTravelTypeChangedTo(0);
    NotificationCenter::defaultCenter()->removeObserver(&infos);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0]->intForKey(eventKeys::value), 37);
}

TEST_F(GameLayerTest, ABoostMakesDifficultyTimeRunThreeAndAHalfTimesFasterUntilItEnds) {
    GameLayer* run = build();
    // Uses up the tick that advances no clock, so that the boosted tick is the first to count.
    run->tick(1.0f / 60);
    run->startBoostOverUnits(20);
    run->tick(1.0f / 60);
    EXPECT_FLOAT_EQ(run->currentTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(run->difficultyTime(), 3.5f / 60);
    // The boosted tick has added 3.5 / 60 s of difficulty time. With the boost over, the next adds
    // 1 / 60 s, which makes 4.5 / 60 s. The run's own clock is not sped up.
    run->notifyBoostEnd();
    run->tick(1.0f / 60);
    EXPECT_FLOAT_EQ(run->difficultyTime(), 4.5f / 60);
}

TEST_F(GameLayerTest, LandingOnAnotherTowerIsAnnouncedEvenWhenItIsGoneButNotTheFirstLanding) {
    // The returned pointer is not needed: the run held by the fixture listens for the landings and
    // posts the event counted here.
    build();
    Ref<PhysicsObject> a = PhysicsObject::create(), b = PhysicsObject::create();
    auto land = [](PhysicsObject* tower) {
        NotificationCenter::defaultCenter()->post(events::LANDED_ON_TOWER, nullptr,
                                                  Dictionary::create({{eventKeys::tower, Value(tower)}}));
    };
    posted.clear();
    // The first landing has no earlier tower to differ from, and the second is on the same one, so
    // neither is announced.
    land(a.get());
    land(a.get());
    EXPECT_EQ(count(events::LANDED_ON_DIFFERENT_TOWER), 0);
    land(b.get());
    EXPECT_EQ(count(events::LANDED_ON_DIFFERENT_TOWER), 1);
    // A late jump: the tower left behind has left the screen and is gone when the runner lands
    // on the next one, which is still another tower.
    b = nullptr;
    // The new tower may even get the memory the old one had, so comparing addresses alone would
    // not reliably tell the two apart.
    Ref<PhysicsObject> c = PhysicsObject::create();
    land(c.get());
    EXPECT_EQ(count(events::LANDED_ON_DIFFERENT_TOWER), 2);
}

TEST_F(GameLayerTest, OneTowerLeavesPerTickAndOnlyAHeldLiftAnnouncesIt) {
    GameLayer* run = build();
    run->tick(1.0f / 60); // the first tick culls nothing
    float left = run->getLeftBound();
    // Three towers end 10 pixels left of the view and one reaches 10 pixels into it. Of the three,
    // one lift is still in its initial position and one has gravity 0; the third has left its
    // place and has gravity 1, and it is the one whose tower is announced.
    Ref<TestLift> untouched = makeRef<TestLift>(left - 10, 0, true, 1);
    Ref<TestLift> letGo = makeRef<TestLift>(left - 10, 2, false, 0);
    Ref<TestLift> held = makeRef<TestLift>(left - 10, 2, false, 1);
    Ref<TestLift> visible = makeRef<TestLift>(left + 10, 2, false, 1);
    for (TestLift* lift : {untouched.get(), letGo.get(), held.get(), visible.get()})
        run->registerPlatform(lift);
    ASSERT_EQ(run->towers().size(), 4u);
    posted.clear();
    // Two ticks take away the first two lifts that were registered, which are the silent ones, so
    // no event is due yet.
    run->tick(1.0f / 60);
    run->tick(1.0f / 60);
    EXPECT_EQ(run->towers().size(), 2u) << "at most one tower a tick";
    EXPECT_EQ(count(events::TOWER_LEFT_SCREEN), 0) << "never raised, or let go";
    // The first of these ticks removes the held lift's tower. The second finds nothing more to
    // remove, which shows that the visible tower stays and that the event is not repeated.
    run->tick(1.0f / 60);
    run->tick(1.0f / 60);
    EXPECT_EQ(count(events::TOWER_LEFT_SCREEN), 1);
    ASSERT_EQ(run->towers().size(), 1u) << "the tower still on screen stays";
    EXPECT_EQ(run->towers()[0].get(), visible->tower());
    EXPECT_EQ(run->platforms().size(), 1u);
}

TEST(GLESDebugDrawTest, RaysFadeAndGoWhenTheirLifeEnds) {
    GLESDebugDraw draw(nullptr, 48);
    draw.AddRay(b2Vec2(0, 0), b2Vec2(1, 0));
    draw.AddRayWithHit(b2Vec2(0, 0), b2Vec2(1, 0), b2Vec2(0.5f, 0), b2Vec2(0, 1));
    ASSERT_EQ(draw.rays().size(), 2u);
    // The normal is drawn half a metre long from the hit point, at 48 pixels a metre: 0 + 0.5 x 1
    // x 48 = 24.
    EXPECT_FLOAT_EQ(draw.rays()[1].normalEnd.y, 0.5f * 48);
    // A ray lives 1.5 s, so 0.5 s is left and the alpha is a third of its full value: 0.28 / 3 =
    // 0.093 for a ray without a hit and 0.7 / 3 = 0.233 for one with a hit. The green part tells
    // the two kinds apart.
    draw.UpdateRays(1.0f);
    float rgba[4];
    GLESDebugDraw::rayColor(draw.rays()[0], rgba);
    EXPECT_FLOAT_EQ(rgba[1], 1.0f);
    EXPECT_NEAR(rgba[3], 0.5f / 1.5f * 0.28f, 1e-6);
    GLESDebugDraw::rayColor(draw.rays()[1], rgba);
    EXPECT_FLOAT_EQ(rgba[1], 0.0f);
    EXPECT_NEAR(rgba[3], 0.5f / 1.5f * 0.7f, 1e-6);
    draw.UpdateRays(0.5f); // life exactly 0: dropped
    EXPECT_TRUE(draw.rays().empty());
}

TEST(GridTest, UnitLinesCoverTheViewWithEveryFifthPixelBright) {
    float unit = 43 * deviceScale;
    // The view is 10 units wide and 3 high and is shifted by two and a half units, so that the
    // start has a fraction to cut off.
    std::vector<Grid::Line> lines = Grid::lines(CGSizeMake(10 * unit, 3 * unit), -2.5f * unit, 0);
    ASSERT_FALSE(lines.empty());
    // x0 = unit x trunc(2.5): the first vertical line sits two units in.
    EXPECT_FLOAT_EQ(lines[0].from.x, std::trunc(2 * unit));
    std::size_t vertical = 0, horizontal = 0;
    for (const Grid::Line& line : lines) {
        bool isVertical = line.from.x == line.to.x;
        (isVertical ? vertical : horizontal)++;
        // The brightness follows the line's whole pixel and not its number. At a scale of 1 the
        // line at 86 is faint, since 86 % 5 is 1, and the one five units in, at 215, is bright.
        int pixel = int(isVertical ? line.from.x : line.from.y);
        EXPECT_EQ(line.color.a, pixel % 5 == 0 ? 255 : 75);
    }
    EXPECT_EQ(vertical, 12u) << "the view's width plus two units";
    EXPECT_EQ(horizontal, 3u);
    EXPECT_TRUE(Grid::lines(CGSizeMake(0, 0), 0, 0).empty());
}

TEST_F(GameLayerTest, TheToolsClearTowersAndCoinsFromAPointOnAndFindTheHighestCoin) {
    GameLayer* run = build();
    // Far beyond the course's own: towers 100 px wide whose left edges lie at X, X + 200, X + 400,
    // and coins above everything the course places.
    const float X = 100000;
    Ref<TestLift> lifts[] = {makeRef<TestLift>(X + 100, 0, true, 0), makeRef<TestLift>(X + 300, 0, true, 0),
                             makeRef<TestLift>(X + 500, 0, true, 0)};
    for (const Ref<TestLift>& lift : lifts)
        run->registerPlatform(lift.get());
    Coin* low = run->course()->createCoinAt(CGPointMake(X + 150, 4000), Coin::Platinum);
    Coin* high = run->course()->createCoinAt(CGPointMake(X + 250, 5000), Coin::Platinum);
    Coin* sameHeight = run->course()->createCoinAt(CGPointMake(X + 350, 5000), Coin::Platinum);
    // The two upper coins share a height of 5000, and the one further along is the answer. Taking
    // it out of the zoom's consideration leaves the other, still above the one at 4000.
    EXPECT_EQ(run->getHighestNextVisibleCoin(), sameHeight) << "a later coin wins a tie";
    sameHeight->setConsiderForZoom(false);
    EXPECT_EQ(run->getHighestNextVisibleCoin(), high);

    // The run may already hold towers and coins of its own, so the checks compare with these
    // counts and not with fixed numbers.
    std::size_t towersBefore = run->towers().size(), coinsBefore = run->coins().size();
    // The left edges lie at X, X + 200 and X + 400, so the cut takes the last two. The tower at X
    // stays and is then the last in the list.
    run->clearTowersAfterX(X + 200); // a tower starting exactly there goes too
    EXPECT_EQ(run->towers().size(), towersBefore - 2);
    EXPECT_EQ(run->platforms().size(), towersBefore - 2);
    ASSERT_FALSE(run->towers().empty());
    EXPECT_EQ(run->towers().back().get(), lifts[0]->tower());
    // The cut lies 21.5 left of the middle coin. That coin and the one at X + 350 go, while the
    // one at X + 150 stays and becomes the highest again.
    run->clearCoinsAfterX(X + 250 - 21.5f);
    EXPECT_EQ(run->coins().size(), coinsBefore - 2);
    EXPECT_EQ(run->getHighestNextVisibleCoin(), low);
}

TEST_F(GameLayerTest, TheToolsLevelEndsLayersAndThrowablesAnswerAsTheyAreKept) {
    GameLayer* run = build();
    std::vector<Ref<ChildLayer>> layers = run->allocSortedLayers();
    ASSERT_EQ(layers.size(), 4u);
    // Neighbours may share a z order, so the check is for "not greater". The ends of the list are
    // then checked by name.
    for (std::size_t i = 1; i < layers.size(); ++i)
        EXPECT_LE(layers[i - 1]->zOrder(), layers[i]->zOrder());
    EXPECT_EQ(layers.front().get(), run->childLayerNamed("Back"));
    EXPECT_EQ(layers.back().get(), run->childLayerNamed("Debug"));

    EXPECT_FALSE(run->hasRemainingAmmo());
    Ref<Object> thrown = makeRef<Object>(), other = makeRef<Object>();
    run->setLastThrowable(thrown.get());
    // Removing an object that is not the last throwable must leave the stored one alone; the
    // matching one clears it to null.
    run->removeThrowable(other.get());
    EXPECT_EQ(run->lastThrowable(), thrown.get());
    run->removeThrowable(thrown.get());
    EXPECT_EQ(run->lastThrowable(), nullptr);

    // Marking the level as failed sets the flag and the result timer but still allows a pause. It
    // is levelComplete() that takes the pause away.
    run->markLevelAsFailed();
    EXPECT_TRUE(run->failedLevel());
    EXPECT_FALSE(run->wonLevel());
    EXPECT_EQ(run->resultTimer(), 100);
    EXPECT_TRUE(run->canPauseGame());
    run->levelComplete();
    EXPECT_FALSE(run->canPauseGame()) << "the end screen was asked for";
}

// A background cloud drifts leftwards at one speed, the window's width in 40 s, and starts again
// with its left side at the right edge once its right side has passed the left edge.
TEST_F(GameLayerTest, ACloudCrossesTheWindowAndStartsAgainAtTheRight) {
    GameLayer* run = build();
    const float width = run->winSize().width;
    ASSERT_GT(width, 0);
    const float speed = width / 40, frame = 1.0f / 60;
    Ref<CCNode> sky = CCNode::node();
    // No scene enters this node, so it is done by hand: a child's actions advance only while its
    // parent is running. The onExit() at the end is its counterpart.
    sky->onEnter();
    Ref<CCSprite> cloud = CCSprite::sprite();
    cloud->setContentSize(CGSizeMake(100, 40));
    cloud->setAnchorPoint(CGPointMake(0.25f, 0.5f));
    cloud->setScale(0.5f); // 50 wide: 12.5 left of its position, 37.5 right of it
    cloud->setPosition(CGPointMake(0, 300));
    sky->addChild(cloud.get());
    // At the start the cloud's left side touches the right edge, at the finish its right side
    // touches the left edge, so the path is the width plus 50. At width / 40 a second, a window
    // 1000 wide is crossed in 42 s.
    const float start = width + 12.5f, finish = -37.5f, middle = (start + finish) / 2;
    CCActionManager* actions = CCActionManager::sharedManager();

    struct Case {
        float factor;
        float x;
    };
    // Factors below 0 and above 1 are held to the two ends, and NAN counts as 0, so the cloud
    // cannot be placed off its path or at an undefined x.
    const Case cases[] = {{0, start}, {0.5f, middle}, {1, finish}, {-3, start}, {7, finish}, {NAN, start}};
    for (const Case& c : cases) {
        run->recycleCloudSprite(cloud.get(), c.factor);
        EXPECT_NEAR(cloud->position().x, c.x, 1e-3) << c.factor;
        EXPECT_EQ(cloud->position().y, 300) << c.factor;
        // The calls are made on one cloud again and again, so a drift that was added without
        // ending the one before would show up here as a second action.
        EXPECT_EQ(actions->numberOfRunningActionsInTarget(cloud.get()), 1u) << "one drift at " << c.factor;
    }
    // A factor of 1 leaves no way to go. The cloud has to wrap at once, and after two frames it
    // can be at most two frames of drift away from the start.
    run->recycleCloudSprite(cloud.get(), 1);
    actions->update(frame);
    actions->update(frame);
    EXPECT_GT(cloud->position().x, start - 2 * speed * frame) << "a cloud that has arrived starts again";

    run->recycleCloudSprite(cloud.get(), 0.5f);
    // 61 updates move the cloud for 60 frames, which is one second and so exactly one speed to the
    // left of the middle.
    for (int i = 0; i < 61; ++i)
        actions->update(frame); // the first step starts the move
    EXPECT_NEAR(cloud->position().x, middle - speed, 0.01f);
    // The seconds left to the finish. For a width of 1000 the speed is 25, the cloud is at 462.5,
    // and the 500 pixels to -37.5 take 20 s, or 1200 frames.
    const float remaining = (middle - speed - finish) / speed;
    int frames = 0;
    float x = cloud->position().x;
    // The limit of 60 s ends the loop even if the cloud never wraps; the checks after it then fail
    // and the test does not hang.
    while (frames < 3600) {
        actions->update(frame);
        ++frames;
        // The cloud moves left, so a larger x can only be the jump back to the start. Leaving
        // before x is updated keeps the last position before the jump for the check against the
        // finish.
        if (cloud->position().x > x) break;
        x = cloud->position().x;
        EXPECT_GE(x, finish - 1e-3) << "never beyond its end";
    }
    EXPECT_NEAR(frames * frame, remaining, 3 * frame) << "arrives at the speed";
    EXPECT_NEAR(x, finish, speed * frame + 0.01f);
    EXPECT_NEAR(cloud->position().x, start, speed * frame + 0.01f) << "and starts again at the right";
    EXPECT_EQ(cloud->position().y, 300);
    EXPECT_EQ(actions->numberOfRunningActionsInTarget(cloud.get()), 1u);
    sky->onExit();
}
