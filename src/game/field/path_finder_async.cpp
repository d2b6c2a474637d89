/*
 * Distance maps are computed in small portions, one per update, so that a search over the whole
 * grid does not stall a frame. A cycle goes from PathUpdate through PrepareForPathUpdate, which
 * wipes the marks, to FakeState, where it rests until Initialize seeds the next search. The base
 * class holds the heap search that spreads outward from its sources; the main finder adds its step
 * costs and a second flood, through a ring, that records which cells can be reached. The marks
 * tell which distances belong to the current cycle, so they must be blank before seeding.
 */
#include "game/field/path_finder_async.h"

#include <algorithm>

#include "core/random.h"
#include "game/field/plane_road.h"
#include "game/field/tower_list.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"

namespace {

constexpr std::uint16_t kSolidFence = CellFenceSolid | CellFenceBoundSolid;
// Walker, blocked or solid bound: a cell the reach flood counts as taken.
constexpr std::uint16_t kTakenForReach = CellWalker | CellBlocked | CellFenceBoundSolid;

// Three quarters of the cost, but at least 1: 10 becomes 7, and 1 stays 1 instead of dropping to
// 0.
int ScaledRoadCost(int cost) { return cost * 3 < 4 ? 1 : cost * 3 / 4; }

}  // namespace

// The shared search.

PathFinderAsyncBase::PathFinderAsyncBase(PlaneRoad* road, PathFinderOnLoadLevel& map)
    : PathFinderBase(road),
      map_(map),
      directions_{{{lines, -1, 0},
                   {lines, 1, 0},
                   {lines, 0, -1},
                   {lines, 0, 1},
                   {scos, 1, 1},
                   {scos, -1, 1},
                   {scos, 1, -1},
                   {scos, -1, -1}}} {}

void PathFinderAsyncBase::update(int ms) {
    switch (state_) {
    case State::PrepareForPathUpdate: PrepareForPathUpdate(ms); break;
    case State::PathUpdate: PathUpdate(ms); break;
    case State::FakeState: break;
    }
}

void PathFinderAsyncBase::Reset() {
    // Starting both counts at 1 keeps the ratio in InitializeRoadFlag defined, with a first value
    // of 1.
    offRoadCount_ = 1.0f;
    eventCount_ = 1.0f;
}

void PathFinderAsyncBase::InitializeRoadFlag(float r) {
    // The larger the share of counted cells that lay off the road, the likelier the next search is
    // to favour roads. After four events, one of them off the road, the ratio is 2 / 5 = 0.4.
    if (r <= offRoadCount_ / eventCount_) flags_ |= FinderPreferRoad;
}

void PathFinderAsyncBase::GenerateBuildingFlag(float r) {
    // Sets exactly one of the three tower zone flags; EntryCost takes anything but ignore and seek
    // as avoid.
    if (r <= 0.8f) {
        flags_ |= FinderIgnoreTowerZones;
    } else if (r <= 0.85f) {
        flags_ |= FinderSeekTowerZones;
    } else {
        flags_ |= FinderAvoidTowerZones;
    }
}

void PathFinderAsyncBase::InitializeFlagOfPathFinder() {
    // The tower zone, fence and step choices each set one flag from their own draw; the road and
    // unit flags may stay unset.
    flags_ = 0;
    const float zones = Math::RandomFloat();
    GenerateBuildingFlag(zones);

    const float fences = Math::RandomFloat();
    if (fences <= 0.9f) {
        flags_ |= FinderAvoidFences;
    } else if (fences <= 0.95f) {
        flags_ |= FinderIgnoreFences;
    } else {
        flags_ |= FinderSeekFences;
    }

    const float steps = Math::RandomFloat();
    if (steps <= 0.8f) {
        flags_ |= FinderPlainSteps;
    } else if (steps <= 0.9f) {
        flags_ |= FinderUseAdoptCost;
    } else {
        flags_ |= FinderCheapSteps;
    }

    const float road = Math::RandomFloat();
    InitializeRoadFlag(road);

    const float units = Math::RandomFloat();
    if (units <= 0.2f) flags_ |= FinderAvoidUnits;
}

void PathFinderAsyncBase::RecomputeRoadProbability(std::uint16_t cellState) {
    eventCount_ += 1.0f;
    if (!(cellState & CellRoad)) offRoadCount_ += 1.0f;
    const float r = Math::RandomFloat();
    // The random part varies when the counts start over: r = 0 gives a threshold of 204.8 events,
    // r = 1 one of 307.2.
    if (eventCount_ >= (0.8f + 0.40000004f * r) * 256.0f) {
        offRoadCount_ = 1.0f;
        eventCount_ = 1.0f;
    }
}

bool PathFinderAsyncBase::IsQuick() {
    const ConfigManager* config = ConfigManager::Instance();
    return config && config->IsGameSpeedModeQuick();
}

int PathFinderAsyncBase::StepBudget() const {
    const ConfigManager* config = ConfigManager::Instance();
    int factor = 1;
    // The pause setting wins over quick mode, so the factors never multiply: a base of 128 becomes
    // 384 or 256, not 768.
    if (config && config->unitModePaused) {
        factor = 3;
    } else if (IsQuick()) {
        factor = 2;
    }
    return factor * BaseStepBudget();
}

void PathFinderAsyncBase::PrepareForPathUpdate(int) {
    const int slice = ClearSlice() * (IsQuick() ? 2 : 1);
    const int end = std::min(progress_ + slice, kGridCellCount);
    // Only the marks are wiped. Old distances stay in the map until the next search first sees
    // their cell. At 1536 cells per update the grid takes 43 updates, or 22 in quick mode.
    std::fill(marks_.begin() + progress_, marks_.begin() + end, std::uint8_t{0});
    progress_ = end;
    if (progress_ >= kGridCellCount) state_ = State::FakeState;
}

void PathFinderAsyncBase::PushHeap(int key, GridCell cell) {
    // A full heap drops the entry, so the cell keeps its distance but is not expanded through it.
    if (heapCount_ >= kHeapCapacity) return;
    int at = heapCount_++;
    while (at > 0) {
        const int parent = (at - 1) / 2;
        if (!(key < heap_[parent].key)) break;
        heap_[at] = heap_[parent];
        at = parent;
    }
    heap_[at] = {key, cell};
}

PathFinderAsyncBase::HeapEntry PathFinderAsyncBase::PopHeap() {
    // The heap must not be empty. The last entry fills the hole at the top, after smaller children
    // have moved up past it.
    const HeapEntry top = heap_[0];
    const HeapEntry last = heap_[--heapCount_];
    int at = 0;
    for (;;) {
        const int left = 2 * at + 1;
        if (left >= heapCount_) break;
        const int right = left + 1;
        const int child = right < heapCount_ && heap_[right].key <= heap_[left].key ? right : left;
        if (!(heap_[child].key < last.key)) break;
        heap_[at] = heap_[child];
        at = child;
    }
    if (heapCount_ > 0) heap_[at] = last;
    return top;
}

bool PathFinderAsyncBase::PopOpenCell(HeapEntry& entry) {
    // A cell whose distance improves is pushed again and its old entry stays behind. If it was
    // pushed at 20 and then at 15, the 15 comes out first and closes it, and the 20 is discarded
    // here.
    while (!HeapEmpty()) {
        entry = PopHeap();
        if (!(marks_[entry.cell] & kClosed)) {
            marks_[entry.cell] |= kClosed;
            return true;
        }
    }
    return false;
}

void PathFinderAsyncBase::ExpandCell(const HeapEntry& entry) {
    if (road_->CellState(entry.cell) & CellBlocked) return;
    for (const Direction& direction : directions_) {
        CheckPointInFinderDij({entry.cell.x + direction.dx, entry.cell.y + direction.dy}, entry.key, direction.cost);
    }
}

void PathFinderAsyncBase::CheckPointInFinderDij(GridCell cell, int key, int cost) {
    const std::uint16_t s = road_->CellState(cell);  // blocked outside the grid
    // Has to come before the cell is used as an index, since indexing is unchecked.
    if (s & CellBlocked) return;
    std::int32_t& distance = map_.distances[cell];
    // Read before the mark is set below. For an unseen cell the stored distance is left from an
    // earlier cycle and must not take part in the comparisons.
    const bool seenBefore = marks_[cell] & kSeen;
    // The early stop compares the step's plain cost, before the cell's own costs.
    if (seenBefore && key + cost >= distance) return;
    marks_[cell] |= kSeen;
    const int n = key + EntryCost(cell, s, cost);
    if (seenBefore && n >= distance) return;
    distance = n;
    PushHeap(n, cell);
}

void PathFinderAsyncBase::AddSource(GridCell cell) {
    // Sources start at distance 0, so with several of them each cell ends up measured from the
    // cheapest to reach.
    PushHeap(0, cell);
    map_.distances[cell] = 0;
    marks_[cell] |= kSeen;
}

void PathFinderAsyncBase::FinishCycle() {
    progress_ = 0;
    // The marks of the finished search are wiped before another can start.
    state_ = State::PrepareForPathUpdate;
}

// The main finder.

PathFinderAsync::PathFinderAsync(PlaneRoad* road) : PathFinderAsyncBase(road, road->FieldMap(PathFinderMain)) {}

void PathFinderAsync::update(int ms) {
    // The timer runs in every state, so the flags outlast single cycles and change only at the
    // first start after the period is over.
    flagsTimer_ += ms;
    PathFinderAsyncBase::update(ms);
}

void PathFinderAsync::Reset() {
    PathFinderAsyncBase::Reset();
    progress_ = 0;
    // A full timer makes the next Initialize draw new flags at once.
    flagsTimer_ = kFlagsPeriod;
    state_ = State::PrepareForPathUpdate;
}

int PathFinderAsync::ClearSlice() const { return 1536; }

int PathFinderAsyncBase::BudgetForDevice(int high, int middle, int low) {
    switch (GetDevicePerfomance()) {
    case DevicePerformanceHigh: return high;
    case DevicePerformanceMiddle: return middle;
    case DevicePerformanceLow: break;
    }
    return low;
}

int PathFinderAsync::BaseStepBudget() const { return BudgetForDevice(128, 96, 64); }

void PathFinderAsync::PushRing(GridCell cell) {
    // Head and tail only count upwards and are wrapped when indexing, so their difference is the
    // number of waiting cells and a full ring is not mistaken for an empty one.
    if (ringTail_ - ringHead_ >= kGridCellCount) return;
    ring_[ringTail_ % kGridCellCount] = cell;
    ++ringTail_;
}

void PathFinderAsync::Initialize() {
    // Until the marks are wiped, or while a search is running, the call does nothing.
    if (state_ != State::FakeState) return;
    if (flagsTimer_ >= kFlagsPeriod) {
        flagsTimer_ = 0;
        InitializeFlagOfPathFinder();
    }
    const GridCell goal = road_->GoalCell();
    ringHead_ = 0;
    ringTail_ = 0;
    PushRing(goal);

    if (const TowerList* towers = road_->Towers()) {
        const PathFinderOnLoadLevel& buildingMap = road_->FieldMap(PathFinderBuilding);
        for (const AutoRef<CBody>& tower : towers->Towers()) {
            if (!tower || !tower->GetController() || !tower->GetController()->IsCouldBeAsTargetPoint()) continue;
            const GridCell cell = road_->CellOf(tower->GetPositionOnPlane());
            const std::uint16_t s = road_->CellState(cell);
            if ((s & CellBlocked) || !buildingMap.HasPath(cell)) continue;
            // Targeted towers seed the reach flood only. They are not put on the heap, so
            // distances on this map still lead to the goal alone.
            marks_[cell] |= (s & kTakenForReach) ? kReachedThroughUnits : kReachedClean;
            PushRing(cell);
        }
    }
    marks_[goal] |= kSeen | kReachedClean;

    // A cycle stopped by the step limit can leave entries behind.
    ClearHeap();
    PushHeap(0, goal);
    map_.distances[goal] = 0;
    map_.reached[goal] = 1;
    progress_ = 0;
    state_ = State::PathUpdate;
}

void PathFinderAsync::FloodRingCell() {
    const GridCell cell = ring_[ringHead_ % kGridCellCount];
    ++ringHead_;
    // A blocked cell ends the flood here, and its reached value stays as it was.
    if (road_->CellState(cell) & CellBlocked) return;
    // The value depends on the cell's own state when it was marked: the flood passes through a
    // cell with a walker, but records 0 for it.
    map_.reached[cell] = (marks_[cell] & kReachedClean) ? 1 : 0;
    for (const Direction& direction : directions_) {
        const GridCell next{cell.x + direction.dx, cell.y + direction.dy};
        if (!IsInsideGrid(next) || (marks_[next] & (kReachedClean | kReachedThroughUnits))) continue;
        // Marking before the push keeps the next neighbour from queueing the same cell again.
        marks_[next] |= (road_->CellState(next) & kTakenForReach) ? kReachedThroughUnits : kReachedClean;
        PushRing(next);
    }
}

void PathFinderAsync::PathUpdate(int) {
    const int end = std::min(progress_ + StepBudget(), kStepsPerCycle);
    while (progress_ < end) {
        // One step serves both searches: up to one cell from the heap and one from the ring. The
        // limit per cycle ends it even with cells still waiting.
        ++progress_;
        HeapEntry entry;
        if (PopOpenCell(entry) && !(road_->CellState(entry.cell) & CellBlocked)) {
            // A fresh order for each cell keeps neighbours of equal cost from always being queued
            // in the same sequence.
            Math::Shuffle(directions_);
            ExpandCell(entry);
        }
        if (ringHead_ != ringTail_) FloodRingCell();
        if (HeapEmpty() && ringHead_ == ringTail_) break;
    }
    if (progress_ >= kStepsPerCycle || (HeapEmpty() && ringHead_ == ringTail_)) FinishCycle();
}

int PathFinderAsync::EntryCost(GridCell cell, std::uint16_t s, int cost) const {
    // The adjustments build on each other, so their order matters. A step of 10 on a preferred
    // road costs 7, an avoided tower zone makes it 15, and an avoided solid fence 65.
    if ((flags_ & FinderPreferRoad) && (s & CellRoad)) cost = ScaledRoadCost(cost);
    if (!(flags_ & FinderIgnoreTowerZones) && (s & CellTowerZone)) {
        cost = (flags_ & FinderSeekTowerZones) ? std::max(1, cost / 2) : cost + 8;
    }
    if (!(flags_ & FinderIgnoreFences) && (s & kSolidFence)) {
        if (flags_ & FinderAvoidFences) {
            cost += 50;
        } else {
            // Seeking fences takes 4 off, with a floor of 1 so that the step does not become free
            // or negative: 6 gives 2, 5 gives 1.
            cost = cost < 6 ? 1 : cost - 4;
        }
    }
    if (flags_ & FinderAvoidUnits) {
        if (s & CellWalker) cost += 32;
        if (s & CellFighter) cost += 50;
    }
    // Plain steps match neither branch and keep the cost reached so far.
    if (flags_ & FinderUseAdoptCost) {
        cost += road_->AdoptCosts()[cell];
    } else if (flags_ & FinderCheapSteps) {
        cost = cost < 6 ? 1 : cost - 4;
    }
    return cost;
}
