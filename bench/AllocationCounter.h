#pragma once
// Counts the program's heap allocations, for benchmarks whose steady state must allocate nothing
// per frame. It replaces the global allocation functions (malloc-backed on both sides): include it
// in exactly one source file of a benchmark program.
//
// To find where a stretch still allocates, bracket it with startRecordingCallers() and
// stopRecordingCallers(), then printCallers(): each distinct call stack with its count, as
// "object +offset" lines that `addr2line -f -C -i -e object offset...` turns into names.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <dlfcn.h>
#include <execinfo.h>

namespace AllocationCounter {
inline std::atomic<long> allocations{0};

constexpr int kCallerDepth = 20;
constexpr int kMaxRecordedStacks = 8192;
struct RecordedStack {
    void* frames[kCallerDepth];
    int depth;
};
// Fixed storage: recording must not allocate, or it would count and record itself.
inline RecordedStack recordedStacks[kMaxRecordedStacks];
inline std::atomic<int> recordedCount{0};
inline std::atomic<bool> recording{false};
inline thread_local bool insideRecorder = false;

inline void recordCaller() {
    if (insideRecorder) return;
    const int slot = recordedCount.fetch_add(1, std::memory_order_relaxed);
    if (slot >= kMaxRecordedStacks) return;
    insideRecorder = true;
    recordedStacks[slot].depth = backtrace(recordedStacks[slot].frames, kCallerDepth);
    insideRecorder = false;
}

inline void startRecordingCallers() {
    // backtrace() loads the unwinder on its first call, which allocates: do that outside.
    void* warm[2];
    backtrace(warm, 2);
    recordedCount = 0;
    recording = true;
}
inline void stopRecordingCallers() {
    recording = false;
}

// The recorded stacks grouped by their frames, each group once with its count, to stderr.
inline void printCallers() {
    const int count = recordedCount.load() < kMaxRecordedStacks ? recordedCount.load() : kMaxRecordedStacks;
    static bool printed[kMaxRecordedStacks];
    std::memset(printed, 0, sizeof printed);
    auto same = [](const RecordedStack& a, const RecordedStack& b) {
        return a.depth == b.depth && std::memcmp(a.frames, b.frames, sizeof(void*) * size_t(a.depth)) == 0;
    };
    std::fprintf(stderr, "allocations recorded: %d\n", recordedCount.load());
    for (int i = 0; i < count; ++i) {
        if (printed[i]) continue;
        int times = 0;
        for (int j = i; j < count; ++j)
            if (!printed[j] && same(recordedStacks[i], recordedStacks[j])) {
                printed[j] = true;
                ++times;
            }
        std::fprintf(stderr, "%d allocation(s) from:\n", times);
        // Frame 0 is operator new (the recorder is inlined into it), frame 1 its caller.
        for (int f = 1; f < recordedStacks[i].depth; ++f) {
            void* address = recordedStacks[i].frames[f];
            Dl_info info{};
            if (dladdr(address, &info) && info.dli_fname) {
                // A return address: the call is the instruction before it.
                const auto offset = reinterpret_cast<char*>(address) - static_cast<char*>(info.dli_fbase) - 1;
                std::fprintf(stderr, "  %s +0x%lx %s\n", info.dli_fname, long(offset),
                             info.dli_sname ? info.dli_sname : "");
            } else {
                std::fprintf(stderr, "  ? %p\n", address);
            }
        }
    }
}
} // namespace AllocationCounter

// Not popped: the includer sees these replacements where it inlines allocations.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    AllocationCounter::allocations.fetch_add(1, std::memory_order_relaxed);
    if (AllocationCounter::recording.load(std::memory_order_relaxed)) AllocationCounter::recordCaller();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
