/*
 * Moves the sparks of three frost effects: a trail, a glow and a burst. For each effect initPolicy
 * sets a spark up and updatePolicy then moves it by the milliseconds passed. The glow and the
 * burst take size and colour from their keyframe tables in initPolicy and again in
 * updateOnScreenPolicy, while the trail leaves that to its base class and supplies a multiplier.
 * Angles are in radians and speeds are per millisecond.
 */
#include "particles/weapons/decelerate_tower.h"

namespace ParticleEngine {
namespace {

constexpr Keyframe<HalfSize> kTrailSize[] = {{0, 5}, {0.2f, 11}, {1, 8}};
constexpr Keyframe<Colour> kTrailColour[] = {
    {0, {255, 255, 255, 150}},
    {0.4f, {255, 255, 255, 150}},
    {0.7f, {156, 246, 255, 128}},
    {1, {126, 246, 255, 0}},
};
constexpr PuffStyle kTrail{
    .pool = {64, OcclusionRule::DepthFade(50, 50)},
    .frame = Frame::Puff,
    .look = {kTrailSize, kTrailColour},
    .spinLimit = F_PI / 2,
};
constexpr float kWidestSwirl = 150;

// The glow shrinks from 28 to nothing in the last tenth of its life, while its alpha falls from 64
// to 0.
constexpr Keyframe<HalfSize> kGlowSize[] = {{0, 16}, {0.3f, 32}, {0.9f, 28}, {1, 0}};
constexpr Keyframe<Colour> kGlowColour[] = {
    {0, {255, 255, 255, 200}},
    {0.8f, {255, 255, 255, 190}},
    {0.9f, {156, 246, 255, 64}},
    {1, {126, 246, 255, 0}},
};
constexpr Look kGlowLook{kGlowSize, kGlowColour};

constexpr Keyframe<HalfSize> kBurstSize[] = {{0, 6}, {0.5f, 14}, {1, 10}};
constexpr Keyframe<Colour> kBurstColour[] = {
    {0, {255, 255, 255, 150}},
    {0.4f, {255, 255, 255, 128}},
    {0.7f, {156, 246, 255, 64}},
    {1, {126, 246, 255, 0}},
};
constexpr Look kBurstLook{kBurstSize, kBurstColour};
// Both the life of a spark and the time its outward speed is reckoned for, so initPolicy must use
// the same value in both places.
constexpr float kBurstMs = 1500;

}  // namespace

pDecelerateFireEffect::pDecelerateFireEffect(const Properties* properties)
    : FrostTrail(kTrail, {.radius = 25, .lifeMs = 1000, .startGrowth = 0.5f}),
      levelSize_({1, 1.4f, 1.8f}, properties) {}

void pDecelerateFireEffect::initPolicy(DecelerateFireEffectParticle& spark) {
    FrostTrail::initPolicy(spark);
    // The radius is fixed at birth, so later growth widens the circles of new sparks but not of
    // old ones. Where Grown() is 0.5 it is at most 75.
    spark.swirlRadius = RandomRange(0, Grown() * kWidestSwirl);
    spark.swirlPhase = RandomAngle();
}

void pDecelerateFireEffect::updatePolicy(DecelerateFireEffectParticle& spark, float ms) {
    spark.Fly(ms);
    // Adds just the step from one point of the circle to the next, so the swirl rides on top of
    // what Fly did. Assigning the circle point itself would throw the flight away.
    const vector3d before = OnCircle(spark.swirlRadius, spark.swirlPhase);
    // Half a turn a second: 20 ms add F_PI / 50, or 3.6 degrees.
    spark.swirlPhase += F_PI * ms / kMsPerSecond;
    spark.position += OnCircle(spark.swirlRadius, spark.swirlPhase) - before;
}

pDecelerateWeaponEffect::pDecelerateWeaponEffect(const Properties* properties)
    : StaticParticleManager({.capacity = 10, .occlusion = OcclusionRule::DepthFade(50, 100), .runsWhilePaused = true}),
      levelSize_({1.2f, 1.6f, 2.2f}, properties) {}

void pDecelerateWeaponEffect::initPolicy(DecelerateWeaponEffectParticle& spark) {
    spark.position = OnDisc(0, 5);
    spark.velocity = Spread({}, {0.2f, 0.2f, 0.2f});
    spark.frame = Frame::Glow;
    spark.SetLife(1000);
    spark.angularSpeed = RandomRange(-F_PI / 4, F_PI / 4) / 800;
    spark.angle = RandomAngle();
    ApplyLook(spark, kGlowLook, levelSize_.Value());
}

void pDecelerateWeaponEffect::updatePolicy(DecelerateWeaponEffectParticle& spark, float ms) {
    spark.Fly(ms);
    spark.Turn(ms);
}

// Asks for the level factor anew, so a level taken by SetProperty also resizes glows that are
// already alight.
void pDecelerateWeaponEffect::updateOnScreenPolicy(DecelerateWeaponEffectParticle& spark, float) {
    ApplyLook(spark, kGlowLook, levelSize_.Value());
}

pDecelerateExplosionEffect::pDecelerateExplosionEffect(const Properties* properties)
    : StaticParticleManager({64, OcclusionRule::DepthFade(128, 50)}),
      radius_(FloatProperty(properties, radiusProperty, 0)),
      levelSize_({1, 1.5f, 2}, properties) {}

void pDecelerateExplosionEffect::initPolicy(DecelerateExplosionEffectParticle& spark) {
    spark.SetLife(kBurstMs);
    spark.position = OnSphere(25);
    // Replaces the height on the sphere, which therefore shapes just the spread over the ground,
    // up to 25 from the centre.
    spark.position.z = RandomRange(15, 50);

    const vector3d bearing{spark.position.x, spark.position.y, 0};
    const float distance = bearing.getLength();
    // The division by distance makes bearing a unit vector, and the rest is the way left to the
    // radius spread over the life. With a radius of 100 and a distance of 20, Fly alone covers 80
    // in 1500 ms. A spark born beyond the radius moves inwards. Next to the centre the division
    // would blow up, so the tiny bearing itself serves as the velocity.
    spark.velocity = distance > 0.01f ? bearing * ((radius_ - distance) / (distance * kBurstMs)) : bearing;

    spark.angle = RandomAngle();
    spark.frame = Frame::Puff;
    spark.angularSpeed = RandomSpin(F_PI / 2);
    spark.turningSign = RandomOdd() ? 1 : -1;
    ApplyLook(spark, kBurstLook, levelSize_.Value());
}

void pDecelerateExplosionEffect::updatePolicy(DecelerateExplosionEffectParticle& spark, float ms) {
    spark.Fly(ms);
    // A quarter turn a second about the point of impact. Screen angles run the other way round than field angles.
    vector2d<float> place = WithoutDepth(spark.position);
    rotateFast2dVector(place, {}, -spark.turningSign * F_PI * ms / 2000);
    // The turn is in the ground plane, so the height that Fly has set is carried over.
    spark.position = {place.x, place.y, spark.position.z};
}

void pDecelerateExplosionEffect::updateOnScreenPolicy(DecelerateExplosionEffectParticle& spark, float ms) {
    ApplyLook(spark, kBurstLook, levelSize_.Value());
    spark.Turn(ms);
}

}  // namespace ParticleEngine
