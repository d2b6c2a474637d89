/*
 * Works out the damage of a hit, the gold a building is worth and how far a tower reaches, keeping
 * no state of its own. Damage is written straight into the caller's life counter. Refund, loss and
 * repair start from the gold summed over the levels reached, scale it by the share of life left or
 * lost, and round up.
 */
#include "objects/balance/game_balance.h"

#include <algorithm>
#include <cmath>

#include "core/fast_math.h"
#include "objects/body.h"
#include "objects/towers/base_tower_controller.h"

namespace {

constexpr float kHeightReach = 16.0f;
constexpr float kRefundShare = 0.5f;

// A channel the attacker does not use deals nothing; one it uses deals at least 1.
int ChannelDamage(int hit, int defence) { return hit == 0 ? 0 : std::max(hit - defence, 1); }

void TakeDamage(int& life, int damage) { life = std::max(life - damage, 0); }

int RoundUp(float value) { return static_cast<int>(std::ceil(value)); }

float CurrentMaxLife(const Model::TowerLevelData& data) { return static_cast<float>(data.Current().maxLife); }

}  // namespace

namespace GameBalance {

void CalculateHeap(int& life, const Model::HitCharacteristic& hit, const Model::DefCharacteristic& defence) {
    // The channels are compared after defence and not added: 50 physical and 30 magic against
    // defences of 40 and 5 take max(10, 25) = 25.
    TakeDamage(life, std::max(ChannelDamage(hit.physical, defence.physical), ChannelDamage(hit.magic, defence.magic)));
}

void CalculateHeapWithoutMagic(int& life, const Model::HitCharacteristic& hit,
                               const Model::DefCharacteristic& defence) {
    TakeDamage(life, std::max(hit.physical - defence.physical, 1));
}

int GetInvestment(const Model::TowerLevelData& data) {
    // At level -1 the loop does not run and the sum is 0; the cap keeps the index inside the
    // table.
    const int last = std::min(data.currentLevel, Model::kMaxLevelCount - 1);
    int sum = 0;
    for (int level = 0; level <= last; ++level) sum += data.levels[level].cost;
    return sum;
}

// Without a level, or with a level of no life, nothing has been put in and nothing is owed.
int GetCostForDestroy(const Model::TowerLevelData& data, int life) {
    const float maxLife = CurrentMaxLife(data);
    if (data.currentLevel < 0 || maxLife <= 0) return 0;
    const float invested = static_cast<float>(GetInvestment(data));
    // With 300 invested and 500 of 1000 life left: 300 * 500 / 1000 * 0.5 = 75.
    return RoundUp(((invested * static_cast<float>(life)) / maxLife) * kRefundShare);
}

int GetCostOfDestruction(const Model::TowerLevelData& data, int life) {
    const float maxLife = CurrentMaxLife(data);
    if (data.currentLevel < 0 || maxLife <= 0) return 0;
    const float invested = static_cast<float>(GetInvestment(data));
    // The same building has lost 0.5 * 300 = 150; the refund share is not applied here.
    return RoundUp((1.0f - static_cast<float>(life) / maxLife) * invested);
}

int GetCostForRepair(const Model::TowerLevelData& data, int life) {
    const float maxLife = CurrentMaxLife(data);
    if (data.currentLevel < 0 || maxLife <= 0) return 0;
    const float invested = static_cast<float>(GetInvestment(data));
    return RoundUp(((invested * (maxLife - static_cast<float>(life))) / maxLife) * kRefundShare);
}

int GetCostForUpdate(int nextLevelCost, int /*life*/, int /*maxLife*/) { return nextLevelCost; }

// Level ground, and also a height of -0, gives no bonus.
float GetHeightBonus(float height) {
    // Grows with the root: 100 up adds about 160, 400 up only about 320.
    if (height > 0) return kHeightReach * fastSquareRoot(height);
    if (height < 0) return -kHeightReach * fastSquareRoot(-height);
    return kHeightReach * fastSquareRoot(0.0f);
}

float GetRadiusOfShapeForTower(const WeakRef<BaseTowerController>& tower, vector3d& weaponPoint) {
    const BaseTowerController* controller = tower.Get();
    if (!controller) return 0;
    // Without a body the point stays as the caller passed it, and its z still counts below.
    if (const AutoRef<CBody> body = controller->GetBodyObjSafe())
        weaponPoint = body->WeaponCoordinate(ComplexAnimationType::Body, true);
    return controller->RadiusOfDefeat() + GetHeightBonus(weaponPoint.z);
}

}  // namespace GameBalance
