#include "objects/buildings/gate_controller.h"

#include <algorithm>

#include "objects/balance/game_balance.h"
#include "objects/buildings/building_destruction_process.h"

GateController::GateController() {
    // The gate shows its fires but never burns down by itself: the level is lost only to the monsters.
    destructionProcess_ = std::make_unique<BuildingDestructionProcess>(*this, false);
    destructionProcess_->SetEffectKind(ObjectGenerator::EnumEffect::TowerFireDestructionEffect);
}

void GateController::InitState() {
    levelData_.CurrentLevel(0);
    initialized_ = true;
    SetLife(levelData_.Current().life);
}

void GateController::update(int ms) {
    if (!initialized_) InitState();
    BuildingController::update(ms);
}

void GateController::OnHit(const WeakRef<IUnknownObject>& /*attacker*/, const Model::HitCharacteristic* hit) {
    if (!hit) return;
    GameBalance::CalculateHeapWithoutMagic(life_, *hit, Model::DefCharacteristic{});
}

// A gate restored before its first frame would otherwise come back at full life.
void GateController::RestoreState(TiXmlElement* element) {
    if (!initialized_) InitState();
    BuildingController::RestoreState(element);
    SetLife(std::min(life_, std::max(0, MaxLife())));
}

void GateController::AddRuinePosition(const vector3d& position) {
    if (static_cast<int>(ruinPositions_.size()) < kMaxRuinPositions) ruinPositions_.push_back(position);
}
