// The search behind the second distance map: from the gate and from some of the player's towers, drawn at random
// every 30 seconds and kept for 40, so that the monsters that follow it go for the nearest of them.
#pragma once

#include <utility>
#include <vector>

#include "core/ref.h"
#include "game/field/path_finder_async.h"

class CBody;

class PathFinderAsyncBuildingPriority : public PathFinderAsyncBase {
public:
    static constexpr int kFlagsPeriod = 45000;
    static constexpr int kTargetPeriod = 30000;
    static constexpr int kTargetLifetime = 39999;

    explicit PathFinderAsyncBuildingPriority(PlaneRoad* road);

    void update(int ms) override;
    void Reset() override;
    void Initialize() override;
    void InitializeRoadFlag(float r) override;
    void GenerateBuildingFlag(float r) override;

    void UpdateTimingOfTargets(int ms);
    void DeleteDeallocatedObjects();
    void AddStartPointToHeap(GridCell cell);

    // The targeted towers with their ages, in the order they were drawn.
    using Target = std::pair<AutoRef<CBody>, int>;
    const std::vector<Target>& Targets() const { return targets_; }

protected:
    int ClearSlice() const override;
    int BaseStepBudget() const override;
    void PathUpdate(int ms) override;
    void PrepareForPathUpdate(int ms) override;
    int EntryCost(GridCell cell, std::uint16_t s, int cost) const override;

private:
    void AddTarget(const AutoRef<CBody>& tower);

    int sinceInitialize_ = 0;
    int flagsTimer_ = kFlagsPeriod;
    int targetTimer_ = 0;
    // Kept in the order of the draws, not of addresses, so that the sources enter the search alike in every run.
    std::vector<Target> targets_;
};
