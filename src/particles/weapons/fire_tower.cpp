/*
 * Feeds two flame effects from colour tables and level factors. The trail states in Birth how a
 * flame begins and leaves the rest to SpherePuffEffect, while the ring sets up, flies, resizes and
 * turns its flames itself. A new level passed to SetProperty resizes flames of the ring that
 * already burn, but their life was fixed at birth and changes just for later ones.
 */
#include "particles/weapons/fire_tower.h"

#include "particles/pool/shared_looks.h"

namespace ParticleEngine {
namespace {

constexpr Keyframe<HalfSize> kTrailSize[] = {{0, 6}, {0.2f, 15}, {1, 18}};
constexpr PuffStyle kTrail{
    .pool = {50, OcclusionRule::DepthFade(50, 192)},
    .frame = Frame::Puff,
    .look = {kTrailSize, kSoftFireColour},
    .spinLimit = F_PI / 4,
};

constexpr Keyframe<HalfSize> kRingSize[] = {{0, 0}, {0.15f, 6}, {0.5f, 14}, {1, 10}};
constexpr Keyframe<Colour> kRingColour[] = {
    {0, {255, 201, 35, 200}},
    {0.2f, {230, 75, 9, 180}},
    {0.6f, {209, 41, 0, 96}},
    {1, {64, 64, 64, 0}},
};
constexpr Keyframe<Colour> kRingColour2[] = {
    {0, {255, 131, 43, 200}},
    {0.2f, {255, 120, 30, 180}},
    {0.6f, {255, 111, 0, 150}},
    {1, {100, 100, 100, 0}},
};
constexpr Look kRingLook{kRingSize, kRingColour, kRingColour2};

}  // namespace

pFireBall::pFireBall(const Properties* properties)
    : SpherePuffEffect(kTrail), levelSize_({1, 1.3f, 1.6f}, properties) {}

PuffBirth pFireBall::Birth() const {
    // Growth scales both the radius and the life: at 0.5 they are 25 and 400 ms. The level is left
    // out here and acts on the size alone, through SizeMultiplier.
    return {.radius = 50 * growth_.value,
            .velocity = {0, 0, 0.1f},
            .spread = {0.2f, 0.2f, 0.1f},
            .lifeMs = 800 * growth_.value};
}

pRingExplosion::pRingExplosion(const Properties* properties)
    : StaticParticleManager({.capacity = 64, .occlusion = OcclusionRule::DepthFade(128, 50), .runsWhilePaused = true}),
      levelSize_({1.4f, 1.5f, 1.6f}, properties),
      levelLife_({1, 1.1f, 1.2f}, properties) {}

void pRingExplosion::SetProperty(const Properties* properties) {
    levelSize_.Read(properties);
    levelLife_.Read(properties);
}

void pRingExplosion::initPolicy(RingExplosionParticle& flame) {
    // At a level factor of 1.2 the life lies between 756 and 924 ms.
    flame.SetLife(RandomRange(0.9f, 1.1f) * 700 * levelLife_.Value());
    flame.position = OnSphere(25 * levelSize_.Value());
    // Flattens the sphere into a low bed of fire, from which the velocity below carries the
    // flames.
    flame.position.z = RandomRange(0, 10);
    flame.velocity = Spread({0, 0, 0.35f}, {0.24f, 0.24f, 0.7f});
    flame.angle = RandomAngle();
    flame.frame = Frame::Puff;
    flame.angularSpeed = RandomSpin(F_PI / 2);
    flame.colourMix = Math::RandomFloat();
    ApplyLook(flame, kRingLook, levelSize_.Value());
}

void pRingExplosion::updateOnScreenPolicy(RingExplosionParticle& flame, float ms) {
    ApplyLook(flame, kRingLook, levelSize_.Value());
    flame.Turn(ms);
}

}  // namespace ParticleEngine
