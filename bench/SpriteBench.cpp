// Sprites and textures: a frame of 10,000 moving sprites in one batch node at 1024 x 768 drawn
// off-screen (the whole frame, and the CPU part alone), and loading a 2048 x 2048 PNG sheet
// through the texture cache against libpng decoding the same file by itself.
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/Paths.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/media/ImageDecoder.h"
#include "platform/system/Device.h"
#include "platform/window/GLContext.h"
#include "platform/window/GLSurface.h"
#include "support/TemporaryFolder.h"

#include "AllocationCounter.h"

// The moving-sprites scene of orrery-demo, at the benchmark's count.
#include "../tools/orrery-demo/scenes/BatchedSpritesScene.cpp"

#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {
constexpr unsigned kSpriteCount = 10000;

// The steady state of a frame allocates nothing: the figure is shown beside each frame's time.
void reportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/frame"] =
        benchmark::Counter(double(AllocationCounter::allocations.load() - before) /
                           double(std::max<int64_t>(1, state.iterations())));
}

// A display-link director on a 1024 x 768 off-screen surface whose wall clock advances by exactly
// 1/60 s at every reading. It draws into the game's 16-bit colour unless told otherwise.
struct HeadlessDirector {
    std::unique_ptr<GLSurface> surface;
    Ref<EAGLView> view;
    CCDirectorIOS* director = nullptr;
    double seconds = 1000;

    bool start(std::string* error, const char* colourFormat = kEAGLColorFormatRGB565) {
        Device::setCurrent(Device::defaultProfile());
        surface = GLSurface::createHeadless(1024, 768, error);
        if (!surface) return false;
        if (!CCDirector::setDirectorType(kCCDirectorTypeDisplayLink)) return false;
        director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
        director->setWallClock([this](CCTimeVal& now) {
            seconds += 1.0 / 60;
            long long micros = std::llround(seconds * 1e6);
            now.tv_sec = int32_t(micros / 1000000);
            now.tv_usec = int32_t(micros % 1000000);
            return true;
        });
        view = EAGLView::create(surface.get(), CGRectMake(0, 0, 1024, 768), colourFormat);
        if (!view) {
            *error = "no view";
            return false;
        }
        director->setOpenGLView(view);
        return true;
    }
    void stop() {
        director->end();
        AutoreleasePool::drainCurrent();
        CCDirector::purgeSharedDirector();
        view = nullptr;
    }
};

void BM_BatchedSpritesFullFrame(benchmark::State& state) {
    HeadlessDirector host;
    std::string error;
    if (!host.start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    host.director->runWithScene(makeBatchedSpritesSceneWithCount(kSpriteCount));
    host.director->drawScene();
    glFinish();
    const long before = AllocationCounter::allocations.load();
    for (auto _ : state) {
        host.director->drawScene(); // update, visit, quad upload, one draw call
        glFinish();
    }
    reportAllocations(state, before);
    state.counters["sprites"] = kSpriteCount;
    host.stop();
}
BENCHMARK(BM_BatchedSpritesFullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick's sprites (../shared/yardsticks/es1sprites.cpp) drawn by the engine: 32 x 32 at
// whole pixels, one pixel a frame along each axis (bouncing at the window's edges), white, the
// texture sampled nearest. Its frame against the yardstick's is the engine's cost beyond the one
// draw call (scripts/bench-sprites runs the two in alternated pairs).
class YardstickSprites : public CCSpriteBatchNode {
  public:
    void populate(unsigned count, CGSize area) {
        limit_ = CGPointMake(area.width - 32, area.height - 32);
        uint64_t seed = 0x9E3779B97F4A7C15ull;
        auto range = [&seed](int low, int high) {
            seed ^= seed >> 12;
            seed ^= seed << 25;
            seed ^= seed >> 27;
            return low + int(uint32_t((seed * 0x2545F4914F6CDD1Dull) >> 32) % uint32_t(high - low + 1));
        };
        moves_.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            Ref<CCSprite> sprite = CCSprite::spriteWithTexture(texture());
            // The corner at whole pixels: the anchor is the corner.
            sprite->setAnchorPoint(CGPointZero);
            sprite->setPosition(CGPointMake(float(range(0, int(limit_.x))), float(range(0, int(limit_.y)))));
            addChild(sprite);
            CGPoint v = CGPointZero;
            while (v.x == 0 && v.y == 0)
                v = CGPointMake(float(range(-1, 1)), float(range(-1, 1)));
            moves_.push_back(v);
        }
    }
    void onEnter() override {
        CCSpriteBatchNode::onEnter();
        scheduleUpdate();
    }
    void update(float) override {
        ccArray* sprites = descendants()->data;
        for (uint32_t i = 0; i < sprites->count; ++i) {
            auto* sprite = static_cast<CCSprite*>(sprites->objects[i]);
            CGPoint& v = moves_[i];
            CGPoint p = sprite->position();
            p.x += v.x;
            if (p.x < 0 || p.x >= limit_.x) {
                v.x = -v.x;
                p.x += v.x;
            }
            p.y += v.y;
            if (p.y < 0 || p.y >= limit_.y) {
                v.y = -v.y;
                p.y += v.y;
            }
            sprite->setPosition(p);
        }
    }

  private:
    std::vector<CGPoint> moves_;
    CGPoint limit_;
};

Ref<CCScene> makeYardstickScene(unsigned count) {
    Ref<CCScene> scene = CCScene::node();
    auto batch = makeRef<YardstickSprites>();
    CCTexture2D* texture = discTexture();
    texture->setAliasTexParameters();
    batch->initWithTexture(texture, count);
    batch->populate(count, CCDirector::sharedDirector()->winSize());
    scene->addChild(batch);
    return scene;
}

void BM_YardstickSpritesFullFrame(benchmark::State& state) {
    HeadlessDirector host;
    std::string error;
    // The yardstick's window has 8 bits a channel; blending into the game's 16-bit colour costs
    // llvmpipe about 5% more a frame, which is no part of the engine's cost beyond the draw call.
    if (!host.start(&error, kEAGLColorFormatRGBA8)) {
        state.SkipWithError(error.c_str());
        return;
    }
    host.director->runWithScene(makeYardstickScene(kSpriteCount));
    host.director->drawScene();
    glFinish();
    const long before = AllocationCounter::allocations.load();
    const bool callers = std::getenv("PELLO_ALLOC_CALLERS") != nullptr;
    if (callers) AllocationCounter::startRecordingCallers();
    for (auto _ : state) {
        host.director->drawScene();
        glFinish();
    }
    if (callers) {
        AllocationCounter::stopRecordingCallers();
        AllocationCounter::printCallers();
    }
    reportAllocations(state, before);
    state.counters["sprites"] = kSpriteCount;
    host.stop();
}
BENCHMARK(BM_YardstickSpritesFullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BatchedSpritesCpuOnly(benchmark::State& state) {
    HeadlessDirector host;
    std::string error;
    if (!host.start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Ref<CCScene> scene = makeBatchedSpritesSceneWithCount(kSpriteCount);
    host.director->runWithScene(scene);
    host.director->drawScene();
    auto* batch = static_cast<CCSpriteBatchNode*>(scene->children()->objectAtIndex(0));
    CCScheduler* scheduler = CCScheduler::sharedScheduler();
    const long before = AllocationCounter::allocations.load();
    for (auto _ : state) {
        // The frame's update (every sprite moves) and the batch's walk that rewrites their quads:
        // everything of a frame but GL.
        scheduler->tick(1.0f / 60);
        ccArray* sprites = batch->descendants()->data;
        for (uint32_t i = 0; i < sprites->count; ++i)
            static_cast<CCSprite*>(sprites->objects[i])->updateTransform();
        benchmark::DoNotOptimize(batch->textureAtlas()->quads());
    }
    reportAllocations(state, before);
    host.stop();
}
BENCHMARK(BM_BatchedSpritesCpuOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 2048 x 2048 sheet with varied, partly translucent content, written once.
const std::string& sheetPath() {
    static const TemporaryFolder folder{"sprite-bench"}; // removed when the process ends
    static const std::string path = [] {
        const uint32_t side = 2048;
        std::vector<uint8_t> rgba(std::size_t(side) * side * 4);
        uint32_t seed = 99;
        for (uint32_t y = 0; y < side; ++y)
            for (uint32_t x = 0; x < side; ++x) {
                uint8_t* p = &rgba[(std::size_t(y) * side + x) * 4];
                seed = seed * 1664525u + 1013904223u;
                p[0] = uint8_t(x / 8 + (seed >> 28));
                p[1] = uint8_t(y / 8);
                p[2] = uint8_t((x ^ y) / 16);
                p[3] = uint8_t((x / 64 + y / 64) % 2 ? 255 : (x + y) / 16);
            }
        auto png = ImageDecoder::encodePng(rgba.data(), side, side);
        std::string file = folder.file("sheet.png");
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), long(png->size()));
        Paths::setBundle(folder.path());
        return file;
    }();
    return path;
}

void BM_SheetThroughTextureCache(benchmark::State& state) {
    const std::string path = sheetPath();
    std::string error;
    auto surface = GLSurface::createHeadless(64, 64, &error);
    if (!surface) {
        state.SkipWithError(error.c_str());
        return;
    }
    Ref<GLContext> context = GLContext::create(surface.get());
    GLContext::setCurrentContext(context);
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    for (auto _ : state) {
        CCTexture2D* texture = cache->addImage("sheet.png");
        if (!texture) {
            state.SkipWithError("the sheet did not load");
            break;
        }
        glFinish();
        cache->removeAllTextures();
    }
    CCTextureCache::purgeSharedTextureCache();
    CCConfiguration::purgeSharedConfiguration();
    GLContext::setCurrentContext(nullptr);
}
BENCHMARK(BM_SheetThroughTextureCache)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SheetLibpngAlone(benchmark::State& state) {
    const std::string path = sheetPath();
    for (auto _ : state) {
        // A new buffer for every decode, as a load makes one (the cache's path does too).
        std::vector<uint8_t> pixels;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str())) {
            state.SkipWithError("libpng cannot read the sheet");
            break;
        }
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_SheetLibpngAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
