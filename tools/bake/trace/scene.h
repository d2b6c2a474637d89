// A model made ready for rays. Thread-safe once built.
#pragma once

#include <limits>
#include <optional>

#include "bake/trace/model.h"

struct RTCSceneTy;

namespace Bake {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // Of length 1.
    float reach = std::numeric_limits<float>::infinity();
};

struct Hit {
    const Material* material;
    Surface surface;  // Before the material's pattern.
    Vec3 faceNormal;  // Of the flat triangle, on the ray's side.
};

class Scene {
public:
    explicit Scene(Model model);

    std::optional<Hit> Trace(const Ray& ray) const;
    bool IsBlocked(const Ray& ray) const;

private:
    using CornerNormals = std::vector<std::array<Vec3, 3>>;
    struct PartData {
        std::shared_ptr<const CornerNormals> normals;
        glm::mat3 normalTransform;
    };

    Model model_;
    std::vector<PartData> parts_;
    std::shared_ptr<RTCSceneTy> scene_;
};

}  // namespace Bake
