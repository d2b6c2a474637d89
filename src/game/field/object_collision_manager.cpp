/*
 * Each call is passed on to the pool that its id names, and an id outside the enum is ignored or
 * answered with false. A refill runs in the order Clear, additions, then BuildBSPTree for each
 * pool that was filled.
 */
#include "game/field/object_collision_manager.h"

#include "objects/base_controller.h"
#include "objects/body.h"

namespace Collision {

namespace {

// The id is used as an array index, so it is checked before each access.
bool IsPool(ID_TYPE_OF_COLLISION_PULL pool) { return pool >= PULL_NONE && pool <= PULL_FENCE_FIGHTERS; }

}  // namespace

ObjectCollisionManager::ObjectCollisionManager() {
    // Creating all pools here lets the other methods use them without a null test.
    for (auto& pool : pools_) pool = MakeRef<FastObjectCollisionDetection>();
}

ObjectCollisionManager::~ObjectCollisionManager() = default;

void ObjectCollisionManager::AddObject(ID_TYPE_OF_COLLISION_PULL pool, SimpleBoxShape shape) {
    if (IsPool(pool)) pools_[pool]->AddObject(std::move(shape));
}

bool ObjectCollisionManager::AddIfAttackable(ID_TYPE_OF_COLLISION_PULL pool, const AutoRef<CBody>& body) {
    if (!body || !body->GetController() || !body->GetController()->isCanBeAttacked()) return false;
    // The result speaks of the body alone: it is true even if the pool is full and ignores the
    // addition.
    AddObject(pool, {body, body->GetObjectPosition()});
    return true;
}

void ObjectCollisionManager::BuildBSPTree(ID_TYPE_OF_COLLISION_PULL pool) {
    if (IsPool(pool)) pools_[pool]->BuildBSPTree();
}

void ObjectCollisionManager::Clear() {
    for (auto& pool : pools_) pool->ClearObjects();
}

bool ObjectCollisionManager::FindIntersectionCircleWithObject(ID_TYPE_OF_COLLISION_PULL pool,
                                                              const SimpleBoxShapeCircle& circle) const {
    return IsPool(pool) && pools_[pool]->FindIntersectionCircleWithObject(circle);
}

}  // namespace Collision
