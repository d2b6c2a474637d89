// Every character and building of the game as a model, for sprites, icons and menu art alike. Figures stand on the
// origin (a dragon is centred on it) and face +x; a tower shows its best side to the game's camera.
//
//     scene.Add(Character(content, EnumCBody::Goblin).Pose(Action::Walk, 2).model, Move(place) * Turn(90));
//     scene.Add(Tower(EnumCBody::TowerFire, 3).model, Move(hill));
//
// A step that uses them names "models" and "trace" as its code, and LookFile(kind) or kLookFolder as an input.
#pragma once

#include "bake/pipeline/job.h"
#include "bake/trace/model.h"
#include "model/body_kind.h"

namespace Bake {

using ObjectGenerator::EnumCBody;

struct Figure {
    Model model;
    Vec3 weapon = Vec3(0);         // Where its shots start.
    Vec3 body = Vec3(0);           // Where shots at it are aimed.
    std::vector<Vec3> ruinPoints;  // Where a damaged building burns.
    Vec2 shade = Vec2(0);  // Half the length and width of the ground that a walker darkens, below its body point.

    Figure Transformed(const Transform& transform) const;
};

enum class Action { Walk, Attack, Die };

// Each action takes this many beats. An attack starts at rest, winds up, and lands or looses between beats 4 and 5.
constexpr int kBeats = 8;

inline constexpr char kLookFolder[] = "characters";
Path LookFile(EnumCBody kind);

struct Look;

// A monster, the defender or a blood splash.
class Character {
public:
    Character(const Content& content, EnumCBody kind);

    Figure Pose(Action action, float beat) const;

private:
    std::shared_ptr<const Look> look_, mount_;
};

Figure Tower(EnumCBody kind, int level);      // Levels 1 to 3.
Figure TowerRuin(EnumCBody kind, int stage);  // 1 for the stump, 2 for the rubble.
Figure Fence(float length, bool broken);      // Along x, centred.
Figure FencePointer();
Figure Flame(float beat);

}  // namespace Bake
