// The director's own cost per frame: an empty scene, and 10,000 scheduled update targets. The
// surface is small so that Mesa's fill of the clear does not hide the director's work. Every
// benchmark reports the heap allocations per frame in the steady state, which must be 0.
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCScene.h"
#include "platform/window/GLSurface.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

using AllocationCounter::allocations;

namespace {
// Sums the time steps it receives, so that every scheduled callback does a small real write.
class Target : public Object {
  public:
    float total = 0;
};

struct Stage {
    std::unique_ptr<GLSurface> surface;
    Ref<EAGLView> view;
    CCDirectorIOS* director = nullptr;
    std::vector<Ref<Target>> targets;

    // Without a headless surface this returns early with director still null; the benchmarks test
    // that pointer before use, and the destructor then has nothing to undo.
    explicit Stage(int updateTargets) {
        std::string error;
        surface = GLSurface::createHeadless(64, 64, &error);
        if (!surface) return;
        CCDirector::setDirectorType(kCCDirectorTypeDisplayLink);
        director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
        double now = 0;
        // A simulated clock: each reading moves on by 1/60 s, so time steps do not depend on how
        // fast the loop runs. At now = 1.25 it answers 1 s and 250,000 microseconds. The lambda
        // keeps its own copy of now, which outlives the constructor.
        director->setWallClock([now](CCTimeVal& t) mutable {
            now += 1.0 / 60;
            t.tv_sec = int32_t(now);
            t.tv_usec = int32_t((now - int32_t(now)) * 1e6);
            return true;
        });
        view = EAGLView::create(surface.get(), CGRectMake(0, 0, 64, 64));
        director->setOpenGLView(view);
        director->runWithScene(CCScene::node());
        director->stopAnimation(); // frames are drawn by the benchmark loop
        for (int i = 0; i < updateTargets; ++i) {
            auto target = makeRef<Target>();
            Target* raw = target.get();
            // The callback only borrows raw; the reference in targets keeps it valid. The
            // priorities cycle through -1, 0 and 1, so targets fall before, at and after the
            // default.
            CCScheduler::sharedScheduler()->scheduleUpdateForTarget(
                raw, [raw](float dt) { raw->total += dt; }, i % 3 - 1, false);
            targets.push_back(target);
        }
        for (int i = 0; i < 5; ++i)
            director->drawScene(); // into the steady state
    }
    // Unscheduling comes first, while targets still holds the objects the callbacks point to.
    // Purging the director lets the next Stage choose a director type and start afresh.
    ~Stage() {
        if (!director) return;
        for (auto& t : targets)
            CCScheduler::sharedScheduler()->unscheduleUpdateForTarget(t);
        director->end();
        CCDirector::purgeSharedDirector();
    }
};

// Read before once the Stage is built, or its setup counts too. 30 allocations over 60 iterations
// report 0.5.
void reportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}

void BM_DirectorFrame(benchmark::State& state) {
    Stage stage(int(state.range(0)));
    if (!stage.director) {
        state.SkipWithError("no headless GL context");
        return;
    }
    long before = allocations.load();
    for (auto _ : state)
        stage.director->drawScene();
    // Waits for queued GL work outside the timed loop, so the figure is the director's and not the
    // renderer's.
    glFinish();
    reportAllocations(state, before);
}
BENCHMARK(BM_DirectorFrame)->Arg(0)->Arg(10000)->ArgName("updateTargets")->Unit(benchmark::kMicrosecond);

// Calls tick() directly, which leaves drawing out of the time. It still needs a GL surface,
// because Stage schedules the targets only after making one.
void BM_SchedulerTick(benchmark::State& state) {
    Stage stage(int(state.range(0)));
    if (!stage.director) {
        state.SkipWithError("no headless GL context");
        return;
    }
    CCScheduler* scheduler = CCScheduler::sharedScheduler();
    long before = allocations.load();
    for (auto _ : state)
        scheduler->tick(1.0f / 60);
    reportAllocations(state, before);
}
BENCHMARK(BM_SchedulerTick)->Arg(10000)->ArgName("updateTargets")->Unit(benchmark::kMicrosecond);
} // namespace
