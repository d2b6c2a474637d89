// The rules of damage, prices and range. The single-precision arithmetic is part of the balance.
#pragma once

#include "core/ref.h"
#include "core/vector.h"
#include "model/characteristics.h"

class BaseTowerController;

namespace GameBalance {

// Takes one hit from `life`: the stronger of the two channels counts, and a channel in use takes at least 1.
void CalculateHeap(int& life, const Model::HitCharacteristic& hit, const Model::DefCharacteristic& defence);
// Buildings feel the physical channel only, and lose at least 1 to any hit.
void CalculateHeapWithoutMagic(int& life, const Model::HitCharacteristic& hit, const Model::DefCharacteristic& defence);

// The gold that has gone into the building up to its current level.
int GetInvestment(const Model::TowerLevelData& data);
// The refund for selling.
int GetCostForDestroy(const Model::TowerLevelData& data, int life);
// The value that damage has taken from the building.
int GetCostOfDestruction(const Model::TowerLevelData& data, int life);
int GetCostForRepair(const Model::TowerLevelData& data, int life);
int GetCostForUpdate(int nextLevelCost, int life, int maxLife);

// How much further a weapon reaches from `height` above its target; negative from below.
float GetHeightBonus(float height);
// The radius of a tower's range ring on level ground. The ring's centre goes to `weaponPoint`.
float GetRadiusOfShapeForTower(const WeakRef<BaseTowerController>& tower, vector3d& weaponPoint);

}  // namespace GameBalance
