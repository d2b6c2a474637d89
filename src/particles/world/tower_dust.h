// The dust of a tower that is built, upgraded or razed. `buildingSizeProperty` is the radius of its footprint.
#pragma once

#include "particles/pool/particle_manager.h"

namespace ParticleEngine {

using DirtEffectParticle = CommonParticleStatic;
using TowerExplosionSmokeParticle = CommonParticleStatic;
using TowerUpdateLinesParticle = CommonParticleStatic;

// Thrown up from the ground while the tower rises.
class pDirtEffect : public StaticParticleManager<DirtEffectParticle> {
public:
    explicit pDirtEffect(const Properties* properties);

private:
    void initPolicy(DirtEffectParticle& puff) override;
    void updatePolicy(DirtEffectParticle& puff, float ms) override;
    void updateOnScreenPolicy(DirtEffectParticle& puff, float ms) override;

    float buildingSize_;
};

// The ring that climbs a tower and hides the seam between its old and its new picture. Also reads
// `sizeFactorProperty`, and takes both from SetProperty.
class pTowerUpdateLines : public StaticParticleManager<TowerUpdateLinesParticle> {
public:
    explicit pTowerUpdateLines(const Properties* properties);

    void SetProperty(const Properties* properties) final;

private:
    void initPolicy(TowerUpdateLinesParticle& puff) override;
    void updatePolicy(TowerUpdateLinesParticle& puff, float ms) override { puff.Fly(ms); }
    void updateOnScreenPolicy(TowerUpdateLinesParticle& puff, float ms) override;

    float buildingSize_ = 0;
    float sizeFactor_ = 1;
};

// Rises where a tower has fallen or been sold.
class pTowerExplosionSmoke : public StaticParticleManager<TowerExplosionSmokeParticle> {
public:
    explicit pTowerExplosionSmoke(const Properties* properties);

private:
    void initPolicy(TowerExplosionSmokeParticle& puff) override;
    void updatePolicy(TowerExplosionSmokeParticle& puff, float ms) override;
    void updateOnScreenPolicy(TowerExplosionSmokeParticle& puff, float ms) override;

    float buildingSize_;
};

}  // namespace ParticleEngine
