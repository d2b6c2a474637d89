/*
 * Seeds two generator states and pre-draws the tables that the inline functions read.
 * InitStatictic has to run first: until then the tables hold zeros. Table filling and direct
 * Lrand48 calls advance one state, shuffles the other.
 */
#include "core/random.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Math {
namespace {

// The linear congruential generator that POSIX lays down for lrand48.
class Rand48 {
public:
    constexpr explicit Rand48(uint32_t seed) : state_(uint64_t{seed} << 16 | 0x330E) {}
    int Next() {
        state_ = (state_ * 0x5DEECE66D + 0xB) & 0xFFFF'FFFF'FFFF;
        return static_cast<int>(state_ >> 17);
    }

private:
    uint64_t state_;
};

std::optional<uint32_t> fixedSeed;
constinit Rand48 generator(0);
constinit Rand48 shuffleGenerator(0);

}  // namespace

void SetRandomSeed(std::optional<uint32_t> seed) { fixedSeed = seed; }

void InitStatictic() {
    using Data = MathDataPrivate;
    const uint32_t seed = fixedSeed.value_or(static_cast<uint32_t>(std::time(nullptr)));
    generator = Rand48(seed);
    shuffleGenerator = Rand48(~seed);

    // The largest draws would round up to 1.
    const float justBelowOne = std::nextafter(1.0f, 0.0f);
    for (float& entry : Data::rand_table) entry = std::min(static_cast<float>(Lrand48()) * 0x1p-31f, justBelowOne);
    for (int& entry : Data::rand_table_int) entry = Lrand48();
    Data::current_rand_table = Lrand48() % Data::table_rand_size;
    Data::current_rand_table_int = Lrand48() % Data::table_rand_size;
}

int Lrand48() { return generator.Next(); }

float randGaussDistribution(float mean, float sigma) {
    float sum = 0;
    // Twelve uniform draws sum to mean 6 and variance 1, which approximates a normal distribution
    // cut off at six sigma.
    for (int i = 0; i < 12; ++i) sum += RandomFloat();
    return mean + sigma * (sum - 6.0f);
}

uint64_t RandInt64() {
    uint64_t result = 0;
    for (int i = 0; i < 4; ++i) {
        // The first draw gives bit 0, the second bits 1 to 31. Shifting by only 16 makes
        // successive rounds overlap and add.
        const uint64_t lowBit = Lrand48() % 2;
        const uint64_t highBits = Lrand48();
        result = (result << 16) + lowBit + 2 * highBits;
    }
    return result;
}

unsigned ShuffleIndex(unsigned count) {
    // Scales a 31-bit draw to the count: 2^30 with a count of 10 gives 5. The product needs 64
    // bits.
    return static_cast<unsigned>(static_cast<uint64_t>(shuffleGenerator.Next()) * count >> 31);
}

}  // namespace Math
