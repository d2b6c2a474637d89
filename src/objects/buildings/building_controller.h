// The base of towers, the gate and fences: upgrade levels, and selling, repairing and upgrading for gold.
#pragma once

#include <memory>
#include <string_view>

#include "model/game_event_args.h"
#include "objects/base_controller.h"
#include "particles/effect_kind.h"

class BuildingDestructionProcess;

class BuildingController : public BaseController {
public:
    BuildingController();
    ~BuildingController() override;

    void update(int ms) override;
    bool IsCanBeSelected() const override { return true; }
    void OnFinishGame() override;

    // What the building panel shows.
    virtual Model::EventArgInfoBuilding GetBuildingInfo() const;
    virtual void OnSelect();
    // Sells the building.
    virtual void DestroyBuilding();
    // Repair and upgrade change nothing when the player cannot pay.
    virtual void RepairBuilding();
    virtual void UpdateBuilding();
    // The points at which damage shows.
    virtual int GetNumberOfElements();
    virtual vector3d GetPositionForIndex(int index);
    virtual void CalcStatisticOnDestroyBuilding();
    // Shows the look that fits the level and the life left.
    virtual void SetSkin() {}
    virtual Model::TowerCharacteristic GetBuildingCharacteristic() const = 0;
    virtual Model::TowerCharacteristic GetBuildingNextLevelCharacteristic() const = 0;

    const Model::TowerLevelData& LevelData() const { return levelData_; }
    void SetLevelData(const Model::TowerLevelData& data) { levelData_ = data; }
    // From 0 to 1.
    float PercentOfLife() const;

    // The effect that shows damage.
    void DestructionEffect(ObjectGenerator::EnumEffect kind);
    ObjectGenerator::EnumEffect DestructionEffect() const;
    // Keeps the sound of the damage playing, at a volume from 0 to 1.
    void OnChangeDestructionLevelOfTower(float volume);

protected:
    // Takes the price of the next level. False when there is none, or the player cannot pay.
    bool PayForUpgrade();
    // What the player loses by selling now.
    int LossOnSale() const;

    Model::TowerLevelData levelData_;
    std::unique_ptr<BuildingDestructionProcess> destructionProcess_;
    bool soldByPlayer_ = false;

private:
    void Track(std::string_view prefix) const;
};
