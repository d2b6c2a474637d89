// All of the game's randomness: two pre-drawn tables and the 48-bit generator that filled them. One seed fixes every
// stream. Never put two draws in one argument list or arithmetic expression: C++ does not fix their order.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace Math {

struct MathDataPrivate {
    static constexpr unsigned table_rand_size = 65536;

    static inline float rand_table[table_rand_size];
    static inline int rand_table_int[table_rand_size];
    static inline unsigned current_rand_table = 0;
    static inline unsigned current_rand_table_int = 0;
};

// The seed that InitStatictic uses from now on; without one it takes the time.
void SetRandomSeed(std::optional<uint32_t> seed);
// Seeds the generator, fills both tables and starts their cursors at random places.
void InitStatictic();

// The next entry of the float table, in [0, 1).
inline float RandomFloat() {
    using Data = MathDataPrivate;
    return Data::rand_table[++Data::current_rand_table % Data::table_rand_size];
}

// The next entry of the integer table, in [0, 2^31).
inline int RandomInt() {
    using Data = MathDataPrivate;
    return Data::rand_table_int[++Data::current_rand_table_int % Data::table_rand_size];
}

// The sequence of lrand48, in [0, 2^31), but on a state that no library shares with us.
int Lrand48();

// Takes twelve entries of the float table.
float randGaussDistribution(float mean, float sigma);
uint64_t RandInt64();

// An index below `count` from a stream that only shuffles draw on, so that they disturb no other.
unsigned ShuffleIndex(unsigned count);

// A uniform shuffle that, unlike std::shuffle, gives the same order with every standard library.
template <class Range>
void Shuffle(Range&& range) {
    const auto first = std::begin(range);
    for (auto count = static_cast<unsigned>(std::size(range)); count > 1; --count) {
        std::swap(first[count - 1], first[ShuffleIndex(count)]);
    }
}

}  // namespace Math
