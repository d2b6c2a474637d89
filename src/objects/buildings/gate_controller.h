// The gate that the monsters march on. It only takes damage; the level is lost when its life is gone.
#pragma once

#include <vector>

#include "objects/buildings/building_controller.h"

class GateController : public BuildingController {
public:
    static constexpr int kMaxRuinPositions = 5;

    GateController();

    void update(int ms) override;
    void OnHit(const WeakRef<IUnknownObject>& attacker, const Model::HitCharacteristic* hit) override;
    void OnFinishGame() override {}
    void RestoreState(TiXmlElement* element) override;
    bool IsRestoredForGameState() override { return true; }
    bool IsDeathState() const override { return life_ <= 0; }
    bool IsStandStillState() const override { return !initialized_; }
    void ThisObjectAttackImp(const WeakRef<CBody>& /*attacker*/) override {}

    int GetNumberOfElements() override { return static_cast<int>(ruinPositions_.size()); }
    vector3d GetPositionForIndex(int index) override { return ruinPositions_[index]; }
    Model::TowerCharacteristic GetBuildingCharacteristic() const override { return {}; }
    Model::TowerCharacteristic GetBuildingNextLevelCharacteristic() const override { return {}; }

    int MaxLife() const { return levelData_.Current().maxLife; }
    // Adds a point at which the damaged gate burns; those beyond `kMaxRuinPositions` are ignored.
    void AddRuinePosition(const vector3d& position);

private:
    void InitState();

    bool initialized_ = false;
    std::vector<vector3d> ruinPositions_;
};
