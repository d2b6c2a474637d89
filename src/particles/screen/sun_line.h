// The rays of sunlight that drift over the menus.
#pragma once

#include "particles/screen/ui_particle_effect.h"

namespace ParticleEngine {

using SunLineParticle = CommonParticle;

// Its creator sets the rate and the count, and activates it.
class pSunLine : public UIParticleEffect<SunLineParticle> {
public:
    explicit pSunLine(const Properties* = nullptr);

    // Makes the rays age eight times as fast.
    void SetFastDisappear(bool fast) { fastDisappear_ = fast; }

private:
    void vertexProcImp(const SunLineParticle& ray, vector3d point, Colour colour, int first) override;
    void initPolicy(SunLineParticle& ray) override;
    void updatePolicy(SunLineParticle& ray, float ms) override;
    void updateOnScreenPolicy(SunLineParticle& ray, float ms) override;

    vector2d<float> RandomStart() const;

    bool tablet_;
    bool fastDisappear_ = false;
};

}  // namespace ParticleEngine
