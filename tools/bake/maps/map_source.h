// A map as its designer writes it (content/maps/*.map; docs/content.md explains the statements). Places are given in
// pixels of the finished picture, and are field points from here on.
#pragma once

#include <string>
#include <vector>

#include "bake/pipeline/files.h"
#include "bake/trace/render.h"

namespace Bake {

// Colours are {main, variation}: noise wanders between the two.
struct Palette {
    Colour lawn[2], wild[2], road[2], rock[2];
    Colour shallows, deep;
    Colour stone, roof, banner;
    std::vector<Colour> leaves, flowers;
    bool snowy = false;   // Snow lies on roofs, branches and rocks.
    bool molten = false;  // The water is lava, and the wild is cracked with embers.
};

// A band along a smooth curve; a single point makes a disc.
struct Stroke {
    std::vector<Vec2> points;
    float width = 0;
};

struct Hill {
    Vec2 centre;
    float radius = 0;
    float height = 0;
};

struct Placement {
    Vec2 at;
    float facing = 0;
    float scale = 1;

    Transform On(float groundHeight) const { return Move({at, groundHeight}) * Turn(facing) * Scale(scale); }
    // A field point as the placed thing sees it: x ahead, y to its left.
    Vec2 Local(Vec2 point) const { return Apply(Turn(-facing), {point - at, 0}) / scale; }
};

struct Prop {
    std::string kind;
    Placement placement;
};

// Props of one kind strewn over the wild, about `spacing` apart, in patches that take `cover` of it.
struct Scatter {
    std::string kind;
    float spacing = 0;
    float cover = 1;
};

struct Spawn {
    int group = 0;
    Vec2 at;
};

struct MapSource {
    Path file;
    Palette palette;
    Lighting lighting;
    float relief = 0;  // How high the wild rises in crags.
    std::vector<Stroke> roads, lawns, waters;
    std::vector<Hill> hills;
    Placement castle;  // Its gate, facing the attackers.
    std::vector<Spawn> spawns;
    std::vector<Prop> props;
    std::vector<Scatter> scatters;
};

MapSource ReadMapSource(const Path& file);

// The point of level ground that shows at a pixel of the map picture.
Vec2 GroundAtPixel(Vec2 pixel);

}  // namespace Bake
