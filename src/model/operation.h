// A task that the world steps every frame until it says that it has finished.
#pragma once

#include "core/ref.h"

namespace Model {

class Operation : public virtual IUnknownObject {
public:
    virtual bool IsUpdatable() { return true; }
    virtual void update(int ms) = 0;
    virtual bool isObjectDeallocated() = 0;
    virtual void FreeResources() = 0;

    // Kept by the world, so that an operation added twice is stepped once.
    bool isInWorld = false;
};

}  // namespace Model
