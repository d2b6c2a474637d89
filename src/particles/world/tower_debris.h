// What streams out of a damaged building. Nothing does until SetProperty brings a `destructionProperty`, from 0 to 1.
#pragma once

#include "particles/pool/sphere_puff_effect.h"

namespace ParticleEngine {

using TowerFireDestructionParticle = CommonParticleStatic;
using TowerDirtDestructionParticle = CommonParticleStatic;
using TowerDecelerateDestructionParticle = CommonParticleStatic;

// Common base of the three kinds of debris. One number, intensity_, drives the rate, the size, the
// spread and the life of the puffs, so they grow and shrink together.
class TowerDebris : public SpherePuffEffect<> {
public:
    void SetProperty(const Properties* properties) override;

protected:
    explicit TowerDebris(Keyframes<Colour> colour);

private:
    PuffBirth Birth() const override;
    // Read through the base, so the size keys stay the same for every intensity.
    float SizeMultiplier() const override { return intensity_; }

    // At 0 the rate, life and size are 0 as well.
    float intensity_ = 0;
};

class pTowerFireDestruction : public TowerDebris {
public:
    explicit pTowerFireDestruction(const Properties*);
};

class pTowerDirtDestruction : public TowerDebris {
public:
    explicit pTowerDirtDestruction(const Properties*);
};

class pTowerDecelerateDestruction : public TowerDebris {
public:
    explicit pTowerDecelerateDestruction(const Properties*);
};

}  // namespace ParticleEngine
