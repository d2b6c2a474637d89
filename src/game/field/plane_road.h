// The ground of the battlefield: a grid of cells with their heights and what stands on them, the two distance maps
// that monsters walk down, and the points where they enter. Cells outside the grid count as blocked.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "core/ref.h"
#include "core/singleton.h"
#include "game/field/cell_list.h"
#include "game/field/grid.h"
#include "game/field/path_finder_on_load_level.h"

class CBody;
class DefenceManager;
class ObjectPointGenerator;
class PathFinderAsync;
class PathFinderAsyncBuildingPriority;
class TowerList;
struct LevelFieldFile;

// The answer to a request for ground.
struct ObjectIntersectType {
    static constexpr std::uint16_t kGranted = 1;

    // A refusal's state word may have bit 0 set too, so compare; never test the bit.
    bool IsGranted() const { return type == kGranted; }

    // kGranted; CellFenceSolid for a fence in the way; CellWalker for a fighter that meets a fighter; else the state
    // word of the cell in the way.
    std::uint16_t type = kGranted;
    WeakRef<CBody> body;  // what is in the way, if it is a body
};

// The answer to a request for a fence cell.
enum FenceAnswer : int {
    FenceAllowed = 0,
    FenceRefusedByGround = 1,  // another fence passes, or the ground takes none
    FenceRefusedByBuilding = 2,
    FenceRefusedByUnit = 3,
};

class PlaneRoad : public virtual IUnknownObject, public SingletonBase<PlaneRoad> {
public:
    static constexpr int kTowerPlaced = 1;
    static constexpr int kMaxAdoptCost = 192;
    static constexpr int kNeighbourCount = 8;

    PlaneRoad();
    ~PlaneRoad() override;

    // False, with a log line naming the file, when it is missing, malformed or leaves no spawn point.
    // Bodies undo their own marks, so all of them must be gone before a load or a restart.
    bool LoadFromFile(const char* path, const DefenceManager& defence);
    // The same for the bytes of such a file; `name` is the file that the log line names.
    bool LoadFromBytes(std::span<const std::uint8_t> bytes, const char* name, const DefenceManager& defence);
    void Load(const LevelFieldFile& file, const WeakRef<CBody>& gate);
    void RestartLevel(const DefenceManager& defence);
    // Forgets the extra costs and computes both maps and the spawn points afresh.
    void PreCompute();
    // Binds the gate cells to the current gate.
    void CheckPlaneRoadStructure(const DefenceManager& defence);
    void FreeResources();
    // Gives both path finders their share of the frame.
    void update(int ms);

    // Where the path finders look for towers; null for nowhere.
    void SetTowerList(const TowerList* towers) { towers_ = towers; }
    const TowerList* Towers() const { return towers_; }

    // The cell of a plane point. It may lie outside the grid.
    GridCell CellOf(vector2d<float> pos) const;
    vector2d<float> CornerOf(GridCell cell) const;
    vector2d<float> CellSize() const { return cellSize_; }
    vector2d<float> InvCellSize() const { return invCellSize_; }
    GridCell Origin() const { return origin_; }
    GridCell GoalCell() const { return goalCell_; }
    const vector3d& GoalPosition() const { return goalPosition_; }

    std::uint16_t CellState(GridCell cell) const {
        return IsInsideGrid(cell) ? cellStates_[cell] : static_cast<std::uint16_t>(CellBlocked);
    }
    const CellGrid<std::uint16_t>& CellStates() const { return cellStates_; }
    const CellGrid<float>& Heights() const { return heights_; }
    const CellGrid<std::uint16_t>& AdoptCosts() const { return adoptCost_; }
    const CellGrid<std::int16_t>& UnitPresence() const { return unitPresence_; }
    float Height(GridCell cell) const { return IsInsideGrid(cell) ? heights_[cell] : 0.0f; }
    PathFinderOnLoadLevel& FieldMap(TypeOfPathFinder type) {
        return type == PathFinderBuilding ? buildingFieldMap_ : mainFieldMap_;
    }
    const PathFinderOnLoadLevel& FieldMap(TypeOfPathFinder type) const {
        return type == PathFinderBuilding ? buildingFieldMap_ : mainFieldMap_;
    }
    ObjectPointGenerator& PointGenerator() { return *pointGenerator_; }
    PathFinderAsync& MainFinder() { return *mainFinder_; }
    PathFinderAsyncBuildingPriority& BuildingFinder() { return *buildingFinder_; }

    float GetZCoorOnPlane(float x, float y) const;
    // The mean height under a round footprint.
    float GetTowerInterpolateZ(vector2d<float> pos, float radius) const;
    // Infinity for an empty square.
    float GetMinZInFieldOfSquare(vector2d<float> pos, float half) const;

    // A unit takes the 2 x 2 cells at `pos` and keeps buildings `radius` cells away. A refusal changes nothing; a
    // grant must be undone by the matching Remove with the same arguments. Walkers and fighters may share cells.
    ObjectIntersectType SetObjectAtPosition(vector2d<float> pos, const WeakRef<CBody>& body, int radius);
    void RemoveObjectAtPosition(vector2d<float> pos, int radius);
    ObjectIntersectType SetObjectAtPositionAttack(vector2d<float> pos, const WeakRef<CBody>& body, int radius);
    void RemoveObjectAtPositionAttack(vector2d<float> pos, int radius);
    ObjectIntersectType isObjectAtPosition(vector2d<float> pos) const;

    // Lists the neighbours of `cell` that have a path, with their distances. Both arrays hold kNeighbourCount.
    void GetClosestPointToTargetPoint(GridCell cell, int* distances, GridCell* cells, int& count,
                                      TypeOfPathFinder type) const;
    // Whether a walker can get within two cells of `pos`.
    bool IsAchievedForMonster(vector2d<float> pos) const;
    // Makes the square around a dead monster dearer to walk through.
    void InscreaseAdoptCost(vector2d<float> pos, int amount, int half);
    void InscreaseTowerAdoptCost(vector2d<float> pos, int amount, float radius);

    // Exactly kTowerPlaced on success. Else CellBlocked (off the grid or not tower ground), CellWalker (a unit is
    // near), CellFighter, CellFenceSolid, or the state word of the cell in the way. `touched` collects the solid
    // fences under the footprint.
    int SetTowerAtPosition(std::map<WeakRef<CBody>, int>& touched, vector2d<float> pos, float footprint, float zone,
                           const WeakRef<CBody>& tower);
    int SetTowerAtPosition(vector2d<float> pos, float footprint, float zone, const WeakRef<CBody>& tower);
    void RemoveTowerAtPosition(vector2d<float> pos, float footprint, float zone);

    FenceAnswer SetFenceAtPoint(GridCell cell, const WeakRef<CBody>& body, bool = false);
    FenceAnswer CanFenceAtPointWithCollision(GridCell cell, bool = false) const;
    FenceAnswer SetFenceAtPointWithCollision(GridCell cell, const WeakRef<CBody>& body, bool = false);
    bool CanFenceBoundAtPointWithCollision(GridCell cell) const;
    bool SetFenceBoundAtPointWithCollision(GridCell cell, const WeakRef<CBody>& body);
    bool SetFenceBoundAtPointWith(GridCell cell, const WeakRef<CBody>& body);
    void RemoveFenceAtPoint(GridCell cell, const WeakRef<CBody>& body);
    void RemoveFenceAtPointCollision(GridCell cell, const WeakRef<CBody>& body);
    void RemoveFenceBoundAtPointWithCollision(GridCell cell, const WeakRef<CBody>& body);
    void RemoveFenceBoundAtPointWith(GridCell cell, const WeakRef<CBody>& body);

private:
    enum class Stance { Walking, Fighting };

    void ResetFinders();
    int CellsAcross(float length) const;
    float SquaredSampleDistance(int columns, int rows) const;
    void AddAdoptCost(GridCell centre, int amount, int half);

    ObjectIntersectType ObstacleAt(GridCell cell) const;
    ObjectIntersectType FenceOrObstacleAt(GridCell cell) const;
    ObjectIntersectType Occupy(Stance stance, vector2d<float> pos, const WeakRef<CBody>& body, int radius);
    void Vacate(Stance stance, vector2d<float> pos, int radius);
    void MarkUnit(Stance stance, GridCell corner, const WeakRef<CBody>& body, int radius, int sign);

    int RefusalOfFootprint(GridCell cell, std::map<WeakRef<CBody>, int>& touched) const;
    void MarkTower(GridCell centre, float footprint, float zone, const WeakRef<CBody>& tower, int sign);

    bool IsNearUnit(GridCell cell) const;
    void AddFence(GridCell cell, const WeakRef<CBody>& body, COLLISION_TYPE type);
    void RemoveFence(GridCell cell, const WeakRef<CBody>& body, COLLISION_TYPE type);

    // The per-cell arrays, some megabytes, live apart from the object itself.
    struct Ground {
        explicit Ground(PlaneRoad* road) : mainFieldMap(road), buildingFieldMap(road) {}

        CellGrid<float> heights{};
        CellGrid<std::uint16_t> cellStates{};
        CellGrid<WeakRef<CBody>> cellBodies;
        CellGrid<List<WeakRef<CBody>, COLLISION_TYPE>> cellLists;
        CellGrid<std::int16_t> unitPresence{};
        CellGrid<std::uint16_t> adoptCost{};
        PathFinderOnLoadLevel mainFieldMap;
        PathFinderOnLoadLevel buildingFieldMap;
    };

    vector2d<float> cellSize_;
    vector2d<float> invCellSize_;
    GridCell origin_;
    GridCell goalCell_;
    vector3d goalPosition_;
    std::unique_ptr<Ground> ground_;
    CellGrid<float>& heights_;
    CellGrid<std::uint16_t>& cellStates_;
    CellGrid<WeakRef<CBody>>& cellBodies_;                       // the gate, tower or unit on the cell
    CellGrid<List<WeakRef<CBody>, COLLISION_TYPE>>& cellLists_;  // the fences that touch it
    CellGrid<std::int16_t>& unitPresence_;                       // how many units keep buildings off it
    CellGrid<std::uint16_t>& adoptCost_;
    PathFinderOnLoadLevel& mainFieldMap_;
    PathFinderOnLoadLevel& buildingFieldMap_;
    std::unique_ptr<ObjectPointGenerator> pointGenerator_;
    std::unique_ptr<PathFinderAsync> mainFinder_;
    std::unique_ptr<PathFinderAsyncBuildingPriority> buildingFinder_;
    const TowerList* towers_ = nullptr;
};
