/*
 * Keeps freed blocks in linked lists, one per exact size, in one store guarded by a mutex.
 * Deallocating pushes a block onto its size's list, allocating pops one, and preparing fills a
 * list in advance; whatever the lists cannot serve or keep goes through the global operator new
 * and delete.
 */
#include "foundation/objects/RecycledStorage.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>

namespace RecycledStorage {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycles = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycles = false;
#else
constexpr bool kRecycles = true;
#endif
#else
constexpr bool kRecycles = true;
#endif

// A spare block holds the link to the next spare one of its size.
struct SpareBlock {
    // The link lies in the freed block itself, so blocks too small for a pointer are left to the
    // heap.
    SpareBlock* next;
};

struct SizeClass {
    std::size_t size = 0;
    SpareBlock* spare = nullptr;
    std::size_t count = 0;
};

// The course has a dozen or so kinds of piece; sizes beyond the table simply use the heap.
constexpr std::size_t kMostSizes = 32;

struct Store {
    std::mutex mutex;
    std::array<SizeClass, kMostSizes> sizes{};
    std::size_t used = 0;

    // Callers hold the mutex. Null means an unknown size or, with add, a full table, as for a 33rd
    // size.
    SizeClass* find(std::size_t size, bool add) {
        for (std::size_t i = 0; i < used; ++i)
            if (sizes[i].size == size) return &sizes[i];
        if (!add || used == kMostSizes) return nullptr;
        sizes[used].size = size;
        return &sizes[used++];
    }
};

// Never destroyed: objects may be freed during the program's exit, after static destructors.
Store& store() {
    static Store* made = new Store();
    return *made;
}
} // namespace

bool recycles() {
    return kRecycles;
}

void* allocate(std::size_t size) {
    if (kRecycles && size >= sizeof(SpareBlock)) {
        Store& s = store();
        std::lock_guard<std::mutex> lock(s.mutex);
        // Only looks: a size enters the table when a block of it is first freed or prepared.
        if (SizeClass* kind = s.find(size, false); kind && kind->spare) {
            SpareBlock* block = kind->spare;
            kind->spare = block->next;
            --kind->count;
            return block;
        }
    }
    return ::operator new(size);
}

void deallocate(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (kRecycles && size >= sizeof(SpareBlock)) {
        Store& s = store();
        std::lock_guard<std::mutex> lock(s.mutex);
        // With 256 spares waiting, or no room for the size, the block falls through to the heap.
        if (SizeClass* kind = s.find(size, true); kind && kind->count < kMostSpareBlocks) {
            SpareBlock* spare = ::new (block) SpareBlock{kind->spare};
            kind->spare = spare;
            ++kind->count;
            return;
        }
    }
    ::operator delete(block, size);
}

void prepare(std::size_t size, std::size_t count) {
    if (!kRecycles || size < sizeof(SpareBlock)) return;
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    SizeClass* kind = s.find(size, true);
    if (!kind) return;
    // Asked for 300, it stops at 256; asked for 40 with 10 waiting, it makes 30.
    count = std::min(count, kMostSpareBlocks);
    while (kind->count < count) {
        kind->spare = ::new (::operator new(size)) SpareBlock{kind->spare};
        ++kind->count;
    }
}

void releaseSpareBlocksForTesting() {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (std::size_t i = 0; i < s.used; ++i) {
        SizeClass& kind = s.sizes[i];
        while (SpareBlock* block = kind.spare) {
            // The link must be read before its block is freed.
            kind.spare = block->next;
            ::operator delete(block, kind.size);
        }
        // Cleared only after the loop, since each delete needs the size.
        kind = SizeClass{};
    }
    s.used = 0;
}

std::size_t spareBlocks(std::size_t size) {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    SizeClass* kind = s.find(size, false);
    return kind ? kind->count : 0;
}

} // namespace RecycledStorage
