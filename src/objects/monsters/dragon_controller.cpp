/*
 * Drives a flying attacker as a state machine that `update` ticks: one tick sets it up far out and
 * high, one picks a target, then flight and attack alternate until death. Flight ends in an attack
 * once the dragon is inside the ring between `innerRadius_` and `radiusOfDefeat_` and high enough
 * above its target; the attack strikes on a timer and falls back to flight when the target can no
 * longer be attacked. `targetBody_` links the steps and may be empty at any time. `stateTime_`
 * times blows, retargeting and the corpse, while `stateTotal_` shields a fresh attack from
 * distraction.
 */
#include "objects/monsters/dragon_controller.h"

#include <algorithm>

#include "core/property_bag.h"
#include "core/random.h"
#include "game/field/object_collision_manager.h"
#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "model/properties.h"
#include "objects/body.h"
#include "objects/weapons/weapon_factory.h"
#include "objects/world_effects.h"
#include "particles/effect_factory.h"
#include "platform/config_manager.h"
#include "render/animation/movement_animation.h"
#include "stats/statistics_manager.h"

namespace {

// A dragon enters this many cells beyond its spawn point, seen from the middle of the field, and this high.
constexpr float kEntryCellsOut = 35;
constexpr float kEntryHeight = 600;
constexpr float kEntryHeightSpread = 200;
// With draws from 0 to 1 the cruising height lies between 299.2 and about 400, above the 256 that
// `Move` demands over a target before it lets an attack begin.
constexpr float kLowestFlight = 299.2f;
constexpr float kFlightSpread = 100.79999f;

// The chances of picking the gate over the buildings round it, and of ending a target search early.
constexpr float kGateChance = 0.2f;
constexpr float kEndSearchChance = 0.1f;
// Lets a candidate win now and then although its distance gives it no advantage.
constexpr float kWhimChance = 0.1f;

// Goes into `stateDuration_` only; the blows are paced by `attackPeriod_`.
constexpr float kAttackCycleMs = 1000;

BaseController* ControllerOf(const AutoRef<CBody>& body) { return body ? body->GetController().Get() : nullptr; }

// An empty reference, a body without a controller and a dying one all count as gone, so callers
// may pass an empty target.
bool IsGone(const AutoRef<CBody>& body) {
    const BaseController* controller = ControllerOf(body);
    return !controller || controller->IsDeathState();
}

bool CanBeAttacked(const AutoRef<CBody>& body) {
    BaseController* controller = ControllerOf(body);
    return controller && controller->isCanBeAttacked();
}

// Empty when there is no world or its gate no longer exists; callers have to cope with both.
AutoRef<CBody> Gate() {
    const CWorld* world = CWorld::Instance();
    return world ? world->GetGateObject().Lock() : AutoRef<CBody>{};
}

Model::BasePropertyProcessor ScaleBag(float scale) {
    Model::BasePropertyProcessor bag(4);
    bag.SetFloatProperty(scaleProperty, scale);
    return bag;
}

}  // namespace

DragonController::DragonController() = default;

// The flame has also been handed to the world, so it is cancelled rather than merely released.
DragonController::~DragonController() {
    if (fireEffect_) fireEffect_->Cancel();
}

// One handler runs per tick, so a state entered now does its first work on the next tick. The
// total is advanced before the handler, so that a change of state inside it leaves the total at 0.
void DragonController::update(int ms) {
    stateTotal_ += ms;
    switch (state_) {
    case State::Init: Init(); break;
    case State::DetermineTarget: DetermineTargetState(); break;
    case State::Move: Move(ms); break;
    case State::Attack: Attack(ms); break;
    case State::Death: Death(ms); break;
    }
}

// The factor runs from 0.8 to 1.2, so dragons of one level differ in pace; a draw of 0.5 leaves
// the speed unchanged. The base has to run first, because the factor multiplies the speed found at
// that moment.
void DragonController::SetLevel(int level) {
    BaseMonsterController::SetLevel(level);
    const float spread = Math::RandomFloat();
    SetSpeed(GetSpeed() * (0.8f + spread * 0.40000004f));
    const Model::MonsterCharacteristic& sheet = levelData_.Current();
    RadiusOfdefeat(sheet.attackRadius);
    attackPeriod_ = sheet.attackPeriod;
    weaponKind_ = sheet.weapon;
    searchRadius_ = sheet.searchRadius;
}

// Sets both edges of the attack ring together: a radius of 400 gives an inner edge of 300. Target
// choice uses the inner edge too.
void DragonController::RadiusOfdefeat(float radius) {
    radiusOfDefeat_ = radius;
    innerRadius_ = 0.75f * radius;
}

void DragonController::CalculateRandomHeight() { flightHeight_ = kLowestFlight + Math::RandomFloat() * kFlightSpread; }

void DragonController::FreeResources() {
    BaseMonsterController::FreeResources();
    if (bloodEffect_) bloodEffect_->FreeResources();
}

// Without a target this is the dragon's own place, at distance 0, so callers that measure or steer
// must check for a target themselves.
vector3d DragonController::TargetPosition() const {
    return targetBody_ ? targetBody_->GetObjectPosition(ComplexAnimationType::Body) : position_;
}

// The states

void DragonController::Init() {
    // Must come before the first target search, which relies on the search radius and the inner
    // radius loaded here.
    SetLevel(0);
    climbing_ = true;
    const PlaneRoad* road = PlaneRoad::Instance();
    const float ground = road ? road->GetZCoorOnPlane(position_.x, position_.y) : 0;
    const float spread = Math::RandomFloat();
    // Between 600 and 800 above the ground, or above zero when there is no road to ask.
    position_.z = ground + kEntryHeight + kEntryHeightSpread * spread;
    if (road) {
        // Measured in cells, so that the push outwards is a number of cells even where a cell's
        // two sides differ.
        const vector2d<float> cells{position_.x * road->InvCellSize().x, position_.y * road->InvCellSize().y};
        const float distance = fastSquareRoot(cells.x * cells.x + cells.y * cells.y);
        // A dragon spawned at the very middle has no way out to be pushed along.
        if (distance > 0) {
            // Lengthens the way from the middle by 35 cells and keeps its bearing: at 70 cells the
            // factor is 1.5, which puts the dragon at 105.
            const float out = 1 + kEntryCellsOut / distance;
            position_.x = road->CellSize().x * cells.x * out;
            position_.y = road->CellSize().y * cells.y * out;
        }
    }
    GoToDetermineTargetState();
}

void DragonController::GoToDetermineTargetState() {
    stateTotal_ = 0;
    state_ = State::DetermineTarget;
}

void DragonController::DetermineTargetState() {
    DetermineTarget();
    GoToMoveState();
}

void DragonController::GoToMoveState() {
    climbing_ = true;
    stateTime_ = 0;
    stateTotal_ = 0;
    state_ = State::Move;
    StopPlaySoundForAction(UnitSoundHit, false);
    PlaySoundOnMove();
    if (MovementAnimation* layer = Layer()) {
        layer->SetMovement(ID_MOVEMENT::Walk);
        layer->SetCiclicAnimation(true);
        layer->SetAnimationPlay(true);
    }
    // Cancel comes before the reference is dropped, as nothing here could reach the flame
    // afterwards. The next breath attack creates a new one.
    if (fireEffect_) fireEffect_->Cancel();
    fireEffect_.Reset();
}

// Steers, moves, and only then tests the ring, so an attack is judged from the new position.
void DragonController::Move(int ms) {
    if (MovementAnimation* layer = Layer()) layer->SetAnimationRelativeDuration(SlowingFactor());
    PlaySoundOnMove();
    stateTime_ += ms;
    // Without a building to fly at, and without a gate, the dragon flies on as it is heading.
    const bool hasTarget = static_cast<bool>(targetBody_);
    const vector3d target = TargetPosition();

    if (hasTarget) SteerTowards(target);
    // Without a target the height passed is minus infinity, below that of any real target.
    KeepAltitude(hasTarget ? target : vector3d{position_.x, position_.y, -infinity_float});
    // The climb is part of `direction_`, so slowing holds back rising as well as flying. At a
    // slowing of 0.25 the dragon covers 0.75 of the way and its animation takes 1.25 times as
    // long.
    position_ += direction_ * (GetSpeed() * static_cast<float>(ms) * (1 - percentOfSlowing_));

    const float distance = HorizontalDistance(target);
    // Distance is horizontal and height is a separate condition. With a ring from 300 to 400, a
    // dragon 350 away and 260 above attacks; at 250 away, or only 200 above, it flies on.
    if (hasTarget && innerRadius_ <= distance && distance <= radiusOfDefeat_ &&
        position_.z - target.z >= kAttackHeight) {
        OnReachAttackRing(ms);
        return;
    }
    UpdateAnimationPhys(ms);
    // An attackable target is reconsidered once per `retargetTime_`; one that cannot be attacked
    // triggers a search on every tick.
    if (!IsTargetAttackable() || stateTime_ >= retargetTime_) {
        stateTime_ = 0;
        DetermineTarget();
    }
}

void DragonController::OnReachAttackRing(int ms) {
    if (IsAllowedAttack(body_, 0)) {
        GoToAttackState();
        return;
    }
    // Off screen it goes for the gate instead, which it attacks wherever it is.
    const AutoRef<CBody> gate = Gate();
    if (gate) {
        if (gate == targetBody_) {
            GoToAttackState();
            return;
        }
        // Assigned directly, not through `SetTarget`, so the dragon keeps its present flight
        // height on the way to the gate.
        targetBody_ = gate;
    } else if (!targetBody_) {
        GoToAttackState();
        return;
    } else {
        // With no gate to turn to, the target is given up, and the dragon holds its heading until
        // a search finds another.
        targetBody_.Reset();
    }
    // Gives the changed target a full `retargetTime_` before it is reconsidered.
    stateTime_ = 0;
    UpdateAnimationPhys(ms);
}

void DragonController::GoToAttackState() {
    stateTotal_ = 0;
    state_ = State::Attack;
    stateTime_ = 0;
    const vector3d target = TargetPosition();
    if (MovementAnimation* layer = Layer()) {
        layer->SetMovement(ID_MOVEMENT::Attack);
        layer->SetCiclicAnimation(true);
        layer->SetAnimationPlay(true);
        TurnMouthTo(target);
    }
    stateDuration_ = static_cast<int>(kAttackCycleMs);
    // The flame is lit at once, but `stateTime_` has just been cleared, so the first damage comes
    // only after a full attack period. A fire ball waits as long.
    if (attackMode_ == AttackMode::Breath) StartBreath(target);
}

void DragonController::Attack(int ms) {
    // Checked before the timer, so a target lost since the last tick takes no further blow. The
    // new one must first be approached through `Move`.
    if (!IsTargetAttackable()) {
        DetermineTarget();
        GoToMoveState();
        return;
    }
    if (MovementAnimation* layer = Layer()) layer->SetAnimationRelativeDuration(SlowingFactor());
    stateTime_ += ms;
    // Slowing stretches the period: 1000 ms at a slowing of 0.5 becomes 1500 ms. The timer
    // restarts from 0, so a long tick gives one blow and its surplus is dropped.
    if (SlowingFactor() * static_cast<float>(attackPeriod_) <= static_cast<float>(stateTime_)) {
        stateTime_ = 0;
        // Breath deals its damage here, directly to the target, and the flame is not asked to; a
        // fire ball takes `hit_` along with the shot.
        if (attackMode_ == AttackMode::Breath) {
            if (BaseController* victim = ControllerOf(targetBody_)) {
                victim->ThisObjectAttack(body_);
                victim->OnHit(WeakRef<IUnknownObject>(this), &hit_);
            }
        } else {
            ThrowFireBall();
        }
    }
    if (attackMode_ == AttackMode::Breath) {
        PlaySoundOnAttack();
        AimBreath();
    } else {
        PlaySoundOnMove();
    }
    UpdateAnimationPhys(ms);
}

void DragonController::GoToDeathState() {
    // `Death` measures the corpse's time from this zero.
    stateTime_ = 0;
    stateTotal_ = 0;
    const AutoRef<CBody> body = GetBodyObjSafe();
    if (auto* statistics = Statistics::StatisticsManager::Instance()) statistics->OnMonsterDied(body, CostForDeath());
    StopPlaySoundForAction(UnitSoundMove);
    StopPlaySoundForAction(UnitSoundHit);
    PlayAction(UnitSoundDie);
    SetDeathState();
    if (fireEffect_) fireEffect_->Cancel();
    fireEffect_.Reset();

    // The dragon falls out of view in flames.
    const auto* effects = ObjectGenerator::AbstractEffectFactory::Instance();
    if (effects && body) {
        const Model::BasePropertyProcessor bag = ScaleBag(levelData_.Current().effectScale);
        const AutoRef<ParticleEngine::BaseParticleManager> fall = effects->Create(deathEffectKind_, &bag);
        if (fall) {
            fall->EmitPosition(body->BodyCoordinate(ComplexAnimationType::Body, false));
            fall->EmitDirection({0, 0, -1});
            ShowInWorld(fall);
        }
    }
    if (CWorld* world = CWorld::Instance()) world->IncreaceGoldBy(costForDeath_, false);
    // Only the sprite disappears; the object itself stays until `Death` marks it for removal.
    if (MovementAnimation* layer = Layer()) layer->renderFlag = RENDER_FLAG::Hidden;
    Bleed();
}

// Does nothing when blood is switched off or cannot be created. The effect is kept in a member so
// that `FreeResources` can release it.
void DragonController::Bleed() {
    const ConfigManager* config = ConfigManager::Instance();
    const auto* effects = ObjectGenerator::AbstractEffectFactory::Instance();
    const AutoRef<CBody> body = GetBodyObjSafe();
    if (!config || !config->IsBloodEnabled() || !effects || !body) return;
    bloodEffect_ = effects->Create(ObjectGenerator::EnumEffect::BloodEffect);
    if (!bloodEffect_) return;
    bloodEffect_->EmitDirection({0, 0, 1});
    bloodEffect_->EmitPosition(body->BodyCoordinate(ComplexAnimationType::Body, false));
    // The drops start where the dragon is seen, not at the depth of its frame.
    ObjectGenerator::UserData bag(4);
    bag.SetProperty(targetBodyProperty, static_cast<void*>(body.Get()));
    bag.SetBoolProperty(bodyDepthProperty, false);
    bloodEffect_->SetProperty(&bag);
    ShowInWorld(bloodEffect_);
}

void DragonController::Death(int ms) {
    stateTime_ += ms;
    if (stateTime_ > kCorpseMs) MarkObjectAsDeallocated(true);
}

// Targets

void DragonController::SetTarget(const AutoRef<CBody>& body) {
    // Choosing the same target again keeps the flight height and the running total.
    if (body == targetBody_) return;
    targetBody_ = body;
    climbing_ = true;
    stateTotal_ = 0;
    CalculateRandomHeight();
}

// Candidates are tried out in `targetBody_` itself, because `OnDetermineIntersection` compares
// each one with the best so far. About one search in five weighs only the gate; the others go
// through the defences within `searchRadius_`.
void DragonController::DetermineTarget() {
    const AutoRef<CBody> previous = targetBody_;
    const AutoRef<CBody> gate = Gate();
    // Remembered before the search overwrites the target: the old target if it can still be
    // attacked, otherwise the gate, which may be empty.
    const AutoRef<CBody> fallback = IsTargetAttackable() ? targetBody_ : gate;

    if (Math::RandomFloat() <= kGateChance) {
        if (IsChooseNewTarget(targetBody_, gate)) targetBody_ = gate;
    } else if (const auto* pools = Collision::ObjectCollisionManager::Instance()) {
        const AutoRef<CBody> body = GetBodyObjSafe();
        if (body) {
            Collision::SimpleBoxShapeCircle circle(Retain<Collision::FastObjectCollisionDetectionDelegate>(this),
                                                   body->GetBodyType());
            circle.radius = searchRadius_;
            circle.centre = body->WeaponCoordinate(ComplexAnimationType::Body, false);
            pools->FindIntersectionCircleWithObject(Collision::PULL_DEFENCE, circle);
        }
    }
    if (IsGone(targetBody_)) targetBody_ = fallback;

    // The old target is put back first, since `SetTarget` compares against it; otherwise it would
    // see no change and skip the new height and the climb.
    const AutoRef<CBody> chosen = targetBody_;
    targetBody_ = previous;
    SetTarget(chosen);
}

// Returning true ends the search, with a chance of 0.1 after each candidate. A third candidate is
// thus reached with 0.9 * 0.9 = 0.81, and the nearest building need not win.
bool DragonController::OnDetermineIntersection(const WeakRef<CBody>& candidate) {
    if (IsChooseNewTarget(targetBody_, candidate)) targetBody_ = candidate.Lock();
    return Math::RandomFloat() <= kEndSearchChance;
}

bool DragonController::IsChooseNewTarget(const WeakRef<CBody>& current, const WeakRef<CBody>& candidate) const {
    if (current == candidate) return false;
    const AutoRef<CBody> next = candidate.Lock();
    if (!next) return false;
    const AutoRef<CBody> now = current.Lock();
    // A current target that is gone or cannot be attacked loses to any living reference, whatever
    // the distances.
    if (IsGone(now) || !CanBeAttacked(now)) return true;

    const float nowDistance = (now->GetObjectPosition(ComplexAnimationType::Body) - position_).getLengthSqr();
    const float nextDistance = (next->GetObjectPosition(ComplexAnimationType::Body) - position_).getLengthSqr();
    // Squared like the two distances, which include height, unlike the ring test in `Move`. With
    // an inner radius of 300, a target at 200 yields to a candidate at 500, and one at 900 to a
    // candidate at 400; a candidate at 100 wins only on a whim.
    const float tooNear = innerRadius_ * innerRadius_;
    // A target that is too close to attack from the ring is left; so is one farther off than the candidate.
    if (nowDistance < tooNear && tooNear <= nextDistance) return true;
    if (nowDistance > nextDistance && nextDistance >= tooNear) return true;
    return Math::RandomFloat() < kWhimChance;
}

void DragonController::ThisObjectAttackImp(const WeakRef<CBody>& attacker) {
    // Applies only while attacking; a dragon in flight can be drawn away at once.
    if (state_ == State::Attack && stateTotal_ <= kSteadfastMs) return;
    if (attacker == targetBody_) return;
    // A dragon without a target of its own takes on any attacker that it may choose.
    const float leaveTarget = ControllerOf(targetBody_) ? EstimateProbalityLeaveTarget(targetBody_) : 1;
    const float leaveAttacker = EstimateProbalityLeaveTarget(attacker);
    const float draw = Math::RandomFloat();
    const float sum = leaveTarget + leaveAttacker;
    // Estimates of 0.6 for the target and 0.2 for the attacker give 0.75, so a higher draw keeps
    // the target. The test on the sum also prevents a division by zero.
    if (!(sum > 0) || draw > leaveTarget / sum) return;

    const bool targetIsGate = targetBody_ && targetBody_ == Gate();
    // Winning the draw is not enough: the present target must be the easier one to leave, or be
    // the gate, and the usual choice must favour the attacker.
    if (!(leaveTarget > leaveAttacker || targetIsGate) || !IsChooseNewTarget(targetBody_, attacker)) return;
    CalculateRandomHeight();
    targetBody_ = attacker.Lock();
    // Breaks off a running attack, which also puts out the flame; a dragon already in flight keeps
    // its timers.
    if (state_ != State::Move) GoToMoveState();
}

// Fire

void DragonController::StartBreath(const vector3d& target) {
    // A flame that is still alive is used again; creation can fail, so it is tested once more
    // before aiming.
    if (!fireEffect_ || fireEffect_->isObjectDeallocated()) {
        const Model::BasePropertyProcessor bag = ScaleBag(levelData_.Current().effectScale);
        fireEffect_ = ObjectGenerator::CreateProjectile(weaponKind_, &bag);
        ShowInWorld(fireEffect_);
    }
    const AutoRef<CBody> body = GetBodyObjSafe();
    if (!fireEffect_ || !body) return;
    const vector3d mouth = body->WeaponCoordinate(ComplexAnimationType::Body, false);
    fireEffect_->EmitPosition(mouth);
    fireEffect_->EmitDirection(target - mouth);
    fireEffect_->TargetBodyPosition(target);
    fireEffect_->TargetObjectPosition(target);
}

// Runs on every tick of a breath attack, so the flame's origin, direction and length follow the
// mouth and the target.
void DragonController::AimBreath() {
    const AutoRef<CBody> body = GetBodyObjSafe();
    if (!fireEffect_ || !body) return;
    const vector3d mouth = body->WeaponCoordinate(ComplexAnimationType::Body, false);
    const vector3d target = TargetPosition();
    // The flame reaches from the head to the target.
    Model::BasePropertyProcessor bag(4);
    bag.SetFloatProperty(distanceProperty, (target - mouth).ExactLength());
    fireEffect_->EmitPosition(mouth);
    fireEffect_->EmitDirection(target - mouth);
    fireEffect_->SetProperty(&bag);
}

void DragonController::ThrowFireBall() {
    const AutoRef<CBody> body = GetBodyObjSafe();
    // The target is read several times below, so an empty one means no shot and no sound.
    if (!body || !targetBody_) return;
    PlayOverlappingAction(UnitSoundHit);
    const Model::BasePropertyProcessor bag = ScaleBag(levelData_.Current().effectScale);
    ObjectGenerator::Shot shot;
    shot.from = body->WeaponCoordinate(ComplexAnimationType::Body, false);
    shot.to = targetBody_->BodyCoordinate(ComplexAnimationType::Body, true);
    shot.targetPosition = targetBody_->GetObjectPosition(ComplexAnimationType::Body);
    shot.target = targetBody_;
    shot.shooter = body;
    shot.hit = hit_;
    ObjectGenerator::FireProjectile(weaponKind_, shot, &bag);
}

void DragonController::PlaySoundOnMove() { PlayAction(UnitSoundMove); }

void DragonController::PlaySoundOnAttack() {
    PlaySoundOnMove();
    PlayAction(UnitSoundHit);
}
