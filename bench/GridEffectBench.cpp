// A 16 x 12 grid effect on a full 1024 x 768 scene: the vertex update alone (the CPU part of a
// frame, which must stay under 0.3 ms and allocate nothing), and the whole headless frame with the
// effect beside the same scene drawn plainly.
#include "orrery/actions/CCActionInterval.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/EAGLView.h"
#include "orrery/extras/grids/CCActionGrid3D.h"
#include "orrery/extras/grids/CCActionTiledGrid.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/nodes/CCScene.h"
#include "platform/window/GLSurface.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

using AllocationCounter::allocations;

namespace {
constexpr int kWidth = 1024, kHeight = 768;

// The members are destroyed in reverse order after the destructor body has ended the director: the
// nodes go first, then the view, and last the surface that the view was created on.
struct Stage {
    std::unique_ptr<GLSurface> surface;
    Ref<EAGLView> view;
    CCDirectorIOS* director = nullptr;
    Ref<CCScene> scene;
    Ref<CCNode> content;

    Stage() {
        std::string error;
        surface = GLSurface::createHeadless(kWidth, kHeight, &error);
        if (!surface) return;
        CCDirector::setDirectorType(kCCDirectorTypeDisplayLink);
        director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
        double now = 0;
        // Each reading advances 1/60 s whatever the real frame time, so an effect passes through
        // the same phases on a slow machine as on a fast one.
        director->setWallClock([now](CCTimeVal& t) mutable {
            now += 1.0 / 60;
            t.tv_sec = int32_t(now);
            t.tv_usec = int32_t((now - int32_t(now)) * 1e6);
            return true;
        });
        view = EAGLView::create(surface.get(), CGRectMake(0, 0, kWidth, kHeight));
        director->setOpenGLView(view);
        scene = CCScene::node();
        // A node of its own between scene and layers, so that a grid action can take the whole
        // picture as its target.
        content = CCNode::node();
        Ref<CCLayerGradient> back = CCLayerGradient::layerWithColor({200, 40, 40, 255}, {30, 30, 120, 255});
        content->addChild(back.get());
        for (int i = 0; i < 40; ++i) {
            Ref<CCLayerColor> square = CCLayerColor::layerWithColor({255, 255, 255, 255}, 64, 64);
            // Ten columns and four rows: square 23 lands at x = 310, y = 400, and the last one,
            // 39, at x = 910, y = 580.
            square->setPosition({float(i % 10) * 100 + 10, float(i / 10) * 180 + 40});
            content->addChild(square.get());
        }
        scene->addChild(content.get());
        director->runWithScene(scene.get());
        director->stopAnimation();
        // Entering the scene and other first-frame work happens here, before a benchmark reads the
        // allocation count.
        for (int i = 0; i < 3; ++i)
            director->drawScene();
    }
    ~Stage() {
        if (!director) return;
        director->end();
        CCDirector::purgeSharedDirector();
    }
};

void reportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/iteration"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}

void BM_GridVertexUpdate(benchmark::State& state) {
    Stage stage;
    if (!stage.director) {
        state.SkipWithError("no headless GL context");
        return;
    }
    // Just one of the two is filled, and it owns the action for the whole function; action below
    // is a plain pointer to it. The cast gives both branches of the conditional a common type.
    Ref<CCGrid3DAction> effect;
    Ref<CCTiledGrid3DAction> tiles;
    if (state.range(0) == 0)
        effect = CCWaves3D::actionWithWaves(4, 20, ccg(16, 12), 4).get();
    else
        tiles = CCWavesTiles3D::actionWithWaves(4, 20, ccg(16, 12), 4).get();
    CCGridAction* action = effect ? static_cast<CCGridAction*>(effect.get()) : tiles.get();
    // Attaches the grid before the count is read, so that building its vertex storage is not
    // charged to the updates.
    action->startWithTarget(stage.content.get());
    float t = 0;
    long before = allocations.load();
    for (auto _ : state) {
        // update() takes the fraction of the effect done, from 0 to 1, so it is driven here
        // without the action manager or the clock. Steps of 1/240 match a 4 s effect at 60 frames
        // a second; wrapping to 0 keeps the fraction in range for however many iterations run.
        t += 1.0f / 240;
        if (t > 1) t = 0;
        action->update(t);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_GridVertexUpdate)->Arg(0)->Arg(1)->ArgName("tiled")->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrame(benchmark::State& state) {
    Stage stage;
    if (!stage.director) {
        state.SkipWithError("no headless GL context");
        return;
    }
    if (state.range(0)) {
        Ref<CCWaves3D> waves = CCWaves3D::actionWithWaves(4, 20, ccg(16, 12), 4);
        // The effect lasts 4 s, but the number of iterations is open; repeating it keeps the grid
        // active in every measured frame. The three frames after it absorb the start of the
        // effect.
        stage.content->runAction(CCRepeatForever::actionWithAction(waves.get()).get());
        for (int i = 0; i < 3; ++i)
            stage.director->drawScene();
    }
    long before = allocations.load();
    for (auto _ : state) {
        stage.director->drawScene();
        // Inside the loop, unlike in a measure of CPU work alone: the time must include the
        // rendering of each frame.
        glFinish();
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(1)->ArgName("gridEffect")->Unit(benchmark::kMillisecond);
} // namespace
