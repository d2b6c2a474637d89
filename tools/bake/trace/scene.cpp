/*
 * Turns a model into an Embree scene and answers ray queries against it. The constructor places
 * each part's triangles in world space and attaches them under an ID equal to the part's index, so
 * a hit's ID leads back to the model's part and to the data kept beside it. Smooth normals are
 * worked out once for each piece, in the piece's own space, and shared by the parts that use it.
 * Trace finds the nearest hit and builds its surface from all this, while IsBlocked only asks
 * whether there is a hit.
 */
#include "bake/trace/scene.h"

#include <embree3/rtcore.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>

namespace Bake {
namespace {

RTCDevice Device() {
    static const RTCDevice device = rtcNewDevice(nullptr);
    if (!device) throw std::runtime_error("Embree cannot start on this machine");
    return device;
}

// A zero vector comes back unchanged instead of as NaN, so a degenerate triangle gets a zero
// normal that Trace can test for.
Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

Vec3 FaceNormal(const Mesh& mesh, std::size_t triangle) {
    const auto [a, b, c] = mesh.triangles[triangle];
    return Direction(glm::cross(mesh.points[b] - mesh.points[a], mesh.points[c] - mesh.points[a]));
}

// Each corner's normal is the mean of the faces around its point that lie within the crease angle of its own face.
std::vector<std::array<Vec3, 3>> SmoothNormals(const Mesh& mesh) {
    // A counting sort of the faces by point. The extra entry counts nothing and ends up as the
    // total, so that starts[point + 1] exists for the last point too.
    std::vector<int> starts(mesh.points.size() + 1);
    for (const auto& triangle : mesh.triangles) {
        for (int point : triangle) ++starts[point];
    }
    // Now starts[point] is the end of the point's range, and each decrement below moves it towards
    // the beginning. Counts of 2, 1 and 0 sum to 2, 3, 3 and end as 0, 2, 3.
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<Vec3> facesByPoint(mesh.triangles.size() * 3);
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
        const Vec3 face = FaceNormal(mesh, i);
        for (int point : mesh.triangles[i]) facesByPoint[--starts[point]] = face;
    }

    // The slack keeps rounding from shutting out a face that lies exactly at the crease angle, or
    // the corner's own face when the crease is 0.
    const float limit = Cos(mesh.crease) - 1e-3f;
    std::vector<std::array<Vec3, 3>> normals(mesh.triangles.size());
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
        const Vec3 face = FaceNormal(mesh, i);
        for (int corner = 0; corner < 3; ++corner) {
            const int point = mesh.triangles[i][corner];
            Vec3 sum(0);
            for (int other = starts[point]; other < starts[point + 1]; ++other) {
                if (glm::dot(facesByPoint[other], face) >= limit) sum += facesByPoint[other];
            }
            normals[i][corner] = Direction(sum);
        }
    }
    return normals;
}

void Attach(RTCScene scene, const Model::Part& part, unsigned id) {
    const Mesh& mesh = part.piece->mesh;
    const RTCGeometry geometry = rtcNewGeometry(Device(), RTC_GEOMETRY_TYPE_TRIANGLE);
    auto* points = static_cast<Vec3*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                                              sizeof(Vec3), mesh.points.size()));
    std::ranges::transform(mesh.points, points, [&](Vec3 point) { return Apply(part.placement, point); });
    auto* triangles = static_cast<std::array<int, 3>*>(rtcSetNewGeometryBuffer(
        geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, sizeof(std::array<int, 3>), mesh.triangles.size()));
    std::ranges::copy(mesh.triangles, triangles);
    rtcCommitGeometry(geometry);
    rtcAttachGeometryByID(scene, geometry, id);
    // The scene took its own reference when the geometry was attached, so this gives up only ours.
    rtcReleaseGeometry(geometry);
}

RTCRay ToEmbree(const Ray& ray) {
    return {.org_x = ray.origin.x,
            .org_y = ray.origin.y,
            .org_z = ray.origin.z,
            .dir_x = ray.direction.x,
            .dir_y = ray.direction.y,
            .dir_z = ray.direction.z,
            .tfar = ray.reach,
            .mask = ~0u};
}

}  // namespace

Scene::Scene(Model model) : model_(std::move(model)), scene_(rtcNewScene(Device()), rtcReleaseScene) {
    // Robust mode trades some speed for accuracy, so that rays do not slip through the edge
    // between two triangles.
    rtcSetSceneFlags(scene_.get(), RTC_SCENE_FLAG_ROBUST);
    std::map<const Model::Piece*, std::shared_ptr<const CornerNormals>> normalsByPiece;
    for (const Model::Part& part : model_.Parts()) {
        auto& normals = normalsByPiece[part.piece.get()];
        if (!normals) normals = std::make_shared<CornerNormals>(SmoothNormals(part.piece->mesh));
        // The ID is read before the push below, so it is the index that the part's data is about
        // to get.
        Attach(scene_.get(), part, static_cast<unsigned>(parts_.size()));
        // The inverse transpose keeps normals upright under uneven scaling: stretch x by 2, and
        // (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched surface.
        parts_.push_back({normals, glm::transpose(glm::inverse(glm::mat3(part.placement)))});
    }
    // Rays may only be traced after the commit. Embree keeps an error until it is asked for, so
    // one check covers the calls above.
    rtcCommitScene(scene_.get());
    if (rtcGetDeviceError(Device()) != RTC_ERROR_NONE) throw std::runtime_error("Embree cannot build the scene");
}

std::optional<Hit> Scene::Trace(const Ray& ray) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query = {.ray = ToEmbree(ray), .hit = {.geomID = RTC_INVALID_GEOMETRY_ID}};
    rtcIntersect1(scene_.get(), &context, &query);
    const RTCHit& found = query.hit;
    if (found.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;

    const auto& [mesh, material] = *model_.Parts()[found.geomID].piece;
    const PartData& part = parts_[found.geomID];
    // Embree's u and v weigh the second and third corners, and the first gets the rest: u = 0.25
    // and v = 0.5 give 0.25, 0.25 and 0.5.
    const auto blend = [&](Vec3 a, Vec3 b, Vec3 c) { return a + (b - a) * found.u + (c - a) * found.v; };
    const auto [a, b, c] = mesh.triangles[found.primID];
    const auto& corners = (*part.normals)[found.primID];

    Vec3 face = Direction({found.Ng_x, found.Ng_y, found.Ng_z});
    // Embree's normal follows the winding. Turning it against the ray lets a thin sheet be seen
    // from both sides.
    if (glm::dot(face, ray.direction) > 0) face = -face;
    Vec3 normal = Direction(part.normalTransform * blend(corners[0], corners[1], corners[2]));
    if (glm::dot(normal, face) < 0) normal = -normal;
    return Hit{.material = &material,
               .surface = {.position = ray.origin + ray.direction * query.ray.tfar,
                           .local = blend(mesh.points[a], mesh.points[b], mesh.points[c]),
                           .localNormal = FaceNormal(mesh, found.primID),
                           .normal = normal == Vec3(0) ? face : normal,
                           .colour = material.colour,
                           .gloss = material.gloss,
                           .glow = material.glow},
               .faceNormal = face};
}

bool Scene::IsBlocked(const Ray& ray) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay query = ToEmbree(ray);
    rtcOccluded1(scene_.get(), &context, &query);
    // Embree sets tfar to minus infinity when something is in the way and leaves it alone
    // otherwise.
    return query.tfar < 0;
}

}  // namespace Bake
