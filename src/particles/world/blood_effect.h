// The drops that burst out of a dying monster's picture, fall, and fade on the ground.
#pragma once

#include "particles/pool/particle_manager.h"

class CBody;

namespace ParticleEngine {

using bloodParticle = CommonParticleStatic;

class pBloodEffect : public StaticParticleManager<bloodParticle> {
public:
    explicit pBloodEffect(const Properties*);

    // `targetBodyProperty` is the CBody, held weakly; without one the drops lie about the emitter. Also reads
    // `bodyDepthProperty`.
    void SetProperty(const Properties* properties) override;
    void FreeResources() override { targetBody_.Reset(); }

private:
    void initPolicy(bloodParticle& drop) override;
    void updatePolicy(bloodParticle& drop, float ms) override;
    void updateOnScreenPolicy(bloodParticle& drop, float ms) override;

    void ThrowFromBody(bloodParticle& drop) const;

    WeakRef<CBody> targetBody_;
    bool bodyDepth_ = true;
};

}  // namespace ParticleEngine
