/*
 * Moves a ghost tower under the player's finger and swaps it for a real tower on the drop. The
 * first call of a drag creates the ghost, gives it the look of the wanted tower and registers it
 * with the world and the graphic engine; later calls only move it. Each move first releases the
 * cells that the ghost holds, then tries the wanted cell and after that the nearest free one. The
 * range ring follows an established ghost and is hidden otherwise. Building and cancelling both
 * end in DropPointer, which makes the next drag start afresh.
 */
#include "objects/placement/building_picker.h"

#include <map>
#include <string>

#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "objects/balance/game_balance.h"
#include "objects/body.h"
#include "objects/body_factory.h"
#include "objects/placement/tower_pointer_controller.h"
#include "platform/tracking.h"
#include "render/animation/movement_animation.h"
#include "render/isometry_graphic_engine.h"
#include "render/tower_shape_radius.h"

namespace {

// How far from the finger the ghost may snap to a spot where the tower can stand.
constexpr int kSnapReach = 9;

// Counts cells from the grid's origin: with origin 10 and cell size 2, cell 14 lies at 8.
vector2d<float> PlanePointOf(vector2d<int> cell) {
    const PlaneRoad& grid = *PlaneRoad::Instance();
    return {static_cast<float>(cell.x - grid.Origin().x) * grid.CellSize().x,
            static_cast<float>(cell.y - grid.Origin().y) * grid.CellSize().y};
}

void Tint(CBody& body, EFFECT_ANIMATION effect) {
    if (MovementAnimation* layer = body.Layer(ComplexAnimationType::Body)) layer->SetAnimationEffect(effect);
}

void HideRing() {
    if (TowerShapeRadius* ring = TowerShapeRadius::Instance()) ring->RecalculateShapeOnHide();
}

}  // namespace

void BuildingPicker::TPicker::SetPicker(const AutoRef<CBody>& body) {
    body_ = body;
    // A body without a tower pointer controller leaves this reference empty, just as no body does,
    // so users test the controller before they use it.
    controller_ =
        body ? WeakRef<TowerPointerController>(dynamic_cast<TowerPointerController*>(body->GetController().Get()))
             : WeakRef<TowerPointerController>();
}

BuildingPicker::BuildingPicker() = default;

BuildingPicker::~BuildingPicker() { DropPointer(); }

void BuildingPicker::DressPointerAs(ObjectGenerator::EnumCBody kind) {
    auto& factory = *ObjectGenerator::AbstractFactoryCBody::Instance();
    // The model only lends its animation layers and is never put into the world. If it cannot be
    // created, the ghost keeps the look it has.
    const AutoRef<CBody> model = factory.Create(kind);
    if (!model) return;
    // The ghost shows the very layers of a tower of the kind.
    for (const ComplexAnimationType layer : kAnimationLayers) {
        if (AutoRef<MovementAnimation> animation = model->GetAnimation(layer).Lock()) {
            pointer_.Object()->SetTile(animation, layer);
        }
    }
    if (TowerPointerController* controller = pointer_.Controller().Get()) {
        controller->Imitate(factory.TowerCharacteristics().Create(kind));
    }
}

// The caller must have checked that the controller exists and must have released the ghost's own
// cells.
std::optional<vector2d<int>> BuildingPicker::FindFreeCellNear(vector2d<int> cell) {
    TowerPointerController& controller = *pointer_.Controller().Get();
    std::optional<vector2d<int>> best;
    // Starts above any distance in the square: the corners are at 81 + 81 = 162, and this is 200.
    int bestDistance = 2 * (kSnapReach + 1) * (kSnapReach + 1);
    for (int dy = -kSnapReach; dy <= kSnapReach; ++dy) {
        for (int dx = -kSnapReach; dx <= kSnapReach; ++dx) {
            const int distance = dx * dx + dy * dy;
            // Comes before the costly footprint test, so spots that cannot win are not examined.
            // Equal distances lose too, so among the four direct neighbours the one with the lower
            // y, scanned first, stays.
            if (distance >= bestDistance) continue;
            // Each spot is judged on its own: the fences under one footprint say nothing about the next.
            std::map<WeakRef<CBody>, int> occupants;
            if (!controller.IsCanBeEstablish(occupants, PlanePointOf(cell + vector2d<int>{dx, dy}))) continue;
            best = cell + vector2d<int>{dx, dy};
            bestDistance = distance;
        }
    }
    return best;
}

void BuildingPicker::ShowPickerOnPlanePosition(vector2d<int> cell, vector3d worldPoint,
                                               ObjectGenerator::EnumCBody kind) {
    if (!pointer_.Object()) {
        const AutoRef<CBody> body =
            ObjectGenerator::AbstractFactoryCBody::Instance()->Create(ObjectGenerator::TowerPointer);
        body->update(0);
        pointer_.SetPicker(body);
    }
    TowerPointerController* controller = pointer_.Controller().Get();
    if (!controller) return;
    CBody& pointer = *pointer_.Object();
    // Read before the cells are released below, because it later decides whether the ring glides
    // to the new place or appears there.
    const bool wasEstablished = controller->IsEstablished();

    // Runs once per drag, as the placement stays Valid or Invalid until DropPointer. Without this
    // test every move would register the ghost again.
    if (placement_ == Placement::None) {
        controller->MarkObjectAsDeallocated(false);
        DressPointerAs(kind);
        IsometryGraphicEngine::Instance()->PushObject(pointer_.Object());
        CWorld::Instance()->AddTower(pointer_.Object());
        controller->update(0);
    }
    placement_ = Placement::Invalid;
    // The ghost would otherwise stand in its own way when the new spot overlaps the old one.
    if (wasEstablished) controller->RemoveFromPosition();

    if (controller->EstablishOnPlane(PlanePointOf(cell))) {
        placement_ = Placement::Valid;
        Tint(pointer, EFFECT_ANIMATION::Green);
        AdoptTowerShape(wasEstablished);
        return;
    }
    const std::optional<vector2d<int>> nearest = FindFreeCellNear(cell);
    if (nearest && controller->EstablishOnPlane(PlanePointOf(*nearest))) {
        placement_ = Placement::Valid;
        Tint(pointer, EFFECT_ANIMATION::Green);
        AdoptTowerShape(wasEstablished);
        return;
    }
    // Nowhere to stand: the ghost follows the finger.
    Tint(pointer, EFFECT_ANIMATION::Red);
    pointer.SetObjectPosition(worldPoint);
    HideRing();
}

void BuildingPicker::AdoptTowerShape(bool animated) {
    TowerShapeRadius* ring = TowerShapeRadius::Instance();
    if (!ring) return;
    vector3d centre;
    // This call also fills in the centre, so it has to come before either use of the ring.
    const float radius = GameBalance::GetRadiusOfShapeForTower(pointer_.Controller(), centre);
    if (animated) {
        ring->RecalculateShapeWithRadiusAndPositionAnimation(radius, centre);
    } else {
        // The ring may have been hidden while the ghost was red or not yet placed, so it is
        // switched on before it takes its shape.
        ring->IsRenderable(true);
        ring->RecalculateShapeWithRadiusAndPosition(radius, centre);
    }
}

// Releases the cells only: the ghost, its position and the placement stay, so CreateBuilding can
// still follow.
void BuildingPicker::HidePicker() {
    if (TowerPointerController* controller = pointer_.Controller().Get()) controller->RemoveFromPosition();
}

void BuildingPicker::DropPointer() {
    if (TowerPointerController* controller = pointer_.Controller().Get()) {
        controller->RemoveFromPosition();
        controller->MarkObjectAsDeallocated(true);
    }
    placement_ = Placement::None;
    pointer_.SetPicker({});
}

// Call HidePicker first, because the ghost otherwise holds its cells until DropPointer, after the
// tower has been updated. Whether the placement is valid is for the caller to ask.
void BuildingPicker::CreateBuilding(ObjectGenerator::EnumCBody kind) {
    if (!pointer_.Object()) return;
    const AutoRef<CBody> building = ObjectGenerator::AbstractFactoryCBody::Instance()->Create(kind);
    if (!building) return;
    // The tower takes its place from the ghost, which may have snapped away from the finger, so
    // the ghost must still exist here.
    building->SetObjectPosition(pointer_.Object()->GetObjectPosition(ComplexAnimationType::Body));
    IsometryGraphicEngine::Instance()->PushObject(building);
    CWorld::Instance()->AddTower(building);
    building->update(0);

    DropPointer();
    HideRing();
    Tracking::TrackWithoutGoogleAnalityc(("Greate_Building_" + building->GetBodyTypeStr()).c_str(), false);
}

void BuildingPicker::CancelBuild() {
    if (!pointer_.Object()) return;
    // A red ghost holds no cells and its ring is already hidden, so only an established one needs
    // this.
    if (TowerPointerController* controller = pointer_.Controller().Get(); controller && controller->IsEstablished()) {
        HidePicker();
        HideRing();
    }
    DropPointer();
}
