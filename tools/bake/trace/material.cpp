/*
 * Builds materials as plain settings plus, for the textured ones, a closure that recolours a
 * surface point when it is shaded. The wall patterns flatten the point with Unroll, find its stone
 * or tile with CellAt and tint it with Vary. The closures hold their parameters by value and write
 * only to the Surface they are given, so threads share no changing state.
 */
#include "bake/trace/material.h"

#include "bake/trace/noise.h"

namespace Bake {
namespace {

// Counts slopes up to about 18 degrees as level, whichever way the normal points.
bool IsLevel(const Surface& surface) { return std::abs(surface.localNormal.z) > 0.95f; }

// Unrolls a wall into {along, up}: a flat one, or with a radius a round one, which takes a whole number of `period`s.
Vec2 Unroll(const Surface& surface, float radius = 0, float period = 1) {
    const Vec3 p = surface.local;
    // Must come before the flat-wall case: there the cross product shrinks to nothing as the
    // normal nears vertical and could not be normalised.
    if (IsLevel(surface)) return p;
    // Rounding to whole periods makes the joints meet where the angle wraps: radius 100 and period
    // 76 give 628 / 76 = 8.27, so 8 stones go round.
    if (radius > 0) return {std::atan2(p.y, p.x) / (2 * kPi) * std::round(2 * kPi * radius / period) * period, p.z};
    return {glm::dot(p, glm::normalize(glm::cross(kUp, surface.localNormal))), p.z};
}

// One stone or tile of a wall whose rows are staggered.
struct Cell {
    Vec2 within;  // 0 to 1 across and up.
    float shade;  // -1 to 1, its own.
    float warmth;
};

Cell CellAt(Vec2 point, Vec2 size) {
    Vec2 grid = point / size;
    const int row = static_cast<int>(std::floor(grid.y));
    // Shifts each row half a stone past the one below, plus up to a quarter at random, so joints
    // do not line up in a regular zigzag.
    grid.x += 0.5f * row + 0.25f * Hash(row);
    const int column = static_cast<int>(std::floor(grid.x));
    return {glm::fract(grid), Hash(column, row, 1) * 2 - 1, Hash(column, row, 2) * 2 - 1};
}

Colour Vary(const Cell& cell, float amount) {
    // With amount 0.24, a shade of 1 brightens by 1.24; a warmth of 1 then takes red to 1.07 and
    // blue to 0.91.
    return (1 + amount * cell.shade) * (1.f + cell.warmth * Colour(0.07f, 0, -0.09f));
}

}  // namespace

Material Matte(Colour colour) { return {.colour = colour}; }
Material Glossy(Colour colour) { return {.colour = colour, .gloss = 0.35f}; }
Material Metal(Colour colour) { return {.colour = colour, .gloss = 0.9f, .metal = 0.7f}; }
Material Glowing(Colour colour, float glow) { return {.colour = colour, .glow = glow}; }

Material Mottled(Colour colour, float size, float contrast) {
    return {.colour = colour, .pattern = [=](Surface& surface) {
                // A contrast of 0.25 keeps the factor between 0.5 and 1.5; above 0.5 it could turn
                // negative.
                surface.colour *= 1 + 2 * contrast * Fractal(surface.local / size, 2);
            }};
}

Material Wood(Colour colour) {
    return {.colour = colour,
            .pattern = [](Surface& surface) { surface.colour *= 1 + 0.3f * Noise(surface.local / Vec3(12, 12, 70)); }};
}

Material Planks(Colour colour, float width) {
    return {.colour = colour, .pattern = [=](Surface& surface) {
                const float across = (IsLevel(surface) ? surface.local.y : Unroll(surface).x) / width;
                const float board = 0.8f + 0.4f * Hash(static_cast<int>(std::floor(across)));
                // The first 0.16 of each board is the dark gap, about 6 units at the default width
                // of 36.
                surface.colour *= glm::fract(across) < 0.16f ? 0.4f : board;
            }};
}

// Radius 0 makes Unroll take its flat branch.
Material Masonry(Colour colour, Vec2 stone) { return RoundMasonry(colour, 0, stone); }

Material RoundMasonry(Colour colour, float radius, Vec2 stone) {
    return {.colour = colour, .pattern = [=](Surface& surface) {
                constexpr float kJoint = 6;
                const Cell cell = CellAt(Unroll(surface, radius, stone.x), stone);
                // Back in scene units, so joints are equally thick both ways. Each stone draws
                // only its left and lower joint, as its neighbours supply the others.
                const Vec2 inside = cell.within * stone;
                if (inside.x < kJoint || inside.y < kJoint) {
                    surface.colour *= 0.45f;
                } else {
                    // A lighter upper edge stands in for the stone's relief.
                    surface.colour *= Vary(cell, 0.24f) * (inside.y > stone.y - kJoint ? 1.25f : 1.f);
                }
            }};
}

Material Shingles(Colour colour, float radius) {
    return {.colour = colour, .gloss = 0.12f, .pattern = [=](Surface& surface) {
                constexpr Vec2 kTile = {40, 34};
                const Cell cell = CellAt(Unroll(surface, radius, kTile.x), kTile);
                // The top quarter of a tile is dark, as if under the row above; below that,
                // brightness runs from 1.25 at the lower edge to 0.95.
                surface.colour *= Vary(cell, 0.2f) * (cell.within.y > 0.75f ? 0.5f : 1.25f - 0.4f * cell.within.y);
            }};
}

}  // namespace Bake
