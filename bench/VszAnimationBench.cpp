// Vector animations: 200 runners, one player node each, at 1024 x 768 off-screen: the CPU part of
// a frame (every node's update and transform) and the whole frame. The runner is the bundle's
// "run" with the "Guy" suit when the bundle is built, else a made-up rig of eight parts.
#include "AllocationCounter.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/Paths.h"
#include "game/gameplay/animation/VSZAnimationData.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/system/Device.h"
#include "platform/window/GLSurface.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace pello;

namespace {
// Laid out 20 to a row this makes ten rows, the last runner at (980, 686), so all 200 positions
// fall inside the 1024 x 768 surface.
constexpr int kRunners = 200;

// The bundle folder is looked for beside the executable's folder, not inside it.
std::string bundleFile(const std::string& name) {
    return Paths::join(Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle"),
                       name);
}

// Eight quads a frame over 20 frames, as a runner's rig makes them.
Ref<VSZAnimationData> madeUpRunner() {
    auto* layout = new vsz_layout;
    // Two triangles that share the edge between corners 1 and 2. All eight parts use this one
    // index list and the one set of texture coordinates, so each frame must add its corners in the
    // same order.
    layout->indices = {0, 2, 1, 1, 2, 3};
    layout->texcoords = {0, 0, 1, 0, 0, 1, 1, 1};
    layout->objects.resize(8);
    for (int o = 0; o < 8; ++o) {
        layout->objects[o].name = "part" + std::to_string(o);
        for (int f = 0; f < 20; ++f) {
            VSZFrameKey key;
            key.vertex_count = 4;
            // Taken before this frame's corners are appended. Each frame adds eight numbers, so
            // part 0 has 0, 8, 16 and so on, and part 1 begins at 160.
            key.first_vertex = uint32_t(layout->vertices.size());
            key.triangle_count = 2;
            // Each part slides one unit right per frame and sits 20 above the part before: part 3
            // at frame 5 has x = 23 and y = 60.
            const float x = float(o * 6 + f), y = float(o * 20);
            layout->vertices.insert(layout->vertices.end(), {x, y + 30, x + 30, y + 30, x, y, x + 30, y});
            layout->objects[o].keys.push_back(key);
        }
    }
    return VSZAnimationData::createWithLayout(layout, 30, "run.vsz");
}

// Holds everything one benchmark run needs. Google Benchmark may call a benchmark function several
// times while it settles the iteration count, so each call builds its own stage and takes it down
// with stop().
struct RunnerStage {
    std::unique_ptr<GLSurface> surface;
    Ref<EAGLView> view;
    CCDirectorIOS* director = nullptr;
    Ref<CCScene> scene;
    std::vector<VSZAnimationNode*> nodes; // children of the scene
    double seconds = 1000;

    bool start(std::string* error) {
        Device::setCurrent(Device::defaultProfile());
        surface = GLSurface::createHeadless(1024, 768, error);
        if (!surface) return false;
        if (!CCDirector::setDirectorType(kCCDirectorTypeDisplayLink)) return false;
        director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
        // Time moves 1/60 s per reading, whatever the machine's speed, so animation steps do not
        // depend on how long a frame takes. The lambda keeps a pointer to this stage, which must
        // stay in place while the director can read the clock.
        director->setWallClock([this](CCTimeVal& now) {
            seconds += 1.0 / 60;
            // Rounded to whole microseconds before the split, so tv_usec stays below 1000000. The
            // first reading gives 1000 s and 16667 us.
            long long micros = std::llround(seconds * 1e6);
            now.tv_sec = int32_t(micros / 1000000);
            now.tv_usec = int32_t(micros % 1000000);
            return true;
        });
        view = EAGLView::create(surface.get(), CGRectMake(0, 0, 1024, 768));
        if (!view) {
            *error = "no view";
            return false;
        }
        director->setOpenGLView(view);
        Ref<VSZAnimationData> run = VSZAnimationData::create(bundleFile("run.vsz"), 30);
        // A file that loads but has no frames is replaced too, since it would leave nothing to
        // animate.
        if (!run || run->totalFrames() == 0) run = madeUpRunner();
        CCTexture2D* texture = nullptr;
        if (Paths::fileExists(bundleFile("Guy-ipad.png")))
            texture = CCTextureCache::sharedTextureCache()->addImage(bundleFile("Guy-ipad.png"));
        if (!texture) {
            const uint32_t white[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
            Ref<CCTexture2D> plain = makeRef<CCTexture2D>();
            plain->initWithData(white, CCTextureFormat::RGBA8888, 2, 2, CGSizeMake(2, 2));
            texture = plain.get();
            // The extra reference, given to the autorelease pool, keeps the raw pointer valid once
            // plain goes out of scope at the end of this block.
            plain->retain()->autorelease();
        }
        scene = CCScene::node();
        for (int i = 0; i < kRunners; ++i) {
            Ref<VSZAnimationNode> node = VSZAnimationNode::nodeWithAnimationData(run, true);
            node->setTexture(texture);
            node->setScale(0.4f);
            // Runner 45 is in column 5 of row 2, at (280, 168).
            node->setPosition(CGPointMake(float(30 + (i % 20) * 50), float(20 + (i / 20) * 74)));
            // Spread the runners over the cycle.
            for (int f = 0; f < i % 20; ++f)
                node->advanceFrames(0.034f);
            scene->addChild(node);
            nodes.push_back(node.get());
        }
        director->runWithScene(scene);
        // One frame is drawn here so that first-frame work stays out of the timings and allocation
        // counts.
        director->drawScene();
        return true;
    }
    void stop() {
        director->end();
        AutoreleasePool::drainCurrent();
        CCDirector::purgeSharedDirector();
        view = nullptr;
    }
};

void BM_VszRunnersCpuOnly(benchmark::State& state) {
    RunnerStage stage;
    std::string error;
    if (!stage.start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    CCScheduler* scheduler = CCScheduler::sharedScheduler();
    // Read after start(), so the stage's own allocations are not counted.
    const long before = AllocationCounter::allocations.load();
    long frames = 0;
    for (auto _ : state) {
        // Every node's frame advance, then the transforms the visit applies: all of a frame but GL.
        scheduler->tick(1.0f / 60);
        for (VSZAnimationNode* node : stage.nodes)
            benchmark::DoNotOptimize(node->nodeToParentTransform());
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        frames ? double(AllocationCounter::allocations.load() - before) / double(frames) : 0.0;
    state.counters["runners"] = kRunners;
    stage.stop();
}
BENCHMARK(BM_VszRunnersCpuOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VszRunnersFullFrame(benchmark::State& state) {
    RunnerStage stage;
    std::string error;
    if (!stage.start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const long before = AllocationCounter::allocations.load();
    long frames = 0;
    for (auto _ : state) {
        stage.director->drawScene(); // updates, visit, one draw call per part of every runner
        // GL may queue commands and return early; waiting here puts the drawing itself inside the
        // measured iteration.
        glFinish();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        frames ? double(AllocationCounter::allocations.load() - before) / double(frames) : 0.0;
    state.counters["runners"] = kRunners;
    stage.stop();
}
// Wall-clock time includes the wait in glFinish, which CPU time could miss.
BENCHMARK(BM_VszRunnersFullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
