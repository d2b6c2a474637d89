/*
 * Carries a shot to its target as a particle effect and applies the results when it lands.
 * CalculateLife turns distance and speed into a lifetime; update counts it down, and
 * DeathWeaponCondition then runs OnDeathEffect for the hits and AfterDeath for sound, impact and
 * visual. Drawing calls go to the visual when there is one. Straight and arc flights differ in how
 * they move and time themselves, while lightning strikes without waiting and uses the splash
 * search to choose its next jump.
 */
#include "objects/weapons/animated_effect.h"

#include <algorithm>
#include <cmath>

#include "core/property_bag.h"
#include "core/random.h"
#include "game/world/world.h"
#include "model/properties.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "objects/weapons/weapon_factory.h"
#include "objects/world_effects.h"
#include "particles/effect_factory.h"

namespace ParticleEngine {
namespace {

// A splash smaller than this is no splash.
constexpr float kNoSplash = 1e-6f;

// Projectiles measure exactly: a shot's flight time has to match the distance it covers.
float Distance(vector3d a, vector3d b) { return (a - b).ExactLength(); }

vector3d Normalised(vector3d v) {
    const float length = v.ExactLength();
    return length > 0 ? v / length : vector3d{};
}

BaseController* ControllerOf(const AutoRef<CBody>& body) { return body ? body->GetController().Get() : nullptr; }
BaseController* ControllerOf(const WeakRef<CBody>& body) { return ControllerOf(body.Lock()); }

ObjectGenerator::EnumCBody KindOf(const AutoRef<CBody>& body) {
    return body ? body->GetBodyType() : ObjectGenerator::EnumCBody::NoneObject;
}

}  // namespace

AnimatedEffect::ObjectData::~ObjectData() {
    splashPools.clear();
    targetBody.Reset();
    shooterBody.Reset();
}

AnimatedEffect::AnimatedEffect(const Properties* data, const AutoRef<BaseParticleManager>& visual,
                               bool releaseVisualOnDeath)
    : BaseParticleManager(data), visual_(visual), releaseVisualOnDeath_(releaseVisualOnDeath) {
    if (visual_) visual_->Super(this);
}

AnimatedEffect::~AnimatedEffect() {
    // The world may still hold the visual, which must not go on pointing at a destroyed
    // projectile.
    if (visual_) visual_->Super(nullptr);
    data_.splashPools.clear();
}

AutoRef<Collision::FastObjectCollisionDetectionDelegate> AnimatedEffect::AsDelegate() {
    return Retain(static_cast<Collision::FastObjectCollisionDetectionDelegate*>(this));
}

// The countdown runs even before the shot is started; starting adds the flight and its sound. A
// lifetime of 200 ms at 16 ms a step has 8 left after 12 updates, and the 13th clamps it to 0 and
// lands the shot.
void AnimatedEffect::update(int ms) {
    if (deallocated_) return;
    if (!Active()) {
        deallocated_ = true;
        return;
    }
    LifetimeLeft(std::max(0.f, LifetimeLeft() - static_cast<float>(ms)));
    DeathWeaponCondition();
    if (started_) {
        PlaySoundForActionWithBinding(EffectSoundFlight, Retain<Sound::SoundInstBindInfoDelegate>(this));
        updateState(ms);
    }
    if (visual_) visual_->update(ms);
}

// With no target the impact still shows, but there is neither hit nor splash. The target is
// released last because OnDeathEffect and the splash search read it.
void AnimatedEffect::DeathWeaponCondition() {
    if (LifetimeLeft() > epsilon) return;
    deallocated_ = true;
    if (data_.targetBody) OnDeathEffect();
    AfterDeath();
    data_.targetBody.Reset();
}

void AnimatedEffect::HitBody(BaseController& victim) {
    victim.ThisObjectAttack(data_.shooterBody);
    victim.OnHit({}, &data_.hit);
}

// The target is hit directly, whatever its distance by now. The splash search then calls
// OnDetermineIntersection for bodies in the circle, which skips the target so that it is not hit
// twice.
void AnimatedEffect::OnDeathEffect() {
    // The target may be released while it takes the hit.
    const AutoRef<CBody> target = data_.targetBody;
    if (BaseController* victim = ControllerOf(target)) HitBody(*victim);
    if (std::abs(data_.radiusOfAttack) <= kNoSplash) return;
    const auto* pools = Collision::ObjectCollisionManager::Instance();
    if (!pools) return;
    Collision::SimpleBoxShapeCircle circle(AsDelegate(), KindOf(data_.shooterBody));
    circle.centre = data_.targetObjectPosition;
    circle.radius = data_.radiusOfAttack;
    pools->FindIntersectionCircleWithObject(data_.splashPools, circle);
}

bool AnimatedEffect::OnDetermineIntersection(const WeakRef<CBody>& candidate) {
    if (candidate == data_.targetBody) return false;
    if (BaseController* victim = ControllerOf(candidate)) HitBody(*victim);
    return false;
}

void AnimatedEffect::ShowImpactEffect() {
    const auto* factory = ObjectGenerator::AbstractEffectFactory::Instance();
    if (!factory || impactEffectKind_ == ObjectGenerator::EnumEffect::None) return;
    Model::BasePropertyProcessor properties(2);
    properties.SetFloatProperty(radiusProperty, data_.radiusOfAttack);
    properties.SetIntProperty(levelProperty, data_.level);
    const AutoRef<BaseParticleManager> impact = factory->Create(impactEffectKind_, &properties);
    if (!impact) return;
    impact->EmitPosition(EmitPosition());
    ShowInWorld(impact);
}

void AnimatedEffect::AfterDeath() {
    PlaySoundForActionWithBinding(EffectSoundImpact, Retain<Sound::SoundInstBindInfoDelegate>(this));
    ShowImpactEffect();
    // Clearing the flag makes the hand-over happen once. The visual is told to emit no more, and
    // visualHandedOver_ keeps FreeResources from freeing what the world now shows.
    if (releaseVisualOnDeath_) {
        releaseVisualOnDeath_ = false;
        if (visual_) {
            visual_->RemainingCountOfEmmit(0);
            ShowInWorld(visual_);
            visualHandedOver_ = true;
        }
    }
}

// AfterDeath still runs, so the impact sound plays and a releasable visual is handed over;
// clearing the kind suppresses just the impact effect.
void AnimatedEffect::Cancel() {
    Expire();
    impactEffectKind_ = ObjectGenerator::EnumEffect::None;
}

void AnimatedEffect::FreeResources() {
    BaseParticleManager::FreeResources();
    // A visual that the world never got is freed by its projectile.
    if (visual_ && !visualHandedOver_) visual_->FreeResources();
    data_.targetBody.Reset();
    data_.shooterBody.Reset();
}

void AnimatedEffect::onFreeEffect() {
    if (visual_) visual_->onFreeEffect();
}

bool AnimatedEffect::IsUpdatable() const {
    return visual_ ? visual_->IsUpdatable() : BaseParticleManager::IsUpdatable();
}

void AnimatedEffect::SetProperty(const Properties* data) {
    BaseParticleManager::SetProperty(data);
    if (data && visual_) visual_->SetProperty(data);
}

int AnimatedEffect::getIDTexture() const {
    return visual_ ? visual_->getIDTexture() : BaseParticleManager::getIDTexture();
}

const vector2d<float>* AnimatedEffect::getVertexs(int first) {
    if (visual_) return visual_->getVertexs(first);
    ClearQuads();
    return vertex_buffer + first;
}

const std::uint16_t* AnimatedEffect::getQuadList(int first) const {
    return visual_ ? visual_->getQuadList(first) : BaseParticleManager::getQuadList(first);
}

const vector2d<float>* AnimatedEffect::getUVs(int first) const {
    return visual_ ? visual_->getUVs(first) : BaseParticleManager::getUVs(first);
}

const Colour* AnimatedEffect::GetColors(int first) const {
    return visual_ ? visual_->GetColors(first) : BaseParticleManager::GetColors(first);
}

std::int16_t* AnimatedEffect::GetZDeph(int firstQuad) const {
    return visual_ ? visual_->GetZDeph(firstQuad) : BaseParticleManager::GetZDeph(firstQuad);
}

int AnimatedEffect::getNumberOfVertexs() const {
    return visual_ ? visual_->getNumberOfVertexs() : std::max(0, BaseParticleManager::getNumberOfVertexs());
}

int AnimatedEffect::getNumberOfQuadList() const {
    return visual_ ? visual_->getNumberOfQuadList() : std::max(0, BaseParticleManager::getNumberOfQuadList());
}

// The visual gets its own position written back, not the projectile's: it is placed relative to
// the projectile, and its setter has to run again to follow the move.
void AnimatedEffect::PlaceEmitter(vector3d position) {
    StoreEmitPosition(position);
    if (visual_) visual_->EmitPosition(visual_->EmitPosition());
}

void AnimatedEffect::AimEmitter(vector3d direction) {
    StoreEmitDirection(direction);
    if (visual_) visual_->EmitDirection(visual_->EmitDirection());
}

void AnimatedEffect::EmitPosition(vector3d position) { PlaceEmitter(position); }

void AnimatedEffect::EmitDirection(vector3d direction) { AimEmitter(direction); }

int AnimatedEffect::RemainingCountOfEmmit() const { return visual_ ? visual_->RemainingCountOfEmmit() : 0; }

void AnimatedEffect::RemainingCountOfEmmit(int count) {
    if (visual_) visual_->RemainingCountOfEmmit(count);
}

void AnimatedEffect::SpeedOfEmit(float rate) {
    if (visual_) visual_->SpeedOfEmit(rate);
}

// Straight flight.

void LinearAnimatedEffect::CalculateLife() {
    // A distance of 300 at 1.5 units per ms gives 200 ms. A speed near zero gives 0 instead of a
    // division, so the shot lands on its first update.
    const float life = std::abs(speed_) > epsilon ? Distance(data_.targetBodyPosition, EmitPosition()) / speed_ : 0;
    SetLifetime(std::abs(life));
}

// The stored direction points from the target back to the shot, hence the minus sign. From x = 0
// towards x = 300 at speed 1.5, a 16 ms step moves it to x = 24. The lifetime, not this step, ends
// the flight at the target.
void LinearAnimatedEffect::updateState(int ms) {
    vector3d position = EmitPosition();
    EmitDirection(position - data_.targetBodyPosition);
    position += -Normalised(EmitDirection()) * (speed_ * static_cast<float>(ms));
    EmitPosition(position);
}

// Arc flight.

void ArrowAnimatedEffect::EmitPosition(vector3d position) {
    LinearAnimatedEffect::EmitPosition(position);
    // A position set from outside starts a new arc here. updateState therefore moves the shot with
    // PlaceEmitter, which leaves the start and the line point alone.
    startPosition_ = position;
    linePosition_ = position;
}

void ArrowAnimatedEffect::EmitDirection(vector3d direction) {
    LinearAnimatedEffect::EmitDirection(direction);
    lineDirection_ = direction;
}

// Needs the start, the target point and the speed, and belongs once in a launch: a short lob
// overwrites speed_ and circleCoef_, so a second call would scale them again.
void ArrowAnimatedEffect::CalculateLife() {
    LinearAnimatedEffect::CalculateLife();
    flightDistance_ = Distance(data_.targetBodyPosition, EmitPosition());
    EmitDirection(EmitPosition() - data_.targetBodyPosition);

    const float span = Distance(data_.targetBodyPosition, startPosition_);
    // A shot at its own feet lands at once.
    if (span <= epsilon) {
        SetLifetime(0);
        return;
    }
    // With minDist_ 500, minVel_ 0.1, speed 0.6 and coefficient 0.8, a span of 250 gives a
    // coefficient of 1.6 and a speed of (0.1 + 250 * 0.5 / 500) * 0.5 = 0.175. The lifetime is
    // then worked out again for the new speed, about 1429 ms.
    if (span < minDist_) {
        circleCoef_ = circleCoef_ / (span / minDist_);
        speed_ = (minVel_ + span * (speed_ - minVel_) / minDist_) * 0.5f;
        LinearAnimatedEffect::CalculateLife();
    }
}

// Moves a point along the straight line and shows the shot above it on half a sine wave. With a
// span of 300, a coefficient of 1/3 and minDist_ 0, the lift is about 100 halfway and about 0 at
// both ends.
void ArrowAnimatedEffect::updateState(int ms) {
    linePosition_ += -Normalised(lineDirection_) * (speed_ * static_cast<float>(ms));
    lineDirection_ = linePosition_ - data_.targetBodyPosition;

    const float span = Distance(data_.targetBodyPosition, startPosition_);
    const float share = span > 0 ? std::clamp(Distance(linePosition_, startPosition_) / span, 0.f, 1.f) : 1.f;
    const float angle = arcAngleFrom_ + (arcAngleTo_ - arcAngleFrom_) * share;
    vector3d shown = linePosition_;
    shown.z += fast_sin(angle) * circleCoef_ * std::max(flightDistance_, minDist_);

    // Aims from the new point back to the old one, so it has to run before PlaceEmitter overwrites
    // EmitPosition().
    AimEmitter(EmitPosition() - shown);
    PlaceEmitter(shown);
}

// Lightning.

LightningAnimatedEffect::LightningAnimatedEffect(const Properties* data, const AutoRef<BaseParticleManager>& visual,
                                                 ObjectGenerator::EnumWeapon chainWeaponKind)
    : AnimatedEffect(data, visual, true), chainWeaponKind_(chainWeaponKind) {}

LightningAnimatedEffect::~LightningAnimatedEffect() = default;

void LightningAnimatedEffect::EmitPosition(vector3d position) {
    StoreEmitPosition(position);
    if (visual_) visual_->EmitPosition(position);
}

void LightningAnimatedEffect::TargetBodyPosition(vector3d position) {
    AnimatedEffect::TargetBodyPosition(position);
    if (visual_) visual_->EmitDirection(position);
}

// Strikes on the first update that finds a target; the reset at the end keeps later updates from
// striking again, and comes last because JumpToNextLink still reads the target. The lifetime only
// decides how long the bolt stays.
void LightningAnimatedEffect::DeathWeaponCondition() {
    if (LifetimeLeft() <= 0) deallocated_ = true;
    if (!data_.targetBody) return;
    OnDeathEffect();
    AfterDeath();
    data_.targetBody.Reset();
}

// The base class search calls the override below, which hits nobody. For lightning the radius is
// thus the reach of the next jump, and a radius of 0 ends the chain.
void LightningAnimatedEffect::OnDeathEffect() {
    nextLink_.Reset();
    AnimatedEffect::OnDeathEffect();
}

// The first eligible body becomes the link and later ones may replace it. Another kind always
// replaces a fence, a fence replaces a fence on a draw below 0.3, a non-fence replaces a non-fence
// on a draw below 0.2, and a fence never replaces a non-fence.
bool LightningAnimatedEffect::OnDetermineIntersection(const WeakRef<CBody>& candidate) {
    using ObjectGenerator::EnumCBody;
    const AutoRef<CBody> body = candidate.Lock();
    if (!body || body == data_.targetBody || struckBodies_.contains(body)) return false;
    if (!nextLink_) {
        nextLink_ = body;
        return false;
    }

    const bool linkIsFence = KindOf(nextLink_) == EnumCBody::FenceWood;
    const bool candidateIsFence = body->GetBodyType() == EnumCBody::FenceWood;
    const float draw = Math::RandomFloat();
    if (linkIsFence && candidateIsFence) {
        if (draw < 0.3f) nextLink_ = body;
    } else if (linkIsFence || (draw < 0.2f && !candidateIsFence)) {
        nextLink_ = body;
    }
    if (linkIsFence) return false;
    return Math::RandomFloat() < 0.1f;
}

void LightningAnimatedEffect::AfterDeath() {
    // The impact shows at the struck body; the bolt itself stays drawn between its two ends.
    StoreEmitPosition(data_.targetBodyPosition);
    AnimatedEffect::AfterDeath();
    JumpToNextLink();
    nextLink_.Reset();
}

// Starting at level 2, a chain that keeps finding links strikes three times, at levels 2, 1 and 0,
// while a radius of 100 shrinks to 80 and then 64. Hit, shooter and splash pools pass on through
// the copy of data_, which must precede the changes to it.
void LightningAnimatedEffect::JumpToNextLink() {
    const auto* factory = ObjectGenerator::AbstractWeaponFactory::Instance();
    if (!factory) return;
    const AutoRef<AnimatedEffect> made = factory->Create(chainWeaponKind_);
    auto* next = dynamic_cast<LightningAnimatedEffect*>(made.Get());
    if (!next || data_.level <= 0 || !nextLink_) return;

    next->data_ = data_;
    next->data_.targetBody = nextLink_;
    next->data_.level = data_.level - 1;
    next->data_.radiusOfAttack = data_.radiusOfAttack * 0.8f;
    next->EmitPosition(data_.targetBodyPosition);
    next->onFreeEffect();
    next->TargetBodyPosition(nextLink_->BodyCoordinate(ComplexAnimationType::Body, true));
    next->data_.targetObjectPosition = nextLink_->GetObjectPosition(ComplexAnimationType::Body);
    next->CalculateLife();
    next->started_ = true;
    // The set grows along the chain, so the new bolt cannot choose a body struck earlier; adding
    // the gate rules that out as its next link too.
    next->struckBodies_ = struckBodies_;
    if (data_.targetBody) next->struckBodies_.insert(data_.targetBody);
    if (const CWorld* world = CWorld::Instance()) {
        if (AutoRef<CBody> gate = world->GetGateObject().Lock()) next->struckBodies_.insert(gate);
    }
    ShowInWorld(made);
}

void LightningAnimatedEffect::FreeResources() {
    AnimatedEffect::FreeResources();
    nextLink_.Reset();
    struckBodies_.clear();
}

}  // namespace ParticleEngine
