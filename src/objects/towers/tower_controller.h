// The five towers: they rise from the ground, pick targets, fire in their rhythm, are upgraded, and fall to ruins.
// Building and upgrading are in tower_controller.cpp, the fighting in tower_targeting.cpp.
#pragma once

#include <memory>
#include <vector>

#include "objects/towers/base_tower_controller.h"
#include "render/animation/animation_types.h"
#include "render/animation/change_image_effect_delegate.h"

namespace ParticleEngine {
class BaseParticleManager;
}

class TowerController : public BaseTowerController, public ChangeImageEffectDelegate {
public:
    struct EffectKinds {
        ObjectGenerator::EnumEffect build = ObjectGenerator::EnumEffect::None;
        ObjectGenerator::EnumEffect death = ObjectGenerator::EnumEffect::None;
        ObjectGenerator::EnumWeapon upgrade = ObjectGenerator::EnumWeapon::None;
        ObjectGenerator::EnumEffect decoration = ObjectGenerator::EnumEffect::None;  // glows on the weapon point
    };

    // The most recent targets, oldest first, over which a tower spreads its shots.
    class TAttackObjectPool {
    public:
        explicit TAttackObjectPool(int capacity);
        ~TAttackObjectPool();

        // Remembers `body` as the newest entry and answers it; empty when it is remembered already.
        AutoRef<CBody> SetAndGetAttackBody(const AutoRef<CBody>& body);
        // The oldest entry that `tower` can still shoot at, which so becomes the newest.
        AutoRef<CBody> GetFirstObject(TowerController& tower);
        void Clear();

    private:
        std::size_t capacity_;
        std::vector<AutoRef<CBody>> entries_;
    };

    TowerController();
    ~TowerController() override;

    int GetDebugRenderColor() override { return 0x326577; }
    void update(int ms) override;
    void OnHit(const WeakRef<IUnknownObject>& attacker, const Model::HitCharacteristic* hit) override;
    bool isCanBeAttacked() override;
    bool IsCanBeSelected() const override;
    bool OnDetermineIntersection(const WeakRef<CBody>& candidate) override;
    WeakRef<CBody> GetTargetToFight() override;
    bool IsCouldBeAsTargetPoint() const override { return true; }
    void SaveState(TiXmlElement* element) override;
    void RestoreState(TiXmlElement* element) override;
    // Ruins are not saved, nor a tower that has not yet taken its ground and paid.
    bool IsRestoredForGameState() override { return !IsDeathState() && !IsStandStillState(); }
    // Building and upgrading go on while the units are paused.
    bool IsUpdatable() override { return true; }
    void ThisObjectAttackImp(const WeakRef<CBody>& attacker) override;
    void FreeResources() override;

    void UpdateBuilding() override;
    void SetSkin() override;
    Model::TowerCharacteristic GetBuildingCharacteristic() const override;
    Model::TowerCharacteristic GetBuildingNextLevelCharacteristic() const override;

    void OnCompleteDisplayNewImage(Model::BasePropertyProcessor* properties) override;
    void OnRadiusOfBorder(Model::BasePropertyProcessor* properties) override;

    void SetEffectKinds(const EffectKinds& kinds) { effectKinds_ = kinds; }
    // Makes the tower prefer monsters that are not among its last `count` targets.
    void SetNumberOfDistinctAttackedObject(int count);

    // Applies `level` and starts its show: the paid construction for level 0, the change of image for the others.
    void SetLevel(int level);
    // Only applies the values of `level`.
    void SetLevelImp(int level);

    bool IsStandStillState() const override { return state_ == State::Initialize; }
    bool isBuildState() const { return state_ == State::Build; }
    bool isFindingTargetState() const { return state_ == State::FindingTarget; }
    bool isAttackTargetState() const { return state_ == State::AttackTarget; }
    bool IsUpdateTowerState() const { return state_ == State::UpdateTower; }
    bool IsDeathState() const override { return state_ == State::Death; }

private:
    enum class State { Initialize, Build, FindingTarget, AttackTarget, UpdateTower, Death };

    void Initialize();
    void Build(int ms);
    void FindingTarget(int ms);
    void AttackTarget(int ms);
    void UpdateTower();
    void DeathState(int ms);

    void GoToBuildState();
    void GoToFindingTarget();
    void GoToAttackState();
    void GoToUpdateTowerState();
    void GoToDeathState();

    // Occupies the cells under the tower.
    bool Init();
    // Pays for level 0 and starts to rise; a tower that cannot be paid for removes itself.
    bool StartConstruction();
    void FinishConstruction();
    void ClipAtGround();
    void StartUpgradeEffect();
    void UpdateWeaponDecoration();
    ID_MOVEMENT Skin() const;
    // The current level, within the levels the tower has.
    int LevelIndex() const;
    // The life that keeps the same share at the next level.
    int LifeAtNextLevel() const;

    void LookForTarget();
    bool CanShootAt(const WeakRef<CBody>& body);
    void Fire();
    // Moves the rhythm of the shots on by one wait.
    void NextAttackPeriod();

    State state_ = State::Initialize;
    AutoRef<CBody> target_;
    int stateTime_ = 0;
    int attackPeriod_ = 0;  // ms from the last shot to the next
    float splashRadius_ = 0;
    ObjectGenerator::EnumWeapon weaponKind_ = ObjectGenerator::EnumWeapon::None;
    std::unique_ptr<TAttackObjectPool> attackPool_;
    EffectKinds effectKinds_;
    AutoRef<ParticleEngine::BaseParticleManager> buildEffect_;
    AutoRef<ParticleEngine::BaseParticleManager> upgradeEffect_;  // the animation that carries the upgrade up
    AutoRef<ParticleEngine::BaseParticleManager> decorationEffect_;
    float risen_ = 0;
};
