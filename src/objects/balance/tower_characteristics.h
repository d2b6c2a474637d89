// The compiled-in balance of the towers, the gate and the fence.
#pragma once

#include <array>

#include "model/characteristics.h"
#include "model/kind_factory.h"

namespace ObjectGenerator {

// Every level of `kind`, whatever the level being played allows; unfilled data for a kind that is no building.
const Model::TowerLevelData& TowerLevelsOf(EnumCBody kind);

using AbstractFactoryTowerCharacteristic = AbstractFactoryObjectBase<const Model::TowerLevelData&>;

class ConcreteFactoryTowerCharacteristic : public AbstractFactoryTowerCharacteristic {
public:
    // The levels of `kind` that `LevelSpecificData` allows at this moment. Copy the answer to keep it.
    const Model::TowerLevelData& Create(EnumCBody kind) override;

private:
    std::array<Model::TowerLevelData, kBodyKindCount> allowed_;
};

}  // namespace ObjectGenerator
