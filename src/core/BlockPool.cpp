#include "core/BlockPool.h"

#include <cstdlib>
#include <new>

namespace rpg {

namespace {
constexpr size_t kAlign = 16;
constexpr size_t roundUp(size_t n) { return (n + kAlign - 1) & ~(kAlign - 1); }
}  // namespace

// What a given-back block holds in place of its object: the next free block of its slab.
struct BlockPool::FreeBlock {
    FreeBlock* next;
};

// The head of a slab; its blocks follow, each behind a header that names the slab.
struct BlockPool::Slab {
    BlockPool* pool;
    Slab* prev;
    Slab* next;
    FreeBlock* free;   // given-back blocks, the last given back first
    uint32_t used;     // blocks handed out and not given back
    uint32_t carved;   // blocks handed out at least once; the rest lie untouched at the end
};

namespace {
// The slab's head, rounded up, and the header in front of each block (the slab's address).
constexpr size_t kBlockHeader = kAlign;
}  // namespace

BlockPool::Slab*& BlockPool::slabOf(void* block) {
    return *reinterpret_cast<Slab**>(static_cast<char*>(block) - kBlockHeader);
}

BlockPool::BlockPool(size_t blockBytes)
    : blockBytes_(roundUp(blockBytes < sizeof(FreeBlock) ? sizeof(FreeBlock) : blockBytes)),
      stride_(blockBytes_ + kBlockHeader),
      perSlab_(static_cast<uint32_t>((kSlabBytes - kHeadBytes) / stride_)) {
    static_assert(sizeof(Slab) <= kHeadBytes && kHeadBytes % kAlign == 0);
    if (perSlab_ == 0) throw std::bad_alloc();
}

BlockPool::~BlockPool() {
    // Only empty slabs are left open once every block came back; a pool is never destroyed before.
    while (open_) {
        Slab* s = open_;
        open_ = s->next;
        std::free(s);
    }
}

BlockPool::Slab* BlockPool::newSlab() {
    void* room = std::malloc(kSlabBytes);
    if (!room) throw std::bad_alloc();
    auto* s = new (room) Slab{this, nullptr, nullptr, nullptr, 0, 0};
    ++slabs_;
    return s;
}

void BlockPool::unlink(Slab* s) {
    if (s->prev) s->prev->next = s->next;
    else open_ = s->next;
    if (s->next) s->next->prev = s->prev;
    s->prev = s->next = nullptr;
}

void BlockPool::pushFront(Slab* s) {
    s->prev = nullptr;
    s->next = open_;
    if (open_) open_->prev = s;
    open_ = s;
}

void* BlockPool::take() {
    if (!open_) {
        pushFront(newSlab());
        ++emptyKept_;  // counted as the empty slabs kept are, until its first block goes
    }
    Slab* s = open_;
    if (s->used == 0) --emptyKept_;
    char* block;
    if (s->free) {
        block = reinterpret_cast<char*>(s->free);
        s->free = s->free->next;
    } else {
        block = reinterpret_cast<char*>(s) + kHeadBytes + size_t(s->carved++) * stride_ + kBlockHeader;
        slabOf(block) = s;
    }
    if (++s->used == perSlab_) unlink(s);
    ++inUse_;
    return block;
}

void BlockPool::give(void* block) {
    if (!block) return;
    Slab* s = slabOf(block);
    s->pool->giveToSlab(s, block);
}

void BlockPool::giveToSlab(Slab* s, void* block) {
    --inUse_;
    auto* f = static_cast<FreeBlock*>(block);
    f->next = s->free;
    s->free = f;
    if (s->used-- == perSlab_) pushFront(s);
    if (s->used != 0) return;
    if (emptyKept_ < kKeptEmpty) {
        ++emptyKept_;
        return;
    }
    unlink(s);
    --slabs_;
    std::free(s);
}

namespace {
// With the address sanitizer on, every object goes to the heap, so that a use after its free is
// caught there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif

// One pool per size class, made on first use and never destroyed: objects still alive at exit
// keep theirs.
BlockPool*& poolFor(size_t bytes) {
    static BlockPool* pools[kMaxPooledBytes / kAlign + 1] = {};
    return pools[roundUp(bytes) / kAlign];
}
}  // namespace

void* takePooled(size_t bytes) {
    if (!kPooling || bytes > kMaxPooledBytes) return ::operator new(bytes);
    BlockPool*& pool = poolFor(bytes);
    if (!pool) pool = new BlockPool(roundUp(bytes));
    return pool->take();
}

void givePooled(void* block, size_t bytes) {
    if (!block) return;
    // Unsized: clang enables sized deallocation only when asked, and the heap needs no size.
    if (!kPooling || bytes > kMaxPooledBytes) return ::operator delete(block);
    BlockPool::give(block);
}

}  // namespace rpg
