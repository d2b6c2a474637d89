// The frost of the decelerating tower. All of it grows with `levelProperty`.
#pragma once

#include "particles/pool/sphere_puff_effect.h"

namespace ParticleEngine {

struct DecelerateFireEffectParticle : CommonParticleStatic {
    float swirlPhase = 0;
    float swirlRadius = 0;
};

// The trail of its shot, whose sparks circle about the line of flight.
class pDecelerateFireEffect : public FrostTrail<DecelerateFireEffectParticle> {
public:
    explicit pDecelerateFireEffect(const Properties* properties);

private:
    float SizeMultiplier() const override { return Grown() * levelSize_.Value(); }
    void initPolicy(DecelerateFireEffectParticle& spark) override;
    void updatePolicy(DecelerateFireEffectParticle& spark, float ms) override;

    LevelFactor levelSize_;
};

using DecelerateWeaponEffectParticle = CommonParticleStatic;

// The glow on top of it. Also takes the level from SetProperty.
class pDecelerateWeaponEffect : public StaticParticleManager<DecelerateWeaponEffectParticle> {
public:
    explicit pDecelerateWeaponEffect(const Properties* properties);

    void SetProperty(const Properties* properties) override { levelSize_.Read(properties); }

private:
    void initPolicy(DecelerateWeaponEffectParticle& spark) override;
    void updatePolicy(DecelerateWeaponEffectParticle& spark, float ms) override;
    void updateOnScreenPolicy(DecelerateWeaponEffectParticle& spark, float ms) override;

    LevelFactor levelSize_;
};

struct DecelerateExplosionEffectParticle : CommonParticleStatic {
    float turningSign = 1;
};

// Where its shot lands: sparks that spiral out towards `radiusProperty`.
class pDecelerateExplosionEffect : public StaticParticleManager<DecelerateExplosionEffectParticle> {
public:
    explicit pDecelerateExplosionEffect(const Properties* properties);

private:
    void initPolicy(DecelerateExplosionEffectParticle& spark) override;
    void updatePolicy(DecelerateExplosionEffectParticle& spark, float ms) override;
    void updateOnScreenPolicy(DecelerateExplosionEffectParticle& spark, float ms) override;

    float radius_;
    LevelFactor levelSize_;
};

}  // namespace ParticleEngine
