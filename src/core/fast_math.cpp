/*
 * Samples one turn in 512 steps, entry 128 being 90 degrees; fast_sin and fast_cos need this
 * first.
 */
#include "core/fast_math.h"

#include <cmath>

void InitFastMath() {
    for (int i = 0; i < kAnglesPerTurn; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * F_PI / kAnglesPerTurn;
        sin_table[i] = std::sin(angle);
        cos_table[i] = std::cos(angle);
    }
}
