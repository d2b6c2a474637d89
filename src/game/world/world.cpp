/*
 * Steps one level's objects once per update and keeps its gold, its chosen building and its saved
 * state. Objects are added to fixed-size arrays; an update purges the dead, refills the collision
 * pools when their period is up, then steps the lists, the gate's defence and the enemy generator.
 * The building chosen by a screen point stays in pickedBuilding_, and update keeps its panel
 * current until it dies or an action drops it. Saving writes gold, defence and buildings as XML;
 * restoring rebuilds the buildings through the body factory. Loading and restarting both free the
 * previous level before they read anything.
 */
#include "game/world/world.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "core/log.h"
#include "game/field/object_collision_manager.h"
#include "game/field/plane_road.h"
#include "game/level/level_enemy_generator.h"
#include "game/level/level_specific_data.h"
#include "game/level/preload_archive_manager.h"
#include "game/world/defence_manager.h"
#include "model/body_kind.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "model/operation.h"
#include "objects/balance/game_balance.h"
#include "objects/body.h"
#include "objects/body_factory.h"
#include "objects/buildings/building_controller.h"
#include "objects/buildings/gate_controller.h"
#include "objects/towers/tower_controller.h"
#include "particles/base_particle_manager.h"
#include "platform/config_manager.h"
#include "platform/xml_building.h"
#include "render/animation/movement_animation.h"
#include "render/isometry_graphic_engine.h"
#include "render/tower_shape_radius.h"
#include "render/world_decoration_effect_manager.h"
#include "sound/sound_inst_safe.h"

namespace {

using ObjectGenerator::EnumCBody;

// The pools are rebuilt four times a second of world time.
constexpr int kRefillPeriodMs = 256;

// Saving and restoring share these element and attribute names, so a renamed one makes existing
// saves lose that part without an error.
constexpr char kGoldElement[] = "Gold";
constexpr char kAmountOfGoldAttribute[] = "AmountOfGold";
constexpr char kSpentGoldAttribute[] = "SpentGold";
constexpr char kDefenceManagerElement[] = "DefenceManager";
constexpr char kBuildingsElement[] = "Buildings";
constexpr char kTowersElement[] = "Towers";
constexpr char kTowerElement[] = "Tower";
constexpr char kFencesElement[] = "Fences";
constexpr char kFenceElement[] = "Fence";
// The type, controller and level names are only read here, so they must match what a body and its
// controller write when they save themselves.
constexpr char kTypeAttribute[] = "Type";
constexpr char kControllerElement[] = "Controller";
constexpr char kLevelAttribute[] = "Level";

// Drops the dead bodies, after they have let go of what they hold. The living keep their order.
template <class T, int N>
void DeletedUnvalidResources(StaticArray<AutoRef<T>, N>& bodies) {
    // The body frees its resources while the array still holds a reference to it, so it cannot
    // vanish halfway through.
    bodies.RemoveIf([](const AutoRef<T>& body) {
        if (!body->isObjectDeallocated()) return false;
        body->FreeResources();
        return true;
    });
}

template <class T, int N>
void FreeAll(StaticArray<AutoRef<T>, N>& items) {
    // Dropping the references alone is not enough: a body that is also held elsewhere, as the
    // chosen building is, outlives the list.
    for (const AutoRef<T>& item : items) item->FreeResources();
    items.clear();
}

void SetGlare(const AutoRef<CBody>& body, EFFECT_ANIMATION effect) {
    // Callers may pass an empty previous choice, and a body without this layer is left as it is.
    if (!body) return;
    if (MovementAnimation* layer = body->Layer(ComplexAnimationType::Body)) layer->SetAnimationEffect(effect);
}

void HideRangeRing() {
    if (auto* ring = TowerShapeRadius::Instance()) ring->RecalculateShapeOnHide();
}

// An info left at its defaults stands for no chosen building; callers send one to clear the panel.
void PostBuildingSelected(Model::EventArgInfoBuilding info) {
    PostGameEvent(GameEventBuildingIsSelected, CWorld::Instance(), &info);
}

// What the panel shows for the building, placed at the building on the screen.
void PostBuildingInfo(const AutoRef<CBody>& body, const BuildingController& building) {
    Model::EventArgInfoBuilding info = building.GetBuildingInfo();
    if (auto* engine = IsometryGraphicEngine::Instance()) info.touch = engine->GetUITouchPoint(body);
    PostBuildingSelected(info);
}

// Empty when there is no body or its controller is of another type, so every caller tests the
// result before using it.
AutoRef<BuildingController> BuildingOf(const AutoRef<CBody>& body) {
    return body ? DynamicAutoRef<BuildingController>::cast(body->GetController()) : AutoRef<BuildingController>();
}

int StartGold() {
    auto* balance = ObjectGenerator::LevelSpecificData::Instance();
    // Without level data the player starts with nothing.
    return balance ? balance->startGold : 0;
}

// The kind that a saved building names, if that is a kind the list may hold.
std::optional<EnumCBody> SavedKind(TiXmlElement* element, bool (*accepted)(EnumCBody), const char* list) {
    const char* name = element->Attribute(kTypeAttribute);
    const std::optional<EnumCBody> kind =
        name ? ObjectGenerator::StringToEnumCBodyConversion::FromString(name) : std::nullopt;
    // A missing type, an unknown name and a known kind of the wrong list end alike: a
    // "TowerArcher" among the fences is logged and skipped, and the rest of the list is still
    // read.
    if (!kind || !accepted(*kind)) {
        Log("The saved %s hold a body of unknown kind \"%s\"; it is left out", list, name ? name : "");
        return std::nullopt;
    }
    return kind;
}

bool IsFence(EnumCBody kind) { return kind == EnumCBody::FenceWood; }

void AnnounceToPreload(EnumCBody kind) {
    if (auto* preload = Level::PreloadArchiveManager::Instance()) {
        preload->AddToLoad(ObjectGenerator::StringToEnumCBodyConversion::ToString(kind).c_str());
    }
}

void MergePreload() {
    if (auto* preload = Level::PreloadArchiveManager::Instance()) preload->Merge();
}

// A rebuilt building may reach at least the level it was saved at.
void AllowSavedLevel(TiXmlElement* element, EnumCBody kind) {
    auto* balance = ObjectGenerator::LevelSpecificData::Instance();
    if (!balance) return;
    int level = 0;
    if (TiXmlElement* controller = element->FirstChildElement(kControllerElement)) {
        controller->QueryIntAttribute(kLevelAttribute, &level);
    }
    // The level is held to 0 to 2 and raised by one: a saved level of 1 allows at least 2, a level
    // of 7 allows 3, and a missing controller or level allows 1. Taking the maximum means that a
    // higher limit already set is never lowered.
    int& allowed = balance->maxLevelsEditMode[ObjectGenerator::Index(kind)];
    allowed = std::max(allowed, std::clamp(level, 0, 2) + 1);
}

struct SavedBuilding {
    TiXmlElement* element;
    EnumCBody kind;
};

// The buildings of a saved list that it may hold, each kind announced to the preloader.
std::vector<SavedBuilding> ReadSavedList(TiXmlElement* list, bool (*accepted)(EnumCBody), const char* what) {
    std::vector<SavedBuilding> saved;
    // Child elements are taken whatever their tag; only the type attribute decides whether one is
    // kept.
    for (TiXmlElement* element = list->FirstChildElement(); element; element = element->NextSiblingElement()) {
        if (const std::optional<EnumCBody> kind = SavedKind(element, accepted, what)) {
            AnnounceToPreload(*kind);
            // The element pointer belongs to the XML document, which must outlive the returned
            // list.
            saved.push_back({element, *kind});
        }
    }
    return saved;
}

// Creates each building, restores it and hands it to the renderer. What does not fit lets go of what it took.
template <int N>
void RebuildAll(const std::vector<SavedBuilding>& saved, StaticArray<AutoRef<CBody>, N>& bodies) {
    auto* factory = ObjectGenerator::AbstractFactoryCBody::Instance();
    if (!factory) return;
    for (const SavedBuilding& each : saved) {
        const AutoRef<CBody> body = factory->Create(each.kind);
        // A body without a controller is passed over, since the world's loops call the controllers
        // of listed buildings without a test.
        if (!body || !body->GetController()) continue;
        body->RestoreState(each.element);
        // The renderer gets the body only once the array has taken it, so nothing is drawn that
        // the world does not step.
        if (!bodies.push_back(body)) {
            body->FreeResources();
            continue;
        }
        if (auto* engine = IsometryGraphicEngine::Instance()) engine->PushObject(body);
    }
}

}  // namespace

CWorld::CWorld()
    : defenceManager_(MakeRef<DefenceManager>()), decorations_(std::make_unique<WorldDecorationEffectManager>()) {
    ParticleEngine::BaseParticleManager::InitializeParticleManagerBuffer();
}

// Runs while the members still exist, because freeing goes through decorations_ and
// defenceManager_.
CWorld::~CWorld() { FreeResources(); }

void CWorld::AddPersonage(const AutoRef<CBody>& unit) {
    if (!unit) return;
    // A unit that is never stepped would keep its wave alive for ever.
    if (!units_.push_back(unit) && unit->GetController()) unit->SetObjectDeallocated(true);
}

void CWorld::AddTower(const AutoRef<CBody>& tower) {
    if (tower) towers_.push_back(tower);
}

void CWorld::AddFence(const AutoRef<CBody>& fence) {
    if (fence) fences_.push_back(fence);
}

void CWorld::AddEffect(const AutoRef<ParticleEngine::BaseParticleManager>& effect) {
    if (effect) effects_.push_back(effect);
}

void CWorld::AddSoundEffect(const AutoRef<Sound::CIwSoundInstSafe>& sound) {
    if (sound) sounds_.push_back(sound);
}

void CWorld::AddOperation(const AutoRef<Model::Operation>& operation) {
    // The flag keeps an operation from being listed twice. It is set only when the array had room,
    // so one that was dropped may be added again later.
    if (!operation || operation->isInWorld) return;
    if (operations_.push_back(operation)) operation->isInWorld = true;
}

void CWorld::update(int ms) {
    // While paused, refillMs_ stands still too, so the refill period counts only time in which the
    // world runs.
    if (!running_) return;

    decorations_->update(ms);
    if (auto* ring = TowerShapeRadius::Instance()) ring->update(ms);

    refillMs_ += ms;
    const bool refill = refillMs_ >= kRefillPeriodMs;
    auto* pools = Collision::ObjectCollisionManager::Instance();
    // The pools are emptied before the purge and filled after it, so a refill never takes in a
    // body that the purge has just removed.
    if (refill && pools) pools->Clear();

    PurgeDeadObjects();
    if (refill && pools) RefillCollisionPools();

    if (auto* road = PlaneRoad::Instance()) road->update(ms);

    // By index: a body may add others while it is stepped, and those wait for the next pass that reaches them.
    for (int i = 0; i < units_.size(); ++i) {
        if (units_[i]->IsUpdatable()) units_[i]->update(ms);
    }
    // Placed after the units and before the towers, so the panel shows the damage that units did
    // in this same pass.
    FollowPickedBuilding();
    for (int i = 0; i < towers_.size(); ++i) {
        if (towers_[i]->IsUpdatable()) towers_[i]->update(ms);
    }
    // An effect stops being stepped when it is hidden; a shown one that waits to be started still runs out.
    for (int i = 0; i < effects_.size(); ++i) {
        if (effects_[i]->Visible() && effects_[i]->IsUpdatable()) effects_[i]->update(ms);
    }
    for (int i = 0; i < sounds_.size(); ++i) sounds_[i]->update(ms);
    for (int i = 0; i < operations_.size(); ++i) {
        if (operations_[i]->IsUpdatable()) operations_[i]->update(ms);
    }
    for (int i = 0; i < fences_.size(); ++i) {
        if (fences_[i]->IsUpdatable()) fences_[i]->update(ms);
    }

    // Keeps the remainder so that the period does not drift: 250 ms gathered plus a step of 16
    // makes 266, which refills and leaves 10. A long step of 600 from zero refills once and leaves
    // 88.
    refillMs_ %= kRefillPeriodMs;
    defenceManager_->update(ms);
    // The flag is read again because something called earlier in this update may have paused the
    // world; no new enemies are then generated.
    if (running_ && enemyGenerator_) enemyGenerator_->update(ms);
}

// Called before anything is stepped, so an object that dies during an update stays in its list
// until the next one.
void CWorld::PurgeDeadObjects() {
    DeletedUnvalidResources(fences_);
    DeletedUnvalidResources(units_);
    DeletedUnvalidResources(towers_);
    DeletedUnvalidResources(effects_);
    // A sound is done once its voice has ended or gone to another sound.
    sounds_.RemoveIf([](const AutoRef<Sound::CIwSoundInstSafe>& sound) {
        if (sound->IsValid()) return false;
        sound->FreeResources();
        return true;
    });
    operations_.RemoveIf([](const AutoRef<Model::Operation>& operation) {
        if (!operation->isObjectDeallocated()) return false;
        operation->FreeResources();
        // Clearing the flag lets the same operation be added to the world again.
        operation->isInWorld = false;
        return true;
    });
    defenceManager_->ClearDeallocedObject();
}

// The caller has checked that the pools exist and has emptied them; without that, bodies would be
// entered again on top of the old ones. Each tree is built only after its pool has received all
// its members.
void CWorld::RefillCollisionPools() {
    using namespace Collision;
    auto* pools = ObjectCollisionManager::Instance();
    for (const AutoRef<CBody>& tower : towers_) pools->AddIfAttackable(PULL_DEFENCE, tower);
    for (const AutoRef<CBody>& fence : fences_) pools->AddIfAttackable(PULL_FENCES, fence);
    defenceManager_->AddToCollisionPull(PULL_DEFENCE);
    pools->BuildBSPTree(PULL_FENCES);
    pools->BuildBSPTree(PULL_DEFENCE);

    for (const AutoRef<CBody>& unit : units_) {
        // A unit that cannot be attacked enters none of the three unit pools, even if it is
        // fighting.
        if (!pools->AddIfAttackable(PULL_UNITS, unit)) continue;
        // The target is held weakly and may be gone; such a unit counts as a unit but not as a
        // fighter.
        const AutoRef<CBody> target = unit->GetController()->GetTargetToFight().Lock();
        if (!target) continue;
        // Fighters are split by what they attack: a unit whose target is a wooden fence goes to
        // the fence fighters, any other to the plain fighters.
        pools->AddIfAttackable(target->GetBodyType() == EnumCBody::FenceWood ? PULL_FENCE_FIGHTERS : PULL_FIGHTERS,
                               unit);
    }
    pools->BuildBSPTree(PULL_UNITS);
    pools->BuildBSPTree(PULL_FIGHTERS);
    pools->BuildBSPTree(PULL_FENCE_FIGHTERS);
}

void CWorld::FollowPickedBuilding() {
    if (!pickedBuilding_ || !pickedBuilding_->GetController()) return;
    // A building with no life left is let go here, before the glare and the range ring can outlast
    // it, and the panel is cleared.
    if (pickedBuilding_->GetController()->Life() < 1) {
        DropPickedBuilding();
        PostBuildingSelected({});
        return;
    }
    // Every frame, so that the panel follows the building's state.
    if (const AutoRef<BuildingController> building = BuildingOf(pickedBuilding_)) {
        PostBuildingInfo(pickedBuilding_, *building);
    }
}

// The glare must be removed while the reference is still held. No event is posted, so a caller
// that wants the panel cleared does that itself.
void CWorld::DropPickedBuilding() {
    SetGlare(pickedBuilding_, EFFECT_ANIMATION::Plain);
    pickedBuilding_.Reset();
    HideRangeRing();
}

// With 100 gold, an amount of -30 marked as spent leaves 70 and moves the spent sum by -30. With
// 50 gold, -80 would give -30, so the call returns false and changes neither sum. During loading
// it returns true and changes nothing.
bool CWorld::IncreaceGoldBy(int amount, bool spent) {
    if (auto* config = ConfigManager::Instance(); config && config->levelLoading) return true;
    // A saved document may hold any amount, so the sums are taken wide and kept within range.
    const long long gold = static_cast<long long>(gold_) + amount;
    if (gold < 0) return false;
    gold_ = static_cast<int>(std::min<long long>(gold, INT_MAX));
    if (spent)
        spentGold_ =
            static_cast<int>(std::clamp<long long>(static_cast<long long>(spentGold_) + amount, INT_MIN, INT_MAX));
    return true;
}

// Also starts the spent sum afresh, so this suits the start of a level and not a payment.
void CWorld::SetGold(int gold) {
    gold_ = gold;
    spentGold_ = 0;
}

int CWorld::GetLife() const {
    const AutoRef<GateController>& gate = defenceManager_->GetGateController();
    // Damage may take the gate's life below zero; callers see 0 then, as they do when there is no
    // gate.
    return gate ? std::max(0, gate->Life()) : 0;
}

void CWorld::SetLife(int life) {
    if (const AutoRef<GateController>& gate = defenceManager_->GetGateController()) gate->SetLife(std::max(0, life));
}

int CWorld::GetUpperLimitOfLife() const {
    const AutoRef<GateController>& gate = defenceManager_->GetGateController();
    return gate ? gate->MaxLife() : 0;
}

WeakRef<CBody> CWorld::GetGateObject() const { return defenceManager_->GetGateObject(); }

void CWorld::EnemyGenerator(const AutoRef<Level::LevelEnemyGenerator>& generator) { enemyGenerator_ = generator; }

Level::WaveInfo CWorld::GetWaveInfo() const {
    return enemyGenerator_ ? enemyGenerator_->GetWaveInfo() : Level::WaveInfo{};
}

bool CWorld::ChooseBuildingOnPoint(vector2d<int> screenPoint) {
    // The choice is emptied first because CheckBody receives a pointer to it and the candidates of
    // both loops compete for that one slot.
    const AutoRef<CBody> previous = std::exchange(pickedBuilding_, nullptr);
    if (auto* engine = IsometryGraphicEngine::Instance()) {
        for (const AutoRef<CBody>& tower : towers_) {
            if (tower->IsCanBeSelected()) engine->CheckBody(tower, screenPoint, &pickedBuilding_);
        }
        for (const AutoRef<CBody>& fence : fences_) {
            if (fence->IsCanBeSelected()) engine->CheckBody(fence, screenPoint, &pickedBuilding_);
        }
    }
    if (!pickedBuilding_) {
        SetGlare(previous, EFFECT_ANIMATION::Plain);
        HideRangeRing();
        PostBuildingSelected({});
        return false;
    }
    // Choosing the same building again keeps its glare or ring and does not run OnSelect a second
    // time.
    if (pickedBuilding_ == previous) return true;

    SetGlare(previous, EFFECT_ANIMATION::Plain);
    const AutoRef<BaseController> controller = pickedBuilding_->GetController();
    // A tower is marked by its range ring, any other building by a glare, so switching between the
    // two kinds has to remove the other mark.
    if (const AutoRef<TowerController> tower = DynamicAutoRef<TowerController>::cast(controller)) {
        vector3d centre;
        const float radius = GameBalance::GetRadiusOfShapeForTower(WeakRef<BaseTowerController>(tower), centre);
        if (auto* ring = TowerShapeRadius::Instance()) {
            ring->IsRenderable(true);
            ring->RecalculateShapeWithRadiusAndPosition(radius, centre);
        }
    } else {
        HideRangeRing();
        SetGlare(pickedBuilding_, EFFECT_ANIMATION::Glare);
    }
    if (const AutoRef<BuildingController> building = BuildingOf(pickedBuilding_)) {
        building->OnSelect();
        PostBuildingInfo(pickedBuilding_, *building);
    }
    return true;
}

// Posts no event, unlike the other ways of letting a building go.
void CWorld::CancelBuildingPicked() {
    if (!pickedBuilding_) return;
    DropPickedBuilding();
}

// Does nothing unless the choice is a tower. No glare is removed, because choosing a tower shows
// the ring instead.
void CWorld::UpdateBuildingPicked() {
    const AutoRef<TowerController> tower =
        pickedBuilding_ ? DynamicAutoRef<TowerController>::cast(pickedBuilding_->GetController()) : nullptr;
    if (!tower) return;
    tower->UpdateBuilding();
    PostBuildingSelected({});
    pickedBuilding_.Reset();
    HideRangeRing();
}

void CWorld::DestroyBuildingPicked() {
    // This reference keeps the controller alive until the call that destroys the building has
    // returned.
    const AutoRef<BuildingController> building = BuildingOf(pickedBuilding_);
    if (!building) return;
    building->DestroyBuilding();
    DropPickedBuilding();
    PostBuildingSelected({});
}

// A chosen body that is no building is not repaired, but it is still let go and the panel cleared.
void CWorld::RepairBuildingPicked() {
    if (!pickedBuilding_) return;
    if (const AutoRef<BuildingController> building = BuildingOf(pickedBuilding_)) building->RepairBuilding();
    PostBuildingSelected({});
    DropPickedBuilding();
}

// On failure the previous level is already gone, the world is left running and the gold is not
// reset, so the caller must not carry on with the old level.
bool CWorld::LoadFromFile(const char* folder, const Model::BasePropertyProcessor* props) {
    if (auto* ring = TowerShapeRadius::Instance()) ring->IsRenderable(false);
    running_ = true;
    FreeResources();
    // The folder must end with its separator, as the file names are simply appended: "maps/1/"
    // gives "maps/1/roadmap.defence".
    const std::string base = folder;
    if (!defenceManager_->LoadFromFile((base + "roadmap.defence").c_str(), props)) return false;
    auto* road = PlaneRoad::Instance();
    // The road comes second because it is given the defence manager that has just been loaded.
    if (road && !road->LoadFromFile((base + "roadmap.txt").c_str(), *defenceManager_)) return false;
    SetGold(StartGold());
    return true;
}

bool CWorld::RestartLevel() {
    running_ = true;
    FreeResources();
    const bool defence = defenceManager_->RestartLevel();
    if (auto* road = PlaneRoad::Instance()) road->RestartLevel(*defenceManager_);
    SetGold(StartGold());
    // The result speaks for the defence alone; the road and the gold are reset even when it
    // failed.
    return defence;
}

void CWorld::LoadDecorationEffects(const std::string& path) { decorations_->LoadDecorationEffects(path); }

void CWorld::FreeResources() {
    decorations_->FreeResources();
    FreeAll(units_);
    FreeAll(towers_);
    FreeAll(effects_);
    FreeAll(fences_);
    FreeAll(sounds_);
    for (const AutoRef<Model::Operation>& operation : operations_) {
        operation->FreeResources();
        operation->isInWorld = false;
    }
    operations_.clear();
    enemyGenerator_.Reset();
    // The glare is not taken off, since the bodies have already freed their resources above; only
    // the ring, which is shared, has to be hidden.
    if (pickedBuilding_) {
        pickedBuilding_.Reset();
        HideRangeRing();
    }
    defenceManager_->FreeResources();
    // The pools are otherwise emptied only at a refill, so without this they would keep bodies of
    // the freed level until then.
    if (auto* pools = Collision::ObjectCollisionManager::Instance()) pools->Clear();
}

void CWorld::OnGameExit() {
    FreeResources();
    if (auto* road = PlaneRoad::Instance()) {
        road->FreeResources();
        road->CheckPlaneRoadStructure(*defenceManager_);
    }
}

void CWorld::OnFinishGame() {
    // Relies on every listed tower and fence having a controller.
    for (const AutoRef<CBody>& tower : towers_) tower->GetController()->OnFinishGame();
    for (const AutoRef<CBody>& fence : fences_) fence->GetController()->OnFinishGame();
}

void CWorld::SaveState(TiXmlElement* world) const {
    TiXmlElement& gold = AppendXmlElement(*world, kGoldElement);
    gold.SetAttribute(kAmountOfGoldAttribute, gold_);
    gold.SetAttribute(kSpentGoldAttribute, spentGold_);
    defenceManager_->SaveState(&AppendXmlElement(*world, kDefenceManagerElement));
    SaveObjectsState(world);
}

// Can be called by itself to write the buildings without gold or defence; RestoreState accepts
// such a document because it treats each part as optional.
void CWorld::SaveObjectsState(TiXmlElement* world) const {
    TiXmlElement& buildings = AppendXmlElement(*world, kBuildingsElement);
    TiXmlElement& towers = AppendXmlElement(buildings, kTowersElement);
    for (const AutoRef<CBody>& tower : towers_) {
        if (tower->IsRestoredForGameState()) tower->SaveState(&AppendXmlElement(towers, kTowerElement));
    }
    TiXmlElement& fences = AppendXmlElement(buildings, kFencesElement);
    for (const AutoRef<CBody>& fence : fences_) {
        if (fence->IsRestoredForGameState()) fence->SaveState(&AppendXmlElement(fences, kFenceElement));
    }
}

void CWorld::RestoreState(TiXmlElement* world) {
    if (TiXmlElement* gold = world->FirstChildElement(kGoldElement)) {
        // A missing attribute leaves the current value as it was, so an incomplete save keeps the
        // gold already set.
        gold->QueryIntAttribute(kAmountOfGoldAttribute, &gold_);
        gold->QueryIntAttribute(kSpentGoldAttribute, &spentGold_);
    }
    // The predefined objects of a level hold no defence: their defenders stay as the level placed them.
    if (TiXmlElement* defence = world->FirstChildElement(kDefenceManagerElement))
        defenceManager_->RestoreState(defence);
    if (TiXmlElement* buildings = world->FirstChildElement(kBuildingsElement)) {
        if (TiXmlElement* towers = buildings->FirstChildElement(kTowersElement)) RestoreTowers(towers);
        if (TiXmlElement* fences = buildings->FirstChildElement(kFencesElement)) RestoreFences(fences);
    }
}

// Works in passes over the whole list: every kind is announced and every level limit raised, then
// the preloader merges once, and only then are towers created and restored. The rebuilt towers are
// added to those already in the array.
void CWorld::RestoreTowers(TiXmlElement* towers) {
    const std::vector<SavedBuilding> saved = ReadSavedList(towers, ObjectGenerator::IsTower, "towers");
    for (const SavedBuilding& each : saved) AllowSavedLevel(each.element, each.kind);
    MergePreload();
    RebuildAll(saved, towers_);
}

// Follows the same passes as the towers, but raises no level limits.
void CWorld::RestoreFences(TiXmlElement* fences) {
    const std::vector<SavedBuilding> saved = ReadSavedList(fences, IsFence, "fences");
    MergePreload();
    RebuildAll(saved, fences_);
}
