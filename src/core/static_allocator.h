// A standard allocator that serves small, short-lived arrays from one static pool, and the heap once that is full.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

// Hands out runs of neighbouring slots from a static buffer, with one flag per slot to mark it
// taken. The data members are static, so allocators of the same T and N share one pool and can
// free each other's blocks. The search resumes after the last run and wraps to the start once.
// Nothing here locks.
template <class T, size_t N>
class StaticAllocator {
public:
    using value_type = T;
    // Spelled out because allocator_traits cannot rebind a template with a non-type parameter by
    // itself.
    template <class U>
    struct rebind {
        using other = StaticAllocator<U, N>;
    };

    T* allocate(size_t count) {
        size_t first = FindFreeRun(searchStart_, count);
        if (first == N) first = FindFreeRun(0, count);
        if (first == N) return std::allocator<T>().allocate(count);

        std::fill_n(used_.begin() + first, count, true);
        searchStart_ = first + count;
        return Slots() + first;
    }

    void deallocate(T* block, size_t count) {
        if (Owns(block)) {
            std::fill_n(used_.begin() + (block - Slots()), count, false);
        } else {
            std::allocator<T>().deallocate(block, count);
        }
    }

    // std::less orders unrelated pointers too, which the built-in operators do not guarantee.
    static bool Owns(const T* block) { return !std::less<>()(block, Slots()) && std::less<>()(block, Slots() + N); }
    bool operator==(const StaticAllocator&) const = default;

private:
    static T* Slots() { return reinterpret_cast<T*>(buffer_); }
    // N when there is no such run.
    static size_t FindFreeRun(size_t from, size_t count) {
        return std::search_n(used_.begin() + from, used_.end(), count, false) - used_.begin();
    }

    alignas(T) static inline std::byte buffer_[N * sizeof(T)];
    static inline std::array<bool, N> used_{};
    static inline size_t searchStart_ = 0;
};
