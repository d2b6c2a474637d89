// The fire tower's flames. Both read `levelProperty`, also from SetProperty.
#pragma once

#include "particles/pool/sphere_puff_effect.h"

namespace ParticleEngine {

using FireBallParticle = CommonParticleStatic;
using RingExplosionParticle = CommonParticleStatic;

// The trail of its shot.
class pFireBall : public SpherePuffEffect<FireBallParticle> {
public:
    explicit pFireBall(const Properties* properties);

    void SetProperty(const Properties* properties) override { levelSize_.Read(properties); }

private:
    PuffBirth Birth() const override;
    float SizeMultiplier() const override { return growth_.value * levelSize_.Value(); }
    void updateManagerPolicy(float ms) override { growth_.Advance(ms); }

    LevelFactor levelSize_;
    Growth growth_{0.5f, 1500};
};

// The fire that burns on top of it.
class pRingExplosion : public StaticParticleManager<RingExplosionParticle> {
public:
    explicit pRingExplosion(const Properties* properties);

    void SetProperty(const Properties* properties) override;

private:
    void initPolicy(RingExplosionParticle& flame) override;
    void updatePolicy(RingExplosionParticle& flame, float ms) override { flame.Fly(ms); }
    void updateOnScreenPolicy(RingExplosionParticle& flame, float ms) override;

    LevelFactor levelSize_;
    LevelFactor levelLife_;
};

}  // namespace ParticleEngine
