// What the game must know about a map besides its picture.
#pragma once

#include "bake/maps/terrain.h"
#include "game/field/level_field_file.h"
#include "game/world/defence_file.h"
#include "render/water/water_file.h"

namespace Bake {

// Throws a BakeError when a spawn has no way to the gate.
LevelFieldFile BuildField(const Terrain& terrain);
// The grid drawn over the picture: towers green, fences only yellow, gate red, spawns blue.
Image DrawField(const LevelFieldFile& field, Image picture);

DefenceFile BuildDefence(const MapSource& source);

std::vector<WaterArea> FindWaterAreas(const Film& film);

}  // namespace Bake
