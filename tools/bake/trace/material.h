// What surfaces look like, and the stock of materials that gives buildings, creatures and maps one look.
#pragma once

#include <functional>

#include "bake/trace/space.h"

namespace Bake {

// A point that a ray has hit. A pattern reads the first group and may change the second.
struct Surface {
    Vec3 position;     // In the scene.
    Vec3 local;        // Where it was when its mesh was first added to a model, so patterns stick to moving parts.
    Vec3 localNormal;  // Of the flat triangle, in that same space; it may point either way.

    Vec3 normal;  // In the scene, on the viewer's side. Tilt it for bumps; it is normalised afterwards.
    Colour colour;
    float gloss;
    float glow;
};

// Called for every sample, from many threads at once.
using Pattern = std::function<void(Surface&)>;

struct Material {
    Colour colour = Colour(0.5f);
    float gloss = 0;   // 0 to 1: the strength of the sun's highlight.
    float metal = 0;   // 0 to 1: shines in its own colour.
    float mirror = 0;  // 0 to 1: reflects the scene, as water does.
    float glow = 0;    // 1 shows the plain colour whatever the light; more burns towards white.
    int tag = 0;       // Comes back in Film::Pixel::tag, to tell water or walls from the rest.
    Pattern pattern;
};

Material Matte(Colour colour);
Material Glossy(Colour colour);
Material Metal(Colour colour);
Material Glowing(Colour colour, float glow = 1);
// Blotches about `size` wide: rock, fur, foliage, plaster.
Material Mottled(Colour colour, float size = 40, float contrast = 0.25f);
Material Wood(Colour colour);
// Upright boards on walls, boards along x on floors.
Material Planks(Colour colour, float width = 36);
// Courses of stones on flat walls, and flagstones on top.
Material Masonry(Colour colour, Vec2 stone = {76, 42});
// The same around the local z axis, on a wall of about this radius.
Material RoundMasonry(Colour colour, float radius, Vec2 stone = {76, 42});
// Rows of tiles on a roof with flat sides, or with a radius, on a round one.
Material Shingles(Colour colour, float radius = 0);

}  // namespace Bake
