// The frame's cost of a news answer listing many messages never delivered before: every message
// is delivered (a notification, its flag stored) in the one call that applies the answer. The
// time is the main thread's; the "with flush" variant adds the wait for the news settings' write.
// ReadNewsText is the reading of such an answer's text before it is applied.
#include "cvutils/Newsfeed.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"
#include "platform/net/JsonValue.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
std::string newsText(int count) {
    std::string messages;
    for (int id = 1; id <= count; ++id) {
        if (id > 1) messages += ',';
        messages += R"({"id":)" + std::to_string(id) +
                    R"(,"campaign":70,"urgent":0,"prio":1,"upsell_link":"https://example.org/x",)"
                    R"("portrait_content":"","landscape_content":"https://example.org/l.png"})";
    }
    return R"({"error_code":0,"data":{"messages":[)" + messages + "]}}";
}

Value newsAnswer(int count) {
    return *JsonValue::parse(newsText(count));
}

// Reading the answer's text, which the frame that receives it does before applying it.
void ReadNewsText(benchmark::State& state) {
    const std::string text = newsText(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonValue::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void ApplyNews(benchmark::State& state, bool flush) {
    TemporaryFolder folder("newsfeed-bench");
    Paths::setHome(folder.path());
    const Value answer = newsAnswer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        pello::Newsfeed::destroySharedInstanceForTesting();
        std::remove(pello::Newsfeed::settingsPath().c_str());
        pello::Newsfeed* news = pello::Newsfeed::sharedNewsfeed();
        state.ResumeTiming();
        news->parseNews(answer);
        if (flush) FileWriteQueue::shared().flush();
    }
    pello::Newsfeed::destroySharedInstanceForTesting();
    FileWriteQueue::shared().flush();
}
} // namespace

BENCHMARK_CAPTURE(ApplyNews, frame, false)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadNewsText)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyNews, withFlush, true)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
