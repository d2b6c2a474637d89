// Blasts of fire and smoke on the ground.
#pragma once

#include "particles/pool/effect_parts.h"
#include "particles/pool/particle_manager.h"

namespace ParticleEngine {

using ExplosionParticle = CommonParticleStatic;

// Where a fire ball lands or a kamikaze dies. Reads `radiusProperty` and `levelProperty`.
class pExplosion : public StaticParticleManager<ExplosionParticle> {
public:
    explicit pExplosion(const Properties* properties);

private:
    void initPolicy(ExplosionParticle& flame) override;
    void updatePolicy(ExplosionParticle& flame, float ms) override;
    void updateOnScreenPolicy(ExplosionParticle& flame, float ms) override;

    float radius_;
    LevelFactor levelSize_;
};

struct BigExplosionParticle : CommonParticleStatic {
    float groundHeight = 0;
    float driftSpeed = 0;  // upwards, once it has risen
    bool risen = false;
};

// The mushroom cloud of the kamikaze boss. Reads `radiusProperty`.
class pBigExplosion : public StaticParticleManager<BigExplosionParticle> {
public:
    explicit pBigExplosion(const Properties* properties);

private:
    void initPolicy(BigExplosionParticle& puff) override;
    void updatePolicy(BigExplosionParticle& puff, float ms) override;
    void updateOnScreenPolicy(BigExplosionParticle& puff, float ms) override;

    float radius_;
};

}  // namespace ParticleEngine
