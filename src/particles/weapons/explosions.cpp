/*
 * Runs two blasts, one of flames and one of a mushroom cloud. In both, initPolicy scatters a
 * particle over a disc before it asks for the ground there, because the height depends on the
 * place. updatePolicy then flies the particle, brakes its spin and changes its vertical speed. A
 * puff of the cloud has two stages: it climbs against gravity, and at the cap it switches once to
 * spreading and drifting.
 */
#include "particles/weapons/explosions.h"

#include "particles/pool/spawn.h"

namespace ParticleEngine {
namespace {

constexpr OcclusionRule kBlastOcclusion = OcclusionRule::DepthFade(128, 256);
constexpr LevelFactors kLevelSize = {1, 1.4f, 1.8f};

constexpr Keyframe<HalfSize> kFlameSize[] = {{0, 8}, {0.3f, 25}, {0.9f, 18}, {1, 20}};
constexpr Keyframe<Colour> kFlameColour[] = {
    {0, {255, 201, 35, 170}},    {0.2f, {255, 90, 16, 180}}, {0.335f, {255, 60, 16, 128}},
    {0.625f, {230, 80, 8, 100}}, {0.8f, {64, 64, 64, 64}},   {1, {0, 0, 0, 0}},
};
constexpr Keyframe<Colour> kFlameColour2[] = {
    {0, {254, 161, 6, 170}},       {0.2f, {230, 75, 9, 160}}, {0.335f, {255, 167, 17, 128}},
    {0.625f, {255, 150, 16, 100}}, {0.8f, {32, 32, 32, 32}},  {1, {16, 16, 16, 0}},
};
constexpr Look kFlameLook{kFlameSize, kFlameColour, kFlameColour2};
constexpr float kFlameBuoyancy = 0.00005f;

constexpr Keyframe<HalfSize> kCloudSize[] = {{0, 0}, {0.01f, 20}, {0.05f, 36}, {0.9f, 28}, {1, 20}};
constexpr Keyframe<Colour> kCloudColour[] = {
    {0, {255, 240, 90, 0}},     {0.01f, {255, 240, 90, 170}}, {0.05f, {255, 128, 16, 170}}, {0.1f, {255, 80, 16, 160}},
    {0.2f, {230, 131, 8, 150}}, {0.4f, {92, 92, 92, 128}},    {0.5f, {70, 70, 70, 100}},    {1, {64, 64, 64, 0}},
};
constexpr Look kCloudLook{kCloudSize, kCloudColour};

struct CloudPart {
    float radiusFactor;
    vector3d velocity;
    vector3d spread;
    float liftRange;
};
constexpr CloudPart kColumn{1 / 1.5f, {0, 0, 0.4f}, {0.15f, 0.15f, 0.25f}, 50};
constexpr CloudPart kGroundCloud{0.5f, {}, {0.45f, 0.45f, 0.2f}, 200};
// Decides which puffs reach the cap. One that starts at 0.4 per ms can climb 0.16 / 0.0002 = 800
// and passes kCapHeight easily, but one at 0.15 gains about 112 and falls back. Change it together
// with the speeds above.
constexpr float kCloudGravity = 0.0001f;
// At this height the column spreads into the mushroom's cap.
constexpr float kCapHeight = 300;
constexpr float kCapSpread = 1.5f;

constexpr float kLeastLift = 50;

// One in four is ragged.
Frame RandomPuffFrame() { return Math::Lrand48() % 4 == 0 ? Frame::RaggedPuff : Frame::Puff; }

// The spin falls by a quarter turn a second, every second.
void TurnAndSlowDown(CommonParticle& puff, float ms) {
    puff.Turn(ms);
    // The second division is there because angularSpeed is per ms: over 1000 ms the loss adds up
    // to F_PI / 2000.
    const float loss = F_PI * ms / 2000 / kMsPerSecond;
    // The loss works against the spin in either direction. A spin that has run out may overshoot
    // zero, and the next call pushes it back, so it hovers there within one step.
    puff.angularSpeed += puff.angularSpeed > 0 ? -loss : loss;
}

}  // namespace

pExplosion::pExplosion(const Properties* properties)
    : StaticParticleManager({64, kBlastOcclusion}),
      radius_(FloatProperty(properties, radiusProperty, 0)),
      levelSize_(kLevelSize, properties) {}

void pExplosion::initPolicy(ExplosionParticle& flame) {
    flame.position = OnDisc(0, radius_);
    flame.position.z = GroundUnder(flame) + RandomRange(kLeastLift, 100);
    flame.velocity = Spread({}, {0.3f, 0.3f, 0.3f});
    // From 1400 to 2600 ms, so flames lit together do not go out together.
    flame.SetLife(RandomRange(0.7f, 1.3f) * 2000);
    flame.frame = RandomPuffFrame();
    flame.colourMix = Math::RandomFloat();
    flame.angularSpeed = RandomTumble();
    flame.angle = RandomAngle();
    ApplyLook(flame, kFlameLook, levelSize_.Value());
}

void pExplosion::updatePolicy(ExplosionParticle& flame, float ms) {
    flame.Fly(ms);
    // The negative sign turns gravity into lift: in 2000 ms a flame gains 0.1 per ms upwards.
    flame.Fall(-kFlameBuoyancy, ms);
    TurnAndSlowDown(flame, ms);
}

void pExplosion::updateOnScreenPolicy(ExplosionParticle& flame, float) {
    ApplyLook(flame, kFlameLook, levelSize_.Value());
}

pBigExplosion::pBigExplosion(const Properties* properties)
    : StaticParticleManager({512, kBlastOcclusion}), radius_(FloatProperty(properties, radiusProperty, 0)) {}

void pBigExplosion::initPolicy(BigExplosionParticle& puff) {
    const CloudPart& part = RandomOdd() ? kColumn : kGroundCloud;
    // With a radius of 300 the column is 200 wide from its centre and the ground cloud 150.
    puff.position = OnDisc(0, radius_ * part.radiusFactor);
    puff.velocity = Spread(part.velocity, part.spread);
    // Kept for the whole life, because updatePolicy measures the climb from the ground at birth
    // and not from the ground the puff drifts over.
    puff.groundHeight = GroundUnder(puff);
    puff.position.z = puff.groundHeight + RandomRange(kLeastLift, kLeastLift + part.liftRange);
    puff.driftSpeed = RandomRange(-0.025f, 0.025f);
    puff.SetLife(RandomRange(0.7f, 1) * 7000);
    puff.frame = RandomPuffFrame();
    puff.angularSpeed = RandomTumble();
    puff.angle = RandomAngle();
    // This effect reads no level and takes the largest factor, 1.8.
    ApplyLook(puff, kCloudLook, kLevelSize.back());
}

void pBigExplosion::updatePolicy(BigExplosionParticle& puff, float ms) {
    puff.Fly(ms);
    TurnAndSlowDown(puff, ms);
    // Without this the widening below would be repeated at each update and the speed would run
    // away. It also ends the pull of gravity, so the cap keeps its drift.
    if (puff.risen) return;
    if (puff.position.z - puff.groundHeight >= kCapHeight) {
        puff.risen = true;
        // A sideways speed of 0.1 becomes 0.15, and the climb gives way to a drift of at most
        // 0.025 up or down.
        puff.velocity = {kCapSpread * puff.velocity.x, kCapSpread * puff.velocity.y, puff.driftSpeed};
    } else {
        puff.Fall(kCloudGravity, ms);
    }
}

void pBigExplosion::updateOnScreenPolicy(BigExplosionParticle& puff, float) {
    ApplyLook(puff, kCloudLook, kLevelSize.back());
}

}  // namespace ParticleEngine
