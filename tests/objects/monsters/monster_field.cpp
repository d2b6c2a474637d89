/*
 * Builds the small battlefield for monster tests and puts walkers, targets and fences on it.
 * LoadField makes an open field with optional walls and keeps a copy of the cell states, against
 * which GridIsAsLoaded later compares the road. Tests speak in grid cells, and Centre turns these
 * into world positions. AddTarget and RemoveTarget belong together, because a target also occupies
 * cells of the road that have to be freed with the same footprint.
 */
#include "objects/monsters/monster_field.h"

#include <algorithm>

#include "game/field/level_field_file.h"

namespace Testing {
namespace {

// The grid cell whose corner lies at world position 0, 0. Centre and the loaded file have to share
// it, or bodies would stand in other cells than the tests name.
constexpr GridCell kOrigin{8, 8};
// Round a target's centre; a tower's footprint takes the 3 x 3 cells about it.
constexpr float kTargetFootprint = 18;

}  // namespace

// The half moves from the corner to the middle: cell {8, 8} gives half a cell on both axes, and
// cells before the origin give negative positions.
vector2d<float> MonsterField::Centre(GridCell cell) {
    return {(cell.x - kOrigin.x + 0.5f) * kFieldCell, (cell.y - kOrigin.y + 0.5f) * kFieldCell};
}

// Walls form a closed ring one cell outside `half`. A half of 2 leaves 5 x 5 free cells inside a
// ring 7 cells wide. The corners are listed twice, which does no harm because LoadField only
// assigns their flags.
std::vector<GridCell> MonsterField::Pocket(GridCell centre, int half) {
    std::vector<GridCell> walls;
    const int wall = half + 1;
    for (int d = -wall; d <= wall; ++d) {
        walls.insert(walls.end(), {{centre.x + d, centre.y - wall},
                                   {centre.x + d, centre.y + wall},
                                   {centre.x - wall, centre.y + d},
                                   {centre.x + wall, centre.y + d}});
    }
    return walls;
}

void MonsterField::LoadField(const std::vector<GridCell>& walls, const std::vector<GridCell>& sheltering) {
    LevelFieldFile file;
    file.origin = kOrigin;
    file.cellSize = {kFieldCell, kFieldCell};
    file.goalPosition = {Centre(kGoal).x, Centre(kGoal).y, 0};
    // The outer border is left out and keeps the flags of a new file.
    for (int y = kGridBorder; y < kGridSize - kGridBorder; ++y) {
        for (int x = kGridBorder; x < kGridSize - kGridBorder; ++x) {
            file.At({x, y}).flags = FieldRoad | FieldTowerGround | FieldFenceGround;
        }
    }
    for (const GridCell cell : walls) file.At(cell).flags = FieldBlocked;
    // Adds to the flags instead of replacing them, so a sheltering cell can still be walked and
    // built on. It comes after the walls, whose assignment would wipe the mark.
    for (const GridCell cell : sheltering) file.At(cell).flags |= FieldMarked;
    Road().Load(file, {});
    // Taken before any body is added, and replaced whenever a field is loaded again.
    loadedStates.assign(Road().CellStates().begin(), Road().CellStates().end());
}

AutoRef<CBody> MonsterField::AddWalker(const AutoRef<MonsterController>& controller, GridCell at,
                                       const MonsterSheet& sheet, Kind kind) {
    Model::MonsterLevelData levels;
    levels.levelCount = 1;
    Model::MonsterCharacteristic& level = levels.levels[0];
    level.level = 0;
    // Walkers start with full life.
    level.life = level.maxLife = sheet.life;
    level.reward = sheet.reward;
    level.speed = sheet.speed;
    level.hit.physical = sheet.hit;
    level.splashRadius = sheet.splashRadius;
    level.attackRadius = sheet.attackRadius;
    level.attackPeriod = sheet.attackPeriod;
    level.weapon = sheet.weapon;
    level.weaponLevel = sheet.weaponLevel;
    controller->SetLevelData(levels);

    const auto body = MakeRef<CBody>();
    body->SetBodyType(kind);
    body->SetController(controller);
    controller->SetPositionOnPlane(Centre(at));
    World().AddPersonage(body);
    return body;
}

AutoRef<CBody> MonsterField::AddTarget(GridCell cell, int life, Kind kind) {
    const auto body = MakeRef<CBody>();
    body->SetBodyType(kind);
    body->SetController(MakeRef<Dummy>());
    body->GetController()->SetLife(life);
    body->SetPositionOnPlane(Centre(cell));
    // EXPECT and not ASSERT, because a failed ASSERT cannot leave a function that returns a value.
    EXPECT_EQ(Road().SetTowerAtPosition(Centre(cell), kTargetFootprint, 0, body), PlaneRoad::kTowerPlaced);
    World().AddTower(body);
    targets.push_back(body);
    return body;
}

// Unlike AddTarget, this does not claim cells as a tower or enter the body in `targets`, so
// RemoveTarget is not its counterpart.
AutoRef<CBody> MonsterField::AddFence(GridCell cell, int life) {
    const auto body = MakeRef<CBody>();
    body->SetBodyType(Kind::FenceWood);
    body->SetController(MakeRef<Dummy>());
    body->GetController()->SetLife(life);
    body->SetPositionOnPlane(Centre(cell));
    World().AddFence(body);
    return body;
}

void MonsterField::RemoveTarget(const AutoRef<CBody>& target) {
    // Position and footprint must be those used in AddTarget, or other cells than the occupied
    // ones would be freed.
    Road().RemoveTowerAtPosition(target->GetController()->GetPositionOnPlane(), kTargetFootprint, 0);
    target->GetController()->MarkObjectAsDeallocated(true);
    std::erase(targets, target);
}

bool MonsterField::IsInWorld(const AutoRef<CBody>& body) {
    const auto units = World().Units();
    return std::find(units.begin(), units.end(), body) != units.end();
}

void MonsterField::Kill(const AutoRef<CBody>& monster) {
    // Far more than the life these tests give a monster. The blow goes through OnHit, so the
    // monster dies as it would in play, but with no attacker named.
    const Model::HitCharacteristic blow{.physical = 100'000};
    monster->GetController()->OnHit({}, &blow);
}

bool MonsterField::GridIsAsLoaded() const {
    return std::equal(loadedStates.begin(), loadedStates.end(), Road().CellStates().begin());
}

}  // namespace Testing
