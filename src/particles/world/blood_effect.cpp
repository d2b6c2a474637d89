/*
 * Throws drops out of a body's picture, lets them fall and slide, and fades them where they lie.
 * SetProperty supplies the body; initPolicy then starts each drop from it through ThrowFromBody,
 * or on a disc about the emitter if the body is gone. updatePolicy ages and moves a drop, while
 * updateOnScreenPolicy refreshes its size and colour.
 */
#include "particles/world/blood_effect.h"

#include "core/property_bag.h"
#include "model/properties.h"
#include "objects/body.h"
#include "particles/particle_effect_utils.h"
#include "particles/pool/spawn.h"

namespace ParticleEngine {
namespace {

constexpr Keyframe<HalfSize> kSize[] = {{0, 0.4f}, {0.07f, 1}, {0.9f, 0.7f}, {1, 0.7f}};
// The red is in the pictures.
constexpr Keyframe<Colour> kColour[] = {
    {0, {255, 255, 255, 180}},
    {0.1f, {255, 255, 230, 220}},
    {0.8f, {255, 255, 240, 255}},
    {1, {255, 255, 255, 0}},
};
constexpr Look kLook{kSize, kColour};
constexpr Frame kFrames[] = {Frame::BloodLarge, Frame::BloodMedium, Frame::BloodSmall};

constexpr float kOutwardSpeed = 0.25f;
constexpr float kGravity = 0.0012f;
constexpr float kFriction = 0.005f;
// Drops lie a little above the ground, so that it does not hide them.
constexpr float kRestHeight = 5;

}  // namespace

pBloodEffect::pBloodEffect(const Properties*) : StaticParticleManager({40, OcclusionRule::DepthFade(50, 50)}) {}

void pBloodEffect::SetProperty(const Properties* properties) {
    if (!properties) return;
    // Null beforehand, so that a body the bag does not supply becomes no target instead of a stray
    // pointer.
    void* body = nullptr;
    properties->GetProperty(targetBodyProperty, body);
    targetBody_ = static_cast<CBody*>(body);
    properties->GetBoolProperty(bodyDepthProperty, bodyDepth_);
}

void pBloodEffect::ThrowFromBody(bloodParticle& drop) const {
    const vector3d start = ParticleEffectUtils::GetRandonPositionInBody(targetBody_, bodyDepth_);
    vector3d away = start - targetBody_->BodyCoordinate(ComplexAnimationType::Body, bodyDepth_);
    // Height goes before the division, so that a drop gets the full 0.25 along the ground however
    // high in the picture it starts. A drop on the axis itself skips the division and gets next to
    // no outward speed.
    away.z = 0;
    if (const float distance = away.ExactLength(); distance > 1e-6f) away /= distance;
    drop.velocity = away * kOutwardSpeed;
    drop.velocity.z = RandomRange(-0.05f, 0.15f);
    drop.position = start - targetBody_->GetObjectPosition(ComplexAnimationType::Body);
}

void pBloodEffect::initPolicy(bloodParticle& drop) {
    if (targetBody_.IsAlive()) {
        ThrowFromBody(drop);
    } else {
        drop.position = OnDisc(0, 50);
    }
    drop.frame = RandomItem(kFrames);
    drop.SetLife(5000);
    drop.sizeFactor = RandomRange(2, 4);
    drop.angularSpeed = RandomTumble();
    drop.angle = RandomAngle();
    ApplyLook(drop, kLook);
}

void pBloodEffect::updatePolicy(bloodParticle& drop, float ms) {
    // Comes before the test for rest, or a drop lying still would not age and fade.
    drop.lifeLeft -= ms;
    const bool atRest = std::abs(drop.velocity.z) <= epsilon;
    if (atRest) return;

    drop.position += drop.velocity * ms;
    const float ground = GroundUnder(drop) + kRestHeight;
    if (ground >= drop.position.z) {
        drop.position.z = ground;
        // Friction eats the vertical speed too, and gravity is left out on the ground, so the
        // slide dies down to rest. A step of 20 ms takes 0.005 * 20, a tenth of the speed.
        drop.velocity -= drop.velocity * (kFriction * ms);
    } else {
        drop.Turn(ms);
        drop.Fall(kGravity, ms);
    }
}

void pBloodEffect::updateOnScreenPolicy(bloodParticle& drop, float) { ApplyLook(drop, kLook); }

}  // namespace ParticleEngine
