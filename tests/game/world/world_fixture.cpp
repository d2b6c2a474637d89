/*
 * Starts the services that a bare world needs, in an order that the destructor reverses for the
 * world, the range ring and the collision pools, and makes bodies whose controllers write the
 * world's calls into the test's journal.
 */
#include "world_fixture.h"

#include "core/fast_math.h"
#include "core/random.h"
#include "game/field/object_collision_manager.h"
#include "platform/config_manager.h"
#include "render/tower_shape_radius.h"

namespace Testing {

void ProbeController::update(int /*ms*/) {
    ++updates;
    journal_->push_back(name_ + " update");
    // Runs after the entry is written, so whatever the callback adds to the journal comes after
    // this update.
    if (onUpdate) onUpdate();
}

bool ProbeController::isCanBeAttacked() {
    ++askedIfAttackable;
    // The question is only counted; the answer is the base controller's own.
    return BaseController::isCanBeAttacked();
}

void ProbeController::FreeResources() {
    ++freed;
    journal_->push_back(name_ + " free");
    BaseController::FreeResources();
}

WorldTest::WorldTest() {
    InitFastMath();
    Math::SetRandomSeed(1);
    Math::InitStatictic();
    ConfigManager::Initialize();
    Collision::ObjectCollisionManager::Initialize();
    TowerShapeRadius::Initialize();
    CWorld::Initialize();
}

WorldTest::~WorldTest() {
    CWorld::Terminate();
    TowerShapeRadius::Terminate();
    Collision::ObjectCollisionManager::Terminate();
}

AutoRef<CBody> WorldTest::Body(const std::string& name, ObjectGenerator::EnumCBody kind) {
    AutoRef<CBody> body = MakeRef<CBody>();
    body->SetBodyType(kind);
    body->SetController(MakeRef<ProbeController>(&journal, name));
    return body;
}

}  // namespace Testing
