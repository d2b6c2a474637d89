/*
 * Keeps the Loki pool behind a pointer, so its header stays out of the class's own header. A block
 * must be given back with the size it was requested with, because Loki finds the owning pool by
 * size.
 */
#include "game/field/small_object_allocator.h"

#include <loki/SmallObj.h>

namespace {

// Pages of 4096 bytes, objects up to 256 bytes, aligned to 4.
constexpr std::size_t kPageSize = 4096;
constexpr std::size_t kMaxObjectSize = 256;
constexpr std::size_t kAlignment = 4;

}  // namespace

struct SmallObjectAllocator::Pool : Loki::SmallObjAllocator {
    Pool() : Loki::SmallObjAllocator(kPageSize, kMaxObjectSize, kAlignment) {}
};

SmallObjectAllocator::SmallObjectAllocator() : pool_(std::make_unique<Pool>()) {}

SmallObjectAllocator::~SmallObjectAllocator() = default;

// With true, running out of memory throws std::bad_alloc instead of returning null.
void* SmallObjectAllocator::Allocate(std::size_t size) { return pool_->Allocate(size, true); }

void SmallObjectAllocator::Deallocate(void* block, std::size_t size) { pool_->Deallocate(block, size); }
