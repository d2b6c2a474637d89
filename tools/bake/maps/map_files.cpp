/*
 * Derives from a map the data that the game reads beside the picture. BuildField samples the
 * terrain into a grid of flags and heights, closes what a walker cannot reach, and then checks
 * that the spawns survived. BuildDefence moves the castle's own points into the field.
 * FindWaterAreas works from the rendered film instead, by the tag of the water, and cuts the water
 * into stacks of pixel runs.
 */
#include "bake/maps/map_files.h"

#include <algorithm>

#include "bake/maps/castle.h"
#include "bake/maps/ground.h"
#include "bake/maps/props.h"

namespace Bake {
namespace {

constexpr float kCellSize = 64;
// The cell whose lower corner is the field point 0,0; cells before it have negative field
// coordinates.
constexpr GridCell kOrigin = {kGridSize / 2, kGridSize / 2};
constexpr float kSpawnRadius = 3.6f * kCellSize;
// Building any nearer would wall the spawn in.
constexpr float kSpawnClearance = kSpawnRadius + 7 * kCellSize;

Vec2 Corner(GridCell cell) { return Vec2(cell.x - kOrigin.x, cell.y - kOrigin.y) * kCellSize; }
Vec2 Centre(GridCell cell) { return Corner(cell) + kCellSize / 2; }

// Rounds down, not towards zero: -10 belongs to the cell before the origin, and truncation would
// put it in the same cell as +10. The result can lie outside the grid, so check it before
// indexing.
GridCell CellOf(Vec2 point) {
    const glm::ivec2 offset = glm::floor(point / kCellSize);
    return kOrigin + GridCell{offset.x, offset.y};
}

template <class Visit>
void ForEachCell(Visit visit) {
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) visit(GridCell{x, y});
    }
}

// The castle is set at height 0, so z stays a height above level ground, not above the terrain.
vector3d InField(const Placement& castle, Vec3 local) {
    const Vec3 point = Apply(castle.On(0), local);
    return {point.x, point.y, point.z};
}

// Judges the point as if it lay on level ground. A positive margin also accepts points that far
// outside the picture, and a negative one keeps them that far inside its edge.
bool IsInPicture(Vec2 point, float margin) {
    const Vec3 pixel = View::Map().Project({point, 0});
    return pixel.x > -margin && pixel.y > -margin && pixel.x < kMapWidth + margin && pixel.y < kMapHeight + margin;
}

// The first rule that matches decides, so their order matters. Gate ground stays open even off the
// picture or under a prop, and spawn ground is open whatever the terrain says. Where two spawns
// overlap, the one listed first owns the cell.
std::uint16_t FlagsAt(const Terrain& terrain, Vec2 p) {
    constexpr float kOffStage = 100;  // Pixels.
    const MapSource& source = terrain.source;
    const auto standsHere = [p](const Prop& prop) {
        // A prop blocks four fifths of its scaled radius: with a radius of 100 and a scale of 1.5,
        // cell centres nearer than 120.
        return glm::distance(p, prop.placement.at) < PropKindNamed(prop.kind).radius * prop.placement.scale * 0.8f;
    };

    const Vec2 fromGate = source.castle.Local(p);
    if (std::abs(fromGate.y) < kGateHalfWidth && std::abs(fromGate.x) < kGateApron) return FieldGate;
    if (!IsInPicture(p, kOffStage)) return FieldBlocked;

    bool nearSpawn = false;
    for (const Spawn& spawn : source.spawns) {
        // The group sits in the low bits of the flags, which is how BuildField finds it again.
        if (glm::distance(p, spawn.at) < kSpawnRadius) return static_cast<std::uint16_t>(spawn.group | FieldRoad);
        nearSpawn |= glm::distance(p, spawn.at) < kSpawnClearance;
    }
    if (!terrain.IsWalkable(p) || std::ranges::any_of(source.props, standsHere)) return FieldBlocked;

    // Walkers may cross the ring around a spawn and the strip outside the picture, but nothing can
    // be built there. Tower ground also needs this, so it is always fence ground as well.
    const bool buildable = !nearSpawn && IsInPicture(p, 0);
    return (terrain.road(p) < 0 ? FieldRoad : 0) | (buildable ? FieldFenceGround : 0) |
           (buildable && terrain.IsTowerGround(p) ? FieldTowerGround : 0);
}

// Paths are found cell by cell, but a walker takes 2 x 2: it would be led into a narrower gap and stick there. So only
// what a 3 x 3 block can sweep on its way from the gate stays open.
void CloseGaps(LevelFieldFile& field) {
    const auto forBlock = [](GridCell centre, auto visit) {
        for (int i = 0; i < 9; ++i) visit(centre + GridCell{i % 3 - 1, i / 3 - 1});
    };
    std::vector<bool> visited(kGridCellCount), swept(kGridCellCount);
    std::vector<GridCell> frontier = {CellOf({field.goalPosition.x, field.goalPosition.y})};
    while (!frontier.empty()) {
        const GridCell centre = frontier.back();
        frontier.pop_back();
        // A cell can be pushed several times before it is popped. The index is valid because only
        // a centre whose whole block fits pushes its neighbours, and those lie within that block.
        if (visited[centre.y * kGridSize + centre.x]) continue;
        visited[centre.y * kGridSize + centre.x] = true;

        bool fits = true;
        forBlock(centre, [&](GridCell cell) { fits &= IsInsideGrid(cell) && !(field.At(cell).flags & FieldBlocked); });
        if (!fits) continue;
        forBlock(centre, [&](GridCell cell) { swept[cell.y * kGridSize + cell.x] = true; });
        for (const GridCell step : {GridCell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) frontier.push_back(centre + step);
    }
    ForEachCell([&](GridCell cell) {
        // Done only after the flood, which reads these flags. It wipes the spawn group too, and
        // BuildField relies on that.
        if (!swept[cell.y * kGridSize + cell.x]) field.At(cell).flags = FieldBlocked;
    });
}

// A stretch of water within one row of pixels.
struct Run {
    // The end is one past the last wet pixel.
    int y, begin, end;
};

// The outermost columns are left out so that ToArea has room for its margin.
std::vector<Run> RunsInRow(const Film& film, int y) {
    constexpr int kWidestReed = 3;
    std::vector<Run> runs;
    for (int x = 1; x < film.width - 1; ++x) {
        if (film.At(x, y).tag != kWaterTag) continue;
        // The difference counts the dry pixels between: with an end of 10, water at 13 continues
        // the run over three of them, and water at 14 starts a new one.
        if (runs.empty() || x - runs.back().end > kWidestReed) runs.push_back({y, x, x});
        runs.back().end = x + 1;
    }
    return runs;
}

// Drops fall only on open water: a ripple near the bank would drag the bank's colours into it.
bool IsOpenWater(const Film& film, int x, int y) {
    constexpr int kReach = 9;
    for (int i = 0; i < 9; ++i) {
        const int nearX = x + (i % 3 - 1) * kReach, nearY = y + (i / 3 - 1) * kReach;
        if (film.Contains(nearX, nearY) && film.At(nearX, nearY).tag != kWaterTag) return false;
    }
    return true;
}

// Takes one run per row, in consecutive rows from the top, and adds a dry margin of one pixel all
// round. Runs from 10 to 15 in rows 20 and 21 give left 9, width 7, top 19 and height 4.
WaterArea ToArea(const Film& film, const std::vector<Run>& runs) {
    WaterArea area{.left = std::ranges::min(runs, {}, &Run::begin).begin - 1, .top = runs.front().y - 1};
    area.width = std::ranges::max(runs, {}, &Run::end).end + 1 - area.left;
    area.height = runs.back().y + 2 - area.top;
    area.cells.resize(static_cast<std::size_t>(area.width) * area.height);
    for (const Run& run : runs) {
        for (int x = run.begin; x < run.end; ++x) {
            area.cells[(run.y - area.top) * area.width + x - area.left] =
                WaterArea::kWaterCell | (IsOpenWater(film, x, run.y) ? WaterArea::kDropCell : 0);
        }
    }
    return area;
}

}  // namespace

LevelFieldFile BuildField(const Terrain& terrain) {
    LevelFieldFile field{.origin = kOrigin,
                         .cellSize = {kCellSize, kCellSize},
                         .goalPosition = InField(terrain.source.castle, {40, 0, 0})};
    ForEachCell([&](GridCell cell) {
        field.At(cell) = {terrain.WalkingHeight(Corner(cell)), FlagsAt(terrain, Centre(cell))};
    });
    CloseGaps(field);

    for (const Spawn& spawn : terrain.source.spawns) {
        const GridCell cell = CellOf(spawn.at);
        // Must follow CloseGaps: a spawn that was cut off has lost its group by now.
        if (!IsInsideGrid(cell) || (field.At(cell).flags & FieldSpawnGroupMask) != spawn.group) {
            throw BakeError(terrain.source.file,
                            "no road leads from spawn " + std::to_string(spawn.group) + " to the gate");
        }
    }
    return field;
}

Image DrawField(const LevelFieldFile& field, Image picture) {
    const View view = View::Map();
    ForEachCell([&](GridCell cell) {
        const auto [height, flags] = field.At(cell);
        if (flags & FieldBlocked) return;
        // Gate comes before tower and tower before fence, since tower ground carries the fence
        // flag too. Blue is left for any other open cell, roads included.
        const Rgba colour = flags & FieldGate          ? Rgba{255, 0, 0, 255}
                            : flags & FieldTowerGround ? Rgba{0, 90, 0, 255}
                            : flags & FieldFenceGround ? Rgba{255, 255, 0, 255}
                                                       : Rgba{0, 0, 255, 255};
        const Vec3 pixel = view.Project({Centre(cell), height});
        DrawOver(picture, Image(3, 2, colour), static_cast<int>(pixel.x) - 1, static_cast<int>(pixel.y));
    });
    return picture;
}

DefenceFile BuildDefence(const MapSource& source) {
    DefenceFile defence{.gatePosition = InField(source.castle, {40, 0, 0})};
    for (const Vec3 post : DefenderPosts()) {
        const vector3d position = InField(source.castle, post);
        // Posts that are outside the picture or within 12 pixels of its edge are dropped, while
        // ruin points are all kept.
        if (IsInPicture({position.x, position.y}, -12)) defence.defenderPositions.push_back(position);
    }
    for (const Vec3 point : GateRuinPoints()) defence.ruinPoints.push_back(InField(source.castle, point));
    return defence;
}

// The game ripples each row of an area from its first wet pixel to its last, so an area may hold only one run per row.
std::vector<WaterArea> FindWaterAreas(const Film& film) {
    // Every area gets as many drops as any other, which would make a small one boil.
    constexpr int kFewestDropCells = 500;

    std::vector<std::vector<Run>> stacks;
    for (int y = 1; y < film.height - 1; ++y) {
        std::vector<Run> runs = RunsInRow(film, y);
        // The widest run chooses first, so where water forks around an island the wider branch
        // continues the stack and the other starts its own.
        std::ranges::stable_sort(runs, std::greater(), [](const Run& run) { return run.end - run.begin; });
        for (const Run& run : runs) {
            const auto stack = std::ranges::find_if(stacks, [&](const std::vector<Run>& above) {
                // Once a run has joined, the stack ends in row y and no longer matches, which
                // keeps it to one run per row. Ends are exclusive, so runs that meet only at a
                // corner do not join.
                return above.back().y == y - 1 && above.back().begin < run.end && run.begin < above.back().end;
            });
            (stack == stacks.end() ? stacks.emplace_back() : *stack).push_back(run);
        }
    }

    std::vector<WaterArea> areas;
    for (const std::vector<Run>& stack : stacks) {
        WaterArea area = ToArea(film, stack);
        const auto isDropCell = [](std::uint8_t cell) { return cell & WaterArea::kDropCell; };
        if (std::ranges::count_if(area.cells, isDropCell) >= kFewestDropCells) areas.push_back(std::move(area));
    }
    return areas;
}

}  // namespace Bake
