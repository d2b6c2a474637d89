// What a tower shares with the ghost that is dragged to place it: a range, and a round footprint on the grid.
#pragma once

#include "objects/buildings/building_controller.h"

class BaseTowerController : public BuildingController {
public:
    // The margin round the footprint that no other tower's margin may touch.
    static constexpr float deltaShaperadiusSmallLarge = 75.0f;

    ~BaseTowerController() override;

    // The point at the mean height of the ground under the footprint.
    vector3d GetInterpolatePosition(vector2d<float> point) const;
    // The point at the height of the ground right there.
    vector3d ConvertPickerPostion(vector2d<float> point) const;

    float RadiusOfDefeat() const { return radiusOfDefeat_; }
    float BuildingSize() const { return levelData_.buildingSize; }

protected:
    // Takes the footprint at `point` and stands there. False, with nothing changed, when the grid refuses.
    bool OccupyCells(vector2d<float> point);
    void FreeCells();

    float radiusOfDefeat_ = 0;
};
