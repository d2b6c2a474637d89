// Arrays of fixed capacity, the rule in the world and the renderers: no allocation, and what doesn't fit is dropped.
#pragma once

#include <array>
#include <cassert>
#include <utility>

template <class T, int N>
using CustomArray = std::array<T, N>;

// Elements never move when one is added, so a loop by index may append. A freed slot is reset to T(), which
// releases a handle.
template <class T, int N>
class StaticArray {
public:
    StaticArray() = default;
    StaticArray(const StaticArray&) = default;
    StaticArray& operator=(const StaticArray&) = default;
    ~StaticArray() { clear(); }

    static constexpr int capacity() { return N; }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == N; }

    T& operator[](int index) { return items_[Checked(index)]; }
    const T& operator[](int index) const { return items_[Checked(index)]; }
    T& back() { return (*this)[count_ - 1]; }
    const T& back() const { return (*this)[count_ - 1]; }
    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }
    T* begin() { return data(); }
    T* end() { return data() + count_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + count_; }

    // False when the array is full and the item was dropped.
    bool push_back(T item) {
        if (full()) return false;
        items_[count_++] = std::move(item);
        return true;
    }
    void pop_back() {
        assert(!empty());
        items_[--count_] = T();
    }
    // From the last element to the first.
    void clear() {
        while (!empty()) pop_back();
    }

    // Moves the last element into the gap.
    void RemoveUnordered(int index) {
        std::swap((*this)[index], back());
        pop_back();
    }

    // Keeps the order of the rest. Asks once for each element, first to last, and releases it before asking on.
    template <class Predicate>
    void RemoveIf(Predicate shouldGo) {
        int kept = 0;
        for (int i = 0; i < count_; ++i) {
            if (shouldGo(items_[i])) {
                items_[i] = T();
            } else if (kept++ != i) {
                items_[kept - 1] = std::exchange(items_[i], T());
            }
        }
        count_ = kept;
    }

private:
    int Checked(int index) const {
        assert(index >= 0 && index < count_);
        return index;
    }

    std::array<T, N> items_{};
    int count_ = 0;
};
