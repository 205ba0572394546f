#pragma once
// Memory for objects made and freed at a steady pace (the course's pieces, made as they come into
// view and freed as they leave): a freed object's block goes to the next object of the same size
// instead of back to the heap, so that a run's tick makes no allocation for them. Only the memory
// is reused: every object is constructed and destroyed as usual, and weak references see a freed
// one as freed. A class takes part by answering its operator new and delete with these.
//
// Sanitizer builds hand every block to the heap, so that a use after free is still caught there.
#include <cstddef>

namespace RecycledStorage {

// At most this many spare blocks of one size are kept; more go back to the heap.
inline constexpr std::size_t kMostSpareBlocks = 256;

void* allocate(std::size_t size);
void deallocate(void* block, std::size_t size) noexcept;
// Makes spare blocks of `size` until `count` wait (at most kMostSpareBlocks): a screen that will
// make that many objects at once makes their memory while it loads.
void prepare(std::size_t size, std::size_t count);
// How many blocks of `size` wait for their next object.
std::size_t spareBlocks(std::size_t size);
// Whether blocks are recycled in this build (not under a sanitizer).
bool recycles();
// Hands every spare block back to the heap and forgets the sizes seen, as a fresh process has it.
void releaseSpareBlocksForTesting();

// An allocator over these blocks, for the small shared records that come and go with the pieces
// (std::allocate_shared).
template <class T> struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U> Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(RecycledStorage::allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { RecycledStorage::deallocate(block, n * sizeof(T)); }
    template <class U> bool operator==(const Allocator<U>&) const noexcept { return true; }
};

} // namespace RecycledStorage
