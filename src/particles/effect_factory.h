// Makes particle effects by kind, tuned to the device's performance class.
#pragma once

#include "core/property_bag.h"
#include "core/singleton.h"
#include "particles/base_particle_manager.h"
#include "particles/effect_kind.h"

namespace ObjectGenerator {

// The optional parameters of a new effect.
class UserData : public Model::BasePropertyProcessor {
public:
    using BasePropertyProcessor::BasePropertyProcessor;
};

class AbstractEffectFactory : public IUnknownObject, public SingletonBase<AbstractEffectFactory> {
public:
    // The effect is active, unless its kind is None. The caller places it and hands it to the world and the renderer,
    // or to a control.
    AutoRef<ParticleEngine::BaseParticleManager> Create(EnumEffect kind,
                                                        const Model::BasePropertyProcessor* data = nullptr) const;
};

}  // namespace ObjectGenerator
