// One firework over the dialog of a won level.
#pragma once

#include "particles/screen/ui_particle_effect.h"

namespace ParticleEngine {

// Carries its own colours, so that neighbouring sparks of one firework can differ.
struct SaluteExplosionParticle : CommonParticle {
    // Start, middle and end in order of time. initPolicy fills all three before the first
    // ApplyLook.
    std::array<Keyframe<Colour>, 3> ramp{};
};

class pSaluteExplosion : public UIParticleEffect<SaluteExplosionParticle> {
public:
    explicit pSaluteExplosion(const Properties* = nullptr);

private:
    void initPolicy(SaluteExplosionParticle& spark) override;
    void updatePolicy(SaluteExplosionParticle& spark, float ms) override;
    void updateOnScreenPolicy(SaluteExplosionParticle& spark, float ms) override;
};

}  // namespace ParticleEngine
