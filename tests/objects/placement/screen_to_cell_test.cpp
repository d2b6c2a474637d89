#include "objects/placement/screen_to_cell.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/field/camera.h"
#include "game/field/level_field_file.h"
#include "game/field/plane_road.h"
#include "platform/display_manager.h"
#include "support/platform_fixture.h"
#include "support/services.h"

namespace {

using PickingServices = Testing::Services<DisplayManager, Camera, PlaneRoad>;

constexpr float kCell = 100;
// Deep enough that every point of the field lies within the depths that the search tries.
constexpr float kOriginDepth = -100000;

// An isometric view of a flat field: a step along x and one along y lead equally far down the picture, and higher
// ground shows higher up. A cell and its neighbour up and to the right (x + 1, y - 1) so lie on one row of pixels.
class ScreenToCell : public Testing::PlatformTest {
protected:
    ScreenToCell() {
        PickingServices::Initialize();
        Camera& camera = *Camera::Instance();
        const float projection[4][3] = {{1, 0.5f, 0.5f}, {-1, 0.5f, 0.5f}, {0, -1, 1}, {0, 0, kOriginDepth}};
        std::memcpy(camera.projection, projection, sizeof projection);
        camera.OnGameScalingFactorCanged(nullptr, nullptr);
        field.cellSize = {kCell, kCell};
        field.goalPosition = {12800, 12800, 0};
    }
    ~ScreenToCell() override { PickingServices::Terminate(); }

    void LoadField() { PlaneRoad::Instance()->Load(field, {}); }

    // The pixel at the middle of a cell of flat ground.
    static vector2d<int> PixelOf(GridCell cell) {
        const vector3d middle{(static_cast<float>(cell.x) + 0.5f) * kCell, (static_cast<float>(cell.y) + 0.5f) * kCell,
                              0};
        const vector3d pixel = Camera::Instance()->Project(middle);
        return {static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
    }

    static GridCell CellAt(GridCell cell) {
        return GeneralPhysAlgorithm::FindIntersectCameraOrthoLineToPixelPoint(PixelOf(cell));
    }

    LevelFieldFile field;
};

TEST_F(ScreenToCell, FindsTheCellUnderAPixelOfFlatGround) {
    LoadField();
    for (const GridCell cell : {GridCell{40, 40}, GridCell{10, 200}, GridCell{250, 3}, GridCell{128, 90}}) {
        EXPECT_EQ(CellAt(cell), cell) << cell.x << ", " << cell.y;
    }
}

TEST_F(ScreenToCell, PrefersAHillUpTheSlopeThatShowsHigher) {
    const struct {
        const char* what;
        GridCell finger;
        GridCell hill;
        GridCell found;
    } kCases[] = {
        {"three cells up the slope", {100, 100}, {103, 97}, {103, 97}},
        {"the farthest cell looked at", {100, 100}, {149, 51}, {149, 51}},
        {"one cell too far", {100, 100}, {150, 50}, {100, 100}},
        {"at the top edge of the grid", {10, 2}, {12, 0}, {12, 0}},
        {"past the top edge, where the height would be clamped", {10, 2}, {13, 0}, {10, 2}},
        {"past the right edge", {253, 50}, {255, 48}, {255, 48}},
    };
    for (const auto& c : kCases) {
        field = LevelFieldFile{.origin = {}, .cellSize = {kCell, kCell}, .goalPosition = {12800, 12800, 0}};
        field.At(c.hill).height = 500;
        LoadField();
        EXPECT_EQ(CellAt(c.finger), c.found) << c.what;
    }
}

TEST_F(ScreenToCell, OnATieKeepsTheCellTheRayMet) {
    field.At({102, 98}).height = 300;
    field.At({104, 96}).height = 300;
    LoadField();
    EXPECT_EQ(CellAt({100, 100}), (GridCell{102, 98}));
}

TEST_F(ScreenToCell, AnswersACellOffTheGridForAPixelBesideTheField) {
    LoadField();
    const GridCell found = CellAt({-6, 30});
    EXPECT_EQ(found, (GridCell{-6, 30}));
    EXPECT_FALSE(IsInsideGrid(found));
}

}  // namespace
