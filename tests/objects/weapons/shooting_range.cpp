/*
 * Provides the setting for the weapon tests: the game services, a substituted scene, and bodies
 * whose marks count the hits they take. The constructor starts the services before anything uses
 * them, and the destructor undoes it in reverse. Bodies are kept by the range and not by the
 * world, so tests put them into a collision pool themselves.
 */
#include "objects/weapons/shooting_range.h"

#include "core/fast_math.h"
#include "core/random.h"
#include "game/field/object_collision_manager.h"
#include "game/world/world.h"
#include "objects/balance/game_object_relationship.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "support/services.h"

namespace WeaponTesting {
namespace {

using RangeServices = Testing::Services<ConfigManager, DisplayManager, ObjectGenerator::GameObjectRelationShip,
                                        ObjectGenerator::AbstractEffectFactory, ObjectGenerator::AbstractWeaponFactory,
                                        Collision::ObjectCollisionManager, CWorld>;

}  // namespace

// Takes the physical damage off as it is, without any defence, so a hit of 10 turns a life of 100
// into 90. The hit must not be null.
void Mark::OnHit(const WeakRef<IUnknownObject>& /*attacker*/, const Model::HitCharacteristic* hit) {
    if (!isCanBeAttacked()) return;
    ++hits;
    SetLife(life_ - hit->physical);
}

ShootingRange::ShootingRange() {
    InitFastMath();
    // A fixed seed makes each run draw the same random numbers.
    Math::SetRandomSeed(5);
    Math::InitStatictic();
    RangeServices::Initialize();
    CWorld::Instance()->Resume();
    substitution_.emplace(scene);
}

ShootingRange::~ShootingRange() {
    // Bodies let go of their resources while the services still run.
    for (const AutoRef<CBody>& body : bodies) body->FreeResources();
    bodies.clear();
    CWorld::Instance()->FreeResources();
    substitution_.reset();
    RangeServices::Terminate();
}

AutoRef<CBody> ShootingRange::AddBody(vector3d at, Kind kind, int life) {
    const auto mark = MakeRef<Mark>();
    mark->SetLife(life);
    mark->SetPosition(at);
    const auto body = MakeRef<CBody>();
    body->SetBodyType(kind);
    body->SetController(mark);
    bodies.push_back(body);
    return body;
}

// Adds to what the pool already holds, so clear it before filling it again. Bodies added to the
// range later are not found until the next call.
void ShootingRange::FillPool(Collision::ID_TYPE_OF_COLLISION_PULL pool) const {
    auto& pools = *Collision::ObjectCollisionManager::Instance();
    for (const AutoRef<CBody>& body : bodies) pools.AddIfAttackable(pool, body);
    pools.BuildBSPTree(pool);
}

ObjectGenerator::Shot ShootingRange::ShotAt(const AutoRef<CBody>& target, const AutoRef<CBody>& shooter) {
    ObjectGenerator::Shot shot;
    // Without a shooter the shot starts from the origin.
    shot.from = shooter ? shooter->GetObjectPosition() : vector3d{};
    shot.to = target->GetObjectPosition();
    shot.targetPosition = target->GetObjectPosition();
    shot.target = target;
    shot.shooter = shooter;
    shot.hit.physical = 10;
    return shot;
}

// Rounds up to whole frames, so 15 ms at 10 a frame gives two updates, and stops early once the
// projectile has ended.
void ShootingRange::Fly(ParticleEngine::AnimatedEffect& projectile, int ms, int frameMs) {
    for (int elapsed = 0; elapsed < ms && !projectile.isObjectDeallocated(); elapsed += frameMs) {
        projectile.update(frameMs);
    }
}

int ShootingRange::EffectCount() { return static_cast<int>(CWorld::Instance()->Effects().size()); }

}  // namespace WeaponTesting
