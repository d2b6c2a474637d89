// The ground and the water of a map, painted from its terrain.
#pragma once

#include "bake/maps/terrain.h"

namespace Bake {

// The tag of the water's surface.
constexpr int kWaterTag = 1;

// The terrain must outlive the model.
Model BuildGround(const Terrain& terrain);

// The glow that lava throws on its banks.
std::vector<Lamp> LavaLamps(const Terrain& terrain);

}  // namespace Bake
