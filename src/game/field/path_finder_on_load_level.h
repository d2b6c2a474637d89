// A distance map over the grid, and the quick estimate that fills it until the time-sliced finders have had a turn.
#pragma once

#include <cstdint>

#include "game/field/grid.h"

class PlaneRoad;

class PathFinderBase {
public:
    static constexpr int lines = 10;  // cost of a straight step
    static constexpr int scos = 14;   // cost of a diagonal one

    explicit PathFinderBase(PlaneRoad* road) : road_(road) {}
    virtual ~PathFinderBase() = default;
    PathFinderBase(const PathFinderBase&) = delete;
    PathFinderBase& operator=(const PathFinderBase&) = delete;

    virtual void update(int ms) = 0;
    virtual void Reset() {}

protected:
    PlaneRoad* road_;
};

class PathFinderOnLoadLevel : public PathFinderBase {
public:
    static constexpr int kNoPath = -1;

    using PathFinderBase::PathFinderBase;

    void update(int) override {}
    // Casts rays outwards from the goal. A cell keeps the first distance it gets, which need not be the shortest.
    void CalculatePath(GridCell goal);

    bool HasPath(GridCell cell) const { return IsInsideGrid(cell) && distances[cell] != kNoPath; }

    CellGrid<std::int32_t> distances{};
    CellGrid<std::uint8_t> reached{};  // non-zero where a walker can get to and stand
};
