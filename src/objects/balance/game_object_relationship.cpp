/*
 * Holds a table of attacker against target, filled once in the constructor, and answers from it;
 * the overloads for weak references first turn each body into its kind and then end in the same
 * table.
 */
#include "objects/balance/game_object_relationship.h"

#include "objects/body.h"

namespace ObjectGenerator {

namespace {

// Fire does not reach a dragon in the air.
constexpr EnumCBody kFireproofKinds[] = {DragonBlack,      DragonRedSmall,       DragonRedBig,
                                         DragonGreenSmall, DragonGreenSmallLite, DragonGreenBig};

}  // namespace

GameObjectRelationShip::GameObjectRelationShip() {
    // The array has no initial values, so every pair is allowed first and the exceptions are cut
    // out afterwards.
    for (auto& row : canAttack_) row.fill(true);
    for (EnumCBody dragon : kFireproofKinds) canAttack_[Index(TowerFire)][Index(dragon)] = false;
}

bool GameObjectRelationShip::IsObjectCanAttackObject(const WeakRef<CBody>& attacker,
                                                     const WeakRef<CBody>& target) const {
    const CBody* body = attacker.Get();
    return body && IsObjectCanAttackObject(body->GetBodyType(), target);
}

bool GameObjectRelationShip::IsObjectCanAttackObject(EnumCBody attacker, const WeakRef<CBody>& target) const {
    const CBody* body = target.Get();
    return body && IsObjectCanAttackObject(attacker, body->GetBodyType());
}

}  // namespace ObjectGenerator
