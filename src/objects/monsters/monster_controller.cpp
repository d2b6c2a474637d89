/*
 * Runs a walking monster as a state machine: `update` hands each tick to the handler for `state_`,
 * and the GoTo methods prepare the next state's target, timer and animation. A monster waits on
 * its spawn cells until the grid accepts it, walks, and on being blocked either waits or fights
 * swing by swing until it resumes walking or dies. `stateTime_` is shared by the states and means
 * something different in each. `occupiesCells_` and `inAttackList_` record which marks the monster
 * holds on the grid, and these must be taken back from the position where they were made.
 */
#include "objects/monsters/monster_controller.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "game/field/camera.h"
#include "game/field/object_collision_manager.h"
#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "objects/body.h"
#include "objects/body_factory.h"
#include "render/animation/movement_animation.h"
#include "render/isometry_graphic_engine.h"
#include "stats/statistics_manager.h"

namespace {

// A monster spreads the speed of its kind over 85 to 115 %, so that a wave does not march in step.
constexpr float kSlowestPace = 0.85f;
constexpr float kPaceSpread = 0.29999995f;  // 1.15 - 0.85 in single precision
// The chance that a monster blocked by a fence or tower looks for a way round instead of fighting.
constexpr float kFightChance = 0.95f;
// After the death blow the body lies still this long before it falls and bleeds.
constexpr int kDeathPauseMs = 151;
constexpr int kCorpseMs = 5000;
// A dead monster makes its 3 x 3 cells dearer, so that those behind it walk round the spot.
constexpr int kDeathAdoptCost = 16;
// A leave roll against anything but a fence is this much less likely to succeed.
constexpr float kBuildingLeaveFactor = 0.2f;

}  // namespace

// One of two distance maps is drawn at random, so monsters split over both unless `PathFinderType`
// later overrides the draw.
MonsterController::MonsterController() : pathFinderType_(static_cast<TypeOfPathFinder>(Math::Lrand48() % 2)) {}

MonsterController::~MonsterController() { RemoveObjectFromPlane(); }

// One handler runs per call, so a state entered by a handler gets its first tick in the next
// update.
void MonsterController::update(int ms) {
    switch (state_) {
    case State::StandStill: return StandStill(ms);
    case State::MovingToTargetPoint: return MovingToTargetPoint(ms);
    case State::FinishMovingToTargetPoint: return FinishMovingToTargetPoint(ms);
    case State::WaitingSomeTime: return WaitingSomeTime(ms);
    case State::AttackTheTower: return AttackTheTower(ms);
    case State::AttackTheTower1: return AttackTheTower1(ms);
    case State::AttackTheTowerReloading: return AttackTheTowerReloading(ms);
    case State::Death: return Death(ms);
    }
}

// The pace is drawn anew on each call and scales the speed that the base class leaves: a draw of
// 0.5 gives 0.85 + 0.15, about the plain speed.
void MonsterController::SetLevel(int level) {
    BaseMonsterController::SetLevel(level);
    splashRadius_ = levelData_.Current().splashRadius;
    const float pace = kSlowestPace + Math::RandomFloat() * kPaceSpread;
    SetSpeed(GetSpeed() * pace);
}

// A monster standing outside the grid is judged by the nearest edge cell, so column -2 counts as
// column 0.
bool MonsterController::IsAllowedAttackOnPlane() {
    const PlaneRoad* grid = PlaneRoad::Instance();
    if (grid == nullptr) return true;
    GridCell cell = grid->CellOf(GetPositionOnPlane());
    cell = {std::clamp(cell.x, 0, kGridSize - 1), std::clamp(cell.y, 0, kGridSize - 1)};
    return (grid->CellState(cell) & CellMarked) == 0;
}

bool MonsterController::IsAllowAttackObject(const ObjectIntersectType& blocker) {
    if (blocker.type & CellGate) return true;
    return Math::RandomFloat() <= kFightChance;
}

// The grid

bool MonsterController::AddObjectToPlane() {
    PlaneRoad* grid = PlaneRoad::Instance();
    if (grid == nullptr) return false;
    const vector2d<float> at = GetPositionOnPlane();
    // Walkers and fighters leave different marks, and `RemoveObjectFromPlane` picks the matching
    // removal by the same flag.
    const ObjectIntersectType answer = inAttackList_ ? grid->SetObjectAtPositionAttack(at, body_, occupancyRadius_)
                                                     : grid->SetObjectAtPosition(at, body_, occupancyRadius_);
    // Only a granted request leaves marks to take back.
    occupiesCells_ = answer.IsGranted();
    return occupiesCells_;
}

// Works from the current position, so it must run before the monster moves. Without marks it does
// nothing, which lets the destructor call it in any state.
void MonsterController::RemoveObjectFromPlane() {
    PlaneRoad* grid = PlaneRoad::Instance();
    if (!occupiesCells_ || grid == nullptr) return;
    const vector2d<float> at = GetPositionOnPlane();
    if (inAttackList_) {
        grid->RemoveObjectAtPositionAttack(at, occupancyRadius_);
    } else {
        grid->RemoveObjectAtPosition(at, occupancyRadius_);
    }
    occupiesCells_ = false;
}

bool MonsterController::TakeFightingPosition() {
    PlaneRoad* grid = PlaneRoad::Instance();
    if (grid == nullptr) return false;
    // Overwrites the flag whatever it held, so marks from an earlier request would be forgotten
    // and stay on the grid.
    occupiesCells_ = grid->SetObjectAtPositionAttack(GetPositionOnPlane(), body_, occupancyRadius_).IsGranted();
    return occupiesCells_;
}

// States

void MonsterController::StandStill(int /*ms*/) {
    // The spawn cells may be taken; until they free up the monster stays fresh.
    SetLevel(0);
    if (AddObjectToPlane()) GoToMovingToTargetPoint();
}

void MonsterController::FinishMovingToTargetPoint(int /*ms*/) { MarkObjectAsDeallocated(true); }

void MonsterController::WaitingSomeTime(int ms) {
    stateTime_ += ms;
    if (stateTime_ >= stateDuration_) GoToMovingToTargetPoint();
}

void MonsterController::AttackTheTower(int ms) {
    stateTime_ += ms;
    // The count is tested before the next swing: with two hits it falls to 1, then 0, and the
    // following update returns to walking.
    if (!IsTargetAttackable() || hitsLeft_ <= 0) {
        GoToMovingToTargetPoint();
        return;
    }
    // Read again in each update, so that a slowing effect that starts or ends during a swing
    // changes its length at once.
    if (MovementAnimation* layer = Layer()) {
        layer->SetAnimationRelativeDuration(SlowingFactor());
        stateDuration_ = layer->GetAnimationDuration();
    }
    if (stateTime_ >= stateDuration_) {
        FinishSwing();
        // The swing may have ended the attack, and the animation then belongs to another state.
        if (!IsAttackTheTowerState()) return;
    }
    UpdateAnimationPhys(ms);
}

// Lands one blow: the splash first, then the target, then a roll on whether to walk on.
void MonsterController::FinishSwing() {
    if (std::fabs(splashRadius_) > epsilon) Splash();
    --hitsLeft_;
    PlayOverlappingAction(UnitSoundHit);
    // The blow may be the target's last, or make it answer; hold it for both.
    const AutoRef<CBody> target = targetBody_;
    if (!target) return;
    Strike(*target);
    stateTime_ = 0;

    const PlaneRoad* grid = PlaneRoad::Instance();
    if (grid == nullptr || !grid->IsAchievedForMonster(GetPositionOnPlane()) ||
        target->GetBodyType() == ObjectGenerator::EnumCBody::Gate) {
        return;
    }
    // Near its goal a monster may give up a hard target; a fence sooner than a tower.
    float leave = EstimateProbalityLeaveTarget(target);
    // With an estimate of 0.5 a wooden fence is left after about half of the swings, a tower after
    // one in ten.
    if (target->GetBodyType() != ObjectGenerator::EnumCBody::FenceWood) leave *= kBuildingLeaveFactor;
    if (leave >= Math::RandomFloat()) GoToMovingToTargetPoint();
}

// The hit is delivered before the victim learns who attacked it. Callers hold a reference to the
// victim, since the hit may destroy it.
void MonsterController::Strike(CBody& victim) {
    const AutoRef<BaseController> controller = victim.GetController();
    if (!controller) return;
    controller->OnHit(WeakRef<IUnknownObject>(this), &hit_);
    controller->ThisObjectAttack(body_);
}

void MonsterController::Splash() {
    const Collision::ObjectCollisionManager* pools = Collision::ObjectCollisionManager::Instance();
    const AutoRef<CBody> body = GetBodyObjSafe();
    if (pools == nullptr || !body) return;
    // The circle lies round the monster itself, not round its target. Bodies found in it come back
    // through `OnDetermineIntersection`.
    Collision::SimpleBoxShapeCircle circle(Retain<Collision::FastObjectCollisionDetectionDelegate>(this),
                                           body->GetBodyType());
    circle.radius = splashRadius_;
    circle.centre = body->BodyCoordinate(ComplexAnimationType::Body, true);
    pools->FindIntersectionCircleWithObject(Collision::PULL_DEFENCE, circle);
    pools->FindIntersectionCircleWithObject(Collision::PULL_FENCES, circle);
}

bool MonsterController::OnDetermineIntersection(const WeakRef<CBody>& candidate) {
    const AutoRef<CBody> victim = candidate;
    // `FinishSwing` strikes the target itself; without this test it would take the blow twice.
    if (victim && !(candidate == targetBody_)) Strike(*victim);
    return false;
}

// Three phases: a still pause, the fall, then the corpse. The clock stands while the fall plays:
// with ticks of 16 ms it stops at 144, because 160 would pass the pause, and goes on from there
// once the animation ends.
void MonsterController::Death(int ms) {
    MovementAnimation* layer = Layer();
    if (layer != nullptr && layer->isAnimationPlay()) {
        if (stateTime_ + ms < kDeathPauseMs) {
            stateTime_ += ms;
            return;
        }
        LeaveBloodSplash();
        UpdateAnimationPhys(ms);
        return;
    }
    stateTime_ += ms;
    if (stateTime_ < kCorpseMs) return;
    MarkObjectAsDeallocated(true);
    // The splash is a separate body in the world, so it has to be removed along with the monster.
    if (leftoverBody_ && leftoverBody_->GetController()) leftoverBody_->GetController()->MarkObjectAsDeallocated(true);
}

void MonsterController::LeaveBloodSplash() {
    ObjectGenerator::AbstractFactoryCBody* factory = ObjectGenerator::AbstractFactoryCBody::Instance();
    const AutoRef<CBody> body = GetBodyObjSafe();
    // Called on every update of the fall; `leftoverBody_` limits it to one splash. If creation
    // fails, the next update tries again.
    if (!bloodEffect_ || leftoverBody_ || leftoverKind_ == ObjectGenerator::NoneObject || factory == nullptr || !body) {
        return;
    }
    leftoverBody_ = factory->Create(leftoverKind_);
    if (!leftoverBody_) return;
    if (MovementAnimation* splash = leftoverBody_->Layer(ComplexAnimationType::Body)) {
        if (const MovementAnimation* own = Layer()) splash->SetAngle(own->GetAngle());
        splash->SetMovement(ID_MOVEMENT::Death);
    }
    if (CWorld* world = CWorld::Instance()) world->AddPersonage(leftoverBody_);
    if (IsometryGraphicEngine* renderer = IsometryGraphicEngine::Instance()) renderer->PushObject(leftoverBody_);
    leftoverBody_->SetObjectPosition(body->GetObjectPosition(ComplexAnimationType::Body));
}

// Entering states

void MonsterController::GoToMovingToTargetPoint() {
    targetBody_.Reset();
    lastDirection_ = {};
    // Large enough that the monster does not count as freshly turned, yet far enough below the
    // integer limit for ticks to be added.
    timeInDirection_ = 1073741823;
    stateTime_ = 1000000;  // chooses a direction at once
    // Makes the first step look ahead for obstacles before moving.
    blockedLastTime_ = true;
    state_ = State::MovingToTargetPoint;
}

void MonsterController::GoToFinishMovingToTargetPoint() {
    targetBody_.Reset();
    state_ = State::FinishMovingToTargetPoint;
}

void MonsterController::GoToWaitingSomeTimeState() {
    targetBody_.Reset();
    stateDuration_ = 300;
    stateTime_ = 0;
    state_ = State::WaitingSomeTime;
}

// `targetBody_` must be set beforehand, or the monster keeps its old angle. `hitsLeft_` is left
// alone, so callers set it afterwards.
void MonsterController::GoToAttackTheTower() {
    state_ = State::AttackTheTower;
    stateTime_ = 0;
    if (MovementAnimation* layer = Layer()) {
        layer->SetMovement(ID_MOVEMENT::Attack);
        FaceTarget();
        layer->SetAnimationPlay(true);
        layer->SetCiclicAnimation(true);
    }
    // Stands in only while there is no animation layer; otherwise `AttackTheTower` replaces it
    // with the animation's own length.
    stateDuration_ = 1000;
}

void MonsterController::GoToAttackTheTowerWithHitNumber(int hits) {
    GoToAttackTheTower();
    hitsLeft_ = hits;
}

void MonsterController::FaceTarget() {
    MovementAnimation* layer = Layer();
    if (layer == nullptr || !targetBody_) return;
    layer->SetAngle(Camera::GetAngle(targetBody_->GetObjectPosition(ComplexAnimationType::Body) - position_));
}

// Each call records the death and pays the reward, so it must happen once per monster.
void MonsterController::GoToDeathState() {
    CalcStatisticOnDied();
    PlayAction(UnitSoundDie);
    targetBody_.Reset();
    SetDeathState();
    stateTime_ = 0;
    if (MovementAnimation* layer = Layer()) {
        layer->SetMovement(ID_MOVEMENT::Death);
        // Drops any slowing, so that a slowed monster falls at normal speed.
        layer->SetAnimationRelativeDuration(1);
        // `Death` waits for the animation to stop before it counts the corpse time; a looping one
        // would keep the body for good.
        layer->SetCiclicAnimation(false);
        layer->SetAnimationPlay(true);
    }
    if (occupiesCells_) {
        if (PlaneRoad* grid = PlaneRoad::Instance()) grid->InscreaseAdoptCost(GetPositionOnPlane(), kDeathAdoptCost, 1);
        RemoveObjectFromPlane();
    }
    if (CWorld* world = CWorld::Instance()) world->IncreaceGoldBy(costForDeath_, false);
    StartBleeding(true);
}

void MonsterController::CalcStatisticOnDied() {
    if (Statistics::StatisticsManager* statistics = Statistics::StatisticsManager::Instance()) {
        statistics->OnMonsterDied(body_, CostForDeath());
    }
}
