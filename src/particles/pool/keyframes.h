// Tables of values over a particle's life, from age 0 at its birth to 1 at its death.
#pragma once

#include <bit>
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

// A colour's four bytes as whole numbers in one vector register. Mixing colours is most of the work for a particle.
using Channels = std::int32_t __attribute__((vector_size(16)));

inline Channels ToChannels(Colour colour) { return Channels{colour.r, colour.g, colour.b, colour.a}; }
inline Colour ToColour(Channels channels) {
    using Bytes = std::uint8_t __attribute__((vector_size(4)));
    return std::bit_cast<Colour>(__builtin_convertvector(channels, Bytes));
}
// Truncates each channel.
inline Channels Mix(Channels a, Channels b, float share) {
    using Floats = float __attribute__((vector_size(16)));
    const Floats mixed = __builtin_convertvector(a, Floats) + __builtin_convertvector(b - a, Floats) * share;
    return __builtin_convertvector(mixed, Channels);
}
inline Colour Mix(Colour a, Colour b, float share) { return ToColour(Mix(ToChannels(a), ToChannels(b), share)); }

namespace ParticleMathHelper {

// The keyframe that starts the segment of `age`, which is never the last one.
template <class T>
constexpr const Keyframe<T>& Step(Keyframes<T> table, Cursor& cursor, float age) {
    constexpr double kTolerance = 0.00001;
    while (age - kTolerance > table[cursor + 1].time && cursor + 2 < std::ssize(table)) ++cursor;
    return table[cursor];
}

// Steps, and answers how far `age` is through its segment.
template <class T>
constexpr float ShareOfSegment(Keyframes<T> table, Cursor& cursor, float age) {
    const float start = Step(table, cursor, age).time;
    return (age - start) / (table[cursor + 1].time - start);
}

// The value at `age`, which lies in [0, 1], between the keyframes around it.
template <class T>
T procParam(Keyframes<T> table, Cursor& cursor, float age) {
    const float share = ShareOfSegment(table, cursor, age);
    return Mix(table[cursor].value, table[cursor + 1].value, share);
}

}  // namespace ParticleMathHelper
}  // namespace ParticleEngine
