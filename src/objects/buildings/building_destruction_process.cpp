/*
 * Turns a building's lost life into fires, sound and further damage. Each update moves a shown
 * damage level towards the real one, and when it changes, three fires with different thresholds
 * are lit, adjusted or hidden. The sound and the burning follow the real damage, not the shown
 * one. A second class here shrinks an upgrade effect over time and then lets it expire.
 */
#include "objects/buildings/building_destruction_process.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/property_bag.h"
#include "core/random.h"
#include "model/properties.h"
#include "objects/buildings/building_controller.h"
#include "objects/world_effects.h"
#include "particles/base_particle_manager.h"
#include "platform/config_manager.h"

namespace {

// The shown damage follows the real one by a quarter of the full range per second.
constexpr float kCrawlPerMs = 0.25f / 1000.0f;
// While the shown level stands still, the fires are left alone; an undamaged building therefore
// never creates one.
constexpr float kChangeWorthShowing = 1e-6f;
// Damage at which each of the three fires lights.
constexpr float kThresholds[] = {0.3f, 0.6f, 0.8f};
// From this damage on the building's sound plays, louder as the damage grows.
constexpr float kSoundFromDamage = 0.3f;
// From this damage on a burning building loses a point of life every kBurnMsPerLife.
constexpr float kBurnFromDamage = 0.8f;
constexpr int kBurnMsPerLife = 32;

}  // namespace

BuildingDestructionProcess::BuildingDestructionProcess(BuildingController& building, bool burning)
    : building_(building), burning_(burning) {
    // Shuffles which point catches fire first, so buildings do not all burn alike. Swaps keep the
    // array a permutation, so each point has exactly one threshold.
    for (int k = 0; k < kElementCount; ++k) std::swap(elementOrder_[k], elementOrder_[Math::Lrand48() % kElementCount]);
}

BuildingDestructionProcess::~BuildingDestructionProcess() { FinishDestroying(); }

void BuildingDestructionProcess::update(int ms) {
    const float lost = 1.0f - building_.PercentOfLife();
    const float before = damageLevel_;
    const float step = static_cast<float>(ms) * kCrawlPerMs;
    // Moves in both directions, so fires also fade after a repair, and stops exactly at the real
    // value. At 100 ms the step is 0.025, so a sudden loss of half the life takes two seconds to
    // show.
    damageLevel_ = lost > damageLevel_ ? std::min(damageLevel_ + step, lost) : std::max(damageLevel_ - step, lost);

    if (std::abs(damageLevel_ - before) > kChangeWorthShowing) {
        const int elements = building_.GetNumberOfElements();
        for (int k = 0; k < kElementCount; ++k) ProcessNumber(damageLevel_, kThresholds[k], elementOrder_[k], elements);
    }

    if (lost < kSoundFromDamage) return;
    // Maps damage from 0.3 to 1 onto a volume from 0 to 1: damage of 0.65 gives 0.35 / 0.7 = 0.5.
    building_.OnChangeDestructionLevelOfTower((lost - kSoundFromDamage) / (1.0f - kSoundFromDamage));
    const ConfigManager* config = ConfigManager::Instance();
    const bool paused = config && config->unitModePaused;
    // A pause stops the loss of life, but the fires and the sound carry on.
    if (!paused && lost >= kBurnFromDamage && burning_) Burn(ms);
}

void BuildingDestructionProcess::Burn(int ms) {
    burnTime_ += ms;
    building_.SetLife(std::max(0, building_.Life()) - burnTime_ / kBurnMsPerLife);
    // Keeps the remainder, so the rate does not depend on the frame length. With 20 ms stored and
    // 50 ms passed, 70 ms cost 2 points and 6 ms stay for next time.
    burnTime_ %= kBurnMsPerLife;
}

void BuildingDestructionProcess::ProcessNumber(float level, float threshold, int element, int numberOfElements) {
    AutoRef<ParticleEngine::BaseParticleManager>& effect = effects_[element];
    Model::BasePropertyProcessor properties;
    if (element < numberOfElements) {
        if (!effect) {
            // Made at first need and then reused, so a later SetEffectKind does not alter fires
            // that already exist.
            effect = ShowNewEffect(effectKind_);
            if (!effect) return;
            effect->SpeedOfEmit(0);
        }
        const bool lit = level >= threshold;
        effect->Visible(lit);
        float intensity = 0;
        if (lit) {
            effect->EmitPosition(building_.GetPositionForIndex(element));
            // Starts at half strength and reaches full strength at total damage. With threshold
            // 0.6 and level 0.8 it is 0.5 + 0.2 / 0.4 * 0.5 = 0.75.
            intensity = 0.5f + (level - threshold) / (1.0f - threshold) * 0.5f;
        }
        properties.SetFloatProperty(destructionProperty, intensity);
        effect->SetProperty(&properties);
    } else if (effect) {
        // The present picture has fewer points than before, so a fire left on a missing point is
        // put out.
        properties.SetFloatProperty(destructionProperty, 0);
        effect->SetProperty(&properties);
        effect->Visible(false);
    }
}

void BuildingDestructionProcess::FinishDestroying() {
    for (auto& effect : effects_) StopEmitting(effect);
}

namespace Model {

namespace {

// The spawn area of a finished upgrade shrinks by this many field units a millisecond.
constexpr float kShrinkPerMs = 0.2f;

}  // namespace

FinishUpdateBuildingEffectOperation::FinishUpdateBuildingEffectOperation(
    AutoRef<ParticleEngine::BaseParticleManager> effect, float size)
    : effect_(std::move(effect)), size_(size) {}

FinishUpdateBuildingEffectOperation::~FinishUpdateBuildingEffectOperation() = default;

void FinishUpdateBuildingEffectOperation::update(int ms) {
    if (!effect_) return;
    // At 0.2 units per millisecond, a size of 60 is gone after 300 ms.
    size_ -= kShrinkPerMs * static_cast<float>(ms);
    if (size_ > 0) {
        BasePropertyProcessor properties;
        properties.SetFloatProperty(buildingSizeProperty, size_);
        effect_->SetProperty(&properties);
    } else {
        effect_->Expire();
    }
}

// Done once the area has shrunk away, or earlier if the effect is missing or has ended by itself.
bool FinishUpdateBuildingEffectOperation::isObjectDeallocated() {
    return !effect_ || size_ <= 0 || effect_->isObjectDeallocated();
}

void FinishUpdateBuildingEffectOperation::FreeResources() { effect_.Reset(); }

}  // namespace Model
