// One collision pool: a snapshot of body positions with a 2-d tree over it.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "game/field/collision_shapes.h"

namespace Collision {

class FastObjectCollisionDetection : public virtual IUnknownObject {
public:
    static constexpr int kCapacity = 7656;

    FastObjectCollisionDetection();
    ~FastObjectCollisionDetection() override;

    // A full pool ignores the addition.
    void AddObject(SimpleBoxShape shape);
    void ClearObjects();
    void BuildBSPTree();
    // Offers bodies in tree order: a node, then its upper side, then its lower side.
    bool FindIntersectionCircleWithObject(const SimpleBoxShapeCircle& circle) const;

private:
    enum class Axis { X, Y };
    static constexpr std::int16_t kNone = -1;

    struct Entry {
        AutoRef<CBody> body;
        vector3d position;
        std::int16_t lower = kNone;
        std::int16_t upper = kNone;
    };

    static Axis Other(Axis axis) { return axis == Axis::X ? Axis::Y : Axis::X; }
    static float Along(Axis axis, const vector3d& point) { return axis == Axis::X ? point.x : point.y; }

    std::int16_t MadeRecursiveBSP(Axis axis, int lo, int hi);
    bool Walk(Axis axis, int node, const SimpleBoxShapeCircle& circle, float bestHeightTerm) const;

    std::vector<Entry> entries_;
    int root_ = kNone;
    float lowestZ_ = std::numeric_limits<float>::infinity();
};

}  // namespace Collision
