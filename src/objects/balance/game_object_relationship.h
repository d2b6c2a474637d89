// Which kind of body may attack which.
#pragma once

#include <array>

#include "core/ref.h"
#include "core/singleton.h"
#include "model/body_kind.h"

class CBody;

namespace ObjectGenerator {

class GameObjectRelationShip : public IUnknownObject, public SingletonBase<GameObjectRelationShip> {
public:
    GameObjectRelationShip();

    bool IsObjectCanAttackObject(EnumCBody attacker, EnumCBody target) const {
        return canAttack_[Index(attacker)][Index(target)];
    }
    // False when a body is gone.
    bool IsObjectCanAttackObject(const WeakRef<CBody>& attacker, const WeakRef<CBody>& target) const;
    bool IsObjectCanAttackObject(EnumCBody attacker, const WeakRef<CBody>& target) const;

private:
    std::array<std::array<bool, kBodyKindCount>, kBodyKindCount> canAttack_;
};

}  // namespace ObjectGenerator
