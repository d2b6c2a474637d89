// The few solid pieces that fly off a hit.
#pragma once

#include "particles/pool/particle_manager.h"

namespace ParticleEngine {

using StoneDeathEffectParticle = CommonParticleStatic;
using CodFenceEffectParticle = CommonParticleStatic;

// Pieces of slightly different sizes that tumble and fall for a second. A subclass throws them, then calls initPolicy.
class FragmentEffect : public StaticParticleManager<CommonParticleStatic> {
protected:
    FragmentEffect(int capacity, const Look& look, float gravity);

    void initPolicy(CommonParticleStatic& piece) override;

private:
    void updatePolicy(CommonParticleStatic& piece, float ms) override;
    void updateOnScreenPolicy(CommonParticleStatic& piece, float) override { ApplyLook(piece, look_); }

    Look look_;
    float gravity_;
};

// The glowing shards of a stone.
class pStoneDeathEffect : public FragmentEffect {
public:
    explicit pStoneDeathEffect(const Properties*);

private:
    void initPolicy(StoneDeathEffectParticle& shard) override;
};

// The splinters of a fence.
class pCodFenceEffect : public FragmentEffect {
public:
    explicit pCodFenceEffect(const Properties*);

private:
    void initPolicy(CodFenceEffectParticle& splinter) override;
};

}  // namespace ParticleEngine
