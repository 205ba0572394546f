/*
 * Builds runs from level files that the test writes itself, with a runner that tallies the coins
 * handed to it. SetUp points the bundle at a scratch directory, writes a level with empty sections
 * there and seeds the random numbers. A test writes any level of its own before build, which loads
 * it by name, and calls addRunner after, since the runner's body needs the run's world. Coins
 * arrive through takeCoin, which updates the tally and posts the collect event, so a test can
 * check either the runner's fields or countPosted.
 */
#pragma once
// A run for the world's tests: a level written to a scratch bundle, tuning tracks set by hand and
// a runner that the test moves, with a body, an optional magnet and a record of what it caught.
#include "foundation/Random.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/PropertyList.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/coins/Coin.h"
#include "game/gameplay/world/coins/CoinCatcher.h"
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/Savegame.h"

#include "game/shell/ScreenTestSupport.h"

#include <string>
#include <vector>

namespace worldtest {

using namespace pello;

// A runner whose state the test sets; it counts coins the way the game's runner does.
class TestCatcher : public PhysicsObject, public RunnerInterface, public CoinCatcher {
  public:
    bool initWithWorld(b2World* w, CGPoint position, Object* delegate) override {
        setWorld(w);
        setDelegate(delegate);
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        // Without gravity the body stays at the height where the test put it instead of falling
        // between ticks.
        definition.gravityScale = 0;
        definition.position.Set(pixelsToMetres(position.x), pixelsToMetres(position.y));
        setBody(w->CreateBody(&definition));
        b2PolygonShape box;
        // Half extents: the box is 20 by 40 pixels, the same as the content size set below.
        box.SetAsBox(pixelsToMetres(10), pixelsToMetres(20));
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1;
        // A sensor reports its contacts but is never pushed by them, so touching a coin or a tower
        // does not move the runner.
        fixture.isSensor = true;
        fixture.filter.categoryBits = kCategoryPlayer;
        bodyFixture_ = Box2DAdapter::createFixture(body(), fixture);
        setContentSize(CGSizeMake(20, 40));
        setAnchorPoint(CGPointMake(0.5f, 0.5f));
        setPosition(position);
        return true;
    }
    // Call after initWithWorld, as the fixture is added to the existing body, and once per runner,
    // as isMagnetFixture knows the latest one only. The size is half a side: 50 gives a square of
    // 100 by 100 pixels around the runner's centre.
    void addMagnet(float halfSizePixels) {
        b2PolygonShape box;
        box.SetAsBox(pixelsToMetres(halfSizePixels), pixelsToMetres(halfSizePixels));
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = true;
        fixture.filter.categoryBits = 1;
        magnet_ = Box2DAdapter::createFixture(body(), fixture);
    }
    // Moves body and node together, so that code reading either one sees the same place before the
    // next tick. The body is woken because a transform alone does not wake it, and contacts
    // between sleeping bodies are not updated.
    void placeAt(CGPoint pixels) {
        Box2DAdapter::setTransform(body(), b2Vec2(pixelsToMetres(pixels.x), pixelsToMetres(pixels.y)), 0);
        body()->SetAwake(true);
        setPosition(pixels);
    }
    // RunnerInterface
    bool isDead() const override { return dead; }
    bool canAcceptInput() const override { return acceptsInput; }
    void jump() override {}
    float getCorrectRightBound() override { return getRightBound(); }
    int numCoins() const override { return coins; }
    int state() const override { return playerStateValue; }
    // CoinCatcher
    void takeCoin(Coin* coin) override {
        caught.push_back(coin->value());
        // A hazard is listed in caught but adds no coins and posts nothing. A coin of amount 5
        // adds 5 to the tally and posts one event carrying 5.
        if (coin->value() != Coin::Hazard) {
            coins += coin->amount();
            NotificationCenter::defaultCenter()->post(
                events::COLLECT_COIN, nullptr,
                Dictionary::create({{eventKeys::value, Value(coin->amount())}}));
        }
        // Hazards and coins alike are told they were caught, after their value and amount have
        // been read.
        coin->catchMe();
    }
    // The null check matters before addMagnet: magnet_ is still null then, and a null fixture
    // would otherwise match it.
    bool isMagnetFixture(const b2Fixture* f) const override { return f && f == magnet_; }
    bool isBodyFixture(const b2Fixture* f) const override { return f && f == bodyFixture_; }
    CGPoint visualPosition() const override { return position(); }
    CGSize runnerSize() const override { return contentSize(); }
    float horizontalVelocity() const override { return speed; }
    bool isBoosting() const override { return false; }
    int playerState() const override { return playerStateValue; }
    int animZOrder() const override { return 100000; }

    bool dead = false;
    bool acceptsInput = true;
    // Answers both state() and playerState(), so the two interfaces cannot disagree.
    int playerStateValue = 0;
    int coins = 0;
    // Reported by horizontalVelocity as it stands; setting it does not move the body.
    float speed = 10;
    std::vector<int> caught;

  private:
    b2Fixture* bodyFixture_ = nullptr;
    b2Fixture* magnet_ = nullptr;
};

class WorldTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::filesystem::create_directories(root_ / "bundle");
        Paths::setBundle((root_ / "bundle").string());
        // The level that build loads by default: both sections are present and empty.
        writeLevel("standard.plist", Value(Dictionary::create({{"Resources", Dictionary::create()},
                                                               {"Layers", Dictionary::create()}})));
        // A fixed seed makes the random choices repeat from one execution to the next.
        Random::seed(7);
        Savegame::sharedSavegame()->setShowedTutorial(true);
    }
    void TearDown() override {
        run_ = nullptr;
        Manager::sharedManager()->setGameLayer(nullptr);
        ScreenTest::TearDown();
    }
    // Turns the level into a binary property list, enciphers it and stores it in the scratch
    // bundle. A failed ASSERT leaves this helper only; the calling test carries on with the
    // failure recorded.
    void writeLevel(const std::string& name, const Value& level) {
        std::optional<Data> plist = PropertyList::write(level, PropertyList::Format::Binary);
        ASSERT_TRUE(plist);
        std::optional<Data> file = EncipheredPropertyList::encipher(*plist, CipherKeys::kTableKey);
        ASSERT_TRUE(file);
        ASSERT_TRUE(FileUtils::writeFileAtomically((root_ / "bundle" / name).string(), *file));
    }
    // The fixture owns the run, and another build replaces it, so do not keep the pointer from an
    // earlier one.
    GameLayer* build(const std::string& level = "standard.plist") {
        run_ = GameLayer::sceneFromFile(level);
        return run_.get();
    }
    // The fixture keeps no reference to the runner, so the test should hold the returned one while
    // it uses it. By default the right edge is at x 0, from centre -10 plus half the width of 20.
    Ref<TestCatcher> addRunner(GameLayer* run, CGPoint at = CGPointMake(-10, 100)) {
        Ref<TestCatcher> runner = makeRef<TestCatcher>();
        runner->initWithWorld(run->world(), at, run);
        run->setPlayer(runner.get());
        return runner;
    }
    // A flat track of the value: every difficulty gives it (plain numbers, not game units).
    static void setTrack(const std::string& slot, float value) {
        Ref<Dictionary> first =
            Dictionary::create({{"x", Value(0.0)}, {"y", Value(double(value))}, {"continuous", Value(true)}});
        Ref<Dictionary> last = Dictionary::create({{"x", Value(1000.0)}, {"y", Value(double(value))}});
        Ref<Array> points = Array::create();
        points->add(Value(first));
        points->add(Value(last));
        // For slot "s" and value 3 this is {"s": {"points": [...]}}, with y 3 at x 0 and at x
        // 1000.
        Ref<Dictionary> group =
            Dictionary::create({{slot, Value(Dictionary::create({{"points", Value(points)}}))}});
        GlobalVariables::sharedGlobalVariables()->updateGroupConfigurationWithDictionary(group.get());
    }
    int countPosted(const std::string& name) const {
        return int(std::count(posted.begin(), posted.end(), name));
    }
    void tick(GameLayer* run, int ticks = 1) {
        for (int i = 0; i < ticks; ++i)
            run->tick(GameLayer::kTickSeconds);
    }
    Ref<GameLayer> run_;
};

} // namespace worldtest
