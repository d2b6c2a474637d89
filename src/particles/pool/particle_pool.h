// The half of a particle pool that is the same for every record: the emitter, its clock and the quad of a particle.
#pragma once

#include "particles/base_particle_manager.h"
#include "particles/pool/particle.h"

namespace ParticleTextureManager {

// The texture coordinates of every frame.
extern const std::array<ParticleEngine::Corners<vector2d<float>>, ParticleEngine::kFrameRects.size()> points;

inline const auto& PointsOf(ParticleEngine::Frame frame) { return points[static_cast<std::size_t>(frame)]; }

}  // namespace ParticleTextureManager

namespace ParticleEngine {

// Screen pixels per pixel of the view, at the current zoom.
vector2d<float> CurrentViewRatio();

struct PoolSettings {
    int capacity;
    OcclusionRule occlusion{};
    bool runsWhilePaused = false;
};

class ParticlePool : public BaseParticleManager {
public:
    using BaseParticleManager::EmitDirection;
    using BaseParticleManager::EmitPosition;

    bool isObjectDeallocated() const override { return !Active(); }
    bool IsUpdatable() const override { return settings_.runsWhilePaused || BaseParticleManager::IsUpdatable(); }
    void EmitPosition(vector3d position) override;
    void EmitDirection(vector3d direction) override;
    int RemainingCountOfEmmit() const override { return remainingCount_; }
    void RemainingCountOfEmmit(int count) override { remainingCount_ = count; }
    void SpeedOfEmit(float rate) override { rate_ = rate; }

    // The most particles alive at once.
    int Capacity() const { return settings_.capacity; }
    void Capacity(int capacity) { settings_.capacity = capacity; }

protected:
    explicit ParticlePool(const PoolSettings& settings);

    const OcclusionRule& Occlusion() const { return settings_.occlusion; }
    vector3d ScreenEmitPosition() const { return screenEmitPosition_; }
    const Projection& EmitterMatrix() const { return emitterMatrix_; }

    // Runs the emission clock and answers how many particles have fallen due. Their time is spent, born or not.
    int TakeDueParticles(int ms);

    virtual vector2d<float> ViewRatio() const { return CurrentViewRatio(); }
    // The zoom holds still during an update or a drawing pass, so the ratio is read once at the start of each.
    void ReadViewRatio() { viewRatio_ = ViewRatio(); }
    // From view pixels to screen pixels.
    vector2d<float> ConvertScreenToRealSizeFloat(vector2d<float> v) const {
        return {v.x * viewRatio_.x, v.y * viewRatio_.y};
    }

    // Gives the particle the colour, size and frame of its age.
    void ApplyLook(CommonParticle& particle, const Look& look, float sizeMultiplier = 1) const;
    // The height of the ground under a particle, above the emitter.
    float GroundUnder(const CommonParticle& particle) const;

    // The corners of a particle's quad about a point of the screen.
    Corners<vector2d<float>> vertexProc(const CommonParticle& particle, vector2d<float> centre) const;
    // `point` is in map pixels.
    void AddParticleQuad(const CommonParticle& particle, vector3d point, int first, const Corners<Colour>& colours);

private:
    PoolSettings settings_;
    float rate_ = 0;
    int remainingCount_ = 0;
    int emissionMs_ = 0;
    vector3d screenEmitPosition_;
    Projection emitterMatrix_;
    vector2d<float> viewRatio_{1, 1};
};

inline Corners<vector2d<float>> ParticlePool::vertexProc(const CommonParticle& particle, vector2d<float> centre) const {
    const int angle = AngleToTableIndex(particle.angle);
    const vector2d<float> half = particle.halfSize * Scale();
    const vector2d<float> right = vector2d<float>{cos_table[angle], -sin_table[angle]} * half.x;
    const vector2d<float> down = vector2d<float>{sin_table[angle], cos_table[angle]} * half.y;
    return {centre - right - down, centre - right + down, centre + right + down, centre + right - down};
}

inline void ParticlePool::AddParticleQuad(const CommonParticle& particle, vector3d point, int first,
                                          const Corners<Colour>& colours) {
    AddQuad(first, vertexProc(particle, ConvertScreenToRealSizeFloat(WithoutDepth(point))),
            ParticleTextureManager::PointsOf(particle.frame), colours);
}

}  // namespace ParticleEngine
