// The shapes that models are built from. Each is a value that is moved into place by chaining:
//
//     Cylinder(40, 200).Pitched(90).At({0, 0, 40})    // a log lying along +x
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "bake/trace/space.h"

namespace Bake {

// Triangles are seen from both sides. Normals are worked out last, so any warp is safe.
struct Mesh {
    std::vector<Vec3> points;
    std::vector<std::array<int, 3>> triangles;
    float crease = 50;  // Faces that meet at a sharper angle than this show an edge; the rest are shaded as one.

    Mesh Transformed(const Transform& transform) const;
    Mesh Warped(const std::function<Vec3(Vec3)>& warp) const;
    Mesh At(Vec3 offset) const { return Transformed(Move(offset)); }
    Mesh Scaled(Vec3 factors) const { return Transformed(Scale(factors)); }
    Mesh Rolled(float degrees) const { return Transformed(Roll(degrees)); }
    Mesh Pitched(float degrees) const { return Transformed(Pitch(degrees)); }
    Mesh Turned(float degrees) const { return Transformed(Turn(degrees)); }
    Mesh Faceted() const { return {points, triangles, 0}; }
    Mesh Smooth() const { return {points, triangles, 180}; }
    // Pushed about by noise: by up to `amount`, in lumps about `size` wide.
    Mesh Roughened(float amount, float size, int seed = 0) const;
};

// Centred on the origin.
Mesh Box(Vec3 size, float bevel = 0);
Mesh Ball(float radius, int sides = 14);
Mesh Ellipsoid(Vec3 radii, int sides = 14);
Mesh Ring(float radius, float thickness, int sides = 20);  // Lying level; `thickness` is the radius of its wire.
Mesh Rock(Vec3 radii, int seed);

// Standing on the origin. With few sides, a flat one faces +x; add Faceted() from eight sides up.
Mesh Block(Vec3 size, float bevel = 0);
Mesh Cylinder(float radius, float height, int sides = 16);
Mesh Cone(float radius, float height, int sides = 16);
Mesh Taper(float bottomRadius, float topRadius, float height, int sides = 16);
Mesh Lathe(const std::vector<Vec2>& profile, int sides = 16);  // {radius, z} pairs; a radius of 0 closes an end.
Mesh Gable(Vec3 size);                                         // A roof with its ridge along x.

// From one point to another.
Mesh Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
Mesh Spike(Vec3 base, Vec3 tip, float radius, int sides = 8);
Mesh Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius);  // With round ends.
Mesh Beam(Vec3 from, Vec3 to, float width, float height);

struct Knot {
    Vec3 point;
    float radius;
};
// A smooth hose through the knots: horns, tails, branches, ropes.
Mesh Tube(const std::vector<Knot>& knots, int sides = 8);

// An upright {x, z} outline given thickness along y. Its centroid must see all of its corners.
Mesh Slab(const std::vector<Vec2>& outline, float thickness);
// The same, but thick only in the middle and sharp all round: blades, leaves, fins.
Mesh Blade(const std::vector<Vec2>& outline, float thickness);

// The surface that `point` sweeps as u and v run from 0 to 1: terrain, cloth, wings.
Mesh Patch(int uSteps, int vSteps, const std::function<Vec3(float u, float v)>& point);

}  // namespace Bake
