// Arenas: bump allocators that give all their memory back at once, for the many small nodes of one document.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class block_allocator {
public:
    explicit block_allocator(size_t blockSize) : blockSize_(blockSize) {}

    // Never null, and aligned for any type. Only the newest block is tried.
    void* malloc(size_t size);
    void FreeAll() { blocks_.clear(); }
    size_t BlockCount() const { return blocks_.size(); }

private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        size_t size;
        size_t used;
    };

    size_t blockSize_;
    std::vector<Block> blocks_;
};

// Allocates from the arena of the innermost BlockAllocatorSetter, or from the heap when there is none. Every
// allocation knows its arena, so it may be freed after that scope has ended. Derive from it to be allocated so.
class BlockAllocator {
public:
    // Null for 0 bytes.
    static void* BlockMalloc(size_t size);
    static void BlockFree(void* memory);

    static void* operator new(size_t size) { return BlockMalloc(size); }
    static void operator delete(void* memory) { BlockFree(memory); }

private:
    friend class BlockAllocatorSetter;
    struct Arena;
    struct Header;

    static inline Arena* allocator = nullptr;
};

// The arena block size of every XML load and save.
inline constexpr size_t kXmlArenaBlockSize = 0x8000;

// Makes a new arena current for its scope (the heap, for a block size of 0). The arena goes with the scope or with
// its last allocation, whichever is later.
class BlockAllocatorSetter {
public:
    explicit BlockAllocatorSetter(size_t blockSize = kXmlArenaBlockSize);
    ~BlockAllocatorSetter();
    BlockAllocatorSetter(const BlockAllocatorSetter&) = delete;
    BlockAllocatorSetter& operator=(const BlockAllocatorSetter&) = delete;

private:
    BlockAllocator::Arena* previous_;
};
