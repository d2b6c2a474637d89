// The sound tables of the bodies and of the interface. Every call makes a new table.
#pragma once

#include "core/singleton.h"
#include "model/kind_factory.h"
#include "sound/sound_action_helper.h"

namespace Model {
class BasePropertyProcessor;
}

namespace ObjectGenerator {

class AbstractFactoryCBodySound : public AbstractFactoryObjectBase<AutoRef<Sound::SoundActionHelper>> {};

class ConcreteFactoryCBodySound : public AbstractFactoryCBodySound {
public:
    // Empty for the kinds that make no sound.
    AutoRef<Sound::SoundActionHelper> Create(EnumCBody kind) override;
};

enum UISoundKindType : int { UISoundDefaultButton };

AutoRef<Sound::SoundActionHelper> CreateDefaultButtonSound(Model::BasePropertyProcessor* userData);

class UISoundFactory : public IUnknownObject, public SingletonBase<UISoundFactory> {
public:
    // Empty for an unknown kind.
    AutoRef<Sound::SoundActionHelper> Create(UISoundKindType kind,
                                             Model::BasePropertyProcessor* userData = nullptr) const;
};

}  // namespace ObjectGenerator
