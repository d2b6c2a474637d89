// The shamans' snow balls, and the bursts where their magic lands.
#pragma once

#include "particles/pool/sphere_puff_effect.h"

namespace ParticleEngine {

using SnowBallParticle = CommonParticleStatic;
using SnowBallTwistParticle = CommonParticleStatic;
using SnowExplosionParticle = CommonParticleStatic;
using SnowBallTwistExplosionParticle = CommonParticleStatic;
using LightningExplosionParticle = CommonParticleStatic;

class pSnowBall : public FrostTrail<SnowBallParticle> {
public:
    explicit pSnowBall(const Properties*);
};

// Drops its flakes from a point that circles the flight, which leaves a twisted band.
class pSnowBallTwist : public FrostTrail<SnowBallTwistParticle> {
public:
    explicit pSnowBallTwist(const Properties*);

private:
    vector3d BirthPlace(float radius) const override { return OnCircle(radius, twist_); }
    void updatePolicy(SnowBallTwistParticle& flake, float ms) override;

    float twist_ = 0;
};

class pSnowExplosion : public PuffBurst {
public:
    explicit pSnowExplosion(const Properties*);
};

class pSnowBallTwistExplosion : public PuffBurst {
public:
    explicit pSnowBallTwistExplosion(const Properties*);
};

class pLightningExplosion : public PuffBurst {
public:
    explicit pLightningExplosion(const Properties*);
};

}  // namespace ParticleEngine
