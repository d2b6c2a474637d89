// Keeps a building's fires and their sound in step with its damage, and burns a badly damaged tower down; and winds a
// tower's upgrade animation down once its new picture shows.
#pragma once

#include <array>

#include "core/ref.h"
#include "model/operation.h"
#include "particles/effect_kind.h"

class BuildingController;
namespace ParticleEngine {
class BaseParticleManager;
}

class BuildingDestructionProcess {
public:
    // `burning`: whether heavy damage goes on to eat the building's life.
    BuildingDestructionProcess(BuildingController& building, bool burning);
    BuildingDestructionProcess(const BuildingDestructionProcess&) = delete;
    BuildingDestructionProcess& operator=(const BuildingDestructionProcess&) = delete;
    ~BuildingDestructionProcess();

    void update(int ms);
    // Lets the fires die down.
    void FinishDestroying();

    ObjectGenerator::EnumEffect EffectKind() const { return effectKind_; }
    void SetEffectKind(ObjectGenerator::EnumEffect kind) { effectKind_ = kind; }

private:
    static constexpr int kElementCount = 3;

    // Drives the fire of one element, which is lit from the damage `threshold` up.
    void ProcessNumber(float level, float threshold, int element, int numberOfElements);
    void Burn(int ms);

    ObjectGenerator::EnumEffect effectKind_ = ObjectGenerator::EnumEffect::None;
    BuildingController& building_;  // owns this process
    std::array<AutoRef<ParticleEngine::BaseParticleManager>, kElementCount> effects_;
    std::array<int, kElementCount> elementOrder_ = {0, 1, 2};
    float damageLevel_ = 0;  // as shown: it crawls after the real damage
    bool burning_;
    int burnTime_ = 0;
};

namespace Model {

// Shrinks the upgrade animation's spawn area to nothing, then ends it.
class FinishUpdateBuildingEffectOperation : public Operation {
public:
    FinishUpdateBuildingEffectOperation(AutoRef<ParticleEngine::BaseParticleManager> effect, float size);
    ~FinishUpdateBuildingEffectOperation() override;

    void update(int ms) override;
    bool isObjectDeallocated() override;
    void FreeResources() override;

    float Size() const { return size_; }

private:
    AutoRef<ParticleEngine::BaseParticleManager> effect_;
    float size_;
};

}  // namespace Model
