// Assembles a body of any kind: animation layers, controller, level data and sounds.
#pragma once

#include "core/singleton.h"
#include "model/kind_factory.h"
#include "objects/balance/monster_characteristics.h"
#include "objects/balance/tower_characteristics.h"

class CBody;

namespace ObjectGenerator {

class ConcreteFactoryCBodySound;

// Whether `Create(kind)` gives a working body. The kinds that only name an animation give one without a controller.
bool HasController(EnumCBody kind);

// `Create(kind)` neither places the body nor adds it to the world or the renderer.
class AbstractFactoryCBody : public AbstractFactoryObjectBase<AutoRef<CBody>>,
                             public SingletonBase<AbstractFactoryCBody> {
public:
    // Installs a `ConcreteFactoryCBody`.
    static void Initialize();
    ~AbstractFactoryCBody() override;

    ConcreteFactoryTowerCharacteristic& TowerCharacteristics() { return *towerCharacteristics_; }
    ConcreteFactoryMonsterCharacteristic& MonsterCharacteristics() { return *monsterCharacteristics_; }
    ConcreteFactoryCBodySound& SoundActions() { return *soundActions_; }

protected:
    AbstractFactoryCBody();

private:
    AutoRef<ConcreteFactoryTowerCharacteristic> towerCharacteristics_;
    AutoRef<ConcreteFactoryMonsterCharacteristic> monsterCharacteristics_;
    AutoRef<ConcreteFactoryCBodySound> soundActions_;
};

class ConcreteFactoryCBody : public AbstractFactoryCBody {
public:
    AutoRef<CBody> Create(EnumCBody kind) override;
};

}  // namespace ObjectGenerator
