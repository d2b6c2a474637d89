// The flames that rise from the bottom of the dialog of a lost level.
#pragma once

#include "particles/screen/ui_particle_effect.h"

namespace ParticleEngine {

using FailGameEffectParticle = CommonParticle;

class pFailGameEffect : public UIParticleEffect<FailGameEffectParticle> {
public:
    explicit pFailGameEffect(const Properties* = nullptr);

private:
    vector3d ConvertToScreenPoint(const FailGameEffectParticle& flame) const override;
    void initPolicy(FailGameEffectParticle& flame) override;
    void updatePolicy(FailGameEffectParticle& flame, float ms) override;
    void updateOnScreenPolicy(FailGameEffectParticle& flame, float ms) override;

    float baseLifeMs_;
    float lifeFactor_ = 1;
    float sizeFactor_ = 1;
    float riseOffset_;  // how far below the control the flames are still born
};

}  // namespace ParticleEngine
