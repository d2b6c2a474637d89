// The effect of a weapon that shows nothing. It is over before it starts.
#pragma once

#include "particles/pool/particle_manager.h"

namespace ParticleEngine {

// Draws nothing and ignores where its emitter is placed or aimed. It reports zero vertices and
// quads, and its getters without arguments answer null beside the pool's own getVertexs(int).
class pNone : public ParticleManager<CommonParticle> {
public:
    using ParticleManager::EmitDirection;
    using ParticleManager::EmitPosition;
    using ParticleManager::GetColors;
    using ParticleManager::getQuadList;
    using ParticleManager::getUVs;
    using ParticleManager::getVertexs;

    // With no time left, Advance clears the active flag in the first update, and
    // isObjectDeallocated then answers true.
    explicit pNone(const Properties* = nullptr) : ParticleManager({.capacity = 1}) { LifetimeLeft(-1); }

    void EmitPosition(vector3d) override {}
    void EmitDirection(vector3d) override {}

    int getNumberOfVertexs() const override { return 0; }
    int getNumberOfQuadList() const override { return 0; }
    const vector2d<float>* getVertexs() const { return nullptr; }
    const vector2d<float>* getUVs() const { return nullptr; }
    const std::uint16_t* getQuadList() const { return nullptr; }
    const Colour* GetColors() const { return nullptr; }
};

}  // namespace ParticleEngine
