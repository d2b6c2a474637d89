// Deferred release: an object handed to the innermost open pool loses that count when the pool closes.
// Every entry point of the game (start-up, the frame, host callbacks, teardown) opens a pool on its stack.
#pragma once

#include <array>
#include <vector>

#include "core/singleton.h"

class AutoreleasePool {
public:
    // The AutoreleasePoolManager must exist.
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    // Takes over one strong count that the caller owns. Null is ignored.
    void Push(IUnknownObject* object);
    static void Release(IUnknownObject* object) { object->Release(); }

    static AutoreleasePool& Innermost();

private:
    static constexpr size_t kInlineSlots = 128;

    std::array<IUnknownObject*, kInlineSlots> slots_;
    size_t usedSlots_ = 0;
    std::vector<IUnknownObject*> overflow_;
};

// Keeps the stack of open pools. The first object of the game and the last to go.
class AutoreleasePoolManager : public IUnknownObject, public SingletonBase<AutoreleasePoolManager> {
public:
    AutoreleasePoolManager() { pools_.reserve(kExpectedNesting); }

private:
    friend class AutoreleasePool;
    static constexpr size_t kExpectedNesting = 1024;

    std::vector<AutoreleasePool*> pools_;
};
