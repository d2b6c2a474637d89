/*
 * Holds what monsters share: level values, steps over the field, damage and slowing, and questions
 * about the current target. A step first changes position_ and then claims cells on the grid,
 * whose answer goes back to the caller. A hit lowers life, may hand a timed slowing operation to
 * the world, and finally starts the death state. The field grid must exist before a monster moves
 * or predicts a step.
 */
#include "objects/monsters/base_monster_controller.h"

#include <algorithm>

#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "model/properties.h"
#include "objects/balance/game_balance.h"
#include "objects/body.h"
#include "objects/monsters/slow_motion_finish_monster.h"
#include "objects/monsters/walker_step.h"
#include "objects/world_effects.h"
#include "particles/effect_factory.h"
#include "platform/config_manager.h"

BaseMonsterController::BaseMonsterController() = default;

BaseMonsterController::~BaseMonsterController() {
    // The world may still hold this operation after the monster is gone, so it is marked as
    // finished here.
    if (slowMotion_) slowMotion_->SetObjectAsDeallocated();
}

void BaseMonsterController::SetLevel(int level) {
    levelData_.CurrentLevel(level);
    const Model::MonsterCharacteristic& sheet = levelData_.Current();
    hit_ = sheet.hit;
    defence_ = sheet.defence;
    // A negative life in the sheet becomes 0. The reward below is kept in 16 bits, so it must not
    // exceed 32767.
    life_ = std::max(0, sheet.life);
    costForDeath_ = static_cast<std::int16_t>(sheet.reward);
    SetSpeed(sheet.speed);
}

// Scales the direction to the distance covered in ms, whatever its length: direction (3, 4) with a
// step of 10 gives about (6, 8). Height is not considered.
vector2d<float> BaseMonsterController::LevelStep(int ms, vector2d<float> direction) const {
    const float squared = direction.x * direction.x + direction.y * direction.y;
    const float step = EffectiveSpeed() * static_cast<float>(ms);
    // Standing still, or fully slowed, or without a way to go: no step at all.
    if (!(squared > 0) || !(step > 0)) return {};
    const float length = fastSquareRoot(squared);
    return {direction.x / length * step, direction.y / length * step};
}

// Moves the monster and reports what the grid says about the new place. The ground height is
// looked up through the callback, so the walker code needs no knowledge of the grid.
ObjectIntersectType BaseMonsterController::DoMoving(int ms, vector2d<float> direction) {
    PlaneRoad& grid = *PlaneRoad::Instance();
    const float step = EffectiveSpeed() * static_cast<float>(ms);
    const WalkerStep::Result result =
        WalkerStep::Take(position_, direction, step, [&grid](float x, float y) { return grid.GetZCoorOnPlane(x, y); });
    position_ = result.position;
    // A ratio of 0 leaves the animation factor as it was.
    if (result.slopeRatio != 0) {
        slopeAnimationFactor_ = WalkerStep::FollowSlope(slopeAnimationFactor_, result.slopeRatio, slopeFactorRate_, ms);
    }

    const vector2d<float> at = GetPositionOnPlane();
    if (inAttackList_) {
        // A monster on the attack list first tries to become an ordinary walker again. Only if
        // that is refused does it claim the place as an attacker, and the flag stays set.
        ObjectIntersectType answer = grid.SetObjectAtPosition(at, body_, occupancyRadius_);
        if (answer.IsGranted()) {
            inAttackList_ = false;
            return answer;
        }
        return grid.SetObjectAtPositionAttack(at, body_, occupancyRadius_);
    }
    return grid.SetObjectAtPosition(at, body_, occupancyRadius_);
}

// Asks about the place one flat step ahead without moving the monster or claiming cells, so the
// answer holds only until the grid changes.
ObjectIntersectType BaseMonsterController::Predict(int ms, vector2d<float> direction) const {
    return PlaneRoad::Instance()->isObjectAtPosition(GetPositionOnPlane() + LevelStep(ms, direction));
}

void BaseMonsterController::OnHit(const WeakRef<IUnknownObject>& /*attacker*/, const Model::HitCharacteristic* hit) {
    // A hit that may not land is dropped whole, so it brings no slowing either.
    if (hit == nullptr || !isCanBeAttacked()) return;
    GameBalance::CalculateHeap(life_, *hit, defence_);
    // The strongest slowing holds until the time of the longest runs out.
    percentOfSlowing_ = std::max(percentOfSlowing_, hit->slowing);
    if (hit->slowingTime > 0) {
        // One operation is reused for later hits and only has its time reset. It refers to the
        // monster weakly and so does not keep it alive.
        if (!slowMotion_) slowMotion_ = MakeRef<Model::SlowMotionFinishMonster>(WeakRef<BaseMonsterController>(this));
        slowMotion_->ResetWithTime(hit->slowingTime);
        if (CWorld* world = CWorld::Instance()) world->AddOperation(slowMotion_);
    }
    // The state check keeps further hits on a dying monster from starting its death again.
    if (life_ < 1 && !IsDeathState()) GoToDeathState();
}

WeakRef<CBody> BaseMonsterController::GetTargetToFight() { return targetBody_; }

void BaseMonsterController::FreeResources() {
    BaseController::FreeResources();
    targetBody_.Reset();
    if (bloodEffect_) bloodEffect_->FreeResources();
}

// True needs a living reference, a controller and that controller's consent. Shooting states rely
// on this to notice that a target is lost.
bool BaseMonsterController::IsTargetAttackable() const {
    if (!targetBody_) return false;
    const AutoRef<BaseController>& controller = targetBody_->GetController();
    return controller && controller->isCanBeAttacked();
}

bool BaseMonsterController::IsTargetOfKind(ObjectGenerator::EnumCBody kind) const {
    return targetBody_ && targetBody_->GetBodyType() == kind;
}

void BaseMonsterController::StartBleeding(bool withDepth) {
    const ConfigManager* config = ConfigManager::Instance();
    const ObjectGenerator::AbstractEffectFactory* effects = ObjectGenerator::AbstractEffectFactory::Instance();
    const AutoRef<CBody> body = GetBodyObjSafe();
    // Blood is decoration: if it is switched off or something it needs is absent, the monster
    // simply goes without.
    if (config == nullptr || !config->IsBloodEnabled() || effects == nullptr || !body) return;

    bloodEffect_ = effects->Create(ObjectGenerator::EnumEffect::BloodEffect);
    bloodEffect_->EmitDirection(vector3d{0, 0, 1});
    bloodEffect_->EmitPosition(body->BodyCoordinate(ComplexAnimationType::Body, withDepth));
    ObjectGenerator::UserData bag(4);
    // The body travels as a raw pointer, which does not keep it alive.
    bag.SetProperty(targetBodyProperty, static_cast<void*>(body.Get()));
    bloodEffect_->SetProperty(&bag);
    ShowInWorld(bloodEffect_);
}
