// The ghost of a tower that is being dragged onto the field. It reserves the footprint where it stands.
#pragma once

#include <map>

#include "objects/towers/base_tower_controller.h"

class TowerPointerController : public BaseTowerController {
public:
    void update(int ms) override;
    void OnHit(const WeakRef<IUnknownObject>& /*attacker*/, const Model::HitCharacteristic* /*hit*/) override {}
    void ThisObjectAttackImp(const WeakRef<CBody>& /*attacker*/) override {}
    void OnFinishGame() override {}
    bool isCanBeAttacked() override { return false; }
    bool IsDeathState() const override { return false; }
    bool IsStandStillState() const override { return false; }
    bool IsCanBeSelected() const override { return false; }
    Model::TowerCharacteristic GetBuildingCharacteristic() const override { return {}; }
    Model::TowerCharacteristic GetBuildingNextLevelCharacteristic() const override { return {}; }
    Model::EventArgInfoBuilding GetBuildingInfo() const override { return {}; }

    // Takes on the footprint and the range of the tower that is being placed.
    void Imitate(const Model::TowerLevelData& tower);

    // Whether the ghost, standing at `point`, would be in the visible part of the map.
    bool IsOnScreen(const vector3d& point);
    // Whether `EstablishOnPlane` would succeed. `occupants` gets the fences under the footprint.
    bool IsCanBeEstablish(std::map<WeakRef<CBody>, int>& occupants, vector2d<float> point);
    // Stands at `point` and reserves the footprint there, if a tower could.
    bool EstablishOnPlane(vector2d<float> point);
    void RemoveFromPosition() { FreeCells(); }
    bool IsEstablished() const { return occupiesCells_; }
};
