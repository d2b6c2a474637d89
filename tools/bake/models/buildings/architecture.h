// The building blocks of towers. Whatever hangs on a wall is built at the origin, upright, and facing +x.
#pragma once

#include "bake/models/figure.h"
#include "bake/models/props.h"

namespace Bake {

// So many sides look round.
constexpr int kRound = 28;

// The field angle that looks straight at the game's camera. The sun lights the side to its left.
constexpr float kFront = -45;

// Hangs something on a wall that is `radius` from the tower's axis.
Transform OnWall(float degrees, float radius, float z);

Model Door(float width, float height, Colour frame);
Model Window(float width, float height, const Material& pane, Colour frame);
Model WallBanner(float width, float length, Colour colour);  // Hanging from the origin.
Model Steps(float width, int count, Colour colour);          // Rising towards the wall.

// Tapering walls from `bottom` to `top`, as {radius, z}. A square wall's radius is half its side.
Model RoundWall(Vec2 bottom, Vec2 top, Colour stone);
Model FlatWall(Vec2 bottom, Vec2 top, int sides, const Material& material);
// A projecting course of dressed stone or metal.
Model Band(float radius, float z, float height, int sides, const Material& material);

// A floor on corbels with a battlement round it; the floor is at z = 0. Square with 4 sides, else round.
Model Battlement(float radius, int sides, Colour stone);
// A flared roof with a gold finial, its eaves at z = 0.
Model Spire(float radius, float height, int sides, Colour tiles);
// The footing that every tower stands on.
Model Plinth(float radius, int sides, Colour stone);

// What is left of a tower is built from these.
struct TowerStyle {
    EnumCBody kind;
    Figure (*build)(int level);
    float radius;
    int sides;
    std::uint32_t stone;
    std::uint32_t accent;
};

extern const TowerStyle kArcherTower, kCrossbowTower, kFireTower, kFrostTower, kStormTower;

// Fills in where shots at the tower are aimed and where it burns, from the size of its shaft.
Figure FinishTower(const Model& model, Vec3 weapon, float radius, float height);

}  // namespace Bake
