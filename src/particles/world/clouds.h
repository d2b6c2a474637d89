// The clouds that drift across the whole map, all one way and above everything else.
#pragma once

#include <optional>

#include "particles/pool/particle_manager.h"

namespace ParticleEngine {

using CloudsParticle = CommonParticle;

class pClouds : public ParticleManager<CloudsParticle> {
public:
    explicit pClouds(const Properties* = nullptr);

    // The way they drift, in map pixels. No cloud appears until it is set.
    void Direction(vector2d<float> direction);
    // Clips the line through two points to the map. `first` is the left end, or the upper one of a vertical line.
    bool GetPoint(vector2d<float> p1, vector2d<float> p2, vector2d<float>& first, vector2d<float>& last) const;

private:
    struct Path {
        vector2d<float> entry;  // on the map's border
        vector2d<float> through;
    };

    vector3d ConvertToScreenPoint(const CloudsParticle& cloud) const override;
    void initPolicy(CloudsParticle& cloud) override;
    void updatePolicy(CloudsParticle& cloud, float ms) override;

    std::optional<Path> RandomPath() const;

    vector2d<float> direction_;
    // The line across the middle of the map over which the paths are spread.
    vector2d<float> chordStart_;
    vector2d<float> chordEnd_;
};

}  // namespace ParticleEngine
