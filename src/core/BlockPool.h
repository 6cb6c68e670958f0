#pragma once
#include <cstddef>
#include <cstdint>

namespace rpg {

// Blocks of one size carved from slabs of 64 KiB, for objects made and freed by the tens of
// thousands (the controls of a long window). A free costs a push on its slab's list, where the
// heap would coalesce each block with its neighbours; blocks made one after the other lie one after
// the other, so a walk over a window's controls reads memory in order. A slab goes back to the
// heap once none of its blocks is in use, beyond the few empty ones kept for the next window.
// Not thread-safe: a pool is used by the thread that owns what it holds.
class BlockPool {
public:
    // Every block holds `blockBytes` bytes at the fundamental alignment.
    explicit BlockPool(size_t blockBytes);
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* take();
    // Gives back a block taken from any pool.
    static void give(void* block);

    size_t blockBytes() const { return blockBytes_; }
    size_t blocksInUse() const { return inUse_; }
    size_t slabCount() const { return slabs_; }

    static constexpr size_t kSlabBytes = 64 * 1024;
    // Empty slabs kept rather than given back, so that closing a window and opening the next does
    // not go to the heap for every slab.
    static constexpr size_t kKeptEmpty = 4;

private:
    struct Slab;
    struct FreeBlock;
    static constexpr size_t kHeadBytes = 48;  // a Slab, rounded up to the alignment
    static Slab*& slabOf(void* block);
    Slab* newSlab();
    void unlink(Slab* slab);
    void pushFront(Slab* slab);
    void giveToSlab(Slab* slab, void* block);

    size_t blockBytes_;
    size_t stride_;     // the block and the header in front of it
    uint32_t perSlab_;
    Slab* open_ = nullptr;  // slabs with a free block, the one used last first
    size_t emptyKept_ = 0;
    size_t inUse_ = 0;
    size_t slabs_ = 0;
};

// Storage of up to kMaxPooledBytes from the pool of its size (rounded up to 16 bytes), anything
// larger from the heap; `bytes` must be the same at the free as at the take. For a class's own
// operator new and sized operator delete.
inline constexpr size_t kMaxPooledBytes = 2048;
void* takePooled(size_t bytes);
void givePooled(void* block, size_t bytes);

// An allocator over the pools, for the nodes of a container that holds as many entries as a
// window holds controls: its nodes lie together and go back without the heap's coalescing.
template <class T>
struct PoolAllocator {
    static_assert(alignof(T) <= 16);
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(takePooled(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { givePooled(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const { return true; }
};

}  // namespace rpg
