#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "core/BlockPool.h"

namespace rpg {
namespace {

// Blocks taken over several slabs, written through, given back in an order unlike the order they
// were taken, and taken again: no two live blocks overlap, each is aligned, and the slabs beyond
// the kept empty ones go back once their blocks do.
TEST(BlockPool, BlocksStayApartAcrossSlabsAndEmptySlabsGoBack) {
    BlockPool pool(500);
    EXPECT_EQ(pool.blockBytes(), 512u);
    const size_t count = 2000;  // about sixteen slabs of blocks of this size
    std::vector<char*> blocks;
    for (size_t i = 0; i < count; ++i) {
        auto* b = static_cast<char*>(pool.take());
        EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 16, 0u);
        std::memset(b, static_cast<int>(i & 0xFF), pool.blockBytes());
        blocks.push_back(b);
    }
    EXPECT_EQ(pool.blocksInUse(), count);
    const size_t slabs = pool.slabCount();
    EXPECT_GT(slabs, BlockPool::kKeptEmpty + 2);
    auto sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 1; i < sorted.size(); ++i) EXPECT_GE(sorted[i] - sorted[i - 1], 512);
    for (size_t i = 0; i < count; ++i)
        ASSERT_EQ(blocks[i][pool.blockBytes() - 1], static_cast<char>(i & 0xFF)) << "block " << i << " was overwritten";

    // Every other block back, then the rest from the end: a slab empties only once its last block is back.
    for (size_t i = 0; i < count; i += 2) BlockPool::give(blocks[i]);
    EXPECT_EQ(pool.slabCount(), slabs);
    for (size_t i = count - 1; i < count; i -= 2) BlockPool::give(blocks[i]);
    EXPECT_EQ(pool.blocksInUse(), 0u);
    EXPECT_EQ(pool.slabCount(), BlockPool::kKeptEmpty);

    // Taken again, the kept slabs serve first and every block is distinct.
    std::set<void*> again;
    for (size_t i = 0; i < count; ++i) EXPECT_TRUE(again.insert(pool.take()).second);
    EXPECT_EQ(pool.slabCount(), slabs);
    for (void* b : again) BlockPool::give(b);
    EXPECT_EQ(pool.slabCount(), BlockPool::kKeptEmpty);
}

// The sized forms a class's operator new and delete use: small sizes from their pools, large
// ones from the heap, every block usable for its whole size.
TEST(BlockPool, PooledStorageBySize) {
    for (size_t bytes : {size_t(1), size_t(24), size_t(504), kMaxPooledBytes, kMaxPooledBytes + 1, size_t(100000)}) {
        std::vector<void*> taken;
        for (int i = 0; i < 300; ++i) {
            void* b = takePooled(bytes);
            std::memset(b, 0x5A, bytes);
            taken.push_back(b);
        }
        std::set<void*> distinct(taken.begin(), taken.end());
        EXPECT_EQ(distinct.size(), taken.size()) << bytes;
        for (void* b : taken) givePooled(b, bytes);
    }
}

}  // namespace
}  // namespace rpg
