// The time-sliced searches that keep the grid's distance maps current while the game runs. Each is a small state
// machine: it clears its marks in slices, waits to be started, then runs a bounded number of search steps per frame.
#pragma once

#include <array>
#include <cstdint>

#include "game/field/path_finder_on_load_level.h"

// The cost personality of a search; several bits are drawn together.
enum PathFinderFlag : int {
    FinderIgnoreTowerZones = 0x001,
    FinderIgnoreFences = 0x002,
    FinderPlainSteps = 0x004,
    FinderSeekTowerZones = 0x008,
    FinderSeekFences = 0x010,
    FinderAvoidFences = 0x020,
    FinderAvoidTowerZones = 0x040,
    FinderUseAdoptCost = 0x080,
    FinderCheapSteps = 0x100,
    FinderPreferRoad = 0x200,
    FinderAvoidUnits = 0x400,
};

class PathFinderAsyncBase : public PathFinderBase {
public:
    static constexpr int kHeapCapacity = 4096;
    static constexpr int kStepsPerCycle = kGridCellCount;

    // The per-cycle bits of `marks`.
    static constexpr std::uint8_t kClosed = 1;
    static constexpr std::uint8_t kSeen = 2;
    static constexpr std::uint8_t kReachedClean = 4;
    static constexpr std::uint8_t kReachedThroughUnits = 8;

    struct Direction {
        int cost;
        int dx;
        int dy;
    };

    enum class State { PrepareForPathUpdate, PathUpdate, FakeState };

    explicit PathFinderAsyncBase(PlaneRoad* road, PathFinderOnLoadLevel& map);

    void update(int ms) override;
    void Reset() override;
    // Starts a cycle when the finder is idle.
    virtual void Initialize() = 0;
    virtual void InitializeRoadFlag(float r);
    virtual void GenerateBuildingFlag(float r);

    void InitializeFlagOfPathFinder();
    // Counts a death on a cell of that state: deaths off the road make the road likelier for the next personality.
    void RecomputeRoadProbability(std::uint16_t cellState);

    State CurrentState() const { return state_; }
    bool IsIdle() const { return state_ == State::FakeState; }
    int Flags() const { return flags_; }
    void SetFlags(int flags) { flags_ = flags; }
    float OffRoadCount() const { return offRoadCount_; }
    float EventCount() const { return eventCount_; }
    int HeapSize() const { return heapCount_; }
    const CellGrid<std::uint8_t>& Marks() const { return marks_; }

protected:
    struct HeapEntry {
        std::int32_t key;
        GridCell cell;
    };

    // The bytes of `marks` cleared per update, and the search steps per update, before the speed factors.
    virtual int ClearSlice() const = 0;
    virtual int BaseStepBudget() const = 0;
    // The step budget of this device's performance class.
    static int BudgetForDevice(int high, int middle, int low);
    virtual void PathUpdate(int ms) = 0;
    virtual void PrepareForPathUpdate(int ms);
    // The cost of entering a cell of state `s` by a step of `cost`.
    virtual int EntryCost(GridCell cell, std::uint16_t s, int cost) const = 0;

    int StepBudget() const;
    void ClearHeap() { heapCount_ = 0; }
    bool HeapEmpty() const { return heapCount_ == 0; }
    // A full heap drops the push.
    void PushHeap(int key, GridCell cell);
    HeapEntry PopHeap();
    // Pops until an entry whose cell is still open comes out, and closes it. False when the heap ran dry.
    bool PopOpenCell(HeapEntry& entry);
    void ExpandCell(const HeapEntry& entry);
    void CheckPointInFinderDij(GridCell cell, int key, int cost);
    void AddSource(GridCell cell);
    void FinishCycle();
    static bool IsQuick();

    PathFinderOnLoadLevel& map_;
    std::array<Direction, 8> directions_;
    std::array<HeapEntry, kHeapCapacity> heap_{};
    int heapCount_ = 0;
    CellGrid<std::uint8_t> marks_{};
    int progress_ = 0;
    int flags_ = 0;
    float offRoadCount_ = 1.0f;
    float eventCount_ = 1.0f;
    State state_ = State::PrepareForPathUpdate;
};

// Searches from the gate and floods the cells that walkers can reach from it and from the targeted towers.
class PathFinderAsync : public PathFinderAsyncBase {
public:
    static constexpr int kFlagsPeriod = 45000;

    explicit PathFinderAsync(PlaneRoad* road);

    void update(int ms) override;
    void Reset() override;
    void Initialize() override;

protected:
    int ClearSlice() const override;
    int BaseStepBudget() const override;
    void PathUpdate(int ms) override;
    int EntryCost(GridCell cell, std::uint16_t s, int cost) const override;

private:
    void PushRing(GridCell cell);
    void FloodRingCell();

    int ringHead_ = 0;
    int ringTail_ = 0;
    int flagsTimer_ = kFlagsPeriod;
    CellGrid<GridCell> ring_{};
};
