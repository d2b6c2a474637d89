/*
 * Runs a tower through its life as a state machine: update calls the step that fits state_, and
 * the steps move state_ on. A tower takes its ground, is paid for and rises, then alternates
 * between searching and shooting, leaves that for an upgrade, and ends as a ruin that removes
 * itself. The states share stateTime_, which counts the wait between shots as well as the age of a
 * ruin. Levels are applied through SetLevelImp, which copies one row of the level data into the
 * live fields, while the particle effects and the sprite layer only show what the state has
 * decided.
 */
#include "objects/towers/tower_controller.h"

#include <tinyxml.h>

#include <algorithm>

#include "core/fast_math.h"
#include "core/log.h"
#include "core/property_bag.h"
#include "core/text_conversion.h"
#include "game/field/camera.h"
#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "model/properties.h"
#include "objects/balance/game_balance.h"
#include "objects/body.h"
#include "objects/buildings/building_destruction_process.h"
#include "objects/weapons/weapon_factory.h"
#include "objects/world_effects.h"
#include "particles/base_particle_manager.h"
#include "platform/display_manager.h"
#include "render/animation/base_animation_effect.h"
#include "render/animation/movement_animation.h"
#include "sound/sound_game_object.h"
#include "stats/statistics_manager.h"

namespace {

constexpr char kLevelAttribute[] = "Level";

// A new tower rises this far out of the ground, at a quarter of a field unit a millisecond.
constexpr float kRiseHeight = 1000;
// The whole rise of 1000 therefore takes 4000 ms.
constexpr int kRisePerHundredMs = 25;
// The rising sprite shows down to a little below the ground line.
constexpr float kGroundClipPixels = 32;
// The looks of levels 0 to 2: damaged first, then with at least half the life left.
constexpr ID_MOVEMENT kLevelsSkin[] = {ID_MOVEMENT::Level1Damaged, ID_MOVEMENT::Level2Damaged,
                                       ID_MOVEMENT::Level3Damaged, ID_MOVEMENT::Level1,
                                       ID_MOVEMENT::Level2,        ID_MOVEMENT::Level3};
// A ruin stands this long, then the final ruin as long again.
constexpr int kRuinMs = 4000;
// Monsters may walk nearer to a fallen tower.
constexpr int kRuinAdoptCost = -64;
constexpr vector3d kBuildDustDirection{0, 0, 5};
constexpr vector3d kDecorationDirection{0, 0, 1};
constexpr vector3d kUpgradeDirection{0, 0, -5};

Statistics::StatisticsManager* Statistic() { return Statistics::StatisticsManager::Instance(); }

bool ChangeGold(int amount) {
    CWorld* world = CWorld::Instance();
    return world && world->IncreaceGoldBy(amount, true);
}

}  // namespace

TowerController::TowerController() { destructionProcess_ = std::make_unique<BuildingDestructionProcess>(*this, true); }

TowerController::~TowerController() = default;

void TowerController::update(int ms) {
    if (deallocated_) return;
    switch (state_) {
    case State::Initialize: Initialize(); break;
    case State::Build: Build(ms); break;
    case State::FindingTarget: FindingTarget(ms); break;
    case State::AttackTarget: AttackTarget(ms); break;
    case State::UpdateTower: UpdateTower(); break;
    case State::Death: DeathState(ms); break;
    }
    // The step may have removed the tower, as a failed payment or the end of the ruin does; then
    // the base class must not run.
    if (deallocated_) return;
    BuildingController::update(ms);
    UpdateAnimationPhys(ms);
}

bool TowerController::Init() { return OccupyCells(GetPositionOnPlane()); }

// Good as an index even for odd data: a levelCount of 0 counts as one level, and currentLevel 5
// with two levels gives 1.
int TowerController::LevelIndex() const {
    const int last = std::clamp(levelData_.levelCount, 1, Model::kMaxLevelCount) - 1;
    return std::clamp(levelData_.currentLevel, 0, last);
}

// Sets the life to the level's own value, so UpdateBuilding and RestoreState work out the life to
// keep before the call and set it again after it. A level out of range is moved to the nearest one
// the tower has.
void TowerController::SetLevelImp(int level) {
    const int last = std::clamp(levelData_.levelCount, 1, Model::kMaxLevelCount) - 1;
    level = std::clamp(level, 0, last);
    const Model::TowerCharacteristic& data = levelData_.levels[level];
    hit_ = data.hit;
    defence_ = data.defence;
    radiusOfDefeat_ = data.radiusOfDefeat;
    SetLife(data.life);
    weaponKind_ = data.weapon;
    splashRadius_ = data.splashRadius;
    attackPeriod_ = data.attackPeriods[0];
    levelData_.CurrentLevel(level);
    // Entry 0 is already in use as the current wait, so the next shot has to pick entry 1, if
    // there is one.
    levelData_.attackPeriodIndex = data.attackPeriodCount > 1 ? 1 : 0;
}

void TowerController::SetLevel(int level) {
    SetLevelImp(level);
    if (levelData_.currentLevel >= 1) {
        GoToUpdateTowerState();
    } else {
        SetSkin();
        StartConstruction();
    }
}

// The first frame in the world: take the ground, pay, and start to rise.
void TowerController::Initialize() {
    // The ground comes before the money: a refused place costs nothing. Init also sets position_
    // to ground height, from which GoToBuildState lowers the tower.
    if (!Init()) {
        MarkObjectAsDeallocated(true);
        return;
    }
    SetLevelImp(0);
    SetSkin();
    if (!StartConstruction()) return;
    UpdateWeaponDecoration();
    if (auto* statistic = Statistic()) statistic->OnTowerCreated(body_, levelData_.levels[0].cost);
}

bool TowerController::StartConstruction() {
    if (!ChangeGold(-levelData_.levels[0].cost)) {
        FreeCells();
        MarkObjectAsDeallocated(true);
        return false;
    }
    GoToBuildState();
    return true;
}

void TowerController::GoToBuildState() {
    PlayAction(BuildingSoundBuild);
    risen_ = 0;
    state_ = State::Build;
    Model::BasePropertyProcessor properties;
    properties.SetFloatProperty(buildingSizeProperty, levelData_.buildingSize);
    StopEmitting(buildEffect_);
    buildEffect_ = ShowNewEffect(effectKinds_.build, &properties);
    // The dust is placed before position_.z is lowered below, so it stays at ground level while
    // the tower starts 1000 beneath it.
    if (buildEffect_) {
        buildEffect_->EmitPosition(position_);
        buildEffect_->EmitDirection(kBuildDustDirection);
    }
    stateTime_ = 0;
    position_.z -= kRiseHeight;
}

void TowerController::Build(int ms) {
    if (life_ < 1) {
        GoToDeathState();
        return;
    }
    PlayAction(BuildingSoundBuild);
    stateTime_ += ms;
    // Dividing by 100.0 keeps the fraction: a 10 ms frame gives 2.5, where whole numbers would
    // give 2 and the rise would take longer.
    const float step = static_cast<float>(ms * kRisePerHundredMs / 100.0);
    risen_ += step;
    position_.z += step;
    if (risen_ >= kRiseHeight) {
        FinishConstruction();
    } else {
        ClipAtGround();
    }
}

void TowerController::FinishConstruction() {
    if (MovementAnimation* layer = Layer()) layer->SetHeight(MovementAnimation::kNoHeightLimit);
    StopPlaySoundForAction(BuildingSoundBuild);
    PlayAction(BuildingSoundDone, true);
    StopEmitting(buildEffect_);
    state_ = State::FindingTarget;
    // The first search runs at once.
    stateTime_ = infinity_int;
    // Takes back the overshoot of the last step. Frames of 30 ms add 7.5 each, so risen_ ends at
    // 1005 and the tower is set down by 5 to stand on its ground.
    position_.z += kRiseHeight - risen_;
    target_.Reset();
    UpdateWeaponDecoration();
}

// Shows only the part of the rising sprite that is above the ground.
void TowerController::ClipAtGround() {
    MovementAnimation* layer = Layer();
    const CBody* body = body_.Get();
    const Camera* camera = Camera::Instance();
    if (!layer || !body || !camera) return;
    vector3d ground = position_;
    // position_ moves with the rise, but this sum does not: at risen_ 400 the tower is still 600
    // too low, and adding 600 gives the ground again.
    ground.z += kRiseHeight - risen_;
    const float groundLine = camera->Project(ground).y + kGroundClipPixels * DisplayManager::ScaleGraphics();
    const float top = static_cast<float>(body->GetScreenPosition(ComplexAnimationType::Body).y);
    // The limit counts down from the top of the sprite: a top at 300 and a ground line at 420 show
    // 120 pixels. A top still under the line shows none.
    layer->SetHeight(groundLine > top ? RoundHalfAway(groundLine - top) : 0);
}

void TowerController::OnHit(const WeakRef<IUnknownObject>& /*attacker*/, const Model::HitCharacteristic* hit) {
    if (!hit || IsStandStillState()) return;
    GameBalance::CalculateHeapWithoutMagic(life_, *hit, defence_);
    // A ruin can still be hit, but must not start dying again: that would restart its time and
    // count the loss twice.
    if (life_ <= 0 && !IsDeathState()) GoToDeathState();
}

void TowerController::UpdateBuilding() {
    if (IsDeathState() || IsStandStillState() || isBuildState() || IsUpdateTowerState()) return;
    // Must be read before SetLevel, which overwrites both the level and the life it is worked out
    // from.
    const int lifeAtNext = LifeAtNextLevel();
    if (!PayForUpgrade()) return;
    SetLevel(levelData_.currentLevel + 1);
    SetLife(lifeAtNext);
    StartUpgradeEffect();
}

// Multiplies before it divides, as these are whole numbers: 150 of 200 with 300 at the next level
// gives 150 * 300 / 200 = 225. With no next level the life stays as it is, and a current level
// without life gives the full next value.
int TowerController::LifeAtNextLevel() const {
    if (!levelData_.HasNext()) return life_;
    const int now = levelData_.Current().life;
    const int next = levelData_.Next().life;
    if (now <= 0) return std::max(0, next);
    return std::max(0, std::max(life_, 0) * next / now);
}

// The animation climbs from the foot of the tower to its top while the new picture is revealed behind it.
void TowerController::StartUpgradeEffect() {
    ObjectGenerator::WeaponData data;
    data.SetFloatProperty(sizeFactorProperty, levelData_.Current().upgradeSizeFactor);
    const AutoRef<ParticleEngine::AnimatedEffect> animation =
        ObjectGenerator::CreateProjectile(effectKinds_.upgrade, &data);
    // Without an animation upgradeEffect_ stays empty, and UpdateTower ends the upgrade in its
    // next run.
    if (!animation) return;
    animation->EmitPosition(position_);
    animation->TargetBodyPosition(position_ + vector3d{0, 0, kRiseHeight});
    animation->EmitDirection(kUpgradeDirection);
    animation->Started(true);
    animation->CalculateLife();
    upgradeEffect_ = animation;
    ShowInWorld(upgradeEffect_);
}

void TowerController::GoToUpdateTowerState() {
    state_ = State::UpdateTower;
    target_.Reset();
    if (MovementAnimation* layer = Layer()) {
        Model::BasePropertyProcessor properties;
        properties.SetIntProperty(targetMovementProperty, static_cast<int>(Skin()));
        properties.SetProperty(imageChangeDelegateProperty, static_cast<ChangeImageEffectDelegate*>(this));
        layer->SetAnimationEffect(EFFECT_ANIMATION::ChangeImage, &properties);
    }
    StopEmitting(decorationEffect_);
}

void TowerController::UpdateTower() {
    if (life_ < 1) {
        GoToDeathState();
        return;
    }
    if (!upgradeEffect_) {
        if (MovementAnimation* layer = Layer()) layer->SetAnimationEffect(EFFECT_ANIMATION::Plain);
        SetSkin();
        state_ = State::FindingTarget;
        target_.Reset();
        return;
    }
    // The animation is gone without an end having been reported, so the upgrade is completed from
    // here.
    if (upgradeEffect_->isObjectDeallocated()) {
        OnCompleteDisplayNewImage(nullptr);
        return;
    }
    if (MovementAnimation* layer = Layer()) {
        Model::BasePropertyProcessor properties;
        properties.SetFloatProperty(revealHeightProperty, upgradeEffect_->EmitPosition().z - position_.z);
        // The effect may hand the tower its completion from inside, and so be replaced while it runs.
        const AutoRef<BaseAnimationEffect> running = Retain(&layer->Effect());
        const AutoRef<TowerController> self = Retain(this);
        layer->SetProperty(&properties);
    }
    // SetProperty may have completed the upgrade, and then its sound must not start again.
    if (IsUpdateTowerState()) PlayAction(BuildingSoundUpgrade);
}

void TowerController::OnCompleteDisplayNewImage(Model::BasePropertyProcessor* properties) {
    // Both the image change and UpdateTower can report the end; the first call leaves the state,
    // and later ones stop here.
    if (!IsUpdateTowerState()) return;
    SetSkin();
    if (MovementAnimation* layer = Layer()) layer->SetAnimationEffect(EFFECT_ANIMATION::Plain);
    float size = 0;
    if (properties && properties->GetFloatProperty(buildingSizeProperty, size) && upgradeEffect_) {
        if (CWorld* world = CWorld::Instance())
            world->AddOperation(MakeRef<Model::FinishUpdateBuildingEffectOperation>(upgradeEffect_, size));
    } else {
        EndAtOnce(upgradeEffect_.Get());
    }
    upgradeEffect_.Reset();
    state_ = State::FindingTarget;
    target_.Reset();
    UpdateWeaponDecoration();
}

void TowerController::OnRadiusOfBorder(Model::BasePropertyProcessor* properties) {
    if (upgradeEffect_) upgradeEffect_->SetProperty(properties);
}

// The weapon point is read only when this is called and is not followed from frame to frame. That
// is why it is called again after the rise, an upgrade and a restore.
void TowerController::UpdateWeaponDecoration() {
    if (effectKinds_.decoration == ObjectGenerator::EnumEffect::None) return;
    if (!decorationEffect_) {
        decorationEffect_ = ShowNewEffect(effectKinds_.decoration);
        if (!decorationEffect_) return;
        decorationEffect_->EmitDirection(kDecorationDirection);
    }
    Model::BasePropertyProcessor properties;
    properties.SetIntProperty(levelProperty, LevelIndex());
    decorationEffect_->SetProperty(&properties);
    if (const CBody* body = body_.Get())
        decorationEffect_->EmitPosition(body->WeaponCoordinate(ComplexAnimationType::Body, true));
}

ID_MOVEMENT TowerController::Skin() const {
    const int level = LevelIndex();
    const int maxLife = levelData_.levels[level].maxLife;
    // True from exactly half the life: 50 of 100 gives 64, 49 gives 62. A maxLife of 0 counts as
    // damaged and is never divided by.
    const bool halfOrMore = maxLife > 0 && 128 * std::max(0, life_) / maxLife > 63;
    return kLevelsSkin[level + (halfOrMore ? Model::kMaxLevelCount : 0)];
}

void TowerController::SetSkin() {
    if (MovementAnimation* layer = Layer()) layer->SetMovement(Skin());
}

void TowerController::GoToDeathState() {
    if (!soldByPlayer_) {
        if (auto* statistic = Statistic()) statistic->OnTowerDied(body_, GameBalance::GetInvestment(levelData_));
    }
    StopPlaySoundForAction(BuildingSoundBuild);
    PlayAction(BuildingSoundDestroyed, true);
    if (destructionProcess_) destructionProcess_->FinishDestroying();
    destructionProcess_.reset();
    target_.Reset();

    // Set before the effects are ended, so that a late report of a finished upgrade is turned away
    // by OnCompleteDisplayNewImage.
    state_ = State::Death;
    if (MovementAnimation* layer = Layer()) {
        layer->SetAnimationEffect(EFFECT_ANIMATION::Plain);
        // The tower may die while it rises, with the limit from ClipAtGround still on the sprite.
        layer->SetHeight(MovementAnimation::kNoHeightLimit);
        layer->SetMovement(ID_MOVEMENT::Destroyed1);
    }

    Model::BasePropertyProcessor properties;
    properties.SetFloatProperty(buildingSizeProperty, levelData_.buildingSize);
    if (const auto smoke = ShowNewEffect(effectKinds_.death, &properties)) smoke->EmitPosition(position_);
    stateTime_ = 0;

    EndAtOnce(upgradeEffect_.Get());
    upgradeEffect_.Reset();
    StopEmitting(decorationEffect_);
    StopEmitting(buildEffect_);
    if (PlaneRoad* road = PlaneRoad::Instance())
        road->InscreaseTowerAdoptCost(GetPositionOnPlane(), kRuinAdoptCost, radiusOfDefeat_);
}

// Runs twice through kRuinMs: after 4000 ms the second ruin appears and the cells are freed, after
// 8000 ms the tower is removed. Without a layer it goes after the first 4000 ms, and the base
// destructor frees the cells.
void TowerController::DeathState(int ms) {
    stateTime_ += ms;
    if (stateTime_ < kRuinMs) return;
    stateTime_ = 0;
    MovementAnimation* layer = Layer();
    if (!layer || layer->getMovement() == ID_MOVEMENT::Destroyed2) {
        MarkObjectAsDeallocated(true);
        return;
    }
    layer->SetMovement(ID_MOVEMENT::Destroyed2);
    FreeCells();
}

void TowerController::SaveState(TiXmlElement* element) {
    BuildingController::SaveState(element);
    element->SetAttribute(kLevelAttribute, ConvertIntToString(levelData_.currentLevel));
}

// A restored tower stands at once, at its saved level and life: nothing is paid and nothing rises.
void TowerController::RestoreState(TiXmlElement* element) {
    BuildingController::RestoreState(element);
    if (deallocated_) return;
    const int savedLife = life_;
    if (savedLife < 1) {
        Log("A saved tower has no life left; it is left out");
        MarkObjectAsDeallocated(true);
        return;
    }
    // Ground that is taken now is not bought again later.
    if (!Init()) {
        MarkObjectAsDeallocated(true);
        return;
    }
    const char* level = element->Attribute(kLevelAttribute);
    SetLevelImp(level ? ConvertStringToInt(level) : 0);
    // The look of the level at full life: hits never change a tower's look, only a repair or an upgrade does.
    SetSkin();
    // Even a tower saved half risen stands complete, since Init has set its height from the
    // ground.
    state_ = State::FindingTarget;
    stateTime_ = infinity_int;
    SetLife(std::min(savedLife, levelData_.Current().maxLife));
    target_.Reset();
    UpdateWeaponDecoration();
}

bool TowerController::isCanBeAttacked() { return !isBuildState() && BuildingController::isCanBeAttacked(); }

bool TowerController::IsCanBeSelected() const {
    return !isBuildState() && !IsUpdateTowerState() && !IsStandStillState() && !IsDeathState();
}

WeakRef<CBody> TowerController::GetTargetToFight() { return target_; }

Model::TowerCharacteristic TowerController::GetBuildingCharacteristic() const {
    Model::TowerCharacteristic current = levelData_.Current();
    current.radiusOfDefeat = radiusOfDefeat_;
    current.life = life_;
    return current;
}

Model::TowerCharacteristic TowerController::GetBuildingNextLevelCharacteristic() const {
    if (!levelData_.HasNext()) return {};
    Model::TowerCharacteristic next = levelData_.Next();
    // The same sum that UpdateBuilding uses, so this forecast matches the life that an upgrade
    // gives.
    next.life = LifeAtNextLevel();
    const CBody* body = body_.Get();
    const float height = body ? body->WeaponCoordinate(ComplexAnimationType::Body, true).z : 0.0f;
    next.radiusOfDefeat = next.radiusOfDefeat + GameBalance::GetHeightBonus(height);
    return next;
}

void TowerController::FreeResources() {
    BuildingController::FreeResources();
    // The target and the ring hold references to other units' bodies, which a tower that is done
    // with must not keep.
    target_.Reset();
    if (attackPool_) attackPool_->Clear();
}
