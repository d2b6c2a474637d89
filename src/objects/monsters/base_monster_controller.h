// The base of everything that walks or flies into battle, and of the defenders: characteristics, a target, one step
// over the grid, and taking hits.
#pragma once

#include <cstdint>

#include "model/body_kind.h"
#include "objects/base_controller.h"

struct ObjectIntersectType;
namespace Model {
class SlowMotionFinishMonster;
}
namespace ParticleEngine {
class BaseParticleManager;
}

class BaseMonsterController : public BaseController {
public:
    BaseMonsterController();
    ~BaseMonsterController() override;

    void OnHit(const WeakRef<IUnknownObject>& attacker, const Model::HitCharacteristic* hit) override;
    WeakRef<CBody> GetTargetToFight() override;
    void FreeResources() override;

    virtual void SetLevel(int level);
    virtual void GoToDeathState() = 0;
    virtual void SetDeathState() = 0;

    const Model::MonsterLevelData& LevelData() const { return levelData_; }
    void SetLevelData(const Model::MonsterLevelData& data) { levelData_ = data; }
    // How many cells round its own the monster keeps clear of buildings.
    void SetOccupancyRadius(int radius) { occupancyRadius_ = radius; }
    float PercentOfSlowing() const { return percentOfSlowing_; }
    void PercentOfSlowing(float fraction) { percentOfSlowing_ = fraction; }
    std::int16_t CostForDeath() const { return costForDeath_; }
    void CostForDeath(std::int16_t gold) { costForDeath_ = gold; }

protected:
    // Takes a step and asks the grid for the new cells. The caller has given back the old ones, and goes back to the
    // old position when the grid refuses.
    ObjectIntersectType DoMoving(int ms, vector2d<float> direction);
    // What the monster would run into after `ms`.
    ObjectIntersectType Predict(int ms, vector2d<float> direction) const;

    float EffectiveSpeed() const { return (1 - percentOfSlowing_) * speed_; }
    // How much longer than usual a slowed monster takes over a blow or a reload.
    float SlowingFactor() const { return 1 + percentOfSlowing_; }
    bool IsTargetAttackable() const;
    bool IsTargetOfKind(ObjectGenerator::EnumCBody kind) const;
    // Drops of blood from the body's sprite, when the player allows them.
    void StartBleeding(bool withDepth);

    vector2d<int> currentCell_;  // under the monster when it last chose a direction
    vector2d<int> targetCell_;
    int stateTime_ = 0;
    bool inAttackList_ = false;  // the grid knows the monster as a fighter, not as a walker
    AutoRef<CBody> targetBody_;
    int stateDuration_ = 0;
    int occupancyRadius_ = 0;
    float slopeAnimationFactor_ = 1;
    float slopeFactorRate_ = 0.001f;  // per ms; `infinity_float` follows the slope at once
    float percentOfSlowing_ = 0;
    Model::MonsterLevelData levelData_;
    std::int16_t costForDeath_ = 0;
    AutoRef<ParticleEngine::BaseParticleManager> bloodEffect_;

private:
    // The way over level ground in `ms`.
    vector2d<float> LevelStep(int ms, vector2d<float> direction) const;

    AutoRef<Model::SlowMotionFinishMonster> slowMotion_;
};
