#pragma once
// What the process's allocator keeps after a free: glibc holds freed pages for later use, and each
// thread that allocates gets an arena of its own that keeps its pages too. A long session of runs
// would see its resident size climb on memory the program no longer uses.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapRelease {

// The image-decoding, sound and save threads share one arena beside the main thread's, instead of
// each keeping one. Called first thing in main, before any thread starts.
inline void limitArenas() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

// Gives the freed pages of every arena back to the system. It walks the whole heap, so it belongs
// behind a screen switch's cover, never in a frame of play.
inline void giveBackFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace HeapRelease
