/*
 * Makes three kinds of dust around a tower: low dirt, a ring about the footprint, and high smoke.
 * Each initPolicy places a puff by buildingSize_, gives it speed, life and spin, and applies its
 * look; the on-screen step then refreshes that look as the puff ages. Dirt and smoke take the
 * footprint once, in the constructor, while the ring can be given new sizes at any time through
 * SetProperty.
 */
#include "particles/world/tower_dust.h"

#include "particles/pool/effect_parts.h"
#include "particles/pool/spawn.h"

namespace ParticleEngine {
namespace {

// The side of the square on which dust is born, in footprint radii.
constexpr float kPatchSide = 2.5f;
constexpr OcclusionRule kGroundOcclusion = OcclusionRule::DepthFade(256, 256);

// Over a life of 1500 ms, dirt nearly doubles within the first 75 ms, is largest at 450 ms and
// shrinks from there on.
constexpr Keyframe<HalfSize> kDirtSize[] = {{0, 12}, {0.05f, 22}, {0.3f, 34}, {0.85f, 30}, {1, 14}};
constexpr Keyframe<Colour> kDirtColour[] = {
    {0, {164, 164, 164, 200}},
    {0.625f, {150, 131, 141, 160}},
    {0.9f, {141, 115, 121, 64}},
    {1, {120, 105, 110, 0}},
};
constexpr Look kDirtLook{kDirtSize, kDirtColour};
constexpr float kDirtGravity = 0.0001f;

constexpr Keyframe<HalfSize> kRingSize[] = {{0, 8}, {0.2f, 20}, {0.7f, 18}, {1, 12}};
constexpr Keyframe<Colour> kRingColour[] = {
    {0, {164, 164, 164, 200}},
    {0.625f, {150, 131, 141, 180}},
    {0.8f, {70, 70, 70, 80}},
    {1, {100, 90, 90, 0}},
};
constexpr Look kRingLook{kRingSize, kRingColour};
constexpr float kRingWidth = 50;

// Smoke lives 3000 ms. It turns from pale to dark grey between 1875 and 2400 ms, while its alpha
// drops from 200 to 80.
constexpr Keyframe<HalfSize> kSmokeSize[] = {{0, 16}, {0.2f, 32}, {0.8f, 28}, {1, 20}};
constexpr Keyframe<Colour> kSmokeColour[] = {
    {0, {164, 164, 164, 196}},
    {0.625f, {150, 131, 141, 200}},
    {0.8f, {70, 70, 70, 80}},
    {1, {48, 48, 48, 0}},
};
constexpr Look kSmokeLook{kSmokeSize, kSmokeColour};
constexpr float kSmokeGravity = 0.00005f;
constexpr float kSmokeSway = 0.25f;

}  // namespace

pDirtEffect::pDirtEffect(const Properties* properties)
    : StaticParticleManager({.capacity = 60, .occlusion = kGroundOcclusion, .runsWhilePaused = true}),
      buildingSize_(FloatProperty(properties, buildingSizeProperty, 0)) {}

void pDirtEffect::initPolicy(DirtEffectParticle& puff) {
    // A footprint of 40 gives a square with sides of 100. A footprint of 0 puts all the puffs at
    // one point.
    puff.position = OnSquare(kPatchSide * buildingSize_);
    // Needs x and y from the line above, since the ground is looked up under the puff. On a slope
    // each puff so starts 5 to 15 above its own piece of ground.
    puff.position.z = GroundUnder(puff) + RandomRange(5, 15);
    puff.velocity = Spread({0, 0, 0.1f}, {0.3f, 0.3f, 0.3f});
    puff.frame = Frame::Puff;
    puff.SetLife(1500);
    puff.angle = RandomAngle();
    puff.angularSpeed = RandomSpin(F_PI / 4);
    ApplyLook(puff, kDirtLook);
}

void pDirtEffect::updatePolicy(DirtEffectParticle& puff, float ms) {
    puff.Fly(ms);
    puff.Fall(kDirtGravity, ms);
}

void pDirtEffect::updateOnScreenPolicy(DirtEffectParticle& puff, float ms) {
    ApplyLook(puff, kDirtLook);
    // Dirt turns on screen alone; off screen it just flies and falls.
    puff.Turn(ms);
}

pTowerUpdateLines::pTowerUpdateLines(const Properties* properties)
    : StaticParticleManager(
          {.capacity = 128, .occlusion = OcclusionRule::DepthFade(128, 50), .runsWhilePaused = true}) {
    // SetProperty is final, so this call from the constructor reaches the version that later calls
    // will reach too.
    SetProperty(properties);
}

void pTowerUpdateLines::SetProperty(const Properties* properties) {
    // The present value is the fallback, so a bag that brings one of the two sizes leaves the
    // other as it was.
    buildingSize_ = FloatProperty(properties, buildingSizeProperty, buildingSize_);
    sizeFactor_ = FloatProperty(properties, sizeFactorProperty, sizeFactor_);
}

void pTowerUpdateLines::initPolicy(TowerUpdateLinesParticle& puff) {
    // A footprint of 40 gives a ring from 40 to 90, which leaves the tower's own ground free.
    puff.position = OnDisc(buildingSize_, buildingSize_ + kRingWidth);
    puff.position.z = RandomRange(0, 5);
    puff.velocity = Spread({0, 0, 0.05f}, {0.02f, 0.02f, 0.1f});
    puff.frame = Frame::Puff;
    puff.SetLife(900);
    // A quarter turn, give or take 9 degrees, so the puffs of the ring start out almost aligned.
    puff.angle = F_PI / 2 + RandomRange(-F_PI / 20, F_PI / 20);
    puff.sizeFactor = RandomRange(0.7f, 1.3f);
    puff.angularSpeed = RandomSpin(F_PI / 4);
    ApplyLook(puff, kRingLook, sizeFactor_);
}

void pTowerUpdateLines::updateOnScreenPolicy(TowerUpdateLinesParticle& puff, float ms) {
    // sizeFactor_ belongs to the whole effect and puff.sizeFactor to one puff. As the first is
    // read at each step, a new value also reaches puffs already in the air.
    ApplyLook(puff, kRingLook, sizeFactor_);
    puff.Turn(ms);
}

pTowerExplosionSmoke::pTowerExplosionSmoke(const Properties* properties)
    : StaticParticleManager({.capacity = 96, .occlusion = kGroundOcclusion, .runsWhilePaused = true}),
      buildingSize_(FloatProperty(properties, buildingSizeProperty, 0)) {}

void pTowerExplosionSmoke::initPolicy(TowerExplosionSmokeParticle& puff) {
    puff.position = OnSquare(kPatchSide * buildingSize_);
    // Starts 50 to 200 above the ground, about where the body of the tower stood, and not at its
    // foot as the dirt does.
    puff.position.z = GroundUnder(puff) + RandomRange(50, 200);
    puff.velocity = Spread({0, 0, 0.1f}, {0.05f, 0.05f, 0.3f});
    puff.frame = Frame::Puff;
    puff.SetLife(3000);
    puff.angle = RandomAngle();
    puff.angularSpeed = RandomTumble() / 4;
    ApplyLook(puff, kSmokeLook);
}

void pTowerExplosionSmoke::updatePolicy(TowerExplosionSmokeParticle& puff, float ms) {
    puff.Fly(ms);
    puff.Fall(kSmokeGravity, ms);
    puff.Turn(ms);
    puff.Sway(kSmokeSway, ms);
}

// On screen a puff so turns twice as fast as off it.
void pTowerExplosionSmoke::updateOnScreenPolicy(TowerExplosionSmokeParticle& puff, float ms) {
    ApplyLook(puff, kSmokeLook);
    puff.Turn(ms);
}

}  // namespace ParticleEngine
