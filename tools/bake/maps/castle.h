// The castle that the player defends, and the bridges on the way to it. In the castle's own space the gate stands on
// the origin and faces +x, the wall runs along y, and the town lies behind it.
#pragma once

#include "bake/maps/map_source.h"

namespace Bake {

struct Bridge;

// The ground that the attackers strike the gate from lies within this of the origin, along the wall and before it.
constexpr float kGateHalfWidth = 260;
constexpr float kGateApron = 110;

Model BuildCastle(const Palette& palette);
// In the castle's own space.
std::vector<Vec3> DefenderPosts();
std::vector<Vec3> GateRuinPoints();
std::vector<Lamp> CastleTorches();

// From a field point to the walls; negative inside them.
float DistanceFromCastle(const Placement& castle, Vec2 point);

// In the bridge's own space.
Model BuildBridge(const Palette& palette, const Bridge& bridge);

}  // namespace Bake
