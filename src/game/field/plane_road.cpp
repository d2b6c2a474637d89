/*
 * Keeps the level's grid: heights, cell states, the bodies on the cells, fence lists, unit
 * presence counts and the two distance maps. Load builds all of it from a level file and fills
 * both maps with the quick estimate, after which update lets the two finders refine them frame by
 * frame. Units and towers are first tested against the cell states and then marked by adding to
 * them, so each mark has to be taken back by a removal with the same arguments. Fences instead set
 * bits backed by per-cell lists, which lets several bodies share a cell.
 */
#include "game/field/plane_road.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/log.h"
#include "game/field/level_field_file.h"
#include "game/field/object_point_generator.h"
#include "game/field/path_finder_async.h"
#include "game/field/path_finder_async_building_priority.h"
#include "game/world/defence_manager.h"
#include "platform/files.h"

namespace {

constexpr int kLastCell = kGridSize - 1;
constexpr std::uint16_t kWalkerAdd = 1;
constexpr std::uint16_t kFighterAdd = CellFighter;
constexpr std::uint16_t kTowerAdd = 3;
constexpr std::uint16_t kZoneAdd = CellTowerZone;
// What keeps a unit's presence square from being taken: tower, solid bound or gate.
constexpr std::uint16_t kKeepsUnitsOff = CellTower | CellFenceBoundSolid | CellGate;
constexpr std::uint16_t kTowerOrGate = CellTower | CellGate;
constexpr std::uint16_t kWalkerOrFighter = CellWalker | CellFighter;
constexpr std::uint16_t kWalkerGateOrFighter = CellWalker | CellGate | CellFighter;
// Any half size beyond this covers the whole grid.
constexpr int kMaxHalf = kGridSize;

// Lets a point outside the grid use the nearest border cell.
int ClampCell(int index) { return std::clamp(index, 0, kLastCell); }

// The grid index of a plane coordinate, origin + floor(coordinate * inverse). Values far off the grid, and those that
// are not numbers, are pulled in to a fixed distance outside it, so that no conversion overflows.
int AxisCell(int origin, float coordinate, float inverse) {
    constexpr double kFar = 4.0 * kGridSize;
    // The sum stays in double until the range checks are done, because converting an out-of-range
    // value to int is undefined.
    const double cell = static_cast<double>(origin) + std::floor(static_cast<double>(coordinate * inverse));
    if (!(cell > -kFar)) return -static_cast<int>(kFar);
    if (cell > kFar) return static_cast<int>(kFar);
    return static_cast<int>(cell);
}

// A point that is not a number, or too far out to have a place inside its cell, sits at the cell's corner.
float WithinCell(float fraction) { return std::isfinite(fraction) ? fraction : 0.0f; }

// The four cells that a unit at `corner` stands on, in the order they are examined.
std::array<GridCell, 4> UnitCells(GridCell corner) {
    return {corner, GridCell{corner.x + 1, corner.y}, GridCell{corner.x, corner.y + 1},
            GridCell{corner.x + 1, corner.y + 1}};
}

struct CellSpan {
    int low;
    int high;
};

// Rows or columns within `half` of `centre`, cut to the grid.
CellSpan SpanAround(int centre, int half) {
    half = std::clamp(half, 0, kMaxHalf);
    return {std::max(0, centre - half), std::min(kLastCell, centre + half)};
}

}  // namespace

// The references point into `ground_`, and the building finder's constructor already asks the road
// for its map, so `ground_` has to be initialized before them. The order of declaration in the
// class decides this, not the order of this list.
PlaneRoad::PlaneRoad()
    : ground_(std::make_unique<Ground>(this)),
      heights_(ground_->heights),
      cellStates_(ground_->cellStates),
      cellBodies_(ground_->cellBodies),
      cellLists_(ground_->cellLists),
      unitPresence_(ground_->unitPresence),
      adoptCost_(ground_->adoptCost),
      mainFieldMap_(ground_->mainFieldMap),
      buildingFieldMap_(ground_->buildingFieldMap),
      pointGenerator_(std::make_unique<ObjectPointGenerator>(this)),
      mainFinder_(std::make_unique<PathFinderAsync>(this)),
      buildingFinder_(std::make_unique<PathFinderAsyncBuildingPriority>(this)) {}

// Defaulted here, where the finders and the point generator are complete types, as unique_ptr
// needs in order to delete them.
PlaneRoad::~PlaneRoad() = default;

// Loading and the level's life.

bool PlaneRoad::LoadFromFile(const char* path, const DefenceManager& defence) {
    ResetFinders();
    std::vector<std::uint8_t> bytes;
    if (!ReadAllFile(path, bytes)) return false;  // the file layer has logged it
    return LoadFromBytes(bytes, path, defence);
}

// Bytes that cannot be read leave the current ground as it was. A map without entry points is
// noticed only after Load has replaced the ground, so after that failure the old level is gone.
bool PlaneRoad::LoadFromBytes(std::span<const std::uint8_t> bytes, const char* name, const DefenceManager& defence) {
    std::string error;
    const std::optional<LevelFieldFile> file = LevelFieldFile::Read(bytes, error);
    if (!file) {
        Log("The ground of the map \"%s\" %s", name, error.c_str());
        return false;
    }
    Load(*file, defence.GetGateObject());
    if (!pointGenerator_->HasPoints()) {
        Log("The ground of the map \"%s\" leaves monsters nowhere to enter", name);
        return false;
    }
    return true;
}

// Origin and cell size have to be set before CellOf can find the goal cell, and all cell states
// have to be final before CalculatePath reads them. The finders are reset at the end once more, so
// they start from the new maps.
void PlaneRoad::Load(const LevelFieldFile& file, const WeakRef<CBody>& gate) {
    ResetFinders();
    origin_ = file.origin;
    cellSize_ = file.cellSize;
    invCellSize_ = {1.0f / cellSize_.x, 1.0f / cellSize_.y};
    goalPosition_ = file.goalPosition;
    pointGenerator_->Clear();

    for (int row = 0; row < kGridSize; ++row) {
        for (int column = 0; column < kGridSize; ++column) {
            const GridCell cell{column, row};
            const LevelFieldFile::Cell& source = file.At(cell);
            const std::uint16_t f = source.flags;
            unitPresence_[cell] = 0;
            adoptCost_[cell] = 0;
            cellBodies_[cell] = nullptr;
            cellLists_[cell].Clear();

            std::uint16_t state = CellFree;
            // A cell flagged both as gate and as blocked becomes a gate.
            if (f & FieldGate) {
                state = CellGate;
                cellBodies_[cell] = gate;
            } else if (f & FieldBlocked) {
                state = CellBlocked;
            }
            // Entry points are registered before the border is blocked below, so a point on a
            // border cell still counts.
            if (const int group = f & FieldSpawnGroupMask) pointGenerator_->AddPoint(row, column, group);
            if (f & FieldFenceGround) state |= CellFenceGround;
            if (f & FieldTowerGround) state |= CellTowerGround;
            if (f & FieldMarked) state |= CellMarked;
            // The border overrides everything set so far, even a gate and its body. The road bit
            // is added afterwards and survives on border cells.
            if (column < kGridBorder || row < kGridBorder || column > kLastCell - kGridBorder ||
                row > kLastCell - kGridBorder) {
                state = CellBlocked;
                cellBodies_[cell] = nullptr;
            }
            if (f & FieldRoad) state |= CellRoad;
            cellStates_[cell] = state;
            heights_[cell] = std::isfinite(source.height) ? source.height : 0.0f;
        }
    }
    goalCell_ = CellOf({goalPosition_.x, goalPosition_.y});
    adoptCost_.fill(0);
    mainFieldMap_.CalculatePath(goalCell_);
    buildingFieldMap_.CalculatePath(goalCell_);
    ResetFinders();
    pointGenerator_->PreCompute();
}

// Cell states, fence lists and presence counts stay as they are. The gate's body is looked up
// anew, because the cells may still refer to the one from the previous run.
void PlaneRoad::RestartLevel(const DefenceManager& defence) {
    ResetFinders();
    CheckPlaneRoadStructure(defence);
    PreCompute();
}

void PlaneRoad::PreCompute() {
    adoptCost_.fill(0);
    mainFieldMap_.CalculatePath(goalCell_);
    buildingFieldMap_.CalculatePath(goalCell_);
    ResetFinders();
    pointGenerator_->PreCompute();
}

void PlaneRoad::CheckPlaneRoadStructure(const DefenceManager& defence) {
    const WeakRef<CBody> gate = defence.GetGateObject();
    for (int index = 0; index < kGridCellCount; ++index) {
        if (cellStates_[index] & CellGate) cellBodies_[index] = gate;
    }
}

void PlaneRoad::FreeResources() { ResetFinders(); }

// Initialize does nothing while a finder is busy, so calling it every frame starts the next cycle
// on the first frame after one has ended.
void PlaneRoad::update(int ms) {
    mainFinder_->Initialize();
    buildingFinder_->Initialize();
    mainFinder_->update(ms);
    buildingFinder_->update(ms);
}

void PlaneRoad::ResetFinders() {
    mainFinder_->Reset();
    buildingFinder_->Reset();
}

// Cells and heights.

GridCell PlaneRoad::CellOf(vector2d<float> pos) const {
    return {AxisCell(origin_.x, pos.x, invCellSize_.x), AxisCell(origin_.y, pos.y, invCellSize_.y)};
}

// Gives the corner with the lowest coordinates, the inverse of CellOf: with origin 64 and cell
// size 0.5, column 66 starts at 1.0.
vector2d<float> PlaneRoad::CornerOf(GridCell cell) const {
    return {static_cast<float>(static_cast<double>(cell.x) - origin_.x) * cellSize_.x,
            static_cast<float>(static_cast<double>(cell.y) - origin_.y) * cellSize_.y};
}

// Rounds down, so 2.7 cells give 2. A negative length or NaN gives -1, which callers treat as no
// cells at all, while 0 still means the centre cell.
int PlaneRoad::CellsAcross(float length) const {
    const float across = length * invCellSize_.x;
    if (!(across >= 0)) return -1;  // also NaN
    return across >= kMaxHalf ? kMaxHalf : static_cast<int>(across);
}

float PlaneRoad::SquaredSampleDistance(int columns, int rows) const {
    const float dx = static_cast<float>(columns) * cellSize_.x;
    const float dy = static_cast<float>(rows) * cellSize_.y;
    return dx * dx + dy * dy;
}

// Treats each cell as two flat triangles that meet along the diagonal from h10 to h01. With h00 =
// 0, h10 = 10, h01 = 20 and h11 = 40, the point fx = 0.75, fy = 0.5 lies in the far triangle: 40 +
// 0.25 * (20 - 40) + 0.5 * (10 - 40) = 20.
float PlaneRoad::GetZCoorOnPlane(float x, float y) const {
    if (!(cellSize_.x > 0) || !(cellSize_.y > 0)) return 0;
    const int rawX = AxisCell(origin_.x, x, invCellSize_.x);
    const int rawY = AxisCell(origin_.y, y, invCellSize_.y);
    const int cx = ClampCell(rawX);
    const int cy = ClampCell(rawY);
    // Each neighbour is clamped from the raw index, not from the clamped one. Left of the grid
    // both columns become 0, so the height stays constant there instead of sloping towards column
    // 1.
    const int cx1 = ClampCell(rawX + 1);
    const int cy1 = ClampCell(rawY + 1);
    const float fx = WithinCell((x - std::floor(x * invCellSize_.x) * cellSize_.x) / cellSize_.x);
    const float fy = WithinCell((y - std::floor(y * invCellSize_.y) * cellSize_.y) / cellSize_.y);
    const float h00 = heights_[GridCell{cx, cy}];
    const float h10 = heights_[GridCell{cx1, cy}];
    const float h01 = heights_[GridCell{cx, cy1}];
    const float h11 = heights_[GridCell{cx1, cy1}];
    if (fx + fy > 1) return h11 + (1 - fx) * (h01 - h11) + (1 - fy) * (h10 - h11);
    return h00 + fx * (h10 - h00) + fy * (h01 - h00);
}

// Averages the interpolated height at the centre with the corner heights within the radius. With
// square cells of size 1 and a radius of 1.5, all nine nearby corners are within 2.25, making ten
// samples. A negative radius leaves the centre alone, so the count is never zero.
float PlaneRoad::GetTowerInterpolateZ(vector2d<float> pos, float radius) const {
    float sum = GetZCoorOnPlane(pos.x, pos.y);
    int count = 1;
    const int k = CellsAcross(radius);
    const GridCell centre = CellOf(pos);
    const float limit = radius * radius;
    for (int j = -k; j <= k; ++j) {
        for (int i = -k; i <= k; ++i) {
            if (SquaredSampleDistance(i, j) > limit) continue;
            sum += heights_[GridCell{ClampCell(centre.x + i), ClampCell(centre.y + j)}];
            ++count;
        }
    }
    return sum / static_cast<float>(count);
}

// Yields infinity when no cell is covered, that is for a negative or NaN `half` or a square wholly
// off the grid, so callers have to expect it.
float PlaneRoad::GetMinZInFieldOfSquare(vector2d<float> pos, float half) const {
    float lowest = std::numeric_limits<float>::infinity();
    const int k = CellsAcross(half);
    if (k < 0) return lowest;
    const GridCell centre = CellOf(pos);
    const CellSpan rows = SpanAround(centre.y, k);
    const CellSpan columns = SpanAround(centre.x, k);
    for (int y = rows.low; y <= rows.high; ++y) {
        for (int x = columns.low; x <= columns.high; ++x) lowest = std::min(lowest, heights_[GridCell{x, y}]);
    }
    return lowest;
}

// Units.

ObjectIntersectType PlaneRoad::ObstacleAt(GridCell cell) const {
    const std::uint16_t state = CellState(cell);
    // Solid bounds are reported under the state of a solid fence. Their body comes from the cell's
    // list, because fences are never entered in `cellBodies_`.
    if (state & CellFenceBoundSolid)
        return {CellFenceSolid, cellLists_[cell].GetFirstNode(COLLISION_FENCE_BOUND_SOLID)};
    return {state, IsInsideGrid(cell) ? cellBodies_[cell] : WeakRef<CBody>()};
}

ObjectIntersectType PlaneRoad::FenceOrObstacleAt(GridCell cell) const { return ObstacleAt(cell); }

// Tests the unit's four cells, then the wider presence square, and marks only when both pass. A
// refusal therefore changes nothing and must not be followed by a Vacate; an empty result means
// the place is taken.
ObjectIntersectType PlaneRoad::Occupy(Stance stance, vector2d<float> pos, const WeakRef<CBody>& body, int radius) {
    const GridCell corner = CellOf(pos);
    for (const GridCell cell : UnitCells(corner)) {
        const std::uint16_t state = CellState(cell);
        if (state & CellFenceBoundSolid) return ObstacleAt(cell);
        if (stance == Stance::Walking) {
            if (!(state & CellFree)) return ObstacleAt(cell);
        } else {
            // A fighter may step onto a cell that a walker holds, but not onto one that already
            // has a fighter.
            if (!(state & (CellFree | CellWalker))) return ObstacleAt(cell);
            if (state & CellFighter) return {CellWalker, cellBodies_[cell]};
        }
    }
    if (radius > 0) {
        const CellSpan rows = SpanAround(corner.y, radius);
        const CellSpan columns = SpanAround(corner.x, radius);
        for (int y = rows.low; y <= rows.high; ++y) {
            for (int x = columns.low; x <= columns.high; ++x) {
                if (cellStates_[GridCell{x, y}] & kKeepsUnitsOff) return FenceOrObstacleAt({x, y});
            }
        }
    }
    MarkUnit(stance, corner, body, radius, 1);
    return {};
}

// Position, radius and stance have to equal those of the successful Occupy. Otherwise the
// subtraction hits other cells or amounts and leaves their states wrong.
void PlaneRoad::Vacate(Stance stance, vector2d<float> pos, int radius) {
    MarkUnit(stance, CellOf(pos), WeakRef<CBody>(), radius, -1);
}

void PlaneRoad::MarkUnit(Stance stance, GridCell corner, const WeakRef<CBody>& body, int radius, int sign) {
    const int add = sign * (stance == Stance::Walking ? kWalkerAdd : kFighterAdd);
    if (radius > 0) {
        const CellSpan rows = SpanAround(corner.y, radius);
        const CellSpan columns = SpanAround(corner.x, radius);
        for (int y = rows.low; y <= rows.high; ++y) {
            // Squares of neighbouring units may overlap, so this is a count and not a flag: a cell
            // is clear again only when the last square over it has been removed.
            for (int x = columns.low; x <= columns.high; ++x) unitPresence_[GridCell{x, y}] += sign;
        }
    }
    for (const GridCell cell : UnitCells(corner)) {
        if (!IsInsideGrid(cell)) continue;
        cellStates_[cell] = static_cast<std::uint16_t>(cellStates_[cell] + add);
        cellBodies_[cell] = body;
    }
}

ObjectIntersectType PlaneRoad::SetObjectAtPosition(vector2d<float> pos, const WeakRef<CBody>& body, int radius) {
    return Occupy(Stance::Walking, pos, body, radius);
}

void PlaneRoad::RemoveObjectAtPosition(vector2d<float> pos, int radius) { Vacate(Stance::Walking, pos, radius); }

ObjectIntersectType PlaneRoad::SetObjectAtPositionAttack(vector2d<float> pos, const WeakRef<CBody>& body, int radius) {
    return Occupy(Stance::Fighting, pos, body, radius);
}

void PlaneRoad::RemoveObjectAtPositionAttack(vector2d<float> pos, int radius) { Vacate(Stance::Fighting, pos, radius); }

ObjectIntersectType PlaneRoad::isObjectAtPosition(vector2d<float> pos) const {
    for (const GridCell cell : UnitCells(CellOf(pos))) {
        const std::uint16_t state = CellState(cell);
        if (!(state & CellFree)) return {state, IsInsideGrid(cell) ? cellBodies_[cell] : WeakRef<CBody>()};
    }
    return {};
}

// Both arrays need room for kNeighbourCount entries and are filled in parallel. The entries come
// in neighbour order, not sorted by distance, and `count` is 0 when no neighbour is open and
// reachable.
void PlaneRoad::GetClosestPointToTargetPoint(GridCell cell, int* distances, GridCell* cells, int& count,
                                             TypeOfPathFinder type) const {
    static constexpr GridCell kNeighbours[kNeighbourCount] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                              {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    const PathFinderOnLoadLevel& map = FieldMap(type);
    count = 0;
    for (const GridCell offset : kNeighbours) {
        const GridCell next{cell.x + offset.x, cell.y + offset.y};
        if ((CellState(next) & CellBlocked) || !map.HasPath(next)) continue;
        distances[count] = map.distances[next];
        cells[count] = next;
        ++count;
    }
}

// Looks at the 5 by 5 cells around the point, so a monster up to two cells away from reachable
// ground still passes.
bool PlaneRoad::IsAchievedForMonster(vector2d<float> pos) const {
    const GridCell centre = CellOf(pos);
    const PathFinderOnLoadLevel& map = mainFieldMap_;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const GridCell cell{centre.x + dx, centre.y + dy};
            if (IsInsideGrid(cell) && map.reached[cell]) return true;
        }
    }
    return false;
}

void PlaneRoad::AddAdoptCost(GridCell centre, int amount, int half) {
    const CellSpan rows = SpanAround(centre.y, half);
    const CellSpan columns = SpanAround(centre.x, half);
    for (int y = rows.low; y <= rows.high; ++y) {
        for (int x = columns.low; x <= columns.high; ++x) {
            std::uint16_t& cost = adoptCost_[GridCell{x, y}];
            // Worked out in a wider type because the stored cost is unsigned: 5 with an amount of
            // -8 has to become 0 and not wrap round to 65528 and above.
            cost = static_cast<std::uint16_t>(std::clamp(static_cast<long>(cost) + amount, 0L, long{kMaxAdoptCost}));
        }
    }
}

void PlaneRoad::InscreaseAdoptCost(vector2d<float> pos, int amount, int half) {
    const GridCell raw = CellOf(pos);
    const GridCell centre{ClampCell(raw.x), ClampCell(raw.y)};
    const std::uint16_t state = cellStates_[centre];
    // The cell's state is counted for both finders even when `half` is negative and no cost is
    // added.
    mainFinder_->RecomputeRoadProbability(state);
    buildingFinder_->RecomputeRoadProbability(state);
    if (half < 0) return;
    AddAdoptCost(centre, amount, half);
}

// Takes the radius in plane units, where InscreaseAdoptCost takes cells, and leaves the finders'
// road statistics alone.
void PlaneRoad::InscreaseTowerAdoptCost(vector2d<float> pos, int amount, float radius) {
    const int half = CellsAcross(radius);
    if (half < 0) return;
    const GridCell raw = CellOf(pos);
    AddAdoptCost({ClampCell(raw.x), ClampCell(raw.y)}, amount, half);
}

// Towers.

int PlaneRoad::RefusalOfFootprint(GridCell cell, std::map<WeakRef<CBody>, int>& touched) const {
    const std::uint16_t state = cellStates_[cell];
    if (!(state & CellFree)) return state;
    if (state & CellFighter) return CellFighter;
    if ((state & CellFenceSolid) && !cellLists_[cell].GetNumberOfNode(touched, COLLISION_FENCE_SOLID, 2, 2)) {
        return CellFenceSolid;
    }
    if (!(state & CellTowerGround)) return CellBlocked;
    if (unitPresence_[cell] != 0) return CellWalker;
    return kTowerPlaced;
}

int PlaneRoad::SetTowerAtPosition(std::map<WeakRef<CBody>, int>& touched, vector2d<float> pos, float footprint,
                                  float zone, const WeakRef<CBody>& tower) {
    const int k = CellsAcross(std::max(footprint, zone));
    const GridCell centre = CellOf(pos);
    // The whole square has to lie on the grid, which is what lets the loops here and in MarkTower
    // index cells without further checks.
    if (k < 0 || centre.y - k < 0 || centre.y + k > kLastCell || centre.x - k < 0 || centre.x + k > kLastCell) {
        return CellBlocked;
    }
    const float footprintLimit = footprint * footprint;
    const float outerLimit = std::max(footprint, zone) * std::max(footprint, zone);
    for (int j = -k; j <= k; ++j) {
        for (int i = -k; i <= k; ++i) {
            const GridCell cell{centre.x + i, centre.y + j};
            const float e = SquaredSampleDistance(i, j);
            if (e <= footprintLimit) {
                if (const int refusal = RefusalOfFootprint(cell, touched); refusal != kTowerPlaced) return refusal;
            }
            // No cell within the larger of the two radii may already belong to a zone. Thus zones
            // never overlap, and the zone bit is added to a cell at most once.
            if (e <= outerLimit && (cellStates_[cell] & CellTowerZone)) return cellStates_[cell];
        }
    }
    MarkTower(centre, footprint, zone, tower, 1);
    return kTowerPlaced;
}

int PlaneRoad::SetTowerAtPosition(vector2d<float> pos, float footprint, float zone, const WeakRef<CBody>& tower) {
    std::map<WeakRef<CBody>, int> touched;
    return SetTowerAtPosition(touched, pos, footprint, zone, tower);
}

// Refuses the same squares as the placing does, as nothing was ever marked for those. Footprint
// and zone have to be the values used when placing.
void PlaneRoad::RemoveTowerAtPosition(vector2d<float> pos, float footprint, float zone) {
    const int k = CellsAcross(std::max(footprint, zone));
    const GridCell centre = CellOf(pos);
    if (k < 0 || centre.y - k < 0 || centre.y + k > kLastCell || centre.x - k < 0 || centre.x + k > kLastCell) return;
    MarkTower(centre, footprint, zone, WeakRef<CBody>(), -1);
}

// With cells of size 1, a footprint of 1 and a zone of 2, the centre and its four straight
// neighbours get kTowerAdd + kZoneAdd, and the eight other cells within distance 2 get kZoneAdd
// alone. A sign of -1 subtracts the same amounts and, given an empty `tower`, clears the bodies.
void PlaneRoad::MarkTower(GridCell centre, float footprint, float zone, const WeakRef<CBody>& tower, int sign) {
    const int k = CellsAcross(std::max(footprint, zone));
    const float footprintLimit = footprint * footprint;
    const float zoneLimit = zone * zone;
    for (int j = -k; j <= k; ++j) {
        for (int i = -k; i <= k; ++i) {
            const GridCell cell{centre.x + i, centre.y + j};
            const float e = SquaredSampleDistance(i, j);
            int add = 0;
            if (e <= footprintLimit) {
                add += kTowerAdd;
                cellBodies_[cell] = tower;
            }
            if (e <= zoneLimit) add += kZoneAdd;
            cellStates_[cell] = static_cast<std::uint16_t>(cellStates_[cell] + sign * add);
        }
    }
}

// Fences.

bool PlaneRoad::IsNearUnit(GridCell cell) const {
    return (CellState(cell) & kWalkerOrFighter) || (IsInsideGrid(cell) && unitPresence_[cell] != 0);
}

// The collision type doubles as the state bit, so its values have to match the cell flags. The
// cell has to be on the grid, which every caller checks first.
void PlaneRoad::AddFence(GridCell cell, const WeakRef<CBody>& body, COLLISION_TYPE type) {
    cellStates_[cell] |= type;
    cellLists_[cell].Push(body, type);
}

void PlaneRoad::RemoveFence(GridCell cell, const WeakRef<CBody>& body, COLLISION_TYPE type) {
    if (!IsInsideGrid(cell)) return;
    auto& list = cellLists_[cell];
    list.DeleteObject(body, type);
    // The bit stays while another body of the same type is still listed, since fences may share a
    // cell.
    if (!list.Contains(type)) cellStates_[cell] &= static_cast<std::uint16_t>(~type);
}

FenceAnswer PlaneRoad::SetFenceAtPoint(GridCell cell, const WeakRef<CBody>& body, bool) {
    const std::uint16_t state = CellState(cell);
    if (state & kTowerOrGate) return FenceRefusedByBuilding;
    if (state & (CellFence | CellFenceSolid)) return FenceRefusedByGround;
    // Without fence ground, a cell still qualifies if the main map has a distance for it.
    if (!IsInsideGrid(cell) || (!(state & CellFenceGround) && !mainFieldMap_.HasPath(cell))) {
        return FenceRefusedByGround;
    }
    AddFence(cell, body, COLLISION_FENCE);
    return FenceAllowed;
}

// A unit is reported before a building when both are there. Existing fences are no obstacle, so
// solid fences of several bodies can meet in one cell.
FenceAnswer PlaneRoad::CanFenceAtPointWithCollision(GridCell cell, bool) const {
    if (!IsInsideGrid(cell)) return FenceRefusedByGround;
    if (IsNearUnit(cell)) return FenceRefusedByUnit;
    if (cellStates_[cell] & kTowerOrGate) return FenceRefusedByBuilding;
    return FenceAllowed;
}

FenceAnswer PlaneRoad::SetFenceAtPointWithCollision(GridCell cell, const WeakRef<CBody>& body, bool) {
    const FenceAnswer answer = CanFenceAtPointWithCollision(cell);
    if (answer == FenceAllowed) AddFence(cell, body, COLLISION_FENCE_SOLID);
    return answer;
}

// Towers do not stand in the way of a solid bound; units, their presence squares and the gate do.
bool PlaneRoad::CanFenceBoundAtPointWithCollision(GridCell cell) const {
    return IsInsideGrid(cell) && !(cellStates_[cell] & kWalkerGateOrFighter) && unitPresence_[cell] == 0;
}

bool PlaneRoad::SetFenceBoundAtPointWithCollision(GridCell cell, const WeakRef<CBody>& body) {
    if (!CanFenceBoundAtPointWithCollision(cell)) return false;
    AddFence(cell, body, COLLISION_FENCE_BOUND_SOLID);
    return true;
}

// The non-solid bound is refused only by the gate or the edge of the grid, so it may be laid under
// units.
bool PlaneRoad::SetFenceBoundAtPointWith(GridCell cell, const WeakRef<CBody>& body) {
    if (!IsInsideGrid(cell) || (cellStates_[cell] & CellGate)) return false;
    AddFence(cell, body, COLLISION_FENCE_BOUND);
    return true;
}

void PlaneRoad::RemoveFenceAtPoint(GridCell cell, const WeakRef<CBody>& body) {
    RemoveFence(cell, body, COLLISION_FENCE);
}

void PlaneRoad::RemoveFenceAtPointCollision(GridCell cell, const WeakRef<CBody>& body) {
    RemoveFence(cell, body, COLLISION_FENCE_SOLID);
}

void PlaneRoad::RemoveFenceBoundAtPointWithCollision(GridCell cell, const WeakRef<CBody>& body) {
    RemoveFence(cell, body, COLLISION_FENCE_BOUND_SOLID);
}

void PlaneRoad::RemoveFenceBoundAtPointWith(GridCell cell, const WeakRef<CBody>& body) {
    RemoveFence(cell, body, COLLISION_FENCE_BOUND);
}
