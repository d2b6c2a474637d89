// One straight segment of wooden fence: a preview while the player draws, then a wall that takes the monsters' blows.
#pragma once

#include <vector>

#include "objects/buildings/building_controller.h"

class FenceController : public BuildingController {
public:
    // Saved as "FlagsState".
    enum class FlagsState { NotPlaced = 1, Preview = 2, Intact = 4, Damaged = 8 };

    ~FenceController() override;

    void update(int ms) override;
    void OnHit(const WeakRef<IUnknownObject>& attacker, const Model::HitCharacteristic* hit) override;
    bool IsCanBeSelected() const override { return IsPlaced(); }
    void SaveState(TiXmlElement* element) override;
    void RestoreState(TiXmlElement* element) override;
    bool IsRestoredForGameState() override { return IsPlaced(); }
    bool IsUpdatable() override { return true; }
    bool IsDeathState() const override { return life_ < 1; }
    bool IsStandStillState() const override { return !IsPlaced(); }
    void ThisObjectAttackImp(const WeakRef<CBody>& /*attacker*/) override {}

    void CalcStatisticOnDestroyBuilding() override;
    void SetSkin() override;
    Model::TowerCharacteristic GetBuildingCharacteristic() const override;
    Model::TowerCharacteristic GetBuildingNextLevelCharacteristic() const override { return {}; }

    // The segment covers `bound` cells from the start cell along the direction, a step to one of the eight neighbours.
    void SetDirection(vector2d<int> direction) { direction_ = direction; }
    void SetStartPosition(vector2d<int> cell) { start_ = cell; }
    void SetBound(int bound) { bound_ = bound; }
    void SetLevel(int level);

    // Takes the cells as a preview. A segment that cannot have them marks itself deallocated.
    void initializePreview();
    // Whether `SetNormalView` would get the cells now.
    bool CanBeSetAsNormalView() const;
    // Takes the cells for real and pays. A segment that cannot do either marks itself deallocated.
    void SetNormalView();
    // Gives back whatever cells the segment holds.
    bool RemoveFromPlaneRoad();

    FlagsState State() const { return flagsState_; }
    int Cost() const { return cost_; }

private:
    enum class Hold { Preview, Solid };

    bool IsPlaced() const { return flagsState_ == FlagsState::Intact || flagsState_ == FlagsState::Damaged; }
    vector2d<int> Cell(int index) const;
    // The cell `offset` steps to the side of cell `index`.
    vector2d<int> BandCell(int index, int offset) const;
    bool IsEndCell(int index) const { return index == 0 || index == bound_ - 1; }
    bool HasValidShape() const;

    bool TakeCells(Hold hold);
    void GiveBackCells(Hold hold);
    void RemovePreview() { GiveBackCells(Hold::Preview); }
    void RemoveView() { GiveBackCells(Hold::Solid); }

    float LowestGroundAround() const;
    void FaceAlongDirection();
    // Throws wood chips.
    void CreateCodEffect();

    // Exactly what the segment has marked on the grid, so that exactly that is given back.
    std::vector<vector2d<int>> heldCells_;
    std::vector<vector2d<int>> heldBandCells_;
    vector2d<int> direction_;
    vector2d<int> start_;
    int bound_ = 0;
    FlagsState flagsState_ = FlagsState::NotPlaced;
    int width_ = 1;  // cells that the band reaches to each side
    int cost_ = 0;
};
