/*
 * Sets up five snow and lightning effects: each constructor hands its base a pool, a look and a
 * recipe for births, and the base does the rest. Two are trails of flakes and three are bursts.
 * The twist alone adds behaviour: updatePolicy advances twist_, and BirthPlace turns that angle
 * into the spot where the next flake appears.
 */
#include "particles/weapons/shaman_magic.h"

#include "particles/pool/shared_looks.h"

namespace ParticleEngine {
namespace {

constexpr OcclusionRule kTrailOcclusion = OcclusionRule::DepthFade(50, 192);
constexpr OcclusionRule kBurstOcclusion = OcclusionRule::ShowHide(50, 256);

// Keys are fractions of a life. The last two share one teal, so after 0.7 the alpha alone falls:
// from 700 ms on in a life of 1000 ms, from 1750 ms on in one of 2500 ms.
constexpr Keyframe<Colour> kSnowColour[] = {
    {0, {255, 255, 255, 255}}, {0.7f, {4, 145, 137, 180}}, {1, {4, 145, 137, 0}}};

constexpr Keyframe<HalfSize> kTwistSize[] = {{0, 5}, {0.2f, 16}, {1, 20}};
constexpr Keyframe<Colour> kTwistColour[] = {
    {0, {255, 255, 255, 0}},
    {0.2f, {215, 245, 240, 150}},
    {0.7f, {4, 145, 137, 150}},
    {1, {4, 145, 137, 0}},
};

constexpr Keyframe<HalfSize> kSteamSize[] = {{0, 5}, {0.2f, 11}, {0.7f, 8}, {1, 3}};
constexpr Keyframe<Colour> kSteamColour[] = {
    {0, {255, 255, 255, 150}},
    {0.4f, {255, 255, 255, 150}},
    {0.7f, {230, 246, 255, 128}},
    {1, {225, 246, 255, 0}},
};

constexpr PuffStyle Flakes(PoolSettings pool, Look look) { return {pool, Frame::Flake, look, F_PI / 2}; }
constexpr PuffBirth SnowBurst(float lifeMs) { return {.radius = 25, .spread = {0.5f, 0.5f, 0.5f}, .lifeMs = lifeMs}; }

}  // namespace

pSnowBall::pSnowBall(const Properties*)
    : FrostTrail(Flakes({25, kTrailOcclusion}, {kSparkSize, kSnowColour}),
                 {.radius = 25, .lifeMs = 1000, .startGrowth = 0.2f}) {}

pSnowBallTwist::pSnowBallTwist(const Properties*)
    : FrostTrail(Flakes({50, kTrailOcclusion}, {kTwistSize, kTwistColour}),
                 {.radius = 64, .lifeMs = 2000, .startGrowth = 0.2f}) {}

// Every flake turns the twist, so the band winds tighter as it grows longer.
void pSnowBallTwist::updatePolicy(SnowBallTwistParticle& flake, float ms) {
    // Half a turn a second for each live flake: ten flakes over a step of 20 ms add 10 * pi *
    // 0.02, about 0.63 radians.
    twist_ += F_PI * ms / kMsPerSecond;
    flake.Fly(ms);
}

pSnowExplosion::pSnowExplosion(const Properties*)
    : PuffBurst(Flakes({24, kBurstOcclusion}, {kSparkSize, kSnowColour}), SnowBurst(1000)) {}

pSnowBallTwistExplosion::pSnowBallTwistExplosion(const Properties*)
    : PuffBurst(Flakes({50, kBurstOcclusion}, {kTwistSize, kSnowColour}), SnowBurst(2500)) {}

pLightningExplosion::pLightningExplosion(const Properties*)
    : PuffBurst({.pool = {32, kBurstOcclusion},
                 .frame = Frame::Puff,
                 .look = {kSteamSize, kSteamColour},
                 .spinLimit = F_PI / 2},
                {.radius = 50, .velocity = {0, 0, 0.1f}, .spread = {0.3f, 0.3f, 0.2f}, .lifeMs = 1000}) {}

}  // namespace ParticleEngine
