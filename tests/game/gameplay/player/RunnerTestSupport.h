#pragma once
// A run built the way the program builds it (its runner made by the class name "Player"), with
// small hand-made lifts and coins: the tuning values the runner reads are set by the fixture.
#include "foundation/objects/Array.h"
#include "game/gameplay/CoinInterface.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/LiftInterface.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/controls/GameControlsManager.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/support/BooleanNumber.h"
#include "game/shell/data/AnimationTrack.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/Savegame.h"

#include "game/shell/ScreenTestSupport.h"

#include <string>
#include <vector>

namespace runner_test {

using namespace pello;

// A track that answers `value` everywhere.
inline Ref<AnimationTrack> flatTrack(float value) {
    Ref<Array> points = Array::create();
    points->add(Dictionary::create({{"x", 0.0f}, {"y", value}}));
    points->add(Dictionary::create({{"x", 1000.0f}, {"y", value}}));
    return AnimationTrack::trackWithDictionary(Dictionary::create({{"points", points}}), false);
}

// A lift slab whose answers the test sets: a kinematic box of `size` pixels with its node at the
// box's bottom-left corner, as a lift's.
class FakeLift : public PhysicsObject, public LiftInterface {
  public:
    static Ref<FakeLift> make(b2World* world, CGPoint bottomLeft, CGSize size) {
        Ref<FakeLift> lift = makeRef<FakeLift>();
        lift->setWorld(world);
        b2BodyDef definition;
        definition.type = b2_kinematicBody;
        definition.position.Set(pixelsToMetres(bottomLeft.x), pixelsToMetres(bottomLeft.y));
        b2Body* body = world->CreateBody(&definition);
        b2PolygonShape box;
        box.SetAsBox(pixelsToMetres(size.width / 2), pixelsToMetres(size.height / 2),
                     b2Vec2(pixelsToMetres(size.width / 2), pixelsToMetres(size.height / 2)), 0);
        b2FixtureDef fixture;
        fixture.shape = &box;
        Box2DAdapter::createFixture(body, fixture);
        lift->setBody(body);
        lift->setCategory(kCategoryWorld, kMaskAll);
        lift->setContentSize(size);
        lift->setPosition(bottomLeft);
        return lift;
    }
    float getUpBound() override { return position().y + contentSize().height; }
    PhysicsObject* tower() const override { return nullptr; }
    int state() const override { return 0; }
    bool isInInitPos() const override { return true; }
    int gravity() const override { return 0; }
    void changeGravity() override {}
    int whereIsXValueLocated(float) override { return 0; }
    bool willCollideWithPlayer(PhysicsObject*) override { return true; }
    bool isCollidingInFront() const override { return front; }
    void setNotColliding() override { calls.push_back("setNotColliding"); }
    void forceCollidingBellow() override { calls.push_back("forceCollidingBellow"); }
    void notifyPlayerRoll() override { calls.push_back("notifyPlayerRoll"); }
    float lastChangedGravityTime() const override { return 0; }
    float platformSpeed() const override { return speed; }

    bool front = true;
    float speed = 3.0f;
    std::vector<std::string> calls;
};

// A coin (or a flying hazard with value 666) on a kinematic body: a box of `half` metres.
class FakeCoin : public PhysicsObject, public CoinInterface {
  public:
    static Ref<FakeCoin> make(b2World* world, b2Vec2 centre, int coinValue, int coinAmount = 1) {
        Ref<FakeCoin> coin = makeRef<FakeCoin>();
        coin->value_ = coinValue;
        coin->amount_ = coinAmount;
        coin->setWorld(world);
        b2BodyDef definition;
        definition.type = b2_kinematicBody;
        definition.position = centre;
        b2Body* body = world->CreateBody(&definition);
        b2PolygonShape box;
        box.SetAsBox(0.2f, 0.2f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = true;
        Box2DAdapter::createFixture(body, fixture);
        coin->setBody(body);
        coin->setCategory(kCategoryWorld, kMaskAll);
        return coin;
    }
    int value() const override { return value_; }
    int amount() const override { return amount_; }
    void catchMe() override { ++caught; }
    void forcedCatchMeWithMagnet(bool magnet) override {
        ++forced;
        withMagnet = magnet;
    }
    bool isFixtureCollidableWithPlayer(const b2Fixture*) const override { return true; }

    int caught = 0;
    int forced = 0;
    bool withMagnet = false;

  private:
    int value_ = 1;
    int amount_ = 1;
};

class RunnerTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Savegame::sharedSavegame()->setShowedTutorial(true);
        Savegame::sharedSavegame()->setBestDistance(0);
        GameControlsManager::sharedGameControlsManager()->enableAll();
        beforeTheRun();
        GlobalVariables* globals = GlobalVariables::sharedGlobalVariables();
        globals->setPlayerXSpeed(flatTrack(kRunSpeed).get());
        globals->setPlatformSpeed(flatTrack(kPlatformSpeed).get());
        globals->setJumpForce(12.5f);
        globals->setJumpForceUp(14.5f);
        // The runner's animations, as the program loads them at launch.
        VSZAnimationCache::sharedVSZAnimationCache()->loadAnimationsFromFile("animations.plist");
        run = GameLayer::sceneFromFile("");
        run->setWorldGravity(-30);
        player = dynamic_cast<Player*>(run->player());
        ASSERT_NE(player, nullptr) << "the run makes its runner from the class name Player";
        NotificationCenter::defaultCenter()->addObserver(this, "CAN_JUMP", [this](const Notification& n) {
            canJumpValues.push_back(BooleanNumber::isYes(n.sender));
        });
        posted.clear();
    }
    void TearDown() override {
        NotificationCenter::defaultCenter()->removeObserver(this);
        if (run) run->destroyData();
        player = nullptr;
        run = nullptr;
        Manager::sharedManager()->setGameLayer(nullptr);
        ScreenTest::TearDown();
    }
    // What a program with the layers above sets up before the run is made (this one links no
    // progression, so the run draws no missions).
    virtual void beforeTheRun() {}
    // Ticks of the run (the first after a build moves no clock).
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            run->tick(GameLayer::kTickSeconds);
    }
    // The names posted since the last clear, without the level's own events.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const std::string& name : posted)
            if (name != "playModeChanged" && name != "levelLoadComplete" && name != "levelAfterLoadComplete")
                out.push_back(name);
        return out;
    }
    b2Vec2 velocity() const { return player->body()->GetLinearVelocity(); }
    void setVelocity(b2Vec2 v) { player->body()->SetLinearVelocity(v); }

    static constexpr float kRunSpeed = 8.0f;
    static constexpr float kPlatformSpeed = 3.0f;
    Ref<GameLayer> run;
    Player* player = nullptr;
    std::vector<bool> canJumpValues;
};

} // namespace runner_test
