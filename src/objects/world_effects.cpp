/*
 * Shows, fades out and ends particle effects on behalf of game objects. A new effect goes from the
 * factory to the world and the renderer. Taking it off only changes its state, and its owners drop
 * it once it reports that it has finished.
 */
#include "objects/world_effects.h"

#include "game/world/world.h"
#include "particles/base_particle_manager.h"
#include "particles/effect_factory.h"
#include "render/isometry_graphic_engine.h"

void ShowInWorld(const AutoRef<ParticleEngine::BaseParticleManager>& effect) {
    if (!effect) return;
    if (CWorld* world = CWorld::Instance()) world->AddEffect(effect);
    if (IsometryGraphicEngine* engine = IsometryGraphicEngine::Instance()) engine->AddEffect(effect);
}

AutoRef<ParticleEngine::BaseParticleManager> ShowNewEffect(ObjectGenerator::EnumEffect kind,
                                                           const Model::BasePropertyProcessor* data) {
    const auto* factory = ObjectGenerator::AbstractEffectFactory::Instance();
    if (!factory) return {};
    AutoRef<ParticleEngine::BaseParticleManager> effect = factory->Create(kind, data);
    ShowInWorld(effect);
    return effect;
}

void StopEmitting(AutoRef<ParticleEngine::BaseParticleManager>& effect) {
    if (effect) {
        if (effect->Visible()) {
            effect->RemainingCountOfEmmit(0);
        } else {
            EndAtOnce(effect.Get());
        }
    }
    effect.Reset();
}

void EndAtOnce(ParticleEngine::BaseParticleManager* effect) {
    if (!effect) return;
    effect->RemainingCountOfEmmit(0);
    // Owners update only visible effects, so a hidden one would otherwise never reach the update
    // that ends it.
    effect->Visible(true);
    effect->Expire();
}
