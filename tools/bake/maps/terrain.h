// The lie of a map's land, worked out once from its source. The picture and the grid are both made from it, which is
// what keeps them in agreement.
#pragma once

#include "bake/maps/map_source.h"

namespace Bake {

// A value for every point of the ground under the picture and a margin around it. Its rows run across the screen.
class Raster {
public:
    static constexpr float kStep = 24;
    static constexpr int kColumns = 331;
    static constexpr int kRows = 521;  // Row 0 is nearest the viewer.

    explicit Raster(float value = 0) : values_(kColumns * kRows, value) {}
    explicit Raster(const std::function<float(Vec2)>& valueAt);

    static Vec2 Point(float column, float row);
    float& At(int column, int row) { return values_[row * kColumns + column]; }
    float At(int column, int row) const { return values_[row * kColumns + column]; }
    // Interpolated; beyond the edge, the edge's value.
    float operator()(Vec2 point) const;

private:
    std::vector<float> values_;
};

// Built wherever a road crosses water.
struct Bridge {
    static constexpr float kHalfWidth = 235;

    Placement placement;  // Its middle, facing along the road.
    float halfLength = 0;

    bool Carries(Vec2 point) const;
    float DeckHeight(float along) const;
};

// The first four rasters are signed distances: negative inside.
class Terrain {
public:
    static constexpr float kWaterLevel = -62;

    explicit Terrain(const MapSource& source);

    // What a monster stands on: the ground, or a bridge.
    float WalkingHeight(Vec2 point) const;
    bool IsWalkable(Vec2 point) const;
    bool IsTowerGround(Vec2 point) const;

    const MapSource& source;
    Raster water;
    Raster road;
    Raster lawn;  // Where towers may stand, unless the road is there.
    Raster open;  // Road and lawn together.
    // How tall a thing may be here before it hides the open ground behind it.
    Raster headroom;
    Raster height;
    std::vector<Bridge> bridges;

private:
    float HeightAt(Vec2 point) const;
};

}  // namespace Bake
