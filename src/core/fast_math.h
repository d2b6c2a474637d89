// Table-driven trigonometry, a rough square root, and the game's rules for turning floats into integers.
#pragma once

#include <bit>
#include <climits>
#include <cstdint>

inline constexpr float F_PI = 3.1415927f;
inline constexpr float SQRT_2 = 1.4142135f;
inline constexpr float SQRT_2_INVERSE = 0.70710677f;
inline constexpr float INVERSE_TO_PI_2 = 1.0f / (2.0f * F_PI);

inline constexpr float epsilon = 1e-5f;
// "Unlimited", but finite, so that ratios of lifetimes stay numbers.
inline constexpr float infinity_float = 1e20f;
inline constexpr int infinity_int = 1'000'000'000;

// A cast that is defined for every value: towards zero, saturating, and 0 for NaN.
constexpr int TruncateToInt(float value) {
    constexpr float kLimit = 2147483648.0f;
    if (value > -kLimit && value < kLimit) [[likely]] {
        return static_cast<int>(value);
    }
    return value > 0 ? INT_MAX : value < 0 ? INT_MIN : 0;
}

// Adding 0.5 first would round 0.49999997 and odd numbers above 2^23 up, because the sum itself is rounded.
constexpr int RoundHalfAway(float value) {
    constexpr float kAllWhole = 8388608.0f;  // 2^23: from here on every float is a whole number
    if (!(value > -kAllWhole && value < kAllWhole)) [[unlikely]]
        return TruncateToInt(value);
    const int whole = static_cast<int>(value);
    const float fraction = value - static_cast<float>(whole);
    // Added as numbers rather than chosen by branches: the fractions of moving points follow no pattern, and every
    // particle of every frame comes through here.
    return whole + static_cast<int>(fraction >= 0.5f) - static_cast<int>(fraction <= -0.5f);
}

inline constexpr int kAnglesPerTurn = 512;
inline float sin_table[kAnglesPerTurn];
inline float cos_table[kAnglesPerTurn];

// Fills the two tables.
void InitFastMath();

constexpr int AngleToTableIndex(float radians) {
    return RoundHalfAway(radians * INVERSE_TO_PI_2 * kAnglesPerTurn) & (kAnglesPerTurn - 1);
}
inline float fast_sin(float radians) { return sin_table[AngleToTableIndex(radians)]; }
inline float fast_cos(float radians) { return cos_table[AngleToTableIndex(radians)]; }

// Halves the exponent: exact for powers of 4, up to 6 % high between them, tiny for 0 and meaningless below (also
// for -0.0). Ranges and speeds are balanced around that error, so this is no stand-in for std::sqrt.
constexpr float fastSquareRoot(float value) {
    constexpr uint32_t kBitsOfOne = 0x3f800000;
    const auto halved = static_cast<int32_t>(std::bit_cast<uint32_t>(value) - kBitsOfOne) >> 1;
    return std::bit_cast<float>(static_cast<uint32_t>(halved) + kBitsOfOne);
}

// The direction of (x, y) in eighths of a turn, without trigonometry: exact at whole numbers, and 8 along +x. A vector
// without length gives 0.
constexpr float OctantAngle(float x, float y) {
    constexpr float kTiny = 1e-6f;
    if (x > -kTiny && x < kTiny && y > -kTiny && y < kTiny) return 0;
    if (y > 0) {
        if (x > y) return y / x;
        return y < -x ? 4 + y / x : 2 - x / y;
    }
    if (x > -y) return 8 + y / x;
    return x < y ? 4 + y / x : 6 - x / y;
}
