/*
 * Describes the flames of four fire effects and leaves most of their running to the base classes.
 * Three of them answer from Birth where a flame starts, how fast it flies and how long it lives;
 * the burst hands fixed values to PuffBurst instead. The constructors of those three read their
 * properties through SetProperty, so first and later values take the same path.
 */
#include "particles/weapons/dragon_fire.h"

#include "particles/pool/shared_looks.h"

namespace ParticleEngine {
namespace {

constexpr Keyframe<HalfSize> kBreathSize[] = {{0, 3}, {0.35f, 10}, {0.6f, 18}, {1, 13}};
constexpr Keyframe<Colour> kBreathColour[] = {
    {0, {255, 179, 27, 32}},   {0.1225f, {255, 179, 27, 140}}, {0.5325f, {255, 0, 0, 180}},
    {0.7575f, {0, 0, 0, 118}}, {0.9025f, {0, 0, 0, 54}},       {1, {0, 0, 0, 0}},
};
constexpr float kLongestBreathMs = 1500;

constexpr Keyframe<HalfSize> kFlameSize[] = {{0, 5}, {0.2f, 15}, {1, 10}};

constexpr PuffStyle Flames(PoolSettings pool, Look look) { return {pool, Frame::Puff, look, F_PI / 4}; }

}  // namespace

pFireDragon::pFireDragon(const Properties* properties)
    : SpherePuffEffect(Flames({80, OcclusionRule::DepthFade(50, 192)}, {kBreathSize, kBreathColour})) {
    SetProperty(properties);
}

void pFireDragon::SetProperty(const Properties* properties) {
    // The present value is the fallback, so a property that is not given leaves the earlier
    // setting standing.
    distance_ = FloatProperty(properties, distanceProperty, distance_);
    fireScale_ = FloatProperty(properties, scaleProperty, fireScale_);
}

PuffBirth pFireDragon::Birth() const {
    // The scale widens the breath but does not speed it up: at a scale of 2 the radius is 20 and
    // the sideways spread 0.5, while the speed along z stays about 0.7.
    const float width = 0.25f * fireScale_;
    return {.radius = 10 * fireScale_,
            .velocity = {0, 0, 0.7f},
            .spread = {width, width, 0.4f},
            .lifeMs = kLongestBreathMs};
}

void pFireDragon::initPolicy(FireDragonParticle& flame) {
    SpherePuffEffect::initPolicy(flame);
    // The base must run first, since this divides by the velocity it sets. At 0.7 per ms a
    // distance of 350 gives 500 ms, and slow flames stop at 1500. A negative z speed would give a
    // negative life, so the z spread in Birth must stay below its mean speed.
    flame.SetLife(std::min(distance_ / flame.velocity.z, kLongestBreathMs));
}

pFireBallDragon::pFireBallDragon(const Properties* properties)
    : SpherePuffEffect(Flames({32, OcclusionRule::DepthFade(50, 192)}, {kFlameSize, kHotFireColour})) {
    SetProperty(properties);
}

void pFireBallDragon::SetProperty(const Properties* properties) {
    fireScale_ = FloatProperty(properties, scaleProperty, fireScale_);
}

PuffBirth pFireBallDragon::Birth() const {
    // Joins the dragon's scale with the growth of the trail: at 1 and 0.5 the radius is 16 and the
    // life 300 ms.
    const float size = SizeMultiplier();
    return {.radius = 32 * size, .velocity = {0, 0, 0.08f}, .spread = {0.15f, 0.15f, 0.08f}, .lifeMs = 600 * size};
}

pFireExplosionDragon::pFireExplosionDragon(const Properties*)
    : PuffBurst({.pool = {32, OcclusionRule::ShowHide(50, 256)},
                 .frame = Frame::Flake,
                 .look = {kSparkSize, kHotFireColour},
                 .spinLimit = F_PI / 2},
                {.radius = 25, .spread = {0.5f, 0.5f, 0.5f}, .lifeMs = 800}) {}

pDragonDeathEffect::pDragonDeathEffect(const Properties* properties)
    : SpherePuffEffect(Flames({50, OcclusionRule::DepthFade(50, 50)}, {kFlameSize, kSoftFireColour})) {
    SetProperty(properties);
}

void pDragonDeathEffect::SetProperty(const Properties* properties) {
    fireScale_ = FloatProperty(properties, scaleProperty, fireScale_);
}

PuffBirth pDragonDeathEffect::Birth() const {
    // The scale sets the radius but not the life, so a scale of 1.5 burns 150 wide for the same
    // 2000 ms.
    return {.radius = 100 * fireScale_, .velocity = {0, 0, 0.25f}, .spread = {0.2f, 0.2f, 0.5f}, .lifeMs = 2000};
}

}  // namespace ParticleEngine
