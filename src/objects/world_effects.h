// Putting a game object's particle effects on the battlefield, and taking them off again.
#pragma once

#include "core/ref.h"
#include "model/weapon_kind.h"
#include "particles/effect_kind.h"

namespace Model {
class BasePropertyProcessor;
}
namespace ParticleEngine {
class BaseParticleManager;
}

// Hands the effect to the world, which steps it, and to the renderer, which draws it. Null is ignored.
void ShowInWorld(const AutoRef<ParticleEngine::BaseParticleManager>& effect);
// Makes an effect of `kind` and shows it; empty when the factory makes none.
AutoRef<ParticleEngine::BaseParticleManager> ShowNewEffect(ObjectGenerator::EnumEffect kind,
                                                           const Model::BasePropertyProcessor* data = nullptr);
// Lets the effect's particles fade and releases it. A hidden effect is not stepped, so it ends at once instead.
void StopEmitting(AutoRef<ParticleEngine::BaseParticleManager>& effect);
// Ends the effect in its next step, particles and all.
void EndAtOnce(ParticleEngine::BaseParticleManager* effect);
