// Projectiles that are one picture instead of a trail.
#pragma once

#include "particles/pool/particle_manager.h"

namespace ParticleEngine {

// A single particle that never dies and, unlike all others, follows the emitter. It ends with its projectile.
class FollowSprite : public StaticParticleManager<CommonParticleStatic> {
protected:
    FollowSprite(Frame frame, OcclusionRule occlusion);

    void initPolicy(CommonParticleStatic& sprite) override;
    void updatePolicy(CommonParticleStatic& sprite, float ms) override;

private:
    Frame frame_;
};

// Points along the flight of its super effect, whose direction is backwards.
class ArrowEffect : public FollowSprite {
public:
    explicit ArrowEffect(const Properties*);

    // Answers the angle on screen, and shortens the arrow as it turns towards the viewer.
    float ComputeAngle(vector2d<float>& halfSize) const;

private:
    void initPolicy(CommonParticleStatic& arrow) override;
    void updatePolicy(CommonParticleStatic& arrow, float ms) override;

    void Aim(CommonParticleStatic& arrow) const;
};

class pStoneEffect : public FollowSprite {
public:
    explicit pStoneEffect(const Properties*);

private:
    void initPolicy(CommonParticleStatic& stone) override;
    void updatePolicy(CommonParticleStatic& stone, float ms) override;
};

}  // namespace ParticleEngine
