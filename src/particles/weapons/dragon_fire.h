// The dragons' fire. `scaleProperty` is the size of the dragon; those that read it also take it from SetProperty.
#pragma once

#include "particles/pool/sphere_puff_effect.h"

namespace ParticleEngine {

using FireDragonParticle = CommonParticleStatic;
using FireBallDragonParticle = CommonParticleStatic;
using FireExplosionDragonParticle = CommonParticleStatic;
using DragonDeathEffectParticle = CommonParticleStatic;

// The breath. Each flame lives just long enough to cover `distanceProperty`.
class pFireDragon : public SpherePuffEffect<FireDragonParticle> {
public:
    explicit pFireDragon(const Properties* properties);

    void SetProperty(const Properties* properties) final;

private:
    PuffBirth Birth() const override;
    float SizeMultiplier() const override { return fireScale_; }
    void initPolicy(FireDragonParticle& flame) override;

    float distance_ = 0;
    float fireScale_ = 1;
};

// The trail of a fire ball.
class pFireBallDragon : public SpherePuffEffect<FireBallDragonParticle> {
public:
    explicit pFireBallDragon(const Properties* properties);

    void SetProperty(const Properties* properties) final;

private:
    PuffBirth Birth() const override;
    float SizeMultiplier() const override { return fireScale_ * growth_.value; }
    void updateManagerPolicy(float ms) override { growth_.Advance(ms); }

    float fireScale_ = 0.4f;
    Growth growth_{0.4f, 2000};
};

// Where a fire ball lands.
class pFireExplosionDragon : public PuffBurst {
public:
    explicit pFireExplosionDragon(const Properties*);
};

// The flames in which a dragon dies.
class pDragonDeathEffect : public SpherePuffEffect<DragonDeathEffectParticle> {
public:
    explicit pDragonDeathEffect(const Properties* properties);

    void SetProperty(const Properties* properties) final;

private:
    PuffBirth Birth() const override;
    float SizeMultiplier() const override { return fireScale_; }

    float fireScale_ = 1;
};

}  // namespace ParticleEngine
