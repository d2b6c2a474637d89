/*
 * Carries the economy shared by buildings: selling, repairing and upgrading for gold, and
 * reporting each to the statistics and tracking. A repair or upgrade is charged first and goes on
 * only if the payment succeeds, while a sale refunds and then sets the life to zero. Prices come
 * from GameBalance and depend on the level data and the life left. Fires and the damage sound are
 * left to the destruction process, which a derived class may supply and which calls back into this
 * class for positions and sound.
 */
#include "objects/buildings/building_controller.h"

#include <algorithm>
#include <string>

#include "game/world/world.h"
#include "objects/balance/game_balance.h"
#include "objects/body.h"
#include "objects/buildings/building_destruction_process.h"
#include "platform/audio/sound_params.h"
#include "platform/tracking.h"
#include "render/animation/movement_animation.h"
#include "sound/sound_game_object.h"
#include "stats/statistics_manager.h"

namespace {

// A tracking event's name is one of these prefixes followed by the body's type string.
constexpr char kSellPrefix[] = "Destroy_Building_";
constexpr char kRepairPrefix[] = "Repair_Building_";
constexpr char kUpgradePrefix[] = "Update_Building_";

Statistics::StatisticsManager* Statistic() { return Statistics::StatisticsManager::Instance(); }

// Gold moves through the world; without one nothing can be paid, and nothing is refunded.
bool ChangeGold(int amount) {
    // A positive amount is a refund, a negative one a charge; false means that nothing was paid.
    CWorld* world = CWorld::Instance();
    return world && world->IncreaceGoldBy(amount, true);
}

}  // namespace

// Defined here and not in the header because destroying the unique_ptr needs the complete
// BuildingDestructionProcess, which the header only declares.
BuildingController::BuildingController() = default;

BuildingController::~BuildingController() = default;

void BuildingController::update(int ms) {
    if (destructionProcess_) destructionProcess_->update(ms);
}

void BuildingController::OnFinishGame() {
    // A ruin or a sold building has been counted already.
    if (IsDeathState() || soldByPlayer_) return;
    // Life is raised to at least zero before pricing, as in the other price calls, so that a
    // negative life never enters the formula.
    if (auto* statistic = Statistic())
        statistic->OnGameObjectDestructionAtTheEnd(body_,
                                                   GameBalance::GetCostOfDestruction(levelData_, std::max(0, life_)));
}

Model::EventArgInfoBuilding BuildingController::GetBuildingInfo() const {
    Model::EventArgInfoBuilding info;
    // If the body is already gone, the kind keeps its default and the rest is still filled in.
    if (const CBody* body = body_.Get()) info.kind = body->GetBodyType();
    info.current = GetBuildingCharacteristic();
    info.next = GetBuildingNextLevelCharacteristic();
    info.upgradePrice = levelData_.HasNext() ? levelData_.Next().cost : 0;
    const int life = std::max(0, life_);
    info.repairPrice = GameBalance::GetCostForRepair(levelData_, life);
    info.sellPrice = GameBalance::GetCostForDestroy(levelData_, life);
    return info;
}

void BuildingController::OnSelect() { PlayOverlappingAction(BuildingSoundSelected, true); }

// The order matters. The sold flag goes up first, so that OnFinishGame does not count the building
// again. The statistics and the refund both depend on the life left, so they come before the life
// is set to zero.
void BuildingController::DestroyBuilding() {
    // Also stops a second sale: once the life is at zero there is nothing left to refund.
    if (IsDeathState() || life_ <= 0) return;
    soldByPlayer_ = true;
    CalcStatisticOnDestroyBuilding();
    ChangeGold(GameBalance::GetCostForDestroy(levelData_, life_));
    SetLife(0);
    Track(kSellPrefix);
}

void BuildingController::RepairBuilding() {
    if (IsDeathState()) return;
    // The charge comes before any change, so a player who cannot pay keeps the damaged building as
    // it was.
    if (!ChangeGold(-GameBalance::GetCostForRepair(levelData_, std::max(0, life_)))) return;
    SetLife(levelData_.Current().maxLife);
    // Must follow SetLife, because the look is chosen from the life left.
    SetSkin();
    PlayOverlappingAction(BuildingSoundRepair, true);
    Track(kRepairPrefix);
}

// Only settles the payment; the level stays where it is, and moving it on is up to an override.
void BuildingController::UpdateBuilding() {
    if (IsDeathState()) return;
    PayForUpgrade();
}

// The price takes the present life and the maximum life into account as well as the next level's
// cost. Statistics and tracking hear of the upgrade only once the gold is taken.
bool BuildingController::PayForUpgrade() {
    if (!levelData_.HasNext()) return false;
    const int price =
        GameBalance::GetCostForUpdate(levelData_.Next().cost, std::max(0, life_), levelData_.Current().maxLife);
    if (!ChangeGold(-price)) return false;
    if (auto* statistic = Statistic()) statistic->OnTowerUpdated(body_, price);
    Track(kUpgradePrefix);
    return true;
}

// Without a layer the answer is 0, which makes the destruction process hide its fires.
int BuildingController::GetNumberOfElements() {
    const MovementAnimation* layer = Layer();
    return layer ? layer->Effect().GetNumberOfRuineHelper() : 0;
}

vector3d BuildingController::GetPositionForIndex(int index) {
    const CBody* body = body_.Get();
    return body ? body->RuineHelperCoordinate(index, ComplexAnimationType::Body, false) : vector3d{};
}

void BuildingController::CalcStatisticOnDestroyBuilding() {
    if (auto* statistic = Statistic()) statistic->OnTowerDestroyedByUser(body_, LossOnSale());
}

// With 200 gold invested and a refund of 80, the loss is 120.
int BuildingController::LossOnSale() const {
    return GameBalance::GetInvestment(levelData_) - GameBalance::GetCostForDestroy(levelData_, std::max(0, life_));
}

float BuildingController::PercentOfLife() const {
    const int maxLife = levelData_.Current().maxLife;
    // Avoids a division by zero; a building with no maximum life counts as fully damaged.
    if (maxLife <= 0) return 0;
    // A life of 30 out of 120 gives 0.25. A life below zero gives 0.
    return static_cast<float>(std::max(0, life_)) / static_cast<float>(maxLife);
}

void BuildingController::DestructionEffect(ObjectGenerator::EnumEffect kind) {
    if (destructionProcess_) destructionProcess_->SetEffectKind(kind);
}

ObjectGenerator::EnumEffect BuildingController::DestructionEffect() const {
    return destructionProcess_ ? destructionProcess_->EffectKind() : ObjectGenerator::EnumEffect::None;
}

// Called on each update while the damage is heavy enough; a ruin stays silent.
void BuildingController::OnChangeDestructionLevelOfTower(float volume) {
    if (IsDeathState()) return;
    CIwSoundParams params;
    params.volume = volume;
    PlayAction(BuildingSoundDestruction, false, &params);
}

void BuildingController::Track(std::string_view prefix) const {
    const CBody* body = body_.Get();
    if (!body) return;
    const std::string name = std::string(prefix) + body->GetBodyTypeStr();
    Tracking::TrackWithoutGoogleAnalityc(name.c_str(), false);
}
