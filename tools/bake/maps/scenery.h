// Puts a whole map together: ground, castle, bridges, the props its source places and those it scatters.
#pragma once

#include "bake/maps/terrain.h"

namespace Bake {

struct Scenery {
    Model model;
    Lighting lighting;
};

// The terrain must outlive the result.
Scenery BuildScenery(const Terrain& terrain);

}  // namespace Bake
