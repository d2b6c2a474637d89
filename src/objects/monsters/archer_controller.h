// A monster that shoots: it looks for buildings as it walks, then winds up, lets fly, reloads, and decides whether to
// shoot again.
#pragma once

#include "game/field/object_collision_manager.h"
#include "objects/monsters/monster_controller.h"

namespace ParticleEngine {
class AnimatedEffect;
}

class ArcherController : public MonsterController {
public:
    // What is in the hand during the wind-up.
    enum class HeldMode {
        Projectile,  // the projectile itself, aimed at the target
        HandEffect,  // a separate effect; the projectile appears on release
    };

    ArcherController();
    ~ArcherController() override;

    // The target search takes the first body found.
    bool OnDetermineIntersection(const WeakRef<CBody>& candidate) override;
    void ThisObjectAttackImp(const WeakRef<CBody>& attacker) override;
    void SetLevel(int level) override;
    void GoToDeathState() override;

    void SetHeldMode(HeldMode mode) { heldMode_ = mode; }
    bool IsAttackTheTowerState1() const { return state_ == State::AttackTheTower1; }
    bool IsAttackTheTowerReloading() const { return state_ == State::AttackTheTowerReloading; }

protected:
    void MovingToTargetPoint(int ms) override;
    void AttackTheTower(int ms) override;
    void AttackTheTower1(int ms) override;
    void AttackTheTowerReloading(int ms) override;

    void GoToMovingToTargetPoint() override;
    void GoToFinishMovingToTargetPoint() override;
    void GoToWaitingSomeTimeState() override;
    void GoToAttackTheTower() override;

    virtual vector3d WeaponTargetCoordinate();
    virtual vector3d BodyTargetCoordinate();
    // Stops to shoot at the target, which came from `pool`. `waiting`: the archer is stuck anyway.
    virtual bool TryToSetAttackPosition(Collision::ID_TYPE_OF_COLLISION_PULL pool, bool waiting);
    virtual void MakeDecisionAttackOrMoving();
    // The last touch to a projectile that has just been released.
    virtual void FreeWeaponToTargetImp(ParticleEngine::AnimatedEffect& /*projectile*/) {}

    // With the given probability, looks for a target in `pool` and takes up position against it.
    bool ChooseTargetObject(float probability, Collision::ID_TYPE_OF_COLLISION_PULL pool, bool waiting);
    // Cancels whatever is in the hand.
    void WeaponDestroy();

    int shotTime_ = 0;  // since the wind-up began; while walking, since the last search
    int reloadTime_ = 0;

private:
    enum class TargetMode { FenceWhileWalking, Building, FenceWhileWaiting };

    bool LookForTargetWhileWalking();
    void GoToAttackTheTower1();
    void GoToAttackTheTowerReloading();
    // Counts the time of the shot. False when the target is lost and the archer has walked on.
    bool KeepShooting(int ms);
    bool IsReloaded() const;
    void FinishShot();
    bool LosesInterestInFence();

    // Where projectiles leave the archer.
    vector3d HandPosition() const;
    void CreateWeapon(ObjectGenerator::EnumWeapon kind);
    void CreateAnimatedEffect();
    void AimHeldProjectile();
    void FreeWeaponToTarget();

    float radiusOfDefeat_ = 0;
    ObjectGenerator::EnumWeapon projectileKind_ = ObjectGenerator::EnumWeapon::None;
    ObjectGenerator::EnumWeapon heldEffectKind_ = ObjectGenerator::EnumWeapon::None;
    AutoRef<ParticleEngine::AnimatedEffect> heldWeapon_;
    HeldMode heldMode_ = HeldMode::Projectile;
    TargetMode targetMode_ = TargetMode::Building;
};
