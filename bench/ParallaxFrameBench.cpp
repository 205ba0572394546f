// A full headless frame of the run's background at 1024 x 768: the parallax controller over the
// game's own worlds from the built bundle, the camera scrolling as a run's does, so that the seam
// and its cover pass and the scenes swap, beside the engine's 10,000-sprite frame (SpriteBench).
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/Paths.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/EAGLView.h"
#include "platform/system/Device.h"
#include "platform/window/GLSurface.h"

// The worlds scene of parallax-gallery.
#include "../tools/parallax-gallery/ParallaxWorldScene.cpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

void BM_ParallaxRunFrame(benchmark::State& state) {
    Device::setCurrent(Device::defaultProfile());
    std::string error;
    std::unique_ptr<GLSurface> surface = GLSurface::createHeadless(1024, 768, &error);
    if (!surface || !CCDirector::setDirectorType(kCCDirectorTypeDisplayLink)) {
        state.SkipWithError(error.empty() ? "no director" : error.c_str());
        return;
    }
    auto* director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
    double seconds = 1000;
    director->setWallClock([&seconds](CCTimeVal& now) {
        seconds += 1.0 / 60;
        long long micros = std::llround(seconds * 1e6);
        now.tv_sec = int32_t(micros / 1000000);
        now.tv_usec = int32_t(micros % 1000000);
        return true;
    });
    Ref<EAGLView> view = EAGLView::create(surface.get(), CGRectMake(0, 0, 1024, 768));
    director->setOpenGLView(view);
    Paths::setBundle(Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle"));
    ParallaxWorldChoice choice;
    choice.seamX = 900; // the first seam comes in from the right at once
    choice.speed = 1200;
    director->runWithScene(makeParallaxWorldScene(choice, false));
    director->drawScene();
    glFinish();
    for (auto _ : state) {
        director->drawScene(); // the controller's update, the visit of both scenes and the cover
        glFinish();
    }
    director->end();
    AutoreleasePool::drainCurrent();
    CCDirector::purgeSharedDirector();
    view = nullptr;
}
BENCHMARK(BM_ParallaxRunFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
