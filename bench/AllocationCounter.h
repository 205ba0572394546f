#pragma once
// Counts the program's heap allocations, for benchmarks whose steady state must allocate nothing
// per frame. It replaces the global allocation functions (malloc-backed on both sides): include it
// in exactly one source file of a benchmark program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace AllocationCounter {
inline std::atomic<long> allocations{0};
}

// Not popped: the includer sees these replacements where it inlines allocations.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    AllocationCounter::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
