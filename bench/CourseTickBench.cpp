// The run's tick over its endless course, without drawing: the course generator builds towers, their
// lifts, coins and hazard clusters ahead of the view and the run culls them behind it, around a
// stand-in runner that flies at the boost's height (16 units) at a fixed speed: 0 (a runner standing
// still), 8 m/s (an early run) or 12 m/s (the run's top speed). The tuning is the standard level's
// from the built bundle, or none at all (a damaged or missing rule table: every track answers 0).
//
// The counter "bodies" is the world's mean body count over the measured ticks. With a course that
// moves on it stays flat however long the run: a course that piles bodies up (as one did with no
// tuning: 64 towers and lifts a tick on the same spot, every physics step slower than the last)
// shows as thousands of bodies and a tick of milliseconds instead of microseconds. (A boost's
// 100 m/s is left out: the run culls one coin a tick, fewer than such a flight passes, so a flight
// of minutes, which the game never has, would pile up the coins behind the view.)
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/Paths.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/Savegame.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCScene.h"
#include "platform/system/Device.h"
#include "platform/window/GLSurface.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

using namespace pello;

namespace {

// A runner that flies along at a fixed height and speed: a kinematic body without fixtures, so that
// the tick's cost is the course's and the physics of what it builds.
class FlyingRunner : public PhysicsObject, public RunnerInterface {
  public:
    bool initWithWorld(b2World* w, CGPoint position, Object* delegate) override {
        setWorld(w);
        setDelegate(delegate);
        b2BodyDef definition;
        definition.type = b2_kinematicBody;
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
    void grantExtraLives(int) override {}
    void startBoostingTillXIs(float) override {}
};

struct Stage {
    std::unique_ptr<GLSurface> surface;
    Ref<EAGLView> view;
    Ref<GameLayer> run;
    Ref<FlyingRunner> runner;
    AutoreleasePool pool;
    std::string error;

    Stage(float speed, bool tuned) {
        Device::setCurrent(Device::defaultProfile());
        surface = GLSurface::createHeadless(1024, 768, &error);
        if (!surface) return;
        CCDirector::setDirectorType(kCCDirectorTypeDisplayLink);
        auto* director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
        view = EAGLView::create(surface.get(), CGRectMake(0, 0, 1024, 768));
        director->setOpenGLView(view);
        director->runWithScene(CCScene::node());
        director->stopAnimation();
        std::string bundle =
            Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle");
        if (tuned && !std::filesystem::exists(Paths::join(bundle, "standard_w.plist"))) {
            error = "the bundle is not built: no standard tuning";
            return;
        }
        Paths::setBundle(bundle);
        GlobalVariables* globals = GlobalVariables::sharedGlobalVariables();
        if (tuned)
            globals->readConfigurationWithDifficultyFile("standard_d", "standard_w");
        else
            globals->unloadProperties();
        // After the tutorial: the course generator builds the endless course.
        Savegame::sharedSavegame()->setShowedTutorial(true);
        run = GameLayer::sceneFromFile("");
        run->setRenderBox2d(false);
        runner = makeRef<FlyingRunner>();
        runner->initWithWorld(run->world(), CGPointMake(100, 16 * GameLayer::kUnitPixels), run.get());
        runner->body()->SetLinearVelocity(b2Vec2(speed, 0));
        run->setPlayer(runner.get());
        // With tuning, ten seconds of run: the difficulty rises off its start and the course
        // reaches its steady state of building ahead and culling behind. Without, only the first
        // tick, which advances no clock.
        for (int i = 0; i < (tuned ? 600 : 1); ++i)
            run->tick(GameLayer::kTickSeconds);
        pool.drain();
    }
    ~Stage() {
        if (run) run->destroyData();
        run = nullptr;
        runner = nullptr;
        pool.drain();
        if (CCDirector::hasSharedDirector()) {
            CCDirector::sharedDirector()->end();
            CCDirector::purgeSharedDirector();
        }
    }
};

void BM_CourseTick(benchmark::State& state) {
    const float speed = float(state.range(0));
    const bool tuned = state.range(1) != 0;
    Stage stage(speed, tuned);
    if (!stage.run) {
        state.SkipWithError(stage.error.empty() ? "no run" : stage.error.c_str());
        return;
    }
    b2World* world = stage.run->world();
    double bodies = 0;
    for (auto _ : state) {
        stage.run->tick(GameLayer::kTickSeconds);
        bodies += world->GetBodyCount();
    }
    stage.pool.drain();
    state.counters["bodies"] = benchmark::Counter(bodies / double(state.iterations()));
    state.counters["towers"] = benchmark::Counter(double(stage.run->towers().size()));
    state.counters["coins"] = benchmark::Counter(double(stage.run->coins().size()));
    state.SetLabel(tuned ? "standard tuning" : "no tuning");
}
// {speed in m/s, tuned}: with tuning, 3,000 ticks (50 s of run) after the ten seconds of warm-up.
BENCHMARK(BM_CourseTick)
    ->ArgNames({"speed", "tuned"})
    ->Args({0, 1})
    ->Args({8, 1})
    ->Args({12, 1})
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);
// Without tuning, two seconds of run: enough to show a pile-up (7,700 bodies, half a second a tick
// at its end) without taking minutes when there is one.
BENCHMARK(BM_CourseTick)
    ->ArgNames({"speed", "tuned"})
    ->Args({0, 0})
    ->Args({8, 0})
    ->Iterations(120)
    ->Unit(benchmark::kMicrosecond);

} // namespace
