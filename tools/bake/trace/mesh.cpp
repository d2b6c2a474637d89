/*
 * Makes meshes by stacking closed loops of points and letting Loft skin them. Lathe turns a
 * profile into such loops, and most round shapes are a Lathe profile; Box, Tube, Slab and Blade
 * build their loops directly, while Patch lays out a grid of its own. Shapes are made in a simple
 * pose, then moved, warped or given another crease on a copy. The functions keep no state, so
 * equal arguments give equal meshes.
 */
#include "bake/trace/mesh.h"

#include <algorithm>

#include "bake/trace/noise.h"

namespace Bake {
namespace {

using Loop = std::vector<Vec3>;

// Skins a row of closed loops. A loop of one point is a pole.
Mesh Loft(const std::vector<Loop>& loops) {
    Mesh mesh;
    int previous = 0, previousSize = 0;
    for (const Loop& loop : loops) {
        const int first = static_cast<int>(mesh.points.size());
        const int size = static_cast<int>(loop.size());
        mesh.points.insert(mesh.points.end(), loop.begin(), loop.end());
        // Needs no work for the first loop, which has nothing before it. The modulo lets a pole
        // stand in for a full ring, so neighbouring loops should have equal sizes or one of them a
        // single point; an empty loop would divide by zero.
        for (int i = 0; previousSize > 0 && i < std::max(size, previousSize); ++i) {
            const int a = previous + i % previousSize, b = previous + (i + 1) % previousSize;
            const int c = first + (i + 1) % size, d = first + i % size;
            // A pole repeats its index, and the triangle that would collapse is dropped: ring to
            // ring gives two triangles a side, pole to ring one.
            if (a != b) mesh.triangles.push_back({a, b, c});
            if (c != d) mesh.triangles.push_back({a, c, d});
        }
        previous = first;
        previousSize = size;
    }
    return mesh;
}

Loop Upright(const std::vector<Vec2>& outline, float y) {
    Loop loop;
    for (Vec2 corner : outline) loop.emplace_back(corner.x, y, corner.y);
    return loop;
}

Loop Centroid(const Loop& loop) {
    Vec3 sum(0);
    for (Vec3 point : loop) sum += point;
    // The braces make a loop of one point, which Loft treats as a pole. It is the plain average of
    // the corners, not the centre of area.
    return {sum / static_cast<float>(loop.size())};
}

// A Catmull-Rom curve through the knots.
std::vector<Knot> Subdivide(const std::vector<Knot>& knots) {
    constexpr int kStepsPerSpan = 4;
    const int last = static_cast<int>(knots.size()) - 1;
    // Repeats the end knots beyond the ends, so the first and last spans have the four neighbours
    // the curve needs. The radius rides along as w.
    const auto at = [&](int i) {
        const Knot& knot = knots[std::clamp(i, 0, last)];
        return glm::vec4(knot.point, knot.radius);
    };
    std::vector<Knot> curve;
    // Three knots give two spans of four steps, then the last knot: nine in all.
    for (int step = 0; step < last * kStepsPerSpan; ++step) {
        const int i = step / kStepsPerSpan;
        const float t = static_cast<float>(step % kStepsPerSpan) / kStepsPerSpan;
        const glm::vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        const glm::vec4 p =
            b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
        // The curve may overshoot between knots, which could make a thin radius negative.
        curve.push_back({Vec3(p), std::max(p.w, 0.f)});
    }
    // The loop ends at t = 0.75 of the last span, so the final knot is added by hand.
    curve.push_back(knots.back());
    return curve;
}

}  // namespace

Mesh Mesh::Transformed(const Transform& transform) const {
    Mesh mesh = *this;
    // Triangles hold indices, so moving the points is enough, and the crease is kept.
    for (Vec3& point : mesh.points) point = Apply(transform, point);
    return mesh;
}

Mesh Mesh::Warped(const std::function<Vec3(Vec3)>& warp) const {
    Mesh mesh = *this;
    for (Vec3& point : mesh.points) point = warp(point);
    return mesh;
}

Mesh Mesh::Roughened(float amount, float size, int seed) const {
    return Warped([=](Vec3 point) {
        // The seed slides the sample point through the noise, and the fixed offsets give each axis
        // its own displacement. It depends on position alone, so coincident points move together
        // and no seam opens.
        const Vec3 at = point / size + 100 * Hash(seed);
        return point + amount * Vec3(Noise(at), Noise(at + 31.7f), Noise(at - 57.1f));
    });
}

Mesh Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.f;
    const auto loop = [&](float inset, float z) {
        // An inset equal to the bevel makes `cut` 0, merging the corners in pairs into a plain
        // rectangle. For a side of 100 and a bevel of 10, the middle loops reach 50 with corners
        // cut back to 40, and the end loops reach 40. The bevel should not exceed half the
        // shortest side.
        const float x = half.x - inset, y = half.y - inset, cut = bevel - inset;
        return Loop{{x, y - cut, z},  {x - cut, y, z},  {cut - x, y, z},  {-x, y - cut, z},
                    {-x, cut - y, z}, {cut - x, -y, z}, {x - cut, -y, z}, {x, cut - y, z}};
    };
    return Loft({{{0, 0, -half.z}},
                 loop(bevel, -half.z),
                 loop(0, bevel - half.z),
                 loop(0, half.z - bevel),
                 loop(bevel, half.z),
                 {{0, 0, half.z}}})
        .Faceted();
}

Mesh Ball(float radius, int sides) { return Ellipsoid(Vec3(radius), sides); }

Mesh Ellipsoid(Vec3 radii, int sides) {
    // For 14 sides this is 8 bands of 22.5 degrees. The poles are written as exact zeros because
    // Lathe turns any radius above 0, even a rounding error, into a full ring.
    const int bands = sides / 2 + 1;
    std::vector<Vec2> profile = {{0, -1}};
    for (int i = 1; i < bands; ++i) profile.emplace_back(Sin(180.f * i / bands), -Cos(180.f * i / bands));
    profile.emplace_back(0, 1);
    return Lathe(profile, sides).Scaled(radii).Smooth();
}

Mesh Ring(float radius, float thickness, int sides) {
    std::vector<Vec2> profile;
    // Starts and ends on the inner side, repeating that point to close the wire. The thickness
    // must stay below the radius, or the inner side becomes a pole.
    for (int angle = 180; angle <= 540; angle += 60) {
        profile.emplace_back(radius + thickness * Cos(angle), thickness * Sin(angle));
    }
    return Lathe(profile, sides).Smooth();
}

// Roughened while still a unit ball, so the lumps grow and stretch with the rock; up to 0.3 of the
// radius per axis.
Mesh Rock(Vec3 radii, int seed) { return Ball(1, 7).Roughened(0.3f, 0.7f, seed).Scaled(radii).Faceted(); }

Mesh Block(Vec3 size, float bevel) { return Box(size, bevel).At({0, 0, size.z / 2}); }
Mesh Cylinder(float radius, float height, int sides) { return Taper(radius, radius, height, sides); }
Mesh Cone(float radius, float height, int sides) { return Lathe({{0, 0}, {radius, 0}, {0, height}}, sides); }

Mesh Taper(float bottomRadius, float topRadius, float height, int sides) {
    // The zero radii at both ends put flat lids on the base and top.
    return Lathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, sides);
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<Loop> loops;
    for (Vec2 step : profile) {
        Loop& loop = loops.emplace_back();
        for (int i = 0; i < (step.x > 0 ? sides : 1); ++i) {
            // The half step turns a flat side to +x: four sides have corners at 45, 135, 225 and
            // 315 degrees.
            loop.push_back(Around(360 * (i + 0.5f) / sides, step.x, step.y));
        }
    }
    return Loft(loops);
}

// The slab's thickness runs along y, so a quarter turn lays the ridge along x and the span across
// y.
Mesh Gable(Vec3 size) { return Slab({{-size.y / 2, 0}, {size.y / 2, 0}, {0, size.z}}, size.x).Turned(90); }

Mesh Rod(Vec3 from, Vec3 to, float radius, int sides) {
    // Built standing along z at its full length, then aimed, so its base lands on `from`.
    return Cylinder(radius, glm::distance(from, to), sides).Transformed(Aim(from, to));
}

Mesh Spike(Vec3 base, Vec3 tip, float radius, int sides) {
    return Cone(radius, glm::distance(base, tip), sides).Transformed(Aim(base, tip));
}

Mesh Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    const float length = glm::distance(from, to);
    std::vector<Vec2> profile = {{0, -fromRadius}};
    // Half circles at both ends carry the limb past its end points: radii 10 and 5 over a length
    // of 100 run from -10 to 105 before aiming.
    for (float angle : {30, 60, 90}) profile.emplace_back(fromRadius * Sin(angle), -fromRadius * Cos(angle));
    for (float angle : {90, 60, 30, 0}) profile.emplace_back(toRadius * Sin(angle), length + toRadius * Cos(angle));
    return Lathe(profile, 10).Transformed(Aim(from, to)).Smooth();
}

Mesh Beam(Vec3 from, Vec3 to, float width, float height) {
    // Before aiming, the height lies along x and the width along y.
    return Block({height, width, glm::distance(from, to)}, std::min(width, height) / 8).Transformed(Aim(from, to));
}

Mesh Tube(const std::vector<Knot>& knots, int sides) {
    // Needs at least two knots, as the second curve point is read below.
    const std::vector<Knot> curve = Subdivide(knots);
    std::vector<Loop> loops = {{curve.front().point}};
    Vec3 across = Aim(curve[0].point, curve[1].point)[1];
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // The direction comes from the points on either side, or at an end from the end point and
        // its one neighbour, so loops tilt halfway into each bend.
        const Vec3 along = Aim(curve[i > 0 ? i - 1 : 0].point, curve[std::min(i + 1, curve.size() - 1)].point)[2];
        // Carrying `across` from loop to loop keeps the hose from twisting.
        across = glm::normalize(across - along * glm::dot(across, along));
        Loop& loop = loops.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec3 spoke = Around(360.f * side / sides, curve[i].radius);
            loop.push_back(curve[i].point + across * spoke.x + glm::cross(along, across) * spoke.y);
        }
    }
    loops.push_back({curve.back().point});
    Mesh mesh = Loft(loops);
    // Eight sides meet at 45 degrees and shade as round, while a flat end at about 90 keeps its
    // edge.
    mesh.crease = 70;
    return mesh;
}

Mesh Slab(const std::vector<Vec2>& outline, float thickness) {
    const Loop front = Upright(outline, -thickness / 2), back = Upright(outline, thickness / 2);
    // Each face is a fan from its centroid, with the rim between front and back.
    return Loft({Centroid(front), front, back, Centroid(back)}).Faceted();
}

Mesh Blade(const std::vector<Vec2>& outline, float thickness) {
    // Only the two centroids leave the middle plane, so thickness falls to nothing at the outline.
    return Loft({Centroid(Upright(outline, -thickness / 2)), Upright(outline, 0),
                 Centroid(Upright(outline, thickness / 2))})
        .Faceted();
}

Mesh Patch(int uSteps, int vSteps, const std::function<Vec3(float u, float v)>& point) {
    Mesh mesh{.crease = 180};
    for (int v = 0; v <= vSteps; ++v) {
        for (int u = 0; u <= uSteps; ++u) {
            // A row has uSteps + 1 points: with 4 steps, point 7 lies above point 2 in the list.
            // Both step counts must be at least 1.
            const int here = static_cast<int>(mesh.points.size()), above = here - uSteps - 1;
            mesh.points.push_back(point(static_cast<float>(u) / uSteps, static_cast<float>(v) / vSteps));
            // Each point closes the square behind it, which the first row and column lack.
            if (u == 0 || v == 0) continue;
            mesh.triangles.push_back({above - 1, above, here});
            mesh.triangles.push_back({above - 1, here, here - 1});
        }
    }
    return mesh;
}

}  // namespace Bake
