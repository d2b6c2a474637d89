// The compiled-in balance of monsters, dragons and defenders, before a level scales their life and reward.
#pragma once

#include "model/characteristics.h"
#include "model/kind_factory.h"

namespace ObjectGenerator {

// The one level of `kind`; unfilled data for a kind that is neither monster nor defender.
const Model::MonsterLevelData& MonsterLevelsOf(EnumCBody kind);

using AbstractFactoryMonsterCharacteristic = AbstractFactoryObjectBase<const Model::MonsterLevelData&>;

class ConcreteFactoryMonsterCharacteristic : public AbstractFactoryMonsterCharacteristic {
public:
    const Model::MonsterLevelData& Create(EnumCBody kind) override { return MonsterLevelsOf(kind); }
};

}  // namespace ObjectGenerator
