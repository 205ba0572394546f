// The run's tick as the game plays it: the standard level from the built bundle, with the global
// state's art loaded (towers, lifts, coins, hazards, electrified tiles, the parallax worlds, the HUD),
// the run's own runner played by a fixed rhythm of the touch controls (every 40 ticks the lift
// raised for 20 ticks, then a jump), seeded so that every pass plays the same run. The runner is
// given lives, so a fall or a hazard revives it instead of ending the run. Each process plays in a
// home folder of its own, so every process plays the same run.
//
// A first pass plays `kScanTicks` ticks and finds the busiest stretch of `kMeasuredTicks` ticks
// (the most physics bodies and scene nodes); the benchmark then plays a fresh run to that stretch
// and times each of its frames, one tick each: the director's frame with the actions, the run's
// tick and the drawing of its scene (parallax, course, runner, HUD), into a frame of a few pixels
// so that the figure is the game's work rather than the rasteriser's fill. Reports the heap allocations per
// tick ("allocs/tick", aim 0) and the number of ticks that allocated at all, beside the bodies, nodes, towers
// and coins of the stretch. The benchmark fails, rather than measure some other stretch, when the scan
// finds no busiest stretch or the replayed stretch is not the one the scan found.
//
// PELLO_ALLOC_CALLERS=1 in the environment prints the call stacks of the stretch's allocations
// after the benchmark (see AllocationCounter.h).
#include "app/GameModules.h"
#include "foundation/Random.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/UserDefaults.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/progression/missions/MissionManager.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/utils/ResourceUtils.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/support/CCArray.h"
#include "platform/system/Device.h"
#include "platform/window/GLSurface.h"
#include "quibell/SimpleAudioEngine.h"
#include "support/TemporaryFolder.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using AllocationCounter::allocations;
using namespace pello;

namespace {
constexpr uint32_t kRunSeed = 7;
constexpr int kScanTicks = 7200;    // two minutes of run
constexpr int kMeasuredTicks = 600; // ten seconds of it
constexpr int kLives = 1000000;

int countNodes(CCNode* node) {
    int count = 1;
    if (node->children())
        for (Object* child : *node->children())
            if (auto* each = dynamic_cast<CCNode*>(child)) count += countNodes(each);
    return count;
}

// What the program has before any run, made once for the process: the modules, the director on
// a headless surface and the global state's art, loaded as the splash loads it.
struct GameBeforeRuns {
    std::unique_ptr<GLSurface> surface;
    Ref<EAGLView> view;
    std::string error;

    TemporaryFolder home{"run-tick-bench"}; // removed, after the queued saves, when the process ends
    Value savedBeforeRuns;

    GameBeforeRuns() {
        // A home of its own: a run saves progress, which must reach neither the user's savegame
        // nor the next benchmark process's run.
        Paths::setHome(home.path());
        installGameModules();
        Device::setCurrent(Device::defaultProfile());
        const CGSize points = Device::current().landscapeSizeInPoints();
        surface = GLSurface::createHeadless(16, 12, points, &error);
        if (!surface) return;
        std::string bundle =
            Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle");
        if (!std::filesystem::exists(Paths::join(bundle, "standard.plist"))) {
            error = "the bundle is not built: no standard level";
            return;
        }
        Paths::setBundle(bundle);
        CCDirector::setDirectorType(kCCDirectorTypeDisplayLink);
        auto* director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
        view = EAGLView::create(surface.get(), CGRectMake(0, 0, points.width, points.height));
        director->setOpenGLView(view);
        director->stopAnimation();
        // Every frame is one tick of game time, as with the program's --fixed-dt.
        director->setWallClock(CCDirector::fixedStepWallClock(1.0 / 60));
        director->runWithScene(CCScene::node());
        Utils::initResourceManager();
        ResourceManager* resources = ResourceManager::sharedResourceManager();
        if (!resources->getResource("GlobalState_IOS")) {
            error = "the bundle declares no global state";
            return;
        }
        // One step a turn, as the splash takes one a frame: the pictures decoded on the texture
        // cache's thread reach the cache through the main run loop.
        bool loaded = false;
        for (int step = 0; step < 100000 && !loaded; ++step) {
            loaded = resources->loadGlobalResource();
            RunLoop::main()->runOnce();
        }
        if (!loaded) error = "the global state did not finish loading";
        // After the tutorial: the course generator builds the endless course.
        Savegame::sharedSavegame()->setShowedTutorial(true);
        // Made here rather than by the first run: drawing the first missions takes random draws,
        // which would make the first run's course differ from every later one's.
        MissionManager::sharedMissionManager();
        Savegame::sharedSavegame()->writeSavegameInfo();
        savedBeforeRuns = UserDefaults::standard()->objectForKey(Savegame::kDefaultsKey);
    }
    // Every run starts from the progress saved before the first: a run's completed missions and
    // spent hazard warnings would otherwise change the next run.
    void restoreProgress() const {
        UserDefaults::standard()->setObject(Savegame::kDefaultsKey, savedBeforeRuns);
        Savegame::sharedSavegame()->readSavegameInfo();
    }
    // The sound device is closed before the process ends, as the audio library asks.
    ~GameBeforeRuns() { SimpleAudioEngine::end(); }
    static GameBeforeRuns& shared() {
        static GameBeforeRuns game;
        return game;
    }
};

// A new run of the standard level, seeded, shown by the director as the menu manager shows it.
struct RunStage {
    Ref<GameLayer> run;
    AutoreleasePool pool;
    std::string error;
    int tick = 0;

    RunStage() {
        GameBeforeRuns& game = GameBeforeRuns::shared();
        if (!game.error.empty()) {
            error = game.error;
            return;
        }
        game.restoreProgress();
        Random::seed(kRunSeed);
        // A fixed clock of its own: the shared one has been read a varying number of times while the
        // global state loaded, and its whole-microsecond frames (16,666 or 16,667) would fall in
        // another order, moving the end of an effect's action by a tick in some processes.
        CCDirector::sharedDirector()->setWallClock(CCDirector::fixedStepWallClock(1.0 / 60));
        MenuManager* menus = Manager::sharedManager()->menuManager();
        Ref<WendmoorsMenu> screen = menus ? menus->initLevel("standard.plist") : nullptr;
        run = Ref<GameLayer>(dynamic_cast<GameLayer*>(screen.get()));
        if (!run || !run->runner()) {
            error = "the standard level built no run with a runner";
            run = nullptr;
            return;
        }
        run->runner()->grantExtraLives(kLives);
        // The switch's frame: the scheduler ticks before the scene changes, so the run's first
        // tick is the next frame's.
        CCDirector::sharedDirector()->replaceScene(run->parentScene());
        CCDirector::sharedDirector()->drawScene();
        pool.drain();
    }
    // One frame of play: the touch rhythm, then the director's frame (the scheduler with the
    // actions and the run's tick, the visit and drawing of the scene, the present).
    void play() {
        const int beat = tick % 40;
        if (beat == 0) run->notifyPlatformsGravityChanged();
        if (beat == 20) run->changeGravityOfMovingPlatform();
        if (beat == 24) run->notifyPlayerJump();
        CCDirector::sharedDirector()->drawScene();
        // The run loop ends each frame by draining the pool.
        pool.drain();
        ++tick;
    }
    // Bodies and scene nodes: what a tick works through.
    int load() const { return run->world()->GetBodyCount() + countNodes(run->parentScene()); }
    ~RunStage() {
        if (run) run->destroyData();
        run = nullptr;
        if (MenuManager* menus = Manager::sharedManager()->menuManager()) menus->releasePreviousMenu();
        pool.drain();
    }
};

struct BusiestStretch {
    int start = -1;
    long load = 0;   // the sum of load() over its ticks
    long bodies = 0; // the sum of the physics bodies over its ticks
    std::string error;
};

// The busiest stretch of the seeded run (found once per process).
const BusiestStretch& busiestStretch() {
    static const BusiestStretch found = [] {
        BusiestStretch stretch;
        std::vector<long> loads, bodyCounts;
        loads.reserve(kScanTicks);
        {
            RunStage stage;
            if (!stage.run) {
                stretch.error = stage.error.empty() ? "no run" : stage.error;
                return stretch;
            }
            bodyCounts.reserve(kScanTicks);
            for (int i = 0; i < kScanTicks; ++i) {
                stage.play();
                loads.push_back(stage.load());
                bodyCounts.push_back(stage.run->world()->GetBodyCount());
            }
        }
        long window = 0;
        for (int i = 0; i < int(loads.size()); ++i) {
            window += loads[i];
            if (i >= kMeasuredTicks) window -= loads[i - kMeasuredTicks];
            if (i >= kMeasuredTicks - 1 && window > stretch.load) {
                stretch.load = window;
                stretch.start = i - kMeasuredTicks + 1;
            }
        }
        for (int i = stretch.start; i >= 0 && i < stretch.start + kMeasuredTicks; ++i)
            stretch.bodies += bodyCounts[size_t(i)];
        if (stretch.start < 0)
            stretch.error = "the scan of " + std::to_string(kScanTicks) +
                            " ticks found no busiest stretch of " + std::to_string(kMeasuredTicks);
        return stretch;
    }();
    return found;
}

void BM_RunTick(benchmark::State& state) {
    const BusiestStretch& stretch = busiestStretch();
    if (stretch.start < 0) {
        state.SkipWithError(stretch.error.c_str());
        return;
    }
    const int start = stretch.start;
    RunStage stage;
    if (!stage.run) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    while (stage.tick < start)
        stage.play();
    double bodies = 0, nodes = 0, towers = 0, coins = 0;
    long allocated = 0, ticksAllocating = 0, bodySum = 0;
    const bool recordCallers = std::getenv("PELLO_ALLOC_CALLERS") != nullptr;
    if (recordCallers) AllocationCounter::startRecordingCallers();
    for (auto _ : state) {
        const long before = allocations.load();
        stage.play();
        const long made = allocations.load() - before;
        allocated += made;
        ticksAllocating += made > 0 ? 1 : 0;
        state.PauseTiming();
        bodySum += stage.run->world()->GetBodyCount();
        bodies += stage.run->world()->GetBodyCount();
        nodes += countNodes(stage.run->parentScene());
        towers += double(stage.run->towers().size());
        coins += double(stage.run->coins().size());
        state.ResumeTiming();
    }
    if (recordCallers) {
        AllocationCounter::stopRecordingCallers();
        AllocationCounter::printCallers();
    }
    // The seeded run replays the scan's course: other bodies mean it did not, and the figure would
    // belong to some other stretch. (Bodies, not nodes: what the scan's run left behind, such as
    // progress met, changes a few effect sprites of the next run.)
    if (bodySum != stretch.bodies) {
        state.SkipWithError(("the replayed stretch has " + std::to_string(bodySum) +
                             " body-ticks, the scan's " + std::to_string(stretch.bodies) +
                             ": the seeded run did not repeat")
                                .c_str());
        return;
    }
    const double ticks = double(state.iterations());
    state.counters["allocs/tick"] = benchmark::Counter(double(allocated) / ticks);
    state.counters["ticks allocating"] = benchmark::Counter(double(ticksAllocating));
    state.counters["bodies"] = benchmark::Counter(bodies / ticks);
    state.counters["nodes"] = benchmark::Counter(nodes / ticks);
    state.counters["towers"] = benchmark::Counter(towers / ticks);
    state.counters["coins"] = benchmark::Counter(coins / ticks);
    state.SetLabel("ticks " + std::to_string(start) + " to " + std::to_string(start + kMeasuredTicks) +
                   " of the seeded standard run");
}
// Each iteration is one tick of the stretch.
BENCHMARK(BM_RunTick)->Iterations(kMeasuredTicks)->Unit(benchmark::kMicrosecond);
} // namespace
