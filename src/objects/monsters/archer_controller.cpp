/*
 * Runs a shooting monster from the search for a target to the release of each projectile. While he
 * walks, periodic circle searches fill targetBody_ through the intersection callback, and a
 * fighting position on the grid must be won before the shooting begins. A shot then passes through
 * wind-up, release, follow-through and, if needed, a reloading wait, after which the archer
 * decides whether to fire again or walk on. shotTime_ is shared: it times the searches on the
 * march and the reload in a fight, so changes between the two have to reset it. heldWeapon_ is
 * owned only until release.
 */
#include "objects/monsters/archer_controller.h"

#include <cmath>

#include "core/random.h"
#include "game/field/plane_road.h"
#include "objects/body.h"
#include "objects/weapons/weapon_factory.h"
#include "objects/world_effects.h"
#include "render/animation/movement_animation.h"

namespace {

// While walking an archer looks about him twice a second.
constexpr int kSearchPeriodMs = 500;
// The chances apply to each search, not to each frame. At two searches a second, 0.5 makes him
// scan for buildings about once a second on average, and 0.1 lets him consider a fence at most
// about once in five seconds.
constexpr float kBuildingSearchChance = 0.5f;
constexpr float kFenceSearchChance = 0.1f;
// A tower this much further off than his range still keeps a walking archer's mind off fences.
constexpr float kBuildingNearFactor = 1.6f;

}  // namespace

ArcherController::ArcherController() = default;

// The held effect is also shown in the world, so dropping the reference alone would not cancel it.
ArcherController::~ArcherController() { WeaponDestroy(); }

// The base class goes first because it selects the level; the sheet read afterwards is then the
// one for the new level.
void ArcherController::SetLevel(int level) {
    MonsterController::SetLevel(level);
    const Model::MonsterCharacteristic& sheet = levelData_.Current();
    radiusOfDefeat_ = sheet.attackRadius;
    projectileKind_ = sheet.weapon;
    heldEffectKind_ = sheet.heldEffectKind;
    reloadTime_ = sheet.attackPeriod;
}

// The circle searches call this back, so any search that finds a body also overwrites targetBody_,
// even where the caller only wants a yes or no.
bool ArcherController::OnDetermineIntersection(const WeakRef<CBody>& candidate) {
    targetBody_ = candidate;
    return true;
}

// Without a target this falls back to the archer's own position, so a caller gets a usable point
// instead of a null dereference.
vector3d ArcherController::WeaponTargetCoordinate() {
    return targetBody_ ? targetBody_->WeaponCoordinate(ComplexAnimationType::Body, true) : position_;
}

vector3d ArcherController::BodyTargetCoordinate() {
    return targetBody_ ? targetBody_->BodyCoordinate(ComplexAnimationType::Body, true) : position_;
}

// Choosing a target

bool ArcherController::ChooseTargetObject(float probability, Collision::ID_TYPE_OF_COLLISION_PULL pool, bool waiting) {
    // An archer off the map neither looks for targets nor answers them.
    if (!IsAllowedAttack(body_, 0)) return false;
    // A roll above the chance skips the search: with 0.1, a roll of 0.3 gives up here and leaves
    // the current target untouched.
    if (Math::RandomFloat() > probability) return false;
    const Collision::ObjectCollisionManager* pools = Collision::ObjectCollisionManager::Instance();
    const AutoRef<CBody> body = GetBodyObjSafe();
    if (pools == nullptr || !body) return false;
    Collision::SimpleBoxShapeCircle circle(Retain<Collision::FastObjectCollisionDetectionDelegate>(this),
                                           body->GetBodyType());
    // The range is measured from the weapon's point on the body, not from the archer's position on
    // the ground.
    circle.radius = radiusOfDefeat_;
    circle.centre = body->WeaponCoordinate(ComplexAnimationType::Body, true);
    if (!pools->FindIntersectionCircleWithObject(pool, circle)) return false;
    return TryToSetAttackPosition(pool, waiting);
}

// Expects targetBody_ to be set already. On false the target has been cleared, so the caller may
// simply carry on with what it was doing.
bool ArcherController::TryToSetAttackPosition(Collision::ID_TYPE_OF_COLLISION_PULL pool, bool waiting) {
    // His walking marks come off the grid before a fighting position is requested; if none is
    // granted, they are put back below.
    RemoveObjectFromPlane();
    if (!TakeFightingPosition()) {
        targetBody_.Reset();
        inAttackList_ = false;
        AddObjectToPlane();
        return false;
    }
    // Remembered before the flag is overwritten, because a refused fence must undo only a position
    // that was taken in this call.
    const bool wasFighting = inAttackList_;
    inAttackList_ = true;
    if (pool != Collision::PULL_FENCES) {
        GoToAttackTheTowerWithHitNumber(kEndlessHits);
        return true;
    }
    // Near his goal an archer stops for a fence only when he is stuck anyway.
    PlaneRoad& grid = *PlaneRoad::Instance();
    // The mode is stored after the attack has started and later tells MakeDecisionAttackOrMoving
    // how firmly to stay with the fence.
    if (waiting || !grid.IsAchievedForMonster(GetPositionOnPlane())) {
        GoToAttackTheTowerWithHitNumber(kEndlessHits);
        targetMode_ = waiting ? TargetMode::FenceWhileWaiting : TargetMode::FenceWhileWalking;
        return true;
    }
    // The fence is given up. An archer who was fighting before keeps his position; a newcomer
    // returns the attack cells and clears both flags before he is put back on the plane as a
    // walker.
    targetBody_.Reset();
    if (!wasFighting) {
        grid.RemoveObjectAtPositionAttack(GetPositionOnPlane(), occupancyRadius_);
        occupiesCells_ = false;
        inAttackList_ = false;
        AddObjectToPlane();
    }
    return false;
}

// Buildings come first. True means that the state has already changed to an attack, so the caller
// must not walk in the same tick.
bool ArcherController::LookForTargetWhileWalking() {
    if (ChooseTargetObject(kBuildingSearchChance, Collision::PULL_DEFENCE, false)) return true;

    // With a tower, the gate or a defender near, fences are not worth an arrow.
    const Collision::ObjectCollisionManager* pools = Collision::ObjectCollisionManager::Instance();
    const AutoRef<CBody> body = GetBodyObjSafe();
    if (pools == nullptr || !body) return false;
    Collision::SimpleBoxShapeCircle near(Retain<Collision::FastObjectCollisionDetectionDelegate>(this),
                                         body->GetBodyType());
    // With a range of 10 this circle reaches 16. It also covers the case where the first search
    // was skipped by its roll, so an unlucky roll does not send him after a fence beside a tower.
    near.radius = kBuildingNearFactor * radiusOfDefeat_;
    near.centre = position_;
    if (pools->FindIntersectionCircleWithObject(Collision::PULL_DEFENCE, near)) {
        // The search has just stored the body it found, which may be out of range. Left in place,
        // it would make ThisObjectAttackImp treat the walking archer as one who already has a
        // target.
        targetBody_.Reset();
        return false;
    }
    if (!ChooseTargetObject(kFenceSearchChance, Collision::PULL_FENCES, false)) return false;
    // Replaces the endless count set by TryToSetAttackPosition, so it has to come after the call.
    // A remainder of 3 gives four shots.
    hitsLeft_ = 1 + Math::RandomInt() % 5;
    return true;
}

// Reacts to being attacked. An idle archer turns on the attacker at once; one with a target
// changes only if that target is not fighting him or the attacker is easier to kill.
void ArcherController::ThisObjectAttackImp(const WeakRef<CBody>& attacker) {
    if (attacker == targetBody_ || !IsAllowedAttack(body_, 0) || !IsBodyInRadiusOfDefeat(attacker, radiusOfDefeat_)) {
        return;
    }
    if (!targetBody_) {
        targetBody_ = attacker;
        TryToSetAttackPosition(Collision::PULL_DEFENCE, false);
        return;
    }
    const WeakRef<CBody> current = targetBody_;
    if (!IsFoughtBy(current)) {
        targetBody_ = attacker;
        return;
    }
    // One that shoots back is dropped only for an attacker that is clearly easier to kill.
    if (IsEasierToKill(attacker, current)) {
        targetBody_ = attacker;
        FaceTarget();
    }
}

// States

void ArcherController::MovingToTargetPoint(int ms) {
    // Walking clears any fence mode left from the last fight.
    targetMode_ = TargetMode::Building;
    shotTime_ += ms;
    if (shotTime_ >= kSearchPeriodMs) {
        shotTime_ = 0;
        // Returning here keeps the walking step from moving him off the position he has just
        // taken.
        if (LookForTargetWhileWalking()) return;
    }
    MonsterController::MovingToTargetPoint(ms);
}

// Every shooting state calls this first. After false the state, the timer and the held weapon have
// been reset, so the caller must return at once.
bool ArcherController::KeepShooting(int ms) {
    shotTime_ += ms;
    if (IsTargetAttackable()) return true;
    GoToMovingToTargetPoint();
    return false;
}

// Slowing stretches the reload: with a factor of 2 and a period of 1500 ms, the next shot waits
// until 3000 ms after the wind-up began.
bool ArcherController::IsReloaded() const {
    return SlowingFactor() * static_cast<float>(reloadTime_) <= static_cast<float>(shotTime_);
}

void ArcherController::AttackTheTower(int ms) {
    if (!KeepShooting(ms)) return;
    MovementAnimation* layer = Layer();
    if (layer != nullptr && layer->isAnimationPlay()) {
        layer->SetAnimationRelativeDuration(SlowingFactor());
        UpdateAnimationPhys(ms);
        // The hand moves with the animation, so the projectile is placed and aimed anew each tick.
        if (heldMode_ == HeldMode::Projectile) AimHeldProjectile();
        return;
    }
    // The wind-up has ended, or there is no animation layer to wait for, so the shot leaves now.
    FreeWeaponToTarget();
    GoToAttackTheTower1();
}

void ArcherController::AttackTheTower1(int ms) {
    if (!KeepShooting(ms)) return;
    MovementAnimation* layer = Layer();
    if (layer != nullptr && layer->isAnimationPlay()) {
        layer->SetAnimationRelativeDuration(SlowingFactor());
        UpdateAnimationPhys(ms);
        return;
    }
    // The reload time has been running since the wind-up, so a short period may be over already
    // and the reloading state is then skipped.
    if (IsReloaded()) {
        FinishShot();
    } else {
        GoToAttackTheTowerReloading();
    }
}

void ArcherController::AttackTheTowerReloading(int ms) {
    if (!KeepShooting(ms)) return;
    if (IsReloaded()) FinishShot();
}

void ArcherController::FinishShot() {
    // The target may still be attackable yet out of reach, so range is checked again before
    // another shot.
    if (IsBodyInRadiusOfDefeat(targetBody_, radiusOfDefeat_)) {
        MakeDecisionAttackOrMoving();
    } else {
        GoToMovingToTargetPoint();
    }
}

// An estimate of 0.8 against a roll of 0.3 makes him leave; the higher the estimate, the more
// often he goes.
bool ArcherController::LosesInterestInFence() {
    return EstimateProbalityLeaveTarget(targetBody_) >= Math::RandomFloat();
}

void ArcherController::MakeDecisionAttackOrMoving() {
    const bool reached = PlaneRoad::Instance()->IsAchievedForMonster(GetPositionOnPlane());
    // The count drops even when he stays: with 3 left, the next shot starts with 2, and with 1
    // left he walks on.
    if (hitsLeft_-- <= 1) {
        GoToMovingToTargetPoint();
        return;
    }
    const bool atFence = reached && IsTargetOfKind(ObjectGenerator::EnumCBody::FenceWood);
    switch (targetMode_) {
    // A fence picked on the march is dropped as soon as the grid reports his cell as reached,
    // while in building mode the same situation is left to chance.
    case TargetMode::FenceWhileWalking:
        if (atFence) {
            GoToMovingToTargetPoint();
            return;
        }
        break;
    case TargetMode::Building:
        if (atFence && LosesInterestInFence()) {
            GoToMovingToTargetPoint();
            return;
        }
        break;
    case TargetMode::FenceWhileWaiting: break;
    }
    // The reload of the next shot counts from here.
    shotTime_ = 0;
    GoToAttackTheTowerWithHitNumber(hitsLeft_);
}

// Entering states

void ArcherController::GoToMovingToTargetPoint() {
    MonsterController::GoToMovingToTargetPoint();
    shotTime_ = 0;
    WeaponDestroy();
}

void ArcherController::GoToFinishMovingToTargetPoint() {
    MonsterController::GoToFinishMovingToTargetPoint();
    WeaponDestroy();
}

void ArcherController::GoToWaitingSomeTimeState() {
    WeaponDestroy();
    targetMode_ = TargetMode::Building;
    // Before he settles down to wait, buildings and then fences are tried with full chance. The
    // base state is entered only when neither gives him a fight.
    if (ChooseTargetObject(1, Collision::PULL_DEFENCE, false)) return;
    if (ChooseTargetObject(1, Collision::PULL_FENCES, true)) {
        hitsLeft_ = 2 + Math::RandomInt() % 4;
        return;
    }
    MonsterController::GoToWaitingSomeTimeState();
}

void ArcherController::GoToDeathState() {
    MonsterController::GoToDeathState();
    WeaponDestroy();
}

void ArcherController::GoToAttackTheTower() {
    state_ = State::AttackTheTower;
    stateTime_ = 0;
    if (MovementAnimation* layer = Layer()) {
        layer->SetMovement(ID_MOVEMENT::WindUp);
        // Played once, not looped, because AttackTheTower takes the end of the animation as the
        // moment of release.
        layer->SetCiclicAnimation(false);
        layer->SetAnimationPlay(true);
        FaceTarget();
    }
    stateDuration_ = 1000;
    CreateAnimatedEffect();
}

void ArcherController::GoToAttackTheTower1() {
    PlayOverlappingAction(UnitSoundShot);
    state_ = State::AttackTheTower1;
    stateTime_ = 0;
    if (MovementAnimation* layer = Layer()) {
        layer->SetMovement(ID_MOVEMENT::Attack);
        layer->SetCiclicAnimation(false);
        layer->SetAnimationPlay(true);
    }
    stateDuration_ = 1000;
}

void ArcherController::GoToAttackTheTowerReloading() {
    state_ = State::AttackTheTowerReloading;
    // The first frame of the wind-up is the archer's idle pose.
    if (MovementAnimation* layer = Layer()) {
        layer->SetMovement(ID_MOVEMENT::WindUp);
        layer->SetAnimationPlay(false);
        layer->SetCiclicAnimation(false);
    }
}

// The weapon in the hand

void ArcherController::CreateWeapon(ObjectGenerator::EnumWeapon kind) {
    // A live effect is kept, so whoever wants another kind in the hand must call WeaponDestroy
    // first.
    if (heldWeapon_ && !heldWeapon_->isObjectDeallocated()) return;
    heldWeapon_ = ObjectGenerator::CreateProjectile(kind);
    ShowInWorld(heldWeapon_);
}

void ArcherController::WeaponDestroy() {
    if (heldWeapon_) heldWeapon_->Cancel();
    heldWeapon_.Reset();
}

vector3d ArcherController::HandPosition() const {
    const AutoRef<CBody> body = GetBodyObjSafe();
    return body ? body->WeaponCoordinate(ComplexAnimationType::Body, true) : position_;
}

void ArcherController::CreateAnimatedEffect() {
    if (heldMode_ == HeldMode::Projectile) {
        CreateWeapon(projectileKind_);
        AimHeldProjectile();
    }
    CreateWeapon(heldEffectKind_);
    if (heldWeapon_) heldWeapon_->EmitPosition(HandPosition());
}

void ArcherController::AimHeldProjectile() {
    if (!heldWeapon_) return;
    heldWeapon_->EmitPosition(HandPosition());
    // The vector runs from the target back to the hand: with the hand at x = 2 and the target at x
    // = 10, its x is -8.
    heldWeapon_->EmitDirection(heldWeapon_->EmitPosition() - BodyTargetCoordinate());
}

void ArcherController::FreeWeaponToTarget() {
    PlayOverlappingAction(UnitSoundHit);
    if (heldMode_ == HeldMode::HandEffect) {
        // The hand effect must go first, or CreateWeapon would find it alive and make no
        // projectile.
        WeaponDestroy();
        CreateWeapon(projectileKind_);
    }
    // Some kinds make no projectile at all.
    if (!heldWeapon_ || !targetBody_) return;

    ObjectGenerator::Shot shot{
        .from = HandPosition(),
        .to = BodyTargetCoordinate(),
        .targetPosition = targetBody_->GetObjectPosition(ComplexAnimationType::Body),
        .target = targetBody_,
        .shooter = GetBodyObjSafe(),
        .hit = hit_,
    };
    // A radius of practically zero means a hit on the target alone, and no pools are listed for
    // splash.
    if (std::fabs(splashRadius_) > epsilon) {
        shot.splashRadius = splashRadius_;
        shot.splashPools.push_back(Collision::PULL_DEFENCE);
        shot.splashPools.push_back(Collision::PULL_FENCES);
    }
    ObjectGenerator::LaunchProjectile(*heldWeapon_, shot);
    FreeWeaponToTargetImp(*heldWeapon_);
    // The world and the renderer keep the projectile in flight.
    heldWeapon_.Reset();
}
