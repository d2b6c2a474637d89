/*
 * Open pools form a stack in the manager, so they must close in reverse order of opening; each
 * holds its objects in fixed slots first, then in a vector.
 */
#include "core/autorelease_pool.h"

#include <cassert>

AutoreleasePool::AutoreleasePool() {
    assert(AutoreleasePoolManager::Instance());
    AutoreleasePoolManager::Instance()->pools_.push_back(this);
}

AutoreleasePool::~AutoreleasePool() {
    // A destructor that runs here may push more objects, into either list.
    while (usedSlots_ > 0 || !overflow_.empty()) {
        if (usedSlots_ > 0) {
            Release(slots_[--usedSlots_]);
        } else {
            IUnknownObject* object = overflow_.back();
            // Taken off before the release, which may itself push and so change the vector.
            overflow_.pop_back();
            Release(object);
        }
    }
    // Comes last, so that objects pushed during the drain still land in this pool.
    AutoreleasePoolManager::Instance()->pools_.pop_back();
}

void AutoreleasePool::Push(IUnknownObject* object) {
    if (!object) return;
    if (usedSlots_ < kInlineSlots) {
        slots_[usedSlots_++] = object;
    } else {
        overflow_.push_back(object);
    }
}

AutoreleasePool& AutoreleasePool::Innermost() {
    assert(AutoreleasePoolManager::Instance() && !AutoreleasePoolManager::Instance()->pools_.empty());
    return *AutoreleasePoolManager::Instance()->pools_.back();
}
