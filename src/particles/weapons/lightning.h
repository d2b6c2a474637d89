// A lightning bolt between two field points: a jagged strip, with at most one branch, that takes a new shape at a
// steady beat. It has no particles, and gives the emitter's operations meanings of its own.
#pragma once

#include <vector>

#include "particles/base_particle_manager.h"

namespace ParticleEngine {

class pLightning : public BaseParticleManager {
public:
    using BaseParticleManager::BaseParticleManager;
    using BaseParticleManager::EmitDirection;
    using BaseParticleManager::EmitPosition;

    // The two ends. They move at the next change of shape.
    void EmitPosition(vector3d start) override { StoreEmitPosition(start); }
    void EmitDirection(vector3d end) override { StoreEmitDirection(end); }
    // The time left. A bolt whose time is up still works for whoever goes on holding it.
    int RemainingCountOfEmmit() const override { return remainingMs_; }
    void RemainingCountOfEmmit(int ms) override { remainingMs_ = ms; }
    // The time between two shapes.
    void SpeedOfEmit(float ms) override { jitterPeriod_ = ms; }
    // How often the bolt is halved: it has 2^level segments.
    void SetLevel(int level) { level_ = level; }
    // Half of the width, in view pixels.
    void WidthFactor(float halfWidth) { widthFactor_ = halfWidth; }

    bool isObjectDeallocated() const override { return remainingMs_ < 1; }
    void update(int ms) override;
    int getIDTexture() const override { return kLightningTexture; }
    const vector2d<float>* getVertexs(int first) override;

    // The bolt fades in from its start, by the delta for each segment, up to the limit.
    virtual int ColorAlphaUppLimit() const { return 150; }
    virtual int ColorAlphaDelta() const { return 40; }

    // Takes a new shape.
    void Calculate();

private:
    struct LightningPoint {
        int index;   // along its run
        int branch;  // 0 for the main bolt
        vector3d position;
        bool branchStart;
        float width;
    };

    // The main bolt or a branch, while it is being built.
    struct Run {
        int branch;
        float width;
        int taperLength;  // the number of points at which the width would reach 0
        int points = 0;
    };

    struct Strip;

    // Displaces the middle of the screen segment from `a` to `b`, and then those of its halves.
    void Calculate(vector3d a, vector3d b, float amplitude, int levelsLeft, Run& run, float& forkChance);
    void CalculateRun(vector3d from, vector3d to, float amplitude, int levels, Run run, float& forkChance);
    void DrawRun(Strip& strip, int begin, int end);

    std::vector<LightningPoint> points_;  // by branch, then by index
    int remainingMs_ = 0;
    float widthFactor_ = 0;
    float jitterPeriod_ = 0;
    float jitterClock_ = 0;
    int branchCounter_ = 0;
    std::int16_t depth_ = 0;
    int level_ = 5;
};

}  // namespace ParticleEngine
