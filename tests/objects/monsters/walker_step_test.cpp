#include "objects/monsters/walker_step.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const auto kFlat = [](float, float) { return 0.0f; };
const auto kRisingEastward = [](float x, float) { return x; };
const auto kFallingEastward = [](float x, float) { return -x; };

float Ground(vector3d a, vector3d b) { return std::hypot(b.x - a.x, b.y - a.y); }

TEST(WalkerStep, OnLevelGroundAStepCoversItsWholeLength) {
    // Speed 0.5 for 20 ms, slowed by a fifth: 8 units.
    const float step = (1 - 0.2f) * 0.5f * 20;
    struct Case {
        vector2d<float> direction;
        vector3d end;
    };
    const Case cases[] = {
        {{1, 0}, {18, 5, 0}},
        {{0, -1}, {10, -3, 0}},
        {{-4, 0}, {2, 5, 0}},
    };
    for (const Case& c : cases) {
        const WalkerStep::Result result = WalkerStep::Take({10, 5, 0}, c.direction, step, kFlat);
        EXPECT_EQ(result.position, c.end);
        EXPECT_EQ(result.slopeRatio, 1);
    }
}

TEST(WalkerStep, UphillCoversTheCosineAndDownhillTwoLessIt) {
    const vector3d start{0, 0, 0};
    const float cosine = std::sqrt(0.5f);  // a slope of 45 degrees

    const WalkerStep::Result up = WalkerStep::Take(start, {1, 0}, 8, kRisingEastward);
    EXPECT_NEAR(up.slopeRatio, 1 / cosine, 1e-5);
    EXPECT_FLOAT_EQ(up.position.z, up.position.x);

    const WalkerStep::Result down = WalkerStep::Take(start, {1, 0}, 8, kFallingEastward);
    EXPECT_NEAR(down.slopeRatio, 1 / (2 - cosine), 1e-5);
    EXPECT_FLOAT_EQ(down.position.z, -down.position.x);

    // The rough length of the step shortens both, as the balance expects; downhill still gets further.
    EXPECT_LT(Ground(start, up.position), 8 * cosine);
    EXPECT_GT(Ground(start, down.position), Ground(start, up.position));
    EXPECT_EQ(up.position.y, 0);
}

TEST(WalkerStep, AStepWithoutDirectionOrLengthGoesNowhere) {
    const vector3d start{3, 4, 2};
    for (const auto& [direction, step] :
         {std::pair{vector2d<float>{0, 0}, 8.0f}, std::pair{vector2d<float>{1, 1}, 0.0f}}) {
        const WalkerStep::Result result = WalkerStep::Take(start, direction, step, kRisingEastward);
        EXPECT_EQ(result.position, start);
        EXPECT_EQ(result.slopeRatio, 0);
    }
}

TEST(WalkerStep, TheAnimationFollowsTheSlopeAtALimitedRate) {
    struct Case {
        float factor, goal, rate;
        int ms;
        float expected;
    };
    const Case cases[] = {
        {1.0f, 1.5f, 0.001f, 100, 1.1f},        // rising by 0.001 per ms
        {1.0f, 0.8f, 0.001f, 100, 0.9f},        // and falling
        {1.0f, 1.05f, 0.001f, 100, 1.05f},      // but no further than the slope asks
        {1.0f, 1.000005f, 0.001f, 100, 1.0f},   // a difference below epsilon is no change
        {1.0f, 1.7f, infinity_float, 1, 1.7f},  // an unlimited rate jumps
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(WalkerStep::FollowSlope(c.factor, c.goal, c.rate, c.ms), c.expected);
    }
}

}  // namespace
