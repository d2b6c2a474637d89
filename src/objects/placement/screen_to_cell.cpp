#include "objects/placement/screen_to_cell.h"

#include <algorithm>
#include <cmath>

#include "game/field/camera.h"
#include "game/field/plane_road.h"

namespace GeneralPhysAlgorithm {
namespace {

// The ray is halved this often between the deepest point and the picture: enough for a cell on any of our maps.
constexpr int kDepthSteps = 16;
constexpr float kDeepest = -1000000;
// How far up the slope the refinement looks for a cell that shows higher in the picture.
constexpr int kRefineSteps = 50;

// Keeps a wild point from overflowing the conversion; such a point is far off the grid either way.
int FloorToInt(float value) {
    constexpr float kFar = 1 << 24;
    return static_cast<int>(std::floor(std::clamp(value, -kFar, kFar)));
}

GridCell Clamped(GridCell cell) { return {std::clamp(cell.x, 0, kGridSize - 1), std::clamp(cell.y, 0, kGridSize - 1)}; }

class Field {
public:
    Field(const PlaneRoad& grid, const Camera& camera) : grid_(grid), camera_(camera) {}

    GridCell CellAt(float x, float y) const {
        const vector2d<float> inverse = grid_.InvCellSize();
        return {grid_.Origin().x + FloorToInt(x * inverse.x), grid_.Origin().y + FloorToInt(y * inverse.y)};
    }
    float HeightOf(GridCell cell) const { return grid_.Heights()[Clamped(cell)]; }
    // How far down the picture the cell's corner shows.
    float ScreenY(GridCell cell) const {
        const vector2d<float> size = grid_.CellSize();
        const vector3d point{size.x * static_cast<float>(cell.x - grid_.Origin().x),
                             size.y * static_cast<float>(cell.y - grid_.Origin().y), HeightOf(cell)};
        return camera_.Project(point).y;
    }

private:
    const PlaneRoad& grid_;
    const Camera& camera_;
};

// The ray meets the ground where the ground stops being above it.
GridCell SearchAlongRay(const Field& field, const Camera& camera, vector2d<int> pixel) {
    float above = kDeepest;
    float below = 0;
    GridCell cell;
    for (int step = 0; step < kDepthSteps; ++step) {
        const float middle = (above + below) / 2;
        const vector3d point =
            camera.FromScreenToGameField({static_cast<float>(pixel.x), static_cast<float>(pixel.y), middle});
        cell = field.CellAt(point.x, point.y);
        if (field.HeightOf(cell) > point.z) {
            above = middle;
        } else {
            below = middle;
        }
    }
    return cell;
}

// A slope can hide the cell that the ray found behind one further up that shows higher in the picture.
GridCell PreferHigherOnScreen(const Field& field, GridCell found) {
    GridCell best = found;
    float bestY = field.ScreenY(found);
    for (int k = 0; k < kRefineSteps; ++k) {
        const GridCell cell{found.x + k, found.y - k};
        if (cell.x >= kGridSize || cell.y < 0) break;
        const float y = field.ScreenY(cell);
        if (y < bestY) {
            best = cell;
            bestY = y;
        }
    }
    return best;
}

}  // namespace

vector2d<int> FindIntersectCameraOrthoLineToPixelPoint(vector2d<int> pixel) {
    const Camera& camera = *Camera::Instance();
    const Field field(*PlaneRoad::Instance(), camera);
    return PreferHigherOnScreen(field, SearchAlongRay(field, camera, pixel));
}

}  // namespace GeneralPhysAlgorithm
