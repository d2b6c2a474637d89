// The random choices of a birth. Each draws in a fixed order, so a seed gives the same effect with every compiler;
// for that reason, never put two of them into one expression.
#pragma once

#include <cstddef>

#include "core/random.h"
#include "particles/base_particle_manager.h"

namespace ParticleEngine {

inline constexpr float kFullTurn = 2 * F_PI;
inline constexpr float kMsPerSecond = 1000;

inline float RandomRange(float low, float high) { return low + (high - low) * Math::RandomFloat(); }
inline float RandomAngle() { return kFullTurn * Math::RandomFloat(); }
inline bool RandomOdd() { return Math::RandomInt() % 2 != 0; }

template <class T, std::size_t kCount>
const T& RandomItem(const T (&items)[kCount]) {
    return items[Math::RandomInt() % kCount];
}

inline vector3d OnCircle(float radius, float angle) { return {radius * fast_cos(angle), radius * fast_sin(angle), 0}; }

// The points crowd towards the poles.
inline vector3d OnSphere(float radius) {
    const float theta = F_PI * Math::RandomFloat();
    const float phi = RandomAngle();
    return sphere_vector{radius, theta, phi}.ToVector();
}

// In the plane z = 0. The points crowd towards the middle.
inline vector3d OnDisc(float innerRadius, float outerRadius) {
    const float radius = RandomRange(innerRadius, outerRadius);
    return OnCircle(radius, RandomAngle());
}

inline vector3d OnSquare(float side) {
    const float x = RandomRange(-side / 2, side / 2);
    const float y = RandomRange(-side / 2, side / 2);
    return {x, y, 0};
}

// Within half of `width` on either side of `base`, on each axis.
inline vector3d Spread(vector3d base, vector3d width) {
    const float x = RandomRange(-width.x / 2, width.x / 2);
    const float y = RandomRange(-width.y / 2, width.y / 2);
    const float z = RandomRange(-width.z / 2, width.z / 2);
    return base + vector3d{x, y, z};
}

// Radians per millisecond, for up to `limit` radians a second either way.
inline float RandomSpin(float limit) { return RandomRange(-limit, limit) / kMsPerSecond; }

// Radians per millisecond, for a quarter to a half turn a second either way.
inline float RandomTumble() {
    const float speed = RandomRange(F_PI / 2, F_PI) / kMsPerSecond;
    return RandomOdd() ? speed : -speed;
}

}  // namespace ParticleEngine
