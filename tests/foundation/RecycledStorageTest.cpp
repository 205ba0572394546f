/*
 * Checks the store of spare memory blocks: a freed block waits under its exact size, up to a
 * limit, and a later allocation of that size takes it. The spare counts belong to the whole
 * program and survive a test, so each test works with sizes of its own. Blocks must be given back
 * with the size they were allocated with. Builds in which nothing is recycled skip these tests.
 */
#include "foundation/RecycledStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// A size no other class in the test program has, so that the counts are this test's own.
constexpr std::size_t kOddSize = 4000 + 8 * 7;

TEST(RecycledStorageTest, FreedBlocksWaitForTheirOwnSizeUpToTheLimit) {
    if (!RecycledStorage::recycles()) GTEST_SKIP() << "sanitizer builds hand every block to the heap";
    const std::size_t other = kOddSize + 16;
    std::vector<void*> blocks;
    // Twenty more than the limit are alive at once, so freeing them all must overflow the spare
    // list.
    for (std::size_t i = 0; i < RecycledStorage::kMostSpareBlocks + 20; ++i)
        blocks.push_back(RecycledStorage::allocate(kOddSize));
    void* otherBlock = RecycledStorage::allocate(other);
    for (void* block : blocks)
        RecycledStorage::deallocate(block, kOddSize);
    EXPECT_EQ(RecycledStorage::spareBlocks(kOddSize), RecycledStorage::kMostSpareBlocks)
        << "the blocks beyond the limit went back to the heap";
    EXPECT_EQ(RecycledStorage::spareBlocks(other), 0u) << "another size took none of them";

    RecycledStorage::deallocate(otherBlock, other);
    EXPECT_EQ(RecycledStorage::spareBlocks(other), 1u);
    blocks.clear();
    // Taking exactly as many as wait empties the list. The spare block of the other size must stay
    // where it is.
    for (std::size_t i = 0; i < RecycledStorage::kMostSpareBlocks; ++i)
        blocks.push_back(RecycledStorage::allocate(kOddSize));
    EXPECT_EQ(RecycledStorage::spareBlocks(kOddSize), 0u) << "every spare block was handed out again";
    EXPECT_EQ(RecycledStorage::spareBlocks(other), 1u);
    // A block handed out is whole: writing all of it disturbs no other block.
    for (void* block : blocks)
        std::fill_n(static_cast<unsigned char*>(block), kOddSize, 0xA5);
    for (void* block : blocks)
        RecycledStorage::deallocate(block, kOddSize);
    EXPECT_EQ(RecycledStorage::spareBlocks(kOddSize), RecycledStorage::kMostSpareBlocks);
}

TEST(RecycledStorageTest, PreparedBlocksAreHandedOutWholeAndTopUpToTheLimit) {
    if (!RecycledStorage::recycles()) GTEST_SKIP() << "sanitizer builds hand every block to the heap";
    // 4056 + 40 = 4096 bytes, apart from the 4056 and 4072 of the test above, which leaves spare
    // blocks behind.
    const std::size_t size = kOddSize + 40;
    RecycledStorage::prepare(size, 5);
    EXPECT_EQ(RecycledStorage::spareBlocks(size), 5u);
    // The count is a level to reach, not an amount to add: 5 and then 3 leaves 5, not 8.
    RecycledStorage::prepare(size, 3);
    EXPECT_EQ(RecycledStorage::spareBlocks(size), 5u) << "preparing fewer than wait frees none";
    RecycledStorage::prepare(size, RecycledStorage::kMostSpareBlocks + 10);
    EXPECT_EQ(RecycledStorage::spareBlocks(size), RecycledStorage::kMostSpareBlocks);
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < RecycledStorage::kMostSpareBlocks; ++i)
        blocks.push_back(RecycledStorage::allocate(size));
    EXPECT_EQ(RecycledStorage::spareBlocks(size), 0u);
    for (void* block : blocks)
        std::fill_n(static_cast<unsigned char*>(block), size, 0x5A);
    for (void* block : blocks)
        RecycledStorage::deallocate(block, size);
    EXPECT_EQ(RecycledStorage::spareBlocks(size), RecycledStorage::kMostSpareBlocks);
}
