// Small pieces of state that several effects have in common.
#pragma once

#include <algorithm>
#include <array>

#include "core/property_bag.h"
#include "model/properties.h"
#include "particles/pool/keyframes.h"

namespace ParticleEngine {

// `fallback` without a bag, or without that entry.
inline float FloatProperty(const Properties* properties, unsigned id, float fallback) {
    if (properties) properties->GetFloatProperty(id, fallback);
    return fallback;
}

using LevelFactors = std::array<float, 3>;

// The factor for the upgrade level of the tower that an effect belongs to.
class LevelFactor {
public:
    LevelFactor(const LevelFactors& factors, const Properties* properties) : factors_(factors) { Read(properties); }

    void Read(const Properties* properties) {
        if (properties) properties->GetIntProperty(levelProperty, level_);
        level_ = std::clamp(level_, 0, static_cast<int>(factors_.size()) - 1);
    }
    float Value() const { return factors_[level_]; }

private:
    LevelFactors factors_;
    int level_ = 0;
};

// A trail swells as it leaves the shooter.
struct Growth {
    float value;
    float msPerUnit;

    void Advance(float ms) { value = std::min(1.f, value + ms / msPerUnit); }
};

// The velocity of a frosty trail's new particles, which scatter more as the effect's own lifetime passes. A trail of
// unlimited life leaves them standing.
class VelocityEasing {
public:
    vector3d Base() const { return base_; }
    vector3d Width() const { return width_; }

    void Advance(float age) {
        base_ = ParticleMathHelper::procParam<vector3d>(kBase, cursor_, age);
        width_ = ParticleMathHelper::procParam<vector3d>(kWidth, cursor_, age);
    }

private:
    static constexpr Keyframe<vector3d> kBase[] = {{0, {}}, {0.3f, {0.02f, 0.02f, 0.02f}}, {1, {0.02f, 0.02f, 0.02f}}};
    static constexpr Keyframe<vector3d> kWidth[] = {{0, {}}, {0.3f, {0.1f, 0.1f, 0.3f}}, {1, {0.1f, 0.1f, 0.3f}}};

    Cursor cursor_ = 0;
    vector3d base_ = kBase[0].value;
    vector3d width_ = kWidth[0].value;
};

}  // namespace ParticleEngine
