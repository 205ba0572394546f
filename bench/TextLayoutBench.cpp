// Laying out one long line: words wrapped in an alert's width or kept on one wide line, and a line
// cut at its tail. The time per character stays flat as the line grows: a word joins its line
// without the line being measured again. CleanOutsideText is the bounding of a megabyte from a
// server before anything lays it out.
#include "foundation/OutsideText.h"
#include "platform/media/TextRenderer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
std::string wordsOf(std::size_t length) {
    std::string text;
    while (text.size() < length)
        text += "AVoid To wait ";
    text.resize(length);
    return text;
}

void layOut(benchmark::State& state, float width, LineBreakMode mode) {
    auto font = TextRenderer::findFont("DejaVuSans", 19);
    if (!font) {
        state.SkipWithError("no DejaVuSans");
        return;
    }
    const std::string text = wordsOf(std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TextRenderer::layoutLines(*font, text, width, mode));
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void WrapInAnAlert(benchmark::State& state) {
    layOut(state, 484, LineBreakMode::WordWrap);
}
void OneWideLine(benchmark::State& state) {
    layOut(state, 1e9f, LineBreakMode::WordWrap);
}
void CutAtTheTail(benchmark::State& state) {
    layOut(state, 484, LineBreakMode::TailTruncation);
}

void CleanOutsideText(benchmark::State& state) {
    const std::string text = wordsOf(std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(OutsideText::clean(text, OutsideText::kMessage));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
} // namespace

BENCHMARK(WrapInAnAlert)->RangeMultiplier(8)->Range(512, 32768);
BENCHMARK(OneWideLine)->RangeMultiplier(8)->Range(512, 32768);
BENCHMARK(CutAtTheTail)->RangeMultiplier(8)->Range(512, 32768);
BENCHMARK(CleanOutsideText)->Arg(1000000);
