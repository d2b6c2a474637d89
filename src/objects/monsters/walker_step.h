// The arithmetic of one step on foot: how far a monster gets over sloping ground, and how its walking animation
// follows the slope. Plain functions, so that they can be checked on any ground.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/vector.h"

namespace WalkerStep {

// Where a step ends, and how much faster than over level ground the walk should play.
struct Result {
    vector3d position;
    float slopeRatio = 0;  // level length over covered length; 0 when the monster did not move
};

// `step` is the length the monster would cover on level ground; `heightAt(x, y)` gives the ground. A step without
// direction or length goes nowhere.
template <class Height>
Result Take(vector3d origin, vector2d<float> direction, float step, const Height& heightAt) {
    // The rough root of 0 is not 0, so test the square.
    const float squared = direction.x * direction.x + direction.y * direction.y;
    if (!(squared > 0) || !(step > 0)) return {origin, 0};
    const float length = fastSquareRoot(squared);

    vector3d v{direction.x / length * step, direction.y / length * step, 0};
    v.z = heightAt(origin.x + v.x, origin.y + v.y) - origin.z;

    // Uphill a monster covers only the cosine of the slope along the ground, downhill two less the cosine.
    constexpr double kFlat = 1e-6;
    const float lengthSquared = v.getLengthSqr();
    float cosine = 0;
    if (std::fabs(static_cast<double>(lengthSquared)) >= kFlat) {
        cosine = std::sqrt((v.x * v.x + v.y * v.y) / lengthSquared);
        if (v.z < 0) cosine -= 1;
    }
    const float factor = v.z >= 0 ? cosine : 1 - cosine;
    const float covered = step * factor;

    vector3d end = origin + v.normilize() * covered;
    end.z = heightAt(end.x, end.y);
    return {end, covered != 0 ? step / covered : 0};
}

// Moves the animation speed `factor` towards `goal` by at most `rate` per ms; `infinity_float` jumps at once.
inline float FollowSlope(float factor, float goal, float rate, int ms) {
    if (rate == infinity_float) return goal;
    if (std::fabs(goal - factor) < epsilon) return factor;
    const float change = rate * static_cast<float>(ms);
    return goal > factor ? std::min(goal, factor + change) : std::max(goal, factor - change);
}

}  // namespace WalkerStep
