// A monster on foot: it walks down the distance map towards the gate, hits what blocks its way, and dies for a reward.
// The base of the archers, the special monsters and the defenders. The way-finding is in monster_walking.cpp.
#pragma once

#include <limits>
#include <span>

#include "game/field/grid.h"
#include "objects/monsters/base_monster_controller.h"
#include "objects/monsters/direction_choice.h"

class MonsterController : public BaseMonsterController {
public:
    MonsterController();
    ~MonsterController() override;

    int GetDebugRenderColor() override { return 0x64C930; }
    int GetDebugRenderHeight() override { return 4; }
    int GetDebugRenderWidth() override { return 4; }
    void update(int ms) override;
    // The splash of a blow.
    bool OnDetermineIntersection(const WeakRef<CBody>& candidate) override;
    bool IsAllowedAttackOnPlane() override;
    void ThisObjectAttackImp(const WeakRef<CBody>& /*attacker*/) override {}
    void SetLevel(int level) override;
    void GoToDeathState() override;
    void SetDeathState() override { state_ = State::Death; }

    // The blood splash that the monster leaves.
    void SetLeftoverKind(ObjectGenerator::EnumCBody kind) { leftoverKind_ = kind; }
    // The distance map to follow, when its wave chose one.
    void PathFinderType(TypeOfPathFinder type) { pathFinderType_ = type; }

    bool IsStandStillState() const override { return state_ == State::StandStill; }
    bool IsMovingToTargetPointState() const { return state_ == State::MovingToTargetPoint; }
    bool IsFinishMovingToTargetPointState() const { return state_ == State::FinishMovingToTargetPoint; }
    bool IsWaitingSomeTimeState() const { return state_ == State::WaitingSomeTime; }
    bool IsAttackTheTowerState() const { return state_ == State::AttackTheTower; }
    bool IsDeathState() const override { return state_ == State::Death; }

protected:
    static constexpr int kEndlessHits = std::numeric_limits<int>::max();

    enum class State {
        StandStill,
        MovingToTargetPoint,
        FinishMovingToTargetPoint,
        WaitingSomeTime,
        AttackTheTower,           // for a shooter, the wind-up
        AttackTheTower1,          // shooters only: the shot
        AttackTheTowerReloading,  // shooters only
        Death,
    };

    virtual void StandStill(int ms);
    virtual void MovingToTargetPoint(int ms);
    virtual void FinishMovingToTargetPoint(int ms);
    virtual void WaitingSomeTime(int ms);
    virtual void AttackTheTower(int ms);
    virtual void AttackTheTower1(int /*ms*/) {}
    virtual void AttackTheTowerReloading(int /*ms*/) {}
    virtual void Death(int ms);

    virtual void GoToMovingToTargetPoint();
    virtual void GoToFinishMovingToTargetPoint();
    virtual void GoToWaitingSomeTimeState();
    virtual void GoToAttackTheTower();
    void GoToAttackTheTowerWithHitNumber(int hits);

    virtual void CalcStatisticOnDied();
    // Gives two or more candidates, best first, their weights and walking times. Answers the sum of the weights.
    virtual float PutWeightToDirection(std::span<DirectionChoice::Candidate> candidates);
    // Whether to attack `blocker` rather than look for a way round it.
    virtual bool IsAllowAttackObject(const ObjectIntersectType& blocker);

    // Scales all walking times, so that fast monsters change direction more often.
    float GetRelativeCoefficient() const;
    // About `ms` of walking at this monster's pace.
    int DrawWalkTime(int ms) const;

    // Registers the monster on the grid where it stands, as a walker or a fighter. False when the grid refuses.
    bool AddObjectToPlane();
    void RemoveObjectFromPlane();
    // Registers the monster, which must hold no cells, as a fighter; the caller then sets `inAttackList_`. False when
    // the grid refuses.
    bool TakeFightingPosition();

    void FaceTarget();
    void Strike(CBody& victim);
    // Strikes every building within the splash radius but the target.
    void Splash();

    State state_ = State::StandStill;
    TypeOfPathFinder pathFinderType_;
    int hitsLeft_ = kEndlessHits;
    float splashRadius_ = 0;

private:
    void ComputeDirection();
    bool GetNextTargetPoint();
    void OnStepTaken(vector2d<int> direction, int ms);
    bool CanAttackBlocker(const ObjectIntersectType& blocker) const;
    bool DecidesToGiveWay(vector2d<int> direction) const;
    void AttackBlocker(const WeakRef<CBody>& blocker);
    void Wait();
    void FinishSwing();
    void LeaveBloodSplash();

    DirectionChoice choice_;
    bool blockedLastTime_ = false;
    vector2d<int> lastDirection_;
    int timeInDirection_ = 0;
    AutoRef<CBody> leftoverBody_;
    ObjectGenerator::EnumCBody leftoverKind_ = ObjectGenerator::NoneObject;
};
