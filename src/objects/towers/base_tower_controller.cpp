/*
 * Ties a tower's place on the map to the cells it holds in PlaneRoad. occupiesCells_ remembers
 * whether they are held, so taking them twice is refused, freeing them twice does nothing, and the
 * destructor gives back what is left.
 */
#include "objects/towers/base_tower_controller.h"

#include "game/field/plane_road.h"
#include "objects/body.h"

BaseTowerController::~BaseTowerController() { FreeCells(); }

vector3d BaseTowerController::GetInterpolatePosition(vector2d<float> point) const {
    const PlaneRoad* road = PlaneRoad::Instance();
    return {point.x, point.y, road ? road->GetTowerInterpolateZ(point, levelData_.buildingSize) : 0.0f};
}

vector3d BaseTowerController::ConvertPickerPostion(vector2d<float> point) const {
    const PlaneRoad* road = PlaneRoad::Instance();
    return {point.x, point.y, road ? road->GetZCoorOnPlane(point.x, point.y) : 0.0f};
}

bool BaseTowerController::OccupyCells(vector2d<float> point) {
    PlaneRoad* road = PlaneRoad::Instance();
    if (!road || occupiesCells_) return false;
    const float footprint = levelData_.buildingSize;
    if (road->SetTowerAtPosition(point, footprint, footprint + deltaShaperadiusSmallLarge, body_) !=
        PlaneRoad::kTowerPlaced)
        return false;
    occupiesCells_ = true;
    position_ = GetInterpolatePosition(point);
    return true;
}

void BaseTowerController::FreeCells() {
    if (!occupiesCells_) return;
    occupiesCells_ = false;
    // The grid gets the same point and the same two radii as in OccupyCells, so x and y must not
    // change while the cells are held.
    const float footprint = levelData_.buildingSize;
    if (PlaneRoad* road = PlaneRoad::Instance())
        road->RemoveTowerAtPosition(GetPositionOnPlane(), footprint, footprint + deltaShaperadiusSmallLarge);
}
