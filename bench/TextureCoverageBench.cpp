// The map of which texel cells hold anything is made for every image and text texture, on the
// loading thread or, for the launch image, on the way to the first frame.
#include "orrery/textures/CCTextureCoverage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// A 1024 x 768 opaque picture in a 1024 x 1024 texture (the launch image's), or a mostly empty one
// (a cloud band).
std::vector<uint8_t> texturePixels(bool opaque) {
    constexpr uint32_t side = 1024, imageHigh = 768;
    std::vector<uint8_t> pixels(std::size_t(side) * side * 4, 0);
    for (uint32_t y = 0; y < imageHigh; ++y)
        for (uint32_t x = 0; x < side; ++x)
            if (opaque || (x / 100 + y / 100) % 7 == 0) {
                uint8_t* texel = &pixels[(std::size_t(y) * side + x) * 4];
                texel[0] = uint8_t(x), texel[1] = uint8_t(y), texel[2] = 90, texel[3] = 255;
            }
    return pixels;
}

void BM_CoverageOfRGBA8888(benchmark::State& state) {
    const std::vector<uint8_t> pixels = texturePixels(state.range(0) != 0);
    for (auto _ : state) {
        CCTextureCoverage map =
            CCTextureCoverage::fromPixels(pixels.data(), CCTextureFormat::RGBA8888, 1024, 1024);
        benchmark::DoNotOptimize(map);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels.size()));
}
BENCHMARK(BM_CoverageOfRGBA8888)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
