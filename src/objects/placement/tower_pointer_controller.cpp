/*
 * Drives the ghost of a dragged tower: it copies the tower's footprint and range, tests positions
 * and reserves cells. Imitate has to come before the tests, since they use the copied size. A test
 * leaves no reservation behind, while EstablishOnPlane keeps one until RemoveFromPosition.
 */
#include "objects/placement/tower_pointer_controller.h"

#include <cmath>

#include "game/field/camera.h"
#include "game/field/plane_road.h"
#include "objects/body.h"
#include "render/animation/movement_animation.h"
#include "render/isometry_graphic_engine.h"

void TowerPointerController::update(int ms) {
    // The ghost has no look of its own until the picker dresses it as the tower being dragged.
    MovementAnimation* layer = Layer();
    if (!layer) return;
    layer->SetMovement(ID_MOVEMENT::Level1);
    layer->SetAngle(0);
    UpdateAnimationPhys(ms);
}

void TowerPointerController::Imitate(const Model::TowerLevelData& tower) {
    levelData_.buildingSize = tower.buildingSize;
    // The range is that of the first level, so the tower data needs at least one.
    radiusOfDefeat_ = tower.levels[0].radiusOfDefeat;
}

bool TowerPointerController::IsOnScreen(const vector3d& point) {
    const AutoRef<CBody> body = GetBodyObjSafe();
    if (!body || !Layer()) return false;
    const vector3d kept = position_;
    // The ghost stands at the tested point just long enough to compute the body's coordinate.
    // Without the restore below, a mere test would move it.
    position_ = point;
    const vector3d coordinate = body->BodyCoordinate(ComplexAnimationType::Body, true);
    position_ = kept;
    const vector3d onScreen = Camera::Instance()->Project(coordinate);
    const vector2d<int> pixel{static_cast<int>(std::lround(onScreen.x)), static_cast<int>(std::lround(onScreen.y))};
    return IsometryGraphicEngine::Instance()->IsPointAllocatedInScreenUser(pixel);
}

bool TowerPointerController::IsCanBeEstablish(std::map<WeakRef<CBody>, int>& occupants, vector2d<float> point) {
    if (!IsOnScreen(GetInterpolatePosition(point))) return false;
    PlaneRoad& grid = *PlaneRoad::Instance();
    const float footprint = BuildingSize();
    const float zone = footprint + deltaShaperadiusSmallLarge;
    // Only a grant has marked anything: a refusal's state word may have its lowest bit set too.
    if (grid.SetTowerAtPosition(occupants, point, footprint, zone, body_) != PlaneRoad::kTowerPlaced) return false;
    // Undoes the trial with the same point, footprint and zone it was placed with.
    grid.RemoveTowerAtPosition(point, footprint, zone);
    return true;
}

bool TowerPointerController::EstablishOnPlane(vector2d<float> point) {
    // Frees the old cells first, so after a refusal the ghost holds none.
    RemoveFromPosition();
    return IsOnScreen(GetInterpolatePosition(point)) && OccupyCells(point);
}
