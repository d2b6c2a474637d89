/*
 * Keeps the second distance map current by a search that spreads from the gate and from randomly
 * drawn towers. Initialize acts on an idle finder: it ages and redraws the targets, puts their
 * cells and the gate on the heap and opens the search. PathUpdate then spends a bounded number of
 * steps per call, until the heap is empty or the cycle's step limit is reached, and FinishCycle
 * closes the cycle. Both working phases add their time to `sinceInitialize_`, from which the next
 * Initialize ages the targets.
 */
#include "game/field/path_finder_async_building_priority.h"

#include <algorithm>

#include "core/random.h"
#include "game/field/plane_road.h"
#include "game/field/tower_list.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "platform/display_manager.h"

namespace {

// The map asked here is the one this search itself refreshes, so a tower standing where that map
// has no distance cannot become a source. HasPath also turns down cells off the grid.
bool CanBeSource(const PlaneRoad& road, GridCell cell) {
    return !(road.CellState(cell) & CellBlocked) && road.FieldMap(PathFinderBuilding).HasPath(cell);
}

}  // namespace

PathFinderAsyncBuildingPriority::PathFinderAsyncBuildingPriority(PlaneRoad* road)
    : PathFinderAsyncBase(road, road->FieldMap(PathFinderBuilding)) {}

void PathFinderAsyncBuildingPriority::update(int ms) {
    flagsTimer_ += ms;
    targetTimer_ += ms;
    PathFinderAsyncBase::update(ms);
}

void PathFinderAsyncBuildingPriority::Reset() {
    PathFinderAsyncBase::Reset();
    // A full timer makes the first Initialize after a reset draw towers at once instead of waiting
    // out a period.
    targetTimer_ = kTargetPeriod;
    sinceInitialize_ = 0;
    flagsTimer_ = kFlagsPeriod;
    targets_.clear();
    progress_ = 0;
    state_ = State::PrepareForPathUpdate;
}

void PathFinderAsyncBuildingPriority::UpdateTimingOfTargets(int ms) {
    for (auto& [body, age] : targets_) age += ms;
}

void PathFinderAsyncBuildingPriority::DeleteDeallocatedObjects() {
    std::erase_if(targets_, [](const auto& target) {
        return !target.first || target.first->isObjectDeallocated() || target.second > kTargetLifetime;
    });
}

// A tower that is already a target keeps its age.
void PathFinderAsyncBuildingPriority::AddTarget(const AutoRef<CBody>& tower) {
    const bool known = std::ranges::any_of(targets_, [&](const Target& target) { return target.first == tower; });
    if (!known) targets_.emplace_back(tower, 0);
}

void PathFinderAsyncBuildingPriority::AddStartPointToHeap(GridCell cell) { AddSource(cell); }

void PathFinderAsyncBuildingPriority::Initialize() {
    if (state_ != State::FakeState) return;
    // Ages grow in one lump per cycle, before the draw, so a tower drawn below starts at 0.
    UpdateTimingOfTargets(sinceInitialize_);
    sinceInitialize_ = 0;

    ClearHeap();
    AddStartPointToHeap(road_->GoalCell());

    if (targetTimer_ >= kTargetPeriod) {
        targetTimer_ = 0;
        if (const TowerList* towers = road_->Towers()) {
            for (const AutoRef<CBody>& tower : towers->Towers()) {
                if (!tower || !tower->GetController() || !tower->GetController()->IsCouldBeAsTargetPoint()) continue;
                if (!CanBeSource(*road_, road_->CellOf(tower->GetPositionOnPlane()))) continue;
                // Each eligible tower has an even chance in each draw, so a draw may add none and
                // leave the gate as the only new source.
                const float r = Math::RandomFloat();
                if (r <= 0.5f) AddTarget(tower);
            }
        }
    }
    // Has to come before the loop below, which dereferences every body. A target aged 39999 stays
    // and one aged 40000 goes.
    DeleteDeallocatedObjects();

    for (const auto& [body, age] : targets_) {
        const GridCell cell = road_->CellOf(body->GetPositionOnPlane());
        // Tested again because the cell may have changed since the draw. A target that fails stays
        // listed and merely sits out this cycle.
        if (CanBeSource(*road_, cell)) AddStartPointToHeap(cell);
    }

    if (flagsTimer_ >= kFlagsPeriod) {
        flagsTimer_ = 0;
        InitializeFlagOfPathFinder();
    }
    progress_ = 0;
    state_ = State::PathUpdate;
}

// The chance of preferring the road shrinks as targets are added: with two of them the limit is at
// most 1 / (3 * 2), about 0.17, however many deaths were counted off the road.
void PathFinderAsyncBuildingPriority::InitializeRoadFlag(float r) {
    float limit = offRoadCount_ / eventCount_;
    if (!targets_.empty()) limit = std::min(limit, 1.0f / (3.0f * static_cast<float>(targets_.size())));
    if (r <= limit) flags_ |= FinderPreferRoad;
}

void PathFinderAsyncBuildingPriority::GenerateBuildingFlag(float r) {
    if (r <= 0.8f) {
        flags_ |= FinderSeekTowerZones;
    } else if (r <= 0.9f) {
        flags_ |= FinderIgnoreTowerZones;
    } else {
        flags_ |= FinderAvoidTowerZones;
    }
}

int PathFinderAsyncBuildingPriority::ClearSlice() const { return 4096; }

int PathFinderAsyncBuildingPriority::BaseStepBudget() const { return BudgetForDevice(512, 384, 256); }

void PathFinderAsyncBuildingPriority::PrepareForPathUpdate(int ms) {
    sinceInitialize_ += ms;
    PathFinderAsyncBase::PrepareForPathUpdate(ms);
}

void PathFinderAsyncBuildingPriority::PathUpdate(int ms) {
    sinceInitialize_ += ms;
    const int end = std::min(progress_ + StepBudget(), kStepsPerCycle);
    Math::Shuffle(directions_);
    HeapEntry entry;
    while (progress_ < end && PopOpenCell(entry)) {
        ++progress_;
        ExpandCell(entry);
    }
    // PopOpenCell fails only on a dry heap, so an early end of the loop also finishes the cycle
    // here.
    if (progress_ >= kStepsPerCycle || HeapEmpty()) FinishCycle();
}

// The road discount comes first, so surcharges are never reduced: a straight step of 10 onto a
// road cell with a solid fence costs 7 + 50 = 57. Adopt costs take precedence over cheap steps,
// which turn 10 into 5 and 14 into 9. Each branch keeps the result at 1 or more for a positive
// step.
int PathFinderAsyncBuildingPriority::EntryCost(GridCell cell, std::uint16_t s, int cost) const {
    if ((flags_ & FinderPreferRoad) && (s & CellRoad)) cost = cost * 3 < 4 ? 1 : cost * 3 / 4;
    if (s & (CellFenceSolid | CellFenceBoundSolid)) cost += 50;
    if ((flags_ & FinderAvoidUnits) && (s & CellWalker)) cost += 32;
    if (flags_ & FinderUseAdoptCost) {
        cost += road_->AdoptCosts()[cell];
    } else if (flags_ & FinderCheapSteps) {
        cost = std::max(cost, 6) - 5;
    }
    return cost;
}
