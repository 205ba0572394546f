// The front end at rest allocates nothing per frame: the main menu and the consumables screen,
// once they have settled, draw frame after frame from what they already hold.
#include "game/menus/consumables/ConsumablesMenu.h"
#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/mainmenu/MainMenu.h"

#include "MenuTestSupport.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

// This program's allocation functions count the game's own allocations (malloc-backed on both
// sides, so the address sanitizer still sees every block). The software GL driver allocates in C
// on its own while it draws; that is not the game's and is not counted.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Every unaligned form is replaced, so that no block crosses from one family to the other.
namespace {
void* countedAllocation(std::size_t size) noexcept {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
} // namespace
void* operator new(std::size_t size) {
    if (void* p = countedAllocation(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = countedAllocation(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return countedAllocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return countedAllocation(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

class MenuIdleAllocationTest : public MenuTest {
  protected:
    // Allocations made while drawing `count` frames.
    long allocationsOver(int count) {
        allocations = 0;
        counting = true;
        frames(count);
        counting = false;
        return allocations.load();
    }
};

TEST_F(MenuIdleAllocationTest, TheMainMenuAndTheConsumablesScreenAllocateNothingPerFrameAtRest) {
    MenuMasterScene* host = makeHost();
    host->switchToMainMenu();
    // The clone's birth, the buttons' slide and the first round of its idle loop.
    seconds(4);
    EXPECT_EQ(allocationsOver(180), 0) << "the main menu at rest";

    host->switchToConsumablesMenuWithOrientation(4, 0.4f);
    // The slide, the landing, the scanner and the tabs' flicker.
    seconds(5);
    ASSERT_EQ(host->activeMenu(), host->consumablesMenu());
    EXPECT_EQ(allocationsOver(180), 0) << "the consumables screen at rest";
}
