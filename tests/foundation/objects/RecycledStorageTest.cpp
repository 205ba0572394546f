/*
 * Checks a store that keeps freed blocks for later requests of the same size, up to a limit per
 * size. Blocks are taken, written from end to end and given back, and the count of spare blocks is
 * compared after each step. The spare lists outlive a single test, so each test works with sizes
 * of its own: 4056 and 4072 bytes in the first, 4096 in the second.
 */
#include "foundation/objects/RecycledStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// A size no other class in the test program has, so that the counts are this test's own.
constexpr std::size_t kOddSize = 4000 + 8 * 7;

namespace {
std::vector<void*> allocateBlocks(std::size_t size, std::size_t count) {
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < count; ++i)
        blocks.push_back(RecycledStorage::allocate(size));
    return blocks;
}

// Writes every byte of each block (a block handed out whole disturbs no other) and frees them.
void writeWholeAndFree(const std::vector<void*>& blocks, std::size_t size, unsigned char byte) {
    for (void* block : blocks)
        std::fill_n(static_cast<unsigned char*>(block), size, byte);
    // Freeing starts only after every block is written, so all of them are in use at once and
    // overlapping blocks would be written over each other.
    for (void* block : blocks)
        RecycledStorage::deallocate(block, size);
}
} // namespace

TEST(RecycledStorageTest, FreedBlocksWaitForTheirOwnSizeUpToTheLimit) {
    if (!RecycledStorage::recycles()) GTEST_SKIP() << "sanitizer builds hand every block to the heap";
    const std::size_t other = kOddSize + 16;
    // Twenty more than may wait, so that freeing them all has to run past the limit.
    std::vector<void*> blocks = allocateBlocks(kOddSize, RecycledStorage::kMostSpareBlocks + 20);
    void* otherBlock = RecycledStorage::allocate(other);
    for (void* block : blocks)
        RecycledStorage::deallocate(block, kOddSize);
    EXPECT_EQ(RecycledStorage::spareBlocks(kOddSize), RecycledStorage::kMostSpareBlocks)
        << "the blocks beyond the limit went back to the heap";
    EXPECT_EQ(RecycledStorage::spareBlocks(other), 0u) << "another size took none of them";

    RecycledStorage::deallocate(otherBlock, other);
    EXPECT_EQ(RecycledStorage::spareBlocks(other), 1u);
    // Taking exactly as many blocks as wait must empty the list for this size and leave the one
    // spare block of the other size alone.
    blocks = allocateBlocks(kOddSize, RecycledStorage::kMostSpareBlocks);
    EXPECT_EQ(RecycledStorage::spareBlocks(kOddSize), 0u) << "every spare block was handed out again";
    EXPECT_EQ(RecycledStorage::spareBlocks(other), 1u);
    writeWholeAndFree(blocks, kOddSize, 0xA5);
    EXPECT_EQ(RecycledStorage::spareBlocks(kOddSize), RecycledStorage::kMostSpareBlocks);
}

TEST(RecycledStorageTest, PreparedBlocksAreHandedOutWholeAndTopUpToTheLimit) {
    if (!RecycledStorage::recycles()) GTEST_SKIP() << "sanitizer builds hand every block to the heap";
    const std::size_t size = kOddSize + 40;
    RecycledStorage::prepare(size, 5);
    EXPECT_EQ(RecycledStorage::spareBlocks(size), 5u);
    RecycledStorage::prepare(size, 3);
    EXPECT_EQ(RecycledStorage::spareBlocks(size), 5u) << "preparing fewer than wait frees none";
    // Five blocks already wait, so this tops the list up and stops at the limit instead of adding
    // limit + 10 more.
    RecycledStorage::prepare(size, RecycledStorage::kMostSpareBlocks + 10);
    EXPECT_EQ(RecycledStorage::spareBlocks(size), RecycledStorage::kMostSpareBlocks);
    std::vector<void*> blocks = allocateBlocks(size, RecycledStorage::kMostSpareBlocks);
    EXPECT_EQ(RecycledStorage::spareBlocks(size), 0u);
    writeWholeAndFree(blocks, size, 0x5A);
    EXPECT_EQ(RecycledStorage::spareBlocks(size), RecycledStorage::kMostSpareBlocks);
}
