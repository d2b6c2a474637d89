// Meshes with materials, and other models, put together: a tree, a tower, a whole map.
#pragma once

#include <memory>

#include "bake/trace/material.h"
#include "bake/trace/mesh.h"

namespace Bake {

// Copies share their meshes, so a tree can be planted a thousand times.
class Model {
public:
    struct Piece {
        Mesh mesh;
        Material material;
    };
    struct Part {
        std::shared_ptr<const Piece> piece;
        Transform placement;
    };
    struct Bounds {
        Vec3 low, high;
    };

    Model& Add(Mesh mesh, Material material);
    Model& Add(const Model& model, const Transform& placement = Transform(1));
    // Adds it twice: as it is, and mirrored from left to right (in y).
    Model& AddPair(const Mesh& mesh, const Material& material);
    // Adds `count` copies evenly around the z axis, the first one turned by `firstDegrees`.
    Model& AddAround(int count, const Model& model, float firstDegrees = 0);
    Model& AddAround(int count, Mesh mesh, Material material, float firstDegrees = 0);

    const std::vector<Part>& Parts() const { return parts_; }
    // The box around the model, after `transform`.
    Bounds Measure(const Transform& transform = Transform(1)) const;

private:
    std::vector<Part> parts_;
};

}  // namespace Bake
