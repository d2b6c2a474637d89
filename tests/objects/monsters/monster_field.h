// The small battlefield with a field of our own: walls where a test wants them, monsters with real controllers but
// no pictures, and buildings that are plain targets standing on the grid's cells.
#pragma once

#include <vector>

#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "objects/battlefield.h"
#include "objects/monsters/monster_controller.h"

namespace Testing {

class MonsterField : public Battlefield {
protected:
    // The cells of the field as the map shows them run from (8, 8) to (71, 55); the goal is near the right edge.
    static constexpr GridCell kGoal{68, 30};

    // Every cell inside the border is road on which towers and fences may stand, but for the walls. On sheltering
    // cells no tower or shooter may engage a unit.
    void LoadField(const std::vector<GridCell>& walls = {}, const std::vector<GridCell>& sheltering = {});
    // Walls round the square of `half` cells about `centre`, which no path reaches.
    static std::vector<GridCell> Pocket(GridCell centre, int half);
    static vector2d<float> Centre(GridCell cell);
    static GridCell CellOf(vector2d<float> point) { return Road().CellOf(point); }

    struct MonsterSheet {
        float speed = 0.1f;  // plane units per ms
        int life = 100;
        int reward = 7;
        int hit = 10;
        float splashRadius = 0;
        float attackRadius = 0;
        int attackPeriod = 0;
        ObjectGenerator::EnumWeapon weapon = ObjectGenerator::EnumWeapon::None;
        int weaponLevel = 0;
    };
    // Puts the monster, in its first state, on the field and in the world.
    template <class Controller = MonsterController>
    AutoRef<CBody> AddWalker(GridCell at, const MonsterSheet& sheet = {}, Kind kind = Kind::Goblin) {
        return AddWalker(MakeRef<Controller>(), at, sheet, kind);
    }
    AutoRef<CBody> AddWalker(const AutoRef<MonsterController>& controller, GridCell at, const MonsterSheet& sheet,
                             Kind kind);
    // A target that holds the cells round `cell` as a tower does, and stands in the world's tower list.
    AutoRef<CBody> AddTarget(GridCell cell, int life = 1000, Kind kind = Kind::TowerArcher);
    // A fence in the world's fence list, holding no cells.
    AutoRef<CBody> AddFence(GridCell cell, int life = 1000);
    void RemoveTarget(const AutoRef<CBody>& target);

    template <class Controller = MonsterController>
    static Controller& ControllerOf(const AutoRef<CBody>& body) {
        return dynamic_cast<Controller&>(*body->GetController());
    }
    static bool IsInWorld(const AutoRef<CBody>& body);
    static void Kill(const AutoRef<CBody>& monster);
    // Runs frames until `done` holds or `ms` have passed; says whether it holds.
    template <class Condition>
    static bool RunUntil(Condition done, int ms = 20'000) {
        for (int elapsed = 0; elapsed < ms; elapsed += 16) {
            if (done()) return true;
            Run(16);
        }
        return done();
    }
    bool GridIsAsLoaded() const;

    // The state words of the grid as loaded.
    std::vector<std::uint16_t> loadedStates;
    std::vector<AutoRef<CBody>> targets;
};

}  // namespace Testing
