/*
 * Hands out memory by moving an offset through large blocks, and counts the live allocations of
 * each arena. A header in front of each allocation names its arena, so a free finds the right
 * counter whatever scope is current. At a count of zero an arena drops its blocks, or deletes
 * itself once its scope has ended.
 */
#include "core/block_allocator.h"

#include <algorithm>
#include <utility>

void* block_allocator::malloc(size_t size) {
    constexpr size_t kAlignment = alignof(std::max_align_t);
    // Rounded up so that the next offset stays aligned: with an alignment of 16, a request for 20
    // bytes takes 32.
    size = (size + kAlignment - 1) / kAlignment * kAlignment;

    if (blocks_.empty() || blocks_.back().size - blocks_.back().used < size) {
        const size_t blockSize = std::max(blockSize_, size);
        blocks_.push_back({std::make_unique_for_overwrite<std::byte[]>(blockSize), blockSize, 0});
    }
    Block& block = blocks_.back();
    return block.bytes.get() + std::exchange(block.used, block.used + size);
}

struct BlockAllocator::Arena {
    block_allocator blocks;
    size_t liveAllocations = 0;
    bool inScope = true;

    void ReleaseIfUnused() {
        if (liveAllocations > 0) return;
        if (inScope) {
            blocks.FreeAll();
        } else {
            delete this;
        }
    }
};

// Aligned to the maximum, so that the memory right behind it is aligned as well.
struct alignas(std::max_align_t) BlockAllocator::Header {
    Arena* owner;  // null for the heap
};

void* BlockAllocator::BlockMalloc(size_t size) {
    if (size == 0) return nullptr;
    size += sizeof(Header);
    if (allocator) ++allocator->liveAllocations;
    void* memory = allocator ? allocator->blocks.malloc(size) : ::operator new(size);
    // The + 1 steps over the header to the caller's memory; BlockFree steps back by the same
    // amount.
    return new (memory) Header{allocator} + 1;
}

void BlockAllocator::BlockFree(void* memory) {
    if (!memory) return;
    Header* header = static_cast<Header*>(memory) - 1;
    if (Arena* owner = header->owner) {
        --owner->liveAllocations;
        owner->ReleaseIfUnused();
    } else {
        ::operator delete(header);
    }
}

BlockAllocatorSetter::BlockAllocatorSetter(size_t blockSize) : previous_(BlockAllocator::allocator) {
    BlockAllocator::allocator = blockSize > 0 ? new BlockAllocator::Arena{block_allocator(blockSize)} : nullptr;
}

BlockAllocatorSetter::~BlockAllocatorSetter() {
    if (auto* arena = std::exchange(BlockAllocator::allocator, previous_)) {
        arena->inScope = false;
        arena->ReleaseIfUnused();
    }
}
