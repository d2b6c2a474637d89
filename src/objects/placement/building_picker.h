// Shows the ghost of a dragged tower, green on the nearest spot where it may stand and red where there is none, and
// builds the tower there on the drop.
#pragma once

#include <optional>

#include "core/ref.h"
#include "core/vector.h"
#include "model/body_kind.h"

class CBody;
class TowerPointerController;

class BuildingPicker : public IUnknownObject {
public:
    enum class Placement { None, Valid, Invalid };

    BuildingPicker();
    ~BuildingPicker() override;

    // The finger is over `cell`. A ghost that finds no spot is shown at `worldPoint`.
    void ShowPickerOnPlanePosition(vector2d<int> cell, vector3d worldPoint, ObjectGenerator::EnumCBody kind);
    // Gives the ghost's cells back, so that the tower can take them.
    void HidePicker();
    // Replaces the ghost by a tower of `kind`.
    void CreateBuilding(ObjectGenerator::EnumCBody kind);
    void CancelBuild();

    Placement GetPlacement() const { return placement_; }

private:
    // The ghost's body with its controller.
    class TPicker {
    public:
        void SetPicker(const AutoRef<CBody>& body);
        const AutoRef<CBody>& Object() const { return body_; }
        const WeakRef<TowerPointerController>& Controller() const { return controller_; }

    private:
        AutoRef<CBody> body_;
        WeakRef<TowerPointerController> controller_;
    };

    void DressPointerAs(ObjectGenerator::EnumCBody kind);
    std::optional<vector2d<int>> FindFreeCellNear(vector2d<int> cell);
    // Shows the range ring round the ghost.
    void AdoptTowerShape(bool animated);
    void DropPointer();

    TPicker pointer_;
    // There is no shown flag, as nothing would ever raise it; GetPlacement() tells whether a ghost is on the field.
    Placement placement_ = Placement::None;
};
