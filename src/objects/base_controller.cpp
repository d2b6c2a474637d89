/*
 * Implements what the kinds of body share: saving and restoring position and life, moving the
 * animation layers in step, and judging targets. The controller knows its body only through a weak
 * reference, so the methods that need the body check for it first and do nothing or answer no
 * without it. Target choice rests on one chain, in which the number of hits needed gives the
 * chance of leaving a target, and two such chances are compared. News of an attack passes a series
 * of checks before it reaches the reaction of the derived class.
 */
#include "objects/base_controller.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>

#include "core/fast_math.h"
#include "core/log.h"
#include "core/text_conversion.h"
#include "game/field/camera.h"
#include "game/field/plane_road.h"
#include "objects/balance/game_balance.h"
#include "objects/balance/game_object_relationship.h"
#include "objects/body.h"
#include "platform/config_manager.h"
#include "platform/xml_building.h"
#include "render/animation/movement_animation.h"
#include "render/isometry_graphic_engine.h"

namespace {

// SaveState and RestoreState share these names. Renaming one would make values in existing saves
// go unread, and the body would keep those it was created with.
constexpr char kPositionElement[] = "Pos";
constexpr char kLifeAttribute[] = "AmountOfLife";
constexpr const char* kAxisAttributes[] = {"X", "Y", "Z"};

// Below this many hits a target is never given up.
constexpr int kHitsNeverLeft = 20;

// Null when the body is gone or has no controller yet, so callers need one check for both. The
// pointer is borrowed and must not be kept beyond the call.
BaseController* ControllerOf(const WeakRef<CBody>& body) {
    CBody* target = body.Get();
    return target ? target->GetController().Get() : nullptr;
}

// One bounds-checked reader for the numbers of a saved body: false when the attribute is there but no finite number.
bool ReadSavedFloat(const TiXmlElement& element, const char* name, float& value) {
    const char* text = element.Attribute(name);
    // A missing attribute counts as success and leaves the value alone, so a partly saved position
    // keeps the body's present coordinate on that axis.
    if (!text) return true;
    const float read = ConvertStringToFloat(text);
    if (!std::isfinite(read)) return false;
    value = read;
    return true;
}

}  // namespace

bool BaseController::isCanBeAttacked() {
    return !deallocated_ && life_ >= 1 && !IsDeathState() && !IsStandStillState();
}

// Life is written as at least 0.
void BaseController::SaveState(TiXmlElement* element) {
    TiXmlElement& position = AppendXmlElement(*element, kPositionElement);
    const float axes[] = {position_.x, position_.y, position_.z};
    for (int axis = 0; axis < 3; ++axis) position.SetAttribute(kAxisAttributes[axis], ConvertFloatToString(axes[axis]));
    element->SetAttribute(kLifeAttribute, ConvertIntToString(std::max(0, life_)));
}

void BaseController::RestoreState(TiXmlElement* element) {
    if (const TiXmlElement* saved = element->FirstChildElement(kPositionElement)) {
        // The axes are read into a copy, so a bad number on the last axis cannot leave the body
        // with a half-restored position. In that case the life is not read either.
        vector3d position = position_;
        float* axes[] = {&position.x, &position.y, &position.z};
        for (int axis = 0; axis < 3; ++axis) {
            if (!ReadSavedFloat(*saved, kAxisAttributes[axis], *axes[axis])) {
                Log("A saved body has no usable position; it is left out");
                MarkObjectAsDeallocated(true);
                return;
            }
        }
        position_ = position;
    }
    if (const char* life = element->Attribute(kLifeAttribute)) SetLife(ConvertStringToInt(life));
}

// Without a configuration the units count as running.
bool BaseController::IsUpdatable() {
    const ConfigManager* config = ConfigManager::Instance();
    return !(config && config->unitModePaused);
}

void BaseController::FreeResources() { Sound::SoundGameObjectFunctionality<true>::FreeResources(); }

AutoRef<CBody> BaseController::GetBodyObjSafe() const { return body_.Lock(); }

// The height comes from the road surface, or is 0 while there is no PlaneRoad.
void BaseController::SetPositionOnPlane(vector2d<float> point) {
    const PlaneRoad* road = PlaneRoad::Instance();
    position_ = {point.x, point.y, road ? road->GetZCoorOnPlane(point.x, point.y) : 0.0f};
}

MovementAnimation* BaseController::Layer() const {
    const CBody* body = body_.Get();
    return body ? body->Layer(ComplexAnimationType::Body) : nullptr;
}

void BaseController::UpdateAnimationPhys(int ms) {
    const CBody* body = body_.Get();
    // A main layer can only come from an existing body, so the check below also covers the use of
    // body in the loop.
    MovementAnimation* main = Layer();
    if (!main) return;
    for (ComplexAnimationType follower : {ComplexAnimationType::Shadow, ComplexAnimationType::Weapon}) {
        MovementAnimation* layer = body->Layer(follower);
        if (!layer) continue;
        // Followers adopt the main layer before it advances, then take the same time step
        // themselves. Updating the main layer first would let them adopt the advanced state and
        // then step once more, ahead of it.
        main->AdoptMovementAnimation(layer);
        layer->update(ms);
    }
    main->update(ms);
}

// Also false while the camera or the graphic engine is absent. A controller found here proves that
// the body exists too, so body needs no check of its own.
bool BaseController::IsAllowedAttack(const WeakRef<CBody>& target, int margin) {
    CBody* body = target.Get();
    BaseController* controller = ControllerOf(target);
    if (!controller) return false;
    const Camera* camera = Camera::Instance();
    const IsometryGraphicEngine* engine = IsometryGraphicEngine::Instance();
    if (!camera || !engine) return false;
    const vector3d onScreen = camera->Project(body->BodyCoordinate(ComplexAnimationType::Body, true));
    if (!engine->IsPointAllocatedInScreen(RoundHalfAway(vector2d<float>{onScreen.x, onScreen.y}), margin)) return false;
    return controller->IsAllowedAttackOnPlane();
}

// Measures on the plane from this body's weapon to the other's position, then subtracts a bonus
// for the height difference. With a radius of 1500, a distance of 1600 and a bonus of 100, the
// target is just in range, since the limit itself counts.
bool BaseController::IsBodyInRadiusOfDefeat(const WeakRef<CBody>& target, float radius) {
    const CBody* own = body_.Get();
    const CBody* other = target.Get();
    if (!own || !other || !other->GetController()) return false;
    const vector3d weapon = own->WeaponCoordinate(ComplexAnimationType::Body, false);
    const vector3d aim = other->GetObjectPosition(ComplexAnimationType::Body);
    const float dx = aim.x - weapon.x;
    const float dy = aim.y - weapon.y;
    const float distance = fastSquareRoot(dx * dx + dy * dy);
    return distance - GameBalance::GetHeightBonus(weapon.z - aim.z) <= radius;
}

int BaseController::EstimateTarget(const WeakRef<CBody>& target) {
    const BaseController* controller = ControllerOf(target);
    if (!controller) return 1;
    const int life = std::max(0, controller->Life());
    int after = life;
    // The hit is tried on a copy of the life, so estimating does no damage to the target.
    GameBalance::CalculateHeap(after, hit_, controller->Defence());
    const int dealt = life - after;
    if (dealt <= 0) return 1;
    // Rounds up, because a partial hit still has to be fired: life 100 at 30 per hit gives 129 /
    // 30 = 4.
    return (life + dealt - 1) / dealt;
}

// The formula equals 1 - sqrt(20 / hits). For 80 hits the root of 1600 is 40, and 1 - 40 / 80 is
// about 0.5; for 5 hits the result would be -1 and is raised to 0.
float BaseController::EstimateProbalityLeaveTarget(const WeakRef<CBody>& target) {
    const int hits = EstimateTarget(target);
    if (hits <= 0) return 0;
    return std::max(0.0f, 1.0f - fastSquareRoot(static_cast<float>(kHitsNeverLeft * hits)) / static_cast<float>(hits));
}

float BaseController::EstimateProbalityKillTarget(const WeakRef<CBody>& target) {
    return 1.0f - EstimateProbalityLeaveTarget(target);
}

// Ignores the attack if this body is waiting or dying, if the attacker cannot itself be attacked,
// or if the relationship rules forbid this body to attack it. While there are no rules, that last
// check is passed.
void BaseController::ThisObjectAttack(const WeakRef<CBody>& attacker) {
    if (IsStandStillState() || IsDeathState()) return;
    BaseController* controller = ControllerOf(attacker);
    if (!controller || !controller->isCanBeAttacked()) return;
    const auto* rules = ObjectGenerator::GameObjectRelationShip::Instance();
    if (rules && !rules->IsObjectCanAttackObject(body_, attacker)) return;
    ThisObjectAttackImp(attacker);
}

// The strong reference keeps the body alive until the sound has been bound to it; without a body
// no sound starts.
void BaseController::PlayAction(int action, bool force, const CIwSoundParams* params) {
    if (AutoRef<CBody> body = GetBodyObjSafe()) PlaySoundForActionWithBinding(action, body, force, params);
}

void BaseController::PlayOverlappingAction(int action, bool force, const CIwSoundParams* params) {
    if (AutoRef<CBody> body = GetBodyObjSafe()) PlayMultiSoundForActionWithBinding(action, body, force, params);
}

bool BaseController::IsEasierToKill(const WeakRef<CBody>& attacker, const WeakRef<CBody>& current) {
    // The attacker must be better by more than epsilon, which prevents switching between equals.
    // If the current target needs 80 hits and the attacker 20, about 0.5 against 0 means a switch;
    // if both need 20 or fewer, both chances are 0 and the current target stays.
    return EstimateProbalityLeaveTarget(current) > EstimateProbalityLeaveTarget(attacker) + epsilon;
}

bool BaseController::IsFoughtBy(const WeakRef<CBody>& other) const {
    BaseController* controller = ControllerOf(other);
    // Without the test of body_, an opponent with no target could match, as two empty references
    // may compare equal.
    if (!controller || !body_) return false;
    return controller->GetTargetToFight().CounterBlock() == body_.CounterBlock();
}
