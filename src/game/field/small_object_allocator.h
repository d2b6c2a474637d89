// Loki's small-object allocator as one of our singletons. It serves the grid's list nodes and must outlive the grid.
#pragma once

#include <cstddef>
#include <memory>

#include "core/ref.h"
#include "core/singleton.h"

class SmallObjectAllocator : public virtual IUnknownObject, public SingletonBase<SmallObjectAllocator> {
public:
    SmallObjectAllocator();
    ~SmallObjectAllocator() override;

    void* Allocate(std::size_t size);
    void Deallocate(void* block, std::size_t size);

private:
    struct Pool;
    std::unique_ptr<Pool> pool_;
};
