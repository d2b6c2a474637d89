// A dragon: it ignores the road, flies at a building of its choice, and attacks from a ring round it with its breath
// or with fire balls. Steering is in dragon_flight.cpp.
#pragma once

#include "objects/monsters/base_monster_controller.h"
#include "particles/effect_kind.h"

namespace ParticleEngine {
class AnimatedEffect;
}

class DragonController : public BaseMonsterController {
public:
    enum class AttackMode { FireBalls, Breath };

    DragonController();
    ~DragonController() override;

    void update(int ms) override;
    void FreeResources() override;
    // The target search.
    bool OnDetermineIntersection(const WeakRef<CBody>& candidate) override;
    void ThisObjectAttackImp(const WeakRef<CBody>& attacker) override;
    void SetLevel(int level) override;
    void GoToDeathState() override;
    void SetDeathState() override { state_ = State::Death; }

    void SetAttackMode(AttackMode mode) { attackMode_ = mode; }
    void RadiusOfdefeat(float radius);

    const vector3d& Direction() const { return direction_; }
    vector2d<int> GridDirection() const { return gridDirection_; }
    const AutoRef<CBody>& Target() const { return targetBody_; }
    // A new target is approached from above, at a height of its own.
    void SetTarget(const AutoRef<CBody>& body);
    float FlightHeight() const { return flightHeight_; }
    bool IsClimbing() const { return climbing_; }
    const AutoRef<ParticleEngine::AnimatedEffect>& FireEffect() const { return fireEffect_; }

    bool IsStandStillState() const override { return state_ == State::Init; }
    bool IsDetermineTargetState() const { return state_ == State::DetermineTarget; }
    bool IsMoveState() const { return state_ == State::Move; }
    bool IsAttackState() const { return state_ == State::Attack; }
    bool IsDeathState() const override { return state_ == State::Death; }

private:
    enum class State { Init, DetermineTarget, Move, Attack, Death };

    // A dragon attacks only from at least this far above its target, and flies no lower above the ground.
    static constexpr float kAttackHeight = 256;
    // Its corpse is removed this long after it died, whatever its animation does.
    static constexpr int kCorpseMs = 4999;
    // Nothing distracts it from a fresh attack for this long.
    static constexpr int kSteadfastMs = 4999;

    void Init();
    void DetermineTargetState();
    void Move(int ms);
    void Attack(int ms);
    void Death(int ms);

    void GoToDetermineTargetState();
    void GoToMoveState();
    void GoToAttackState();

    void DetermineTarget();
    bool IsChooseNewTarget(const WeakRef<CBody>& current, const WeakRef<CBody>& candidate) const;
    void CalculateRandomHeight();

    void SteerTowards(const vector3d& target);
    void KeepAltitude(const vector3d& target);
    void OnReachAttackRing(int ms);
    void ChooseDirection(vector2d<float> target);
    void SetDirection(vector2d<int> gridDirection, vector2d<float> aim);
    void SetDirectionZ(float climb, const vector3d& target);
    // The direction of the mouth that looks most nearly at the target.
    void TurnMouthTo(const vector3d& target);
    float HorizontalDistance(const vector3d& target) const;
    vector3d TargetPosition() const;

    void StartBreath(const vector3d& target);
    void Bleed();
    void AimBreath();
    void ThrowFireBall();
    void PlaySoundOnMove();
    void PlaySoundOnAttack();

    State state_ = State::Init;
    vector3d direction_;         // x, y: the heading as a unit vector; z: the climb per unit flown
    vector2d<float> aimVector_;  // the offset to the target that the heading was taken from
    float aimClimb_ = 0;         // the last change of height asked for
    vector2d<int> gridDirection_;
    ObjectGenerator::EnumWeapon weaponKind_ = ObjectGenerator::EnumWeapon::None;
    AutoRef<ParticleEngine::AnimatedEffect> fireEffect_;
    float searchRadius_ = 0;
    float radiusOfDefeat_ = 0;
    float innerRadius_ = 0;
    int attackPeriod_ = 0;
    int retargetTime_ = 6000;  // ms of flight after which the target is chosen again
    ObjectGenerator::EnumEffect deathEffectKind_ = ObjectGenerator::EnumEffect::DragonDeathEffect;
    AttackMode attackMode_ = AttackMode::Breath;
    bool climbing_ = true;  // high enough to steer for the target
    int stateTotal_ = 0;    // ms since the state or the target last changed
    float flightHeight_ = 0;
};
