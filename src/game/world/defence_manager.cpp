/*
 * Keeps the gate and its defenders through a level: builds them from the defence file, steps them,
 * offers them for collisions, and moves their state into and out of the save. LoadFromFile
 * remembers its path and properties, which is what RestartLevel needs to build everything again.
 * RestoreState works on the bodies that a load has already made; it removes or updates them but
 * creates none. The gate decides the game: once its life is below 1, update posts the lost event.
 */
#include "game/world/defence_manager.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/log.h"
#include "core/random.h"
#include "game/field/object_collision_manager.h"
#include "game/world/defence_file.h"
#include "model/game_event.h"
#include "model/properties.h"
#include "objects/body.h"
#include "objects/body_factory.h"
#include "objects/buildings/gate_controller.h"
#include "platform/files.h"
#include "platform/xml_building.h"
#include "render/isometry_graphic_engine.h"

namespace {

constexpr char kDefendersElement[] = "Defenders";
constexpr char kDefenderElement[] = "Defender";
constexpr char kGateElement[] = "Gate";
constexpr char kNumberOfDefendersAttribute[] = "NumberOfDefenders";

AutoRef<CBody> CreateBody(ObjectGenerator::EnumCBody kind) {
    auto* factory = ObjectGenerator::AbstractFactoryCBody::Instance();
    return factory ? factory->Create(kind) : AutoRef<CBody>();
}

void StepIfUpdatable(const AutoRef<CBody>& body, int ms) {
    if (body && body->IsUpdatable()) body->update(ms);
}

}  // namespace

DefenceManager::DefenceManager() = default;

DefenceManager::~DefenceManager() { FreeResources(); }

bool DefenceManager::LoadFromFile(const char* path, const Model::BasePropertyProcessor* props) {
    // The bag may be our own copy, when a restart loads the same file again.
    Model::BasePropertyProcessor given = props ? *props : Model::BasePropertyProcessor();
    properties_ = given;
    FreeResources();
    // Kept even if the load fails further down, so that RestartLevel can try the same file again.
    defencePath_ = path;

    std::vector<std::uint8_t> bytes;
    if (!ReadAllFile(defencePath_, bytes)) return false;
    std::string error;
    std::optional<DefenceFile> file = DefenceFile::Read(bytes, error);
    if (!file) {
        Log("%s: %s", defencePath_.c_str(), error.c_str());
        return false;
    }

    gate_.body = CreateBody(ObjectGenerator::EnumCBody::Gate);
    gate_.controller = DynamicAutoRef<GateController>::cast(gate_.body ? gate_.body->GetController() : nullptr);
    if (!gate_.controller) {
        Log("%s: the gate could not be built", defencePath_.c_str());
        // The body is dropped as well, so that for the other methods a gate is either complete or
        // absent.
        gate_ = {};
        return false;
    }
    gate_.body->SetObjectPosition(file->gatePosition);

    int wanted = 0;
    properties_.GetIntProperty(numberOfDefendersProperty, wanted);

    // Each start of the level puts the defenders on another choice of the positions.
    Math::Shuffle(file->defenderPositions);
    // With 5 wanted and 3 positions, 3 are built, as long as kMaxDefenders allows it; a negative
    // wish becomes 0.
    const int count = std::clamp(std::min(wanted, static_cast<int>(file->defenderPositions.size())), 0, kMaxDefenders);
    for (int i = 0; i < count; ++i) {
        AutoRef<CBody> defender = CreateBody(ObjectGenerator::EnumCBody::Defender);
        if (!defender || !defender->GetController()) continue;
        defender->SetObjectPosition(file->defenderPositions[i]);
        defenders_.push_back(defender);
        if (auto* engine = IsometryGraphicEngine::Instance()) engine->PushObject(defender);
    }

    for (const vector3d& point : file->ruinPoints) gate_.controller->AddRuinePosition(point);
    gate_.body->update(0);
    return true;
}

bool DefenceManager::RestartLevel() {
    FreeResources();
    if (defencePath_.empty()) return true;
    // Both are copied, because LoadFromFile overwrites the members while its arguments are still
    // in use.
    const std::string path = defencePath_;
    const Model::BasePropertyProcessor props = properties_;
    return LoadFromFile(path.c_str(), &props);
}

void DefenceManager::FreeResources() {
    if (gate_.body) gate_.body->FreeResources();
    gate_ = {};
    for (const AutoRef<CBody>& defender : defenders_) {
        if (defender) defender->FreeResources();
    }
    defenders_.clear();
}

void DefenceManager::update(int ms) {
    StepIfUpdatable(gate_.body, ms);
    for (int i = 0; i < defenders_.size(); ++i) StepIfUpdatable(defenders_[i], ms);
    // Repeated on every step until the session stops the world.
    if (gate_.controller && gate_.controller->Life() < 1) PostGameEvent(GameEventGameOverLose, this);
}

void DefenceManager::AddToCollisionPull(Collision::ID_TYPE_OF_COLLISION_PULL pool) const {
    auto* pools = Collision::ObjectCollisionManager::Instance();
    if (!pools) return;
    if (gate_.body) pools->AddIfAttackable(pool, gate_.body);
    for (const AutoRef<CBody>& defender : defenders_) pools->AddIfAttackable(pool, defender);
}

void DefenceManager::ClearDeallocedObject() {
    // An entry is removed when this returns true. Empty entries go too, and a body's resources are
    // freed here because the list is about to let go of it.
    defenders_.RemoveIf([](const AutoRef<CBody>& defender) {
        if (defender && !defender->isObjectDeallocated()) return false;
        if (defender) defender->FreeResources();
        return true;
    });
}

void DefenceManager::SaveState(TiXmlElement* element) const {
    TiXmlElement& defenders = AppendXmlElement(*element, kDefendersElement);
    // The number covers all defenders, while a body that is not to be restored gets no element, so
    // the two can differ.
    defenders.SetAttribute(kNumberOfDefendersAttribute, defenders_.size());
    for (const AutoRef<CBody>& defender : defenders_) {
        if (defender->IsRestoredForGameState()) defender->SaveState(&AppendXmlElement(defenders, kDefenderElement));
    }
    if (gate_.body) gate_.body->SaveState(&AppendXmlElement(*element, kGateElement));
}

void DefenceManager::RestoreState(TiXmlElement* element) {
    TiXmlElement* defenders = element->FirstChildElement(kDefendersElement);
    int saved = 0;
    if (defenders) defenders->QueryIntAttribute(kNumberOfDefendersAttribute, &saved);
    // Bodies are only taken away: with 3 loaded, a saved 2 removes the last one, and a saved 5
    // becomes 3. A save without the Defenders element removes them all.
    saved = std::clamp(saved, 0, defenders_.size());
    while (defenders_.size() > saved) {
        const AutoRef<CBody> gone = defenders_.back();
        // The graphic engine was given this body too, so it is marked as deallocated and not just
        // dropped from the list.
        gone->SetObjectDeallocated(true);
        gone->FreeResources();
        defenders_.pop_back();
    }
    TiXmlElement* state = defenders ? defenders->FirstChildElement(kDefenderElement) : nullptr;
    // The elements are dealt out in order until either side runs out; a defender left without one
    // keeps the state the load gave it.
    for (int i = 0; i < defenders_.size() && state; ++i, state = state->NextSiblingElement(kDefenderElement)) {
        defenders_[i]->RestoreState(state);
    }
    if (TiXmlElement* gate = element->FirstChildElement(kGateElement); gate && gate_.body)
        gate_.body->RestoreState(gate);
}
