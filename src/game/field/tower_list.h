// All that the path finders need to know of the world.
#pragma once

#include <span>

#include "core/ref.h"

class CBody;

class TowerList {
public:
    virtual std::span<const AutoRef<CBody>> Towers() const = 0;

protected:
    ~TowerList() = default;
};
