// How a walker finds its way: a weighted lottery among the neighbour cells down the distance map, legs of random
// length, and what it does when something stands in the way.
#include <algorithm>
#include <array>

#include "core/random.h"
#include "game/field/camera.h"
#include "game/field/plane_road.h"
#include "objects/balance/game_object_relationship.h"
#include "objects/body.h"
#include "objects/monsters/monster_controller.h"
#include "render/animation/movement_animation.h"

namespace {

// U(lo, hi) = lo + r * (hi - lo), with the span as single precision computes it.
float Uniform(float low, float span) { return low + Math::RandomFloat() * span; }

constexpr float kWalkTimeSpread = 0.40000004f;    // 1.2 - 0.8
constexpr float kSecondBestSpread = 0.19999999f;  // 0.5 - 0.3
constexpr float kFurtherSpread = 0.14999999f;     // 0.35 - 0.2

// What a walker sees ahead after it has been blocked: another walker, or ground nobody may enter.
constexpr std::uint16_t kBlockedAhead = CellWalker | CellBlocked;
// What a walker may fight: the gate, a solid fence, a tower.
constexpr std::uint16_t kFightable = CellGate | CellFenceSolid | CellTower;
// The chance that a walker blocked by another one simply waits.
constexpr float kWaitChance = 0.02f;
// A walker that has only just turned waits for another rather than turn again.
constexpr int kFreshTurnMs = 300;
// The look ahead after a block, at the pace of a monster of speed 0.36.
constexpr int kProbeMs = 500;

}  // namespace

float MonsterController::GetRelativeCoefficient() const {
    constexpr float kReferenceSpeed = 0.36f;
    const float coefficient = (kReferenceSpeed - EffectiveSpeed()) / kReferenceSpeed + 1;
    if (coefficient <= 1.0f / 3) return 1.0f / 3;
    if (coefficient >= 3) return 3;
    return coefficient;
}

int MonsterController::DrawWalkTime(int ms) const {
    const float base = GetRelativeCoefficient() * static_cast<float>(ms);
    return RoundHalfAway(base * Uniform(0.8f, kWalkTimeSpread));
}

float MonsterController::PutWeightToDirection(std::span<DirectionChoice::Candidate> candidates) {
    // The best way is about three times as likely as the second, and each further one four times less again.
    candidates[0].probability = Uniform(0.8f, kWalkTimeSpread) * 4500;
    candidates[1].probability = candidates[0].probability * Uniform(0.3f, kSecondBestSpread);
    candidates[0].walkTime = DrawWalkTime(1000);
    candidates[1].walkTime = DrawWalkTime(1100);
    for (std::size_t k = 2; k < candidates.size(); ++k) {
        candidates[k].probability = candidates[k - 1].probability * Uniform(0.2f, kFurtherSpread);
        candidates[k].walkTime = DrawWalkTime(1100 + 50 * static_cast<int>(k - 2));
    }
    float total = 0;
    for (const DirectionChoice::Candidate& candidate : candidates) total += candidate.probability;
    return total;
}

void MonsterController::ComputeDirection() {
    stateTime_ = 0;
    const PlaneRoad& grid = *PlaneRoad::Instance();
    currentCell_ = grid.CellOf(GetPositionOnPlane());

    std::array<int, PlaneRoad::kNeighbourCount> distances{};
    std::array<GridCell, PlaneRoad::kNeighbourCount> cells{};
    int count = 0;
    grid.GetClosestPointToTargetPoint(currentCell_, distances.data(), cells.data(), count, pathFinderType_);
    const auto found = static_cast<std::size_t>(std::clamp(count, 0, PlaneRoad::kNeighbourCount));
    choice_.Reset({cells.data(), found}, {distances.data(), found});

    const std::span<DirectionChoice::Candidate> candidates = choice_.Candidates();
    if (candidates.size() >= 2) {
        choice_.Normalize(PutWeightToDirection(candidates));
    } else {
        // The only way, or none: a long leg.
        const float f = GetRelativeCoefficient();
        const int walkTime = RoundHalfAway(f * 1500 + Math::RandomFloat() * (f * 2500 - f * 1500));
        if (!candidates.empty()) {
            candidates[0].probability = 1;
            candidates[0].walkTime = walkTime;
        }
    }
    GetNextTargetPoint();
}

bool MonsterController::GetNextTargetPoint() {
    const std::optional<DirectionChoice::Candidate> chosen = choice_.Draw();
    if (!chosen) {
        targetCell_ = currentCell_;
        return false;
    }
    targetCell_ = chosen->cell;
    stateDuration_ = chosen->walkTime + Math::Lrand48() % 401 - 200;
    return true;
}

void MonsterController::MovingToTargetPoint(int ms) {
    if (static_cast<double>(speed_) <= 1e-5) {
        state_ = State::FinishMovingToTargetPoint;
        return;
    }
    RemoveObjectFromPlane();
    stateTime_ += ms;
    timeInDirection_ += ms;
    bool chosen = stateTime_ >= stateDuration_;
    if (chosen) ComputeDirection();
    const int probeMs = RoundHalfAway(kProbeMs * GetRelativeCoefficient());

    // Tries the other neighbours in turn; every pass chooses afresh once or uses up a candidate.
    const auto tryAnotherWay = [this, &chosen] {
        if (!chosen) {
            ComputeDirection();
        } else if (!GetNextTargetPoint()) {
            return false;
        }
        chosen = true;
        return true;
    };

    WeakRef<CBody> blocker;
    GridCell blockerCell;
    for (;;) {
        const vector2d<int> step = targetCell_ - currentCell_;
        // No neighbour to go to: the monster waits, or fights what it met.
        if (step == vector2d<int>{}) break;
        const vector2d<float> direction = ToFloat(step);
        const vector3d kept = position_;

        if (blockedLastTime_ && (Predict(probeMs, direction).type & kBlockedAhead)) {
            if (!tryAnotherWay()) break;
            continue;
        }

        const ObjectIntersectType answer = DoMoving(ms, direction);
        if (answer.IsGranted()) {
            occupiesCells_ = true;
            OnStepTaken(step, ms);
            return;
        }
        position_ = kept;

        if ((answer.type & kFightable) && CanAttackBlocker(answer)) {
            if (TakeFightingPosition()) {
                if (IsAllowAttackObject(answer)) {
                    AttackBlocker(answer.body);
                    return;
                }
                // Perhaps there is a way round; if not, this is what it will fight.
                blocker = answer.body;
                blockerCell = targetCell_;
                PlaneRoad::Instance()->RemoveObjectAtPositionAttack(GetPositionOnPlane(), occupancyRadius_);
                occupiesCells_ = false;
            }
        }
        if ((answer.type & CellWalker) && DecidesToGiveWay(step)) {
            Wait();
            return;
        }
        blockedLastTime_ = true;
        if (!tryAnotherWay()) break;
    }

    if (blocker) {
        targetCell_ = blockerCell;
        TakeFightingPosition();
        AttackBlocker(blocker);
        return;
    }
    Wait();
}

bool MonsterController::CanAttackBlocker(const ObjectIntersectType& blocker) const {
    // The grid may name a body that has just gone.
    const AutoRef<CBody> body = blocker.body;
    if (!body || !body->GetController()) return false;
    const ObjectGenerator::GameObjectRelationShip* rules = ObjectGenerator::GameObjectRelationShip::Instance();
    if (rules == nullptr || !rules->IsObjectCanAttackObject(body_, blocker.body)) return false;
    return body->GetController()->isCanBeAttacked();
}

bool MonsterController::DecidesToGiveWay(vector2d<int> direction) const {
    if (Math::RandomFloat() <= kWaitChance) return true;
    return timeInDirection_ < kFreshTurnMs && !(lastDirection_ == direction);
}

void MonsterController::AttackBlocker(const WeakRef<CBody>& blocker) {
    targetBody_ = blocker;
    inAttackList_ = true;
    GoToAttackTheTower();
    hitsLeft_ = kEndlessHits;
}

void MonsterController::Wait() {
    AddObjectToPlane();
    GoToWaitingSomeTimeState();
}

void MonsterController::OnStepTaken(vector2d<int> direction, int ms) {
    if (!(lastDirection_ == direction)) {
        lastDirection_ = direction;
        timeInDirection_ = 0;
    }
    if (MovementAnimation* layer = Layer()) {
        if (layer->getMovement() != ID_MOVEMENT::Walk) {
            layer->SetMovement(ID_MOVEMENT::Walk);
            layer->SetAnimationPlay(true);
            layer->SetCiclicAnimation(true);
        }
        layer->SetAngle(Camera::AngleOfStep(lastDirection_));
        layer->SetAnimationRelativeDuration(slopeAnimationFactor_ * SlowingFactor());
    }
    UpdateAnimationPhys(ms);
    blockedLastTime_ = false;
}
