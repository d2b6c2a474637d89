// Tables of values over a particle's life, from age 0 at its birth to 1 at its death.
#pragma once

#include <cstdint>
#include <span>

#include "particles/base_particle_manager.h"

namespace ParticleEngine {

template <class T>
struct Keyframe {
    float time;
    T value;
};

// At least two keyframes, their times rising from 0 to 1.
template <class T>
using Keyframes = std::span<const Keyframe<T>>;

// The segment that a particle has reached. It only moves forward, so a lookup is a comparison or two. Tables with the
// same times can share one.
using Cursor = std::int8_t;

// Half of a quad's width and height in view pixels; one number for a square.
struct HalfSize : vector2d<float> {
    constexpr HalfSize(float both) : vector2d{both, both} {}
    constexpr HalfSize(float width, float height) : vector2d{width, height} {}
};

constexpr float Mix(float a, float b, float share) { return a + (b - a) * share; }
constexpr vector3d Mix(vector3d a, vector3d b, float share) { return a + (b - a) * share; }
constexpr HalfSize Mix(HalfSize a, HalfSize b, float share) { return {Mix(a.x, b.x, share), Mix(a.y, b.y, share)}; }
constexpr Colour Mix(Colour a, Colour b, float share) {
    const auto channel = [share](float from, float to) {
        return static_cast<std::uint8_t>(static_cast<int>(Mix(from, to, share)));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

namespace ParticleMathHelper {

// The keyframe that starts the segment of `age`, which is never the last one.
template <class T>
constexpr const Keyframe<T>& Step(Keyframes<T> table, Cursor& cursor, float age) {
    constexpr double kTolerance = 0.00001;
    while (age - kTolerance > table[cursor + 1].time && cursor + 2 < std::ssize(table)) ++cursor;
    return table[cursor];
}

// The value at `age`, which lies in [0, 1], between the keyframes around it.
template <class T>
constexpr T procParam(Keyframes<T> table, Cursor& cursor, float age) {
    const Keyframe<T>& from = Step(table, cursor, age);
    const Keyframe<T>& to = table[cursor + 1];
    return Mix(from.value, to.value, (age - from.time) / (to.time - from.time));
}

}  // namespace ParticleMathHelper
}  // namespace ParticleEngine
