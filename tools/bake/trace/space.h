// Vectors, transforms and colours. Lengths are field units, z is up, angles are degrees, and models face +x.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace Bake {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Transform = glm::mat4;  // a * b applies b first.
using Colour = glm::vec3;     // Linear light: write literals with Rgb().

constexpr float kPi = 3.14159265358979f;
constexpr Vec3 kUp = {0, 0, 1};

Transform Move(Vec3 offset);
Transform Scale(Vec3 factors);
inline Transform Scale(float factor) { return Scale(Vec3(factor)); }
Transform Roll(float degrees);   // About x: +y rises.
Transform Pitch(float degrees);  // About y: +x dips, and the top leans forward.
Transform Turn(float degrees);   // About z: +x swings towards +y.
// Moves the origin to `from` and points +z at `to`, keeping +y as level as it can.
Transform Aim(Vec3 from, Vec3 to);

inline Vec3 Apply(const Transform& transform, Vec3 point) { return transform * glm::vec4(point, 1); }
inline float Sin(float degrees) { return std::sin(glm::radians(degrees)); }
inline float Cos(float degrees) { return std::cos(glm::radians(degrees)); }
// The point at this angle on a level circle around the z axis.
inline Vec3 Around(float degrees, float radius, float z = 0) {
    return {Cos(degrees) * radius, Sin(degrees) * radius, z};
}

// From 0xrrggbb as a paint program shows it. Level ground in full sun renders as about this colour.
Colour Rgb(std::uint32_t hex);

}  // namespace Bake
