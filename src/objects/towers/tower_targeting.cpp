// The fighting half of a tower: looking for a target, the accept rule for candidates, the rhythm of the shots, the
// answer to an attacker, and the ring of recent targets over which the decelerating tower spreads its slowing.
#include <algorithm>

#include "core/fast_math.h"
#include "core/property_bag.h"
#include "core/random.h"
#include "game/field/object_collision_manager.h"
#include "model/properties.h"
#include "objects/body.h"
#include "objects/towers/tower_controller.h"
#include "objects/weapons/weapon_factory.h"
#include "sound/sound_game_object.h"

namespace {

// Nothing is shot at before it is this many pixels inside the map.
constexpr int kScreenMargin = 16;
// The share of refused candidates that end the whole search for this frame.
constexpr float kGiveUpOnRefusal = 0.1f;

bool SameBody(const WeakRef<CBody>& a, const WeakRef<CBody>& b) {
    return a && b && a.CounterBlock() == b.CounterBlock();
}

}  // namespace

void TowerController::GoToFindingTarget() {
    state_ = State::FindingTarget;
    target_.Reset();
}

void TowerController::GoToAttackState() { state_ = State::AttackTarget; }

void TowerController::FindingTarget(int ms) {
    if (life_ < 1) {
        GoToDeathState();
        return;
    }
    // Not reset here: once the wait is over, the search runs every frame until a shot is fired.
    stateTime_ += ms;
    if (stateTime_ < attackPeriod_) return;
    LookForTarget();
    if (target_ || !attackPool_) return;
    target_ = attackPool_->GetFirstObject(*this);
    if (target_ && IsAllowedAttack(target_, kScreenMargin)) {
        GoToAttackState();
        AttackTarget(0);
    } else {
        target_.Reset();
    }
}

// Monsters that fight buildings come first, then those that fight fences, then any.
void TowerController::LookForTarget() {
    const Collision::ObjectCollisionManager* pools = Collision::ObjectCollisionManager::Instance();
    const CBody* body = body_.Get();
    if (!pools || !body) return;
    Collision::SimpleBoxShapeCircle circle(Retain(static_cast<Collision::FastObjectCollisionDetectionDelegate*>(this)),
                                           body->GetBodyType());
    circle.centre = body->WeaponCoordinate(ComplexAnimationType::Body, true);
    circle.radius = radiusOfDefeat_;
    StaticArray<Collision::ID_TYPE_OF_COLLISION_PULL, 3> order;
    order.push_back(Collision::PULL_FIGHTERS);
    order.push_back(Collision::PULL_FENCE_FIGHTERS);
    order.push_back(Collision::PULL_UNITS);
    pools->FindIntersectionCircleWithObject<3>(order, circle);
}

bool TowerController::OnDetermineIntersection(const WeakRef<CBody>& candidate) {
    if (!IsAllowedAttack(candidate, kScreenMargin)) return Math::RandomFloat() < kGiveUpOnRefusal;
    target_ = candidate.Lock();
    // The ring refuses a body that was among the last targets.
    if (attackPool_) target_ = attackPool_->SetAndGetAttackBody(target_);
    if (!target_) return false;
    if (isFindingTargetState()) {
        GoToAttackState();
        AttackTarget(0);
    }
    return true;
}

void TowerController::AttackTarget(int ms) {
    if (life_ < 1) {
        GoToDeathState();
        return;
    }
    // A tower builds and upgrades while the units are paused, but does not fight.
    if (!BaseController::IsUpdatable()) return;
    stateTime_ += ms;
    if (stateTime_ < attackPeriod_) return;

    // A second search, also from inside the first one's accept rule: here it only replaces the target, so the body
    // that the first search put into the ring gives way to one that is not there yet.
    if (attackPool_) {
        AutoRef<CBody> remembered = std::move(target_);
        target_.Reset();
        LookForTarget();
        if (!target_) target_ = attackPool_->GetFirstObject(*this);
        if (!target_) target_ = std::move(remembered);
    }

    if (CanShootAt(target_)) {
        Fire();
    } else {
        GoToFindingTarget();
    }
}

bool TowerController::CanShootAt(const WeakRef<CBody>& body) {
    const CBody* target = body.Get();
    BaseController* controller = target ? target->GetController().Get() : nullptr;
    return controller && controller->isCanBeAttacked() && IsAllowedAttack(body, kScreenMargin) &&
           IsBodyInRadiusOfDefeat(body, radiusOfDefeat_);
}

void TowerController::Fire() {
    const CBody* body = body_.Get();
    const CBody* target = target_.Get();
    if (!body || !target) return;
    ObjectGenerator::Shot shot;
    shot.from = body->WeaponCoordinate(ComplexAnimationType::Body, true);
    shot.to = target->BodyCoordinate(ComplexAnimationType::Body, false);
    shot.targetPosition = target->GetObjectPosition(ComplexAnimationType::Body);
    shot.target = target_;
    shot.shooter = body_.Lock();
    shot.hit = hit_;
    shot.splashRadius = splashRadius_;
    shot.level = LevelIndex();
    // The splash hits every attackable unit.
    shot.splashPools.push_back(Collision::PULL_UNITS);
    ObjectGenerator::WeaponData data;
    data.SetIntProperty(levelProperty, LevelIndex());
    ObjectGenerator::FireProjectile(weaponKind_, shot, &data);
    PlayOverlappingAction(BuildingSoundShot);
    stateTime_ = 0;
    NextAttackPeriod();
}

// With waits {p0, p1, p2} the shots after the first come after p1, p2, p0, p1, ...
void TowerController::NextAttackPeriod() {
    const Model::TowerCharacteristic& level = levelData_.Current();
    const int count = std::clamp<int>(level.attackPeriodCount, 1, static_cast<int>(level.attackPeriods.size()));
    int& index = levelData_.attackPeriodIndex;
    if (index < 0 || index >= count) index = 0;
    attackPeriod_ = level.attackPeriods[index];
    index = (index + 1) % count;
}

void TowerController::ThisObjectAttackImp(const WeakRef<CBody>& attacker) {
    if (!isAttackTargetState() && !isFindingTargetState()) return;
    if (SameBody(attacker, target_) || !IsAllowedAttack(attacker, kScreenMargin) ||
        !IsBodyInRadiusOfDefeat(attacker, radiusOfDefeat_))
        return;
    if (!target_) {
        target_ = attacker.Lock();
        GoToAttackState();
        return;
    }
    // A target that fights back is kept while it is the quicker kill.
    if (IsFoughtBy(target_) && !IsEasierToKill(attacker, target_)) return;
    target_ = attacker.Lock();
}

void TowerController::SetNumberOfDistinctAttackedObject(int count) {
    attackPool_ = std::make_unique<TAttackObjectPool>(count);
}

TowerController::TAttackObjectPool::TAttackObjectPool(int capacity)
    : capacity_(static_cast<std::size_t>(std::max(1, capacity))) {
    entries_.reserve(capacity_);
}

TowerController::TAttackObjectPool::~TAttackObjectPool() = default;

AutoRef<CBody> TowerController::TAttackObjectPool::SetAndGetAttackBody(const AutoRef<CBody>& body) {
    if (!body) return {};
    if (std::any_of(entries_.begin(), entries_.end(),
                    [&](const AutoRef<CBody>& entry) { return SameBody(entry, body); }))
        return {};
    if (entries_.size() >= capacity_) entries_.erase(entries_.begin());
    entries_.push_back(body);
    return body;
}

AutoRef<CBody> TowerController::TAttackObjectPool::GetFirstObject(TowerController& tower) {
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        const CBody* body = entry->Get();
        BaseController* controller = body ? body->GetController().Get() : nullptr;
        if (!controller || !controller->isCanBeAttacked() ||
            !tower.IsBodyInRadiusOfDefeat(*entry, tower.RadiusOfDefeat()))
            continue;
        AutoRef<CBody> found = *entry;
        entries_.erase(entry);
        entries_.push_back(found);
        return found;
    }
    return {};
}

void TowerController::TAttackObjectPool::Clear() { entries_.clear(); }
