// Engine extras: a frame of 2,000 quad particles (the emitter's update with its quad writes and
// the one buffer upload, then the one draw), with the heap allocations a frame makes counted; and
// a 100 x 100 orthogonal TMX layer drawn in one batch.
#include "AllocationCounter.h"

#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/Paths.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/extras/particles/CCParticleSystemQuad.h"
#include "orrery/extras/tilemaps/CCTMXTiledMap.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/media/ImageDecoder.h"
#include "platform/window/GLContext.h"
#include "platform/window/GLSurface.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {
// A current context on a 1024 x 768 off-screen surface with the engine's standing GL state.
struct Stage {
    // Members are destroyed in reverse order once the destructor body has run, so the context is
    // released before the surface it was created from.
    std::unique_ptr<GLSurface> surface;
    Ref<GLContext> context;
    // Held by pointer so that the destructor can end the pool at a moment of its choosing, ahead
    // of the member teardown.
    std::unique_ptr<AutoreleasePool> pool = std::make_unique<AutoreleasePool>();

    // On false the caller skips its benchmark with the text in `error`, and the destructor still
    // copes with whatever part was built.
    bool start(std::string* error) {
        surface = GLSurface::createHeadless(1024, 768, error);
        if (!surface) return false;
        context = GLContext::create(surface.get());
        if (!context || !GLContext::setCurrentContext(context)) {
            *error = "no context";
            return false;
        }
        glViewport(0, 0, 1024, 768);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit is one pixel with the origin at the bottom left, so the emitter placed at (512,
        // 384) sits in the centre of the surface.
        glOrthof(0, 1024, 0, 768, -1024, 1024);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // The benchmarks call `draw()` directly, with no director to prepare the state, so the
        // arrays, texturing and blending stay enabled from here on.
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        // Blending for premultiplied colour: the source is added whole and the destination is
        // scaled by one minus the source alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return true;
    }
    // The order matters. The pool goes first, so autoreleased objects drop their textures before
    // the cache is purged, and both happen while the context is still current, as deleting GL
    // textures requires. Benchmarks declare the stage before their emitter or map, so those are
    // destroyed before this runs.
    ~Stage() {
        pool.reset();
        CCTextureCache::purgeSharedTextureCache();
        CCConfiguration::purgeSharedConfiguration();
        GLContext::setCurrentContext(nullptr);
    }
};

// Removed when the process ends.
std::filesystem::path scratchFolder() {
    // Made on the first call and shared by the benchmarks here, which may therefore overwrite each
    // other's files of the same name.
    static const TemporaryFolder folder{"particle-bench"};
    return folder.root();
}

// Every byte is 255, which makes an opaque white square; a side of 32 gives 4,096 bytes of RGBA.
// The stream is a temporary, so the file is closed and complete when the function returns.
void writePng(const std::filesystem::path& path, uint32_t side) {
    std::vector<uint8_t> rgba(std::size_t(side) * side * 4, 255);
    auto png = ImageDecoder::encodePng(rgba.data(), side, side);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), long(png->size()));
}

// Emission balances the pool: 1,000 particles a second living 2 seconds on average make 2,000, the
// capacity. Lives range from 1.5 to 2.5 seconds, and the 180 warm-up steps of 1/60 second cover 3
// seconds, so even the longest-lived of the first particles have been replaced before timing
// starts. The duration of -1 keeps it emitting without end.
Ref<CCParticleSystemQuad> steadyEmitter(CCTexture2D* texture) {
    auto system = makeRef<CCParticleSystemQuad>();
    system->initWithTotalParticles(2000);
    system->setTexture(texture);
    system->setDuration(-1);
    system->setLife(2);
    system->setLifeVar(0.5f);
    system->setEmissionRate(1000);
    system->setAngleVar(360);
    system->setSpeed(120);
    system->setSpeedVar(40);
    system->setGravity(CGPoint{0, -60});
    system->setStartSize(16);
    system->setStartSizeVar(4);
    system->setEndSize(4);
    system->setStartSpinVar(180);
    system->setStartColor({1, 0.6f, 0.2f, 1});
    system->setEndColor({0.2f, 0.2f, 0.8f, 0});
    system->setSourcePosition(CGPoint{512, 384});
    // Two seconds in: the pool is full and stays so.
    for (int i = 0; i < 180; ++i)
        system->update(1.0f / 60);
    return system;
}

// Times the update alone: nothing is cleared or drawn, and without `glFinish` the loop does not
// wait for GL to complete the upload.
void BM_QuadParticlesCpu(benchmark::State& state) {
    Stage stage;
    std::string error;
    if (!stage.start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto folder = scratchFolder();
    writePng(folder / "spark.png", 32);
    Ref<CCParticleSystemQuad> system =
        steadyEmitter(CCTextureCache::sharedTextureCache()->addImage((folder / "spark.png").string()));
    long allocations = 0;
    for (auto _ : state) {
        // Read immediately around the update, so that only its allocations enter the sum and those
        // of the setup do not.
        const long before = AllocationCounter::allocations.load();
        system->update(1.0f / 60); // emission, advance, quad writes, one upload
        allocations += AllocationCounter::allocations.load() - before;
    }
    state.counters["particles"] = double(system->particleCount());
    state.counters["allocations/frame"] = double(allocations) / double(state.iterations());
    // Takes the emitter off the scheduler before it and the stage are torn down.
    system->unscheduleUpdate();
}
BENCHMARK(BM_QuadParticlesCpu)->Unit(benchmark::kMillisecond);

void BM_QuadParticlesFrame(benchmark::State& state) {
    Stage stage;
    std::string error;
    if (!stage.start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto folder = scratchFolder();
    writePng(folder / "spark.png", 32);
    Ref<CCParticleSystemQuad> system =
        steadyEmitter(CCTextureCache::sharedTextureCache()->addImage((folder / "spark.png").string()));
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        system->update(1.0f / 60);
        system->draw(); // one indexed draw
        // Waits for the rasteriser, so each iteration pays for its own drawing instead of queueing
        // it for a later one.
        glFinish();
    }
    state.counters["particles"] = double(system->particleCount());
    system->unscheduleUpdate();
}
// Wall time, because drawing done by other threads while `glFinish` waits would not show in this
// thread's CPU time.
BENCHMARK(BM_QuadParticlesFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 100 x 100 orthogonal map, every cell filled, zlib data.
std::string largeMap(const std::filesystem::path& folder) {
    // 128 pixels hold 4 x 4 tiles of 32, the 16 tiles that the ids below cycle through.
    writePng(folder / "tiles.png", 128);
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 100 * 100; ++i) {
        // Ids run from 1 to 16 and start again at cell 16; 0 would mean an empty cell in TMX.
        const uint32_t gid = 1 + uint32_t(i % 16);
        // TMX stores each id as four bytes, lowest first: 16 becomes 16, 0, 0, 0. The layer takes
        // 40,000 bytes.
        for (int b = 0; b < 4; ++b)
            bytes.push_back(uint8_t(gid >> (8 * b)));
    }
    // `length` goes in as the worst-case capacity and comes back from `compress` as the real size,
    // so the encoder below must stop at it and not at `packed.size()`.
    uLongf length = compressBound(uLong(bytes.size()));
    std::vector<uint8_t> packed(length);
    compress(packed.data(), &length, bytes.data(), uLong(bytes.size()));
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Base64: three bytes become 24 bits, then four 6-bit indices. The opening zlib bytes 0x78
    // 0x9C give indices 30 and 9, "eJ". A final group of one byte ends in "==", one of two bytes
    // in "=".
    for (uLongf i = 0; i < length; i += 3) {
        uint32_t group = uint32_t(packed[i]) << 16;
        if (i + 1 < length) group |= uint32_t(packed[i + 1]) << 8;
        if (i + 2 < length) group |= packed[i + 2];
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += i + 1 < length ? alphabet[(group >> 6) & 63] : '=';
        text += i + 2 < length ? alphabet[group & 63] : '=';
    }
    const std::filesystem::path path = folder / "large.tmx";
    std::ofstream(path)
        << R"(<map orientation="orthogonal" width="100" height="100" tilewidth="8" tileheight="8">)"
        << R"(<tileset firstgid="1" name="t" tilewidth="32" tileheight="32"><image source="tiles.png"/></tileset>)"
        << R"(<layer name="ground" width="100" height="100"><data encoding="base64" compression="zlib">)"
        << text << "</data></layer></map>";
    return path.string();
}

void BM_TmxLayer100x100Draw(benchmark::State& state) {
    Stage stage;
    std::string error;
    if (!stage.start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Ref<CCTMXTiledMap> map = CCTMXTiledMap::tiledMapWithTMXFile(largeMap(scratchFolder()), &error);
    if (!map) {
        state.SkipWithError(error.c_str());
        return;
    }
    // A plain pointer into the map, which `map` must keep alive through the loop.
    CCTMXLayer* layer = map->layerNamed("ground");
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        layer->draw(); // the batch's one draw of every quad
        glFinish();
    }
    // No cell is empty, so a figure other than 10,000 means the layer was not built in full.
    state.counters["quads"] = double(layer->textureAtlas()->totalQuads());
}
BENCHMARK(BM_TmxLayer100x100Draw)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
