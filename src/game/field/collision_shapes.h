// What goes into a collision pool, what a query asks, and who hears its answers.
#pragma once

#include <utility>

#include "core/ref.h"
#include "core/vector.h"
#include "model/body_kind.h"

class CBody;

namespace Collision {

class FastObjectCollisionDetectionDelegate : public virtual IUnknownObject {
public:
    // Gets each body in reach that the asking kind may attack. True accepts it and ends the search.
    virtual bool OnDetermineIntersection(const WeakRef<CBody>& body) = 0;
};

struct SimpleBoxShape {
    AutoRef<CBody> body;
    vector3d position;
};

// Height helps: a body below the centre is reached from beyond the radius, one above it only from within.
struct SimpleBoxShapeCircle {
    SimpleBoxShapeCircle(AutoRef<FastObjectCollisionDetectionDelegate> delegate, ObjectGenerator::EnumCBody askingKind)
        : delegate(std::move(delegate)), askingKind(askingKind) {}

    float radius = 0;
    vector3d centre;
    AutoRef<FastObjectCollisionDetectionDelegate> delegate;
    ObjectGenerator::EnumCBody askingKind;
};

}  // namespace Collision
