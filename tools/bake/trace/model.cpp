/*
 * Collects shared, unchanging pieces, each with a placement, into one flat list. The other adders
 * all come down to the two Add overloads: one stores a new piece, the other copies pointers and
 * multiplies placements, so repeating a model never copies its meshes.
 */
#include "bake/trace/model.h"

#include <limits>

namespace Bake {

Model& Model::Add(Mesh mesh, Material material) {
    parts_.push_back({std::make_shared<Piece>(Piece{std::move(mesh), std::move(material)}), Transform(1)});
    return *this;
}

Model& Model::Add(const Model& model, const Transform& placement) {
    // The part's own placement applies first, then the new one; swapping the factors would move
    // nested parts about the wrong origin.
    for (const Part& part : model.parts_) parts_.push_back({part.piece, placement * part.placement});
    return *this;
}

Model& Model::AddPair(const Mesh& mesh, const Material& material) {
    const Model side = Model().Add(mesh, material);
    return Add(side).Add(side, Scale({1, -1, 1}));
}

Model& Model::AddAround(int count, const Model& model, float firstDegrees) {
    // A count of 4 places copies at 0, 90, 180 and 270 degrees past the first angle.
    for (int i = 0; i < count; ++i) Add(model, Turn(firstDegrees + 360.f * i / count));
    return *this;
}

Model& Model::AddAround(int count, Mesh mesh, Material material, float firstDegrees) {
    return AddAround(count, Model().Add(std::move(mesh), std::move(material)), firstDegrees);
}

Model::Bounds Model::Measure(const Transform& transform) const {
    if (parts_.empty()) return {};
    // Starts inside out, so the first point sets both corners.
    Bounds bounds = {Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Part& part : parts_) {
        const Transform whole = transform * part.placement;
        for (Vec3 point : part.piece->mesh.points) {
            point = Apply(whole, point);
            bounds = {glm::min(bounds.low, point), glm::max(bounds.high, point)};
        }
    }
    return bounds;
}

}  // namespace Bake
