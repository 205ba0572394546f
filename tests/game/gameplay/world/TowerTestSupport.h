/*
 * Gives tower and lift tests a ticking world in which the calls made on the runner end up in a
 * list that can be checked. TowerRunTest puts the tuning in place and makes the run; a test then
 * adds towers and a runner and advances the run with tick. The runner has two positions that are
 * set separately, the node's through setPosition and the body's through placeBody. Results are
 * read from the runner's calls, state_ and attached_, or from the posted event names through
 * postedAmong.
 */
#pragma once
// A run without level file, towers placed by hand and a small runner body that records what the
// towers and lifts tell it. The runner's node is placed by the test (its update does not copy the
// body), so that landings are decided at exact bounds while its body makes the real contacts.
#include "foundation/Random.h"
#include "foundation/objects/ClassRegistry.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/WorldNode.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/lifts/LiftPlatform.h"
#include "game/gameplay/world/towers/ThemeManager.h"
#include "game/gameplay/world/towers/Tower.h"
#include "game/shell/data/AnimationTrack.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/Savegame.h"

#include "game/shell/ScreenTestSupport.h"

#include <string>
#include <vector>

using namespace pello;

class FakeRunner : public PhysicsObject, public RunnerInterface {
  public:
    // One game unit wide and two high, at the 43 pixels a unit that addTower uses.
    static constexpr float kWidth = 43, kHeight = 86;

    bool initWithWorld(b2World* w, CGPoint position, Object* delegate) override {
        setWorld(w);
        setDelegate(delegate);
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        // Keeps the box upright, so a contact at a tower's edge cannot tip it over.
        definition.fixedRotation = true;
        definition.position.Set(pixelsToMetres(position.x), pixelsToMetres(position.y));
        b2Body* made = w->CreateBody(&definition);
        b2PolygonShape box;
        // SetAsBox takes half extents and centres the box on the body. With the anchor at the
        // middle of the node, body and node positions name the same point, the runner's centre.
        box.SetAsBox(pixelsToMetres(kWidth / 2), pixelsToMetres(kHeight / 2));
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1;
        fixture.friction = 0.2f;
        Box2DAdapter::createFixture(made, fixture);
        setBody(made);
        setCategory(kCategoryPlayer, kMaskAll);
        setContentSize(CGSizeMake(kWidth, kHeight));
        setAnchorPoint(CGPointMake(0.5f, 0.5f));
        setPosition(position);
        return true;
    }
    // The test places the node; the body moves on its own.
    using PhysicsObject::update;
    // The using line above keeps any other update overloads of the base class callable, which this
    // override would otherwise hide by name.
    void update() override { processContacts(); }
    void placeBody(CGPoint centre, b2Vec2 velocity = b2Vec2(0, 0)) {
        Box2DAdapter::setTransform(body(), b2Vec2(pixelsToMetres(centre.x), pixelsToMetres(centre.y)), 0);
        body()->SetLinearVelocity(velocity);
        // Setting a zero velocity, the default here, does not wake a Box2D body, so a sleeping
        // runner has to be woken explicitly to be simulated from its new place.
        body()->SetAwake(true);
    }

    bool isDead() const override { return false; }
    bool canAcceptInput() const override { return true; }
    void jump() override {}
    float getCorrectRightBound() override { return getRightBound(); }
    int numCoins() const override { return 0; }
    int state() const override { return state_; }
    PhysicsObject* attachedPlatform() const override { return attached_; }
    void attachToPlatform(PhysicsObject* lift) override {
        attached_ = lift;
        calls.push_back("attach");
    }
    void detachFromPlatform(PhysicsObject* lift) override {
        // A detach from a lift that is no longer the attached one leaves the newer one in place:
        // attach A, attach B, detach A ends with B attached. The call is recorded either way.
        if (attached_ == lift) attached_ = nullptr;
        calls.push_back("detach");
    }
    void reachedMaxHeight() override {
        // The one call in this class that changes state_; the others, setFalling included, are
        // just recorded.
        state_ = 16;
        calls.push_back("reachedMaxHeight");
    }
    void setFalling() override { calls.push_back("setFalling"); }
    void applyLeavingImpulseWithDuration(float) override { calls.push_back("leavingImpulse"); }
    void didPerfectLanding() override { calls.push_back("didPerfectLanding"); }
    void landedOnPlatform(bool) override { calls.push_back("landedOnPlatform"); }
    bool canDie() const override { return true; }
    void dieByFalling() override { calls.push_back("dieByFalling"); }
    void dieElectrified() override { calls.push_back("dieElectrified"); }
    void dieByET() override { calls.push_back("dieByET"); }

    // Whole names are compared, so count("attach") does not include "detach".
    int count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

    int state_ = 0;
    PhysicsObject* attached_ = nullptr;
    std::vector<std::string> calls;
};

class TowerRunTest : public ScreenTest {
  protected:
    static constexpr float kTick = 1.0f / 60;

    void SetUp() override {
        ScreenTest::SetUp();
        deviceScale = physicsScale = 1;
        GlobalVariables* globals = GlobalVariables::sharedGlobalVariables();
        globals->setPerfectLandingPercentage(0.25f);
        globals->setInGameMaxHeight(14);
        globals->setPlatformSpeed(constantTrack(4).get());
        run_ = GameLayer::scene();
        run_->setWorldGravity(-30);
    }
    // The fixture's references to runner and towers go before the run destroys its data. The
    // manager is shared between tests, so its layer is cleared too, or the next test could find
    // this run there.
    void TearDown() override {
        runner_ = nullptr;
        towers_.clear();
        if (run_) run_->destroyData();
        run_ = nullptr;
        Manager::sharedManager()->setGameLayer(nullptr);
        ScreenTest::TearDown();
    }

    // Two points with the same y make the track flat: constantTrack(4) has (0, 4) and (100, 4),
    // and reads 4 between them.
    static Ref<AnimationTrack> constantTrack(float value) {
        Ref<Dictionary> point = Dictionary::create({{"x", Value(0)}, {"y", Value(double(value))}});
        Ref<Dictionary> last = Dictionary::create({{"x", Value(100)}, {"y", Value(double(value))}});
        return AnimationTrack::trackWithDictionary(
            Dictionary::create({{"points", Value(Array::create({Value(point), Value(last)}))}}).get());
    }
    // A tower of `units` (width, height) game units with its bottom-left corner at `x` on the
    // ground line, registered as the course does.
    Tower* addTower(float x, float widthUnits, float heightUnits, int type = Tower::TowerTypeNormal) {
        Ref<Tower> tower = Tower::create();
        // addTower(0, 10, 5) gives a tower 430 pixels wide and 215 high.
        tower->initWithWorld(run_->world(), CGPointMake(x, 0), widthUnits * 43, heightUnits * 43, run_.get(),
                             type);
        tower->registerPlatform();
        run_->registerPhysicsObject(tower.get());
        // Holding a reference here keeps the returned plain pointer usable until TearDown.
        towers_.push_back(tower);
        return tower.get();
    }
    // The centre is in pixels and places both node and body. The fixture owns the runner, and a
    // second call replaces the one it holds.
    FakeRunner* addRunner(CGPoint centre) {
        runner_ = makeRef<FakeRunner>();
        runner_->initWithWorld(run_->world(), centre, run_.get());
        run_->setPlayer(runner_.get());
        return runner_.get();
    }
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            run_->tick(kTick);
    }
    // Keeps the order of posting and the repeats: with B, X, A, B posted, asking for A and B gives
    // B, A, B. List each name once, as a name listed twice is added twice for every post.
    std::vector<std::string> postedAmong(std::initializer_list<const char*> names) const {
        std::vector<std::string> out;
        for (const std::string& name : posted)
            for (const char* wanted : names)
                if (name == wanted) out.push_back(name);
        return out;
    }

    Ref<GameLayer> run_;
    Ref<FakeRunner> runner_;
    std::vector<Ref<Tower>> towers_;
};
