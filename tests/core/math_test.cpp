/*
 * Pins down the exact results of the math, random and text helpers, including their deliberate
 * inexactness. The sine table must be filled by InitFastMath before angles are looked up, and the
 * random tables by SetRandomSeed followed by InitStatictic. The random tests replay the same seed
 * through lrand48 and compare the tables with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/matrix.h"
#include "core/random.h"
#include "core/text_conversion.h"
#include "core/vector.h"

namespace {

TEST(FastMath, AnglesOfAnySignOrSizeLandInTheTable) {
    InitFastMath();
    EXPECT_EQ(AngleToTableIndex(F_PI / 2), 128);
    // A full turn is 512 entries, so -128 wraps to 384.
    EXPECT_EQ(AngleToTableIndex(-F_PI / 2), 384);
    for (const float wild : {NAN, INFINITY, -1e30f}) EXPECT_LE(std::abs(fast_sin(wild)), 1);

    vector2d<int> point{1, 0};
    rotateFast2dVector(point, {0, 0}, F_PI / 2);
    EXPECT_EQ(point, (vector2d<int>{0, -1}));
}

TEST(FastMath, RoundingTakesHalvesAwayFromZeroAndNothingLess) {
    // Adding 0.5 and truncating would not do: in float, 0.49999997 + 0.5 rounds to 1 and 8388609 +
    // 0.5 to 8388610. Values out of range saturate, and NaN gives 0.
    constexpr std::pair<float, int> kCases[] = {
        {16.5f, 17},           {-16.5f, -17},           {16.4999981f, 16}, {0.49999997f, 0}, {-0.49999997f, 0},
        {8388609.0f, 8388609}, {-8388609.0f, -8388609}, {3e9f, INT_MAX},   {-3e9f, INT_MIN}, {NAN, 0},
    };
    for (const auto& [value, rounded] : kCases) EXPECT_EQ(RoundHalfAway(value), rounded) << value;
}

TEST(FastMath, TheSquareRootKeepsTheErrorThatTheBalanceRestsOn) {
    // These are the approximation's own values, compared exactly: 2 gives 1.5 and not 1.414, so a
    // more precise root would fail here.
    constexpr std::pair<float, float> kCases[] = {{16, 4}, {2, 1.5f}, {9, 3.125f}, {0.25f, 0.5f}};
    for (const auto& [value, root] : kCases) EXPECT_EQ(fastSquareRoot(value), root);
    EXPECT_EQ(vector3d().normilize(), vector3d());
}

TEST(Matrices, AProductMayReplaceItsFactorAndTheCopyingInverseTransposes) {
    InitFastMath();
    float turn[4][4];
    MatrixZRotation(F_PI / 2, turn);
    // All three arguments are the same array, so no factor may be read after its element has been
    // overwritten. Two quarter turns make a half turn, whose cosine is -1.
    matrixMultyplied(turn, turn, turn);
    EXPECT_NEAR(turn[0][0], -1, 1e-6);
    EXPECT_NEAR(turn[1][0], 0, 1e-6);

    const float shear[3][3] = {{2, 4, 0}, {0, 1, 0}, {0, 0, 1}};
    float inverse[3][3];
    InverseMatrix3x3(inverse, shear);
    EXPECT_EQ(inverse[0][0], 0.5f);
    EXPECT_EQ(inverse[0][1], 0);
    // The plain inverse has -2 at [0][1]; here it stands at [1][0].
    EXPECT_EQ(inverse[1][0], -2);
}

TEST(Random, TheTablesHoldTheSequenceOfLrand48AndTheirCursorsWrap) {
    using Data = Math::MathDataPrivate;
    Math::SetRandomSeed(77);
    Math::InitStatictic();
    srand48(77);
    for (const float entry : Data::rand_table) ASSERT_NEAR(entry, static_cast<double>(lrand48()) * 0x1p-31, 1e-7);
    // The integer table continues the sequence where the float table stopped, so the order of
    // filling matters.
    for (const int entry : Data::rand_table_int) ASSERT_EQ(entry, lrand48());

    Data::current_rand_table = UINT_MAX;
    // The cursor steps before it reads, and the step from UINT_MAX lands on 0.
    EXPECT_EQ(Math::RandomFloat(), Data::rand_table[0]);
}

TEST(Random, NoSeedPutsOneInTheFloatTable) {
    // About one seed in five hundred draws a number that would round up to 1.
    int seedsAtTheLimit = 0;
    for (uint32_t seed = 0; seed < 5000 && seedsAtTheLimit == 0; ++seed) {
        Math::SetRandomSeed(seed);
        Math::InitStatictic();
        const float largest = std::ranges::max(Math::MathDataPrivate::rand_table);
        ASSERT_LT(largest, 1);
        srand48(seed);
        for (unsigned i = 0; i < Math::MathDataPrivate::table_rand_size; ++i) {
            // From 2147483584 upwards a draw converts to 2^31 as a float, which would scale to
            // exactly 1.
            seedsAtTheLimit += static_cast<float>(lrand48()) == 0x1p31f;
        }
    }
    // Without such a seed the loop would have proved nothing.
    EXPECT_GT(seedsAtTheLimit, 0);
}

TEST(TextConversion, IntegersAreReadWithoutValidationAndWrap) {
    // Each character adds its code minus that of '0', so "1a" is 10 + 49 = 59. 4294967297 is 2^32
    // + 1 and wraps to 1.
    constexpr std::pair<const char*, int> kCases[] = {{"-12", -12}, {"", 0}, {"1a", 59}, {"4294967297", 1}};
    for (const auto& [text, value] : kCases) EXPECT_EQ(ConvertStringToInt(text), value) << text;
    EXPECT_EQ(ConvertStringToInt64(ConvertInt64ToString(LLONG_MIN)), LLONG_MIN);
    EXPECT_STREQ(ConvertFloatToString(ConvertStringToFloat("0.25 px")), "0.250000000");
    // 5045 is 97 * 51 + 98, from the codes of a and b.
    EXPECT_EQ(HashOfString("ab"), 5045u);
}

}  // namespace
