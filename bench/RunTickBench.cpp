// The run's tick without drawing: the physics step, the contact delivery, the game logic and the
// visit of the run's scene, at the busiest moment the run has so far: the runner (the run's own
// "Player", with its animations) running over a row of 30 static tower boxes with 30 listening coin
// boxes above them, every object registered with the run. Reports the heap allocations per tick in
// the steady state, which must be 0.
#include "foundation/Array.h"
#include "foundation/AutoreleasePool.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerClasses.h"
#include "game/shell/Manager.h"
#include "game/shell/data/AnimationTrack.h"
#include "game/shell/data/GlobalVariables.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCScene.h"
#include "platform/GLSurface.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

using AllocationCounter::allocations;
using namespace pello;

namespace {
class BenchBox : public PhysicsObject {
  public:
    static Ref<BenchBox> make(b2World* world, b2BodyType type, b2Vec2 centre, b2Vec2 half, uint16 category,
                              bool listens) {
        Ref<BenchBox> box = makeRef<BenchBox>();
        box->listens_ = listens;
        box->setWorld(world);
        b2BodyDef definition;
        definition.type = type;
        definition.position = centre;
        b2Body* body = world->CreateBody(&definition);
        b2PolygonShape shape;
        shape.SetAsBox(half.x, half.y);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = 0;
        Box2DAdapter::createFixture(body, fixture);
        box->setBody(body);
        box->setCategory(category, kMaskAll);
        box->setContentSize(CGSizeMake(metresToPixels(2 * half.x), metresToPixels(2 * half.y)));
        box->setAnchorPoint(CGPointMake(0.5f, 0.5f));
        return box;
    }
    bool isListenningToContacts() const override { return listens_; }

  private:
    bool listens_ = false;
};

struct Stage {
    std::unique_ptr<GLSurface> surface;
    Ref<EAGLView> view;
    Ref<GameLayer> run;
    Player* runner = nullptr; // held by the run
    AutoreleasePool pool;

    Stage() {
        std::string error;
        surface = GLSurface::createHeadless(64, 64, &error);
        if (!surface) return;
        CCDirector::setDirectorType(kCCDirectorTypeDisplayLink);
        auto* director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
        view = EAGLView::create(surface.get(), CGRectMake(0, 0, 64, 64));
        director->setOpenGLView(view);
        director->runWithScene(CCScene::node());
        director->stopAnimation();
        registerPlayerClasses();
        // The runner's speed track: 8 m/s whatever the time.
        Ref<Array> points = Array::create();
        points->add(Dictionary::create({{"x", 0.0f}, {"y", 8.0f}}));
        points->add(Dictionary::create({{"x", 1000.0f}, {"y", 8.0f}}));
        GlobalVariables::sharedGlobalVariables()->setPlayerXSpeed(
            AnimationTrack::trackWithDictionary(Dictionary::create({{"points", points}})).get());
        run = GameLayer::sceneFromFile("");
        run->setRenderBox2d(false); // no drawing: the tick and the visit only
        run->setWorldGravity(-30);
        b2World* world = run->world();
        for (int i = 0; i < 30; ++i) {
            float x = 4.0f + 6.0f * float(i);
            run->registerPhysicsObject(BenchBox::make(world, b2_staticBody, b2Vec2(x, 1), b2Vec2(3, 1),
                                                      PhysicsObject::kCategoryWorld, true)
                                           .get());
            run->registerPhysicsObject(BenchBox::make(world, b2_staticBody, b2Vec2(x, 2.6f),
                                                      b2Vec2(0.3f, 0.3f), PhysicsObject::kCategoryWorld, true)
                                           .get());
        }
        runner = dynamic_cast<Player*>(run->player());
        if (!runner) {
            run = nullptr;
            return;
        }
        Box2DAdapter::setTransform(runner->body(), b2Vec2(2, 2.5f), 0);
        for (int i = 0; i < 10; ++i)
            tick(); // into the steady state
        pool.drain();
    }
    void tick() {
        // Keep the runner moving along the row, wrapping back before its end.
        b2Body* body = runner->body();
        if (body->GetPosition().x > 170) Box2DAdapter::setTransform(body, b2Vec2(2, 2.5f), 0);
        run->tick(GameLayer::kTickSeconds);
        run->visit();
    }
    ~Stage() {
        if (run) run->destroyData();
        run = nullptr;
        pool.drain();
        if (CCDirector::hasSharedDirector()) {
            CCDirector::sharedDirector()->end();
            CCDirector::purgeSharedDirector();
        }
    }
};

void BM_RunTick(benchmark::State& state) {
    Stage stage;
    if (!stage.run) {
        state.SkipWithError("no headless GL surface, or the run has no runner");
        return;
    }
    long before = allocations.load();
    for (auto _ : state)
        stage.tick();
    state.counters["allocs/tick"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(BM_RunTick)->Unit(benchmark::kMicrosecond);
} // namespace
