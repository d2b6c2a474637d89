// The record of one particle, the ways it can move, and the keyframes that give it its look.
#pragma once

#include "particles/effect_scene.h"
#include "particles/pool/keyframes.h"
#include "particles/pool/occlusion.h"

namespace ParticleEngine {

// Times are in milliseconds, lengths in field units and angles in radians.
struct CommonParticle {
    vector3d position;  // from the birth point, in the emitter's frame, whose +z is the emit direction
    vector3d velocity;
    float lifeLeft = 0;
    float lifeTotal = 1;
    Colour colour{0, 0, 0, 0};
    vector2d<float> halfSize;  // in screen pixels, before the effect's scale
    float angle = 0;
    float angularSpeed = 0;
    Frame frame = Frame::Own;

    Cursor sizeCursor = 0;
    Cursor colourCursor = 0;
    Cursor imageCursor = 0;
    float colourMix = 0;  // between the two colour ramps of a Look
    float sizeFactor = 1;

    // The emitter as it was at the birth: particles do not follow it.
    vector3d birthPoint;
    Projection matrix;

    void SetLife(float ms) { lifeLeft = lifeTotal = ms; }
    bool IsAlive() const { return lifeLeft > epsilon; }
    float Age() const { return AgeOf(lifeLeft, lifeTotal); }
    // In map pixels and depth.
    vector3d MapPoint() const { return matrix(position) + birthPoint; }

    // Moves in a straight line and ages.
    void Fly(float ms) {
        position += velocity * ms;
        lifeLeft -= ms;
    }
    void Fall(float gravity, float ms) { velocity.z -= gravity * ms; }
    void Turn(float ms) { angle += angularSpeed * ms; }
    // Wobbles with the height, and leans towards the emitter's -x and -y.
    void Sway(float strength, float ms) {
        const float drift = (fast_sin(position.z / 32) + 0.5f) * ms * strength;
        position.x -= drift;
        position.y -= drift;
    }
};

// A particle that can hide behind scenery.
struct CommonParticleStatic : CommonParticle {
    OcclusionState occlusion;
};

// What a particle looks like over its life. An empty table leaves that side of it alone.
struct Look {
    Keyframes<HalfSize> size{};
    Keyframes<Colour> colour{};
    Keyframes<Colour> colour2{};  // with the times of `colour`
    Keyframes<Frame> image{};
};

}  // namespace ParticleEngine
