// Answers "who is within this circle?" from six pools of bodies, which the world refills four times a second.
#pragma once

#include <array>

#include "core/singleton.h"
#include "core/static_array.h"
#include "game/field/fast_object_collision_detection.h"

namespace Collision {

enum ID_TYPE_OF_COLLISION_PULL : int {
    PULL_NONE = 0,
    PULL_UNITS = 1,
    PULL_DEFENCE = 2,  // towers, the gate and its defenders
    PULL_FENCES = 3,
    PULL_FIGHTERS = 4,        // units that fight something other than a fence
    PULL_FENCE_FIGHTERS = 5,  // units that fight a fence
};

class ObjectCollisionManager : public virtual IUnknownObject, public SingletonBase<ObjectCollisionManager> {
public:
    ObjectCollisionManager();
    ~ObjectCollisionManager() override;

    void AddObject(ID_TYPE_OF_COLLISION_PULL pool, SimpleBoxShape shape);
    // Adds the body where it stands now, if it can be attacked; says whether it can.
    bool AddIfAttackable(ID_TYPE_OF_COLLISION_PULL pool, const AutoRef<CBody>& body);
    // Queries see a pool's additions only after this.
    void BuildBSPTree(ID_TYPE_OF_COLLISION_PULL pool);
    void Clear();

    // True when the circle's delegate accepted a body.
    bool FindIntersectionCircleWithObject(ID_TYPE_OF_COLLISION_PULL pool, const SimpleBoxShapeCircle& circle) const;

    // Asks the pools in order, until the delegate accepts a body.
    template <int N>
    bool FindIntersectionCircleWithObject(const StaticArray<ID_TYPE_OF_COLLISION_PULL, N>& pools,
                                          const SimpleBoxShapeCircle& circle) const {
        for (const auto pool : pools) {
            if (FindIntersectionCircleWithObject(pool, circle)) return true;
        }
        return false;
    }

private:
    std::array<AutoRef<FastObjectCollisionDetection>, PULL_FENCE_FIGHTERS + 1> pools_;
};

}  // namespace Collision
