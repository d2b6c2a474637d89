/*
 * Start cells are gathered while a map loads, filtered once the distance maps exist, and then
 * drawn at random. Each point is kept twice, in the full list and in its group's list, and both
 * are filtered and sorted by PreCompute. The clusters of non-zero zones are built on first use by
 * a flood over such a sorted list, so PreCompute has to run after the last AddPoint and before
 * those draws.
 */
#include "game/field/object_point_generator.h"

#include <algorithm>

#include "core/random.h"
#include "game/field/plane_road.h"

namespace {

// A cluster keeps to the 5 x 5 block around its first cell.
constexpr int kClusterReachSquared = 8;

bool ByColumnThenRow(ObjectPointGenerator::Point a, ObjectPointGenerator::Point b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
}

}  // namespace

void ObjectPointGenerator::AddPoint(int row, int column, int group) {
    // The arguments come row first, whereas a Point holds the column first.
    const Point point{static_cast<short>(column), static_cast<short>(row)};
    groups_[group].push_back(point);
    points_.push_back(point);
}

void ObjectPointGenerator::Clear() {
    groups_.clear();
    points_.clear();
    ClearGroup();
}

void ObjectPointGenerator::ClearGroup() { zones_.clear(); }

const std::vector<ObjectPointGenerator::Point>* ObjectPointGenerator::Group(int group) const {
    const auto found = groups_.find(group);
    return found == groups_.end() ? nullptr : &found->second;
}

bool ObjectPointGenerator::IsValid(Point point) const {
    const PathFinderOnLoadLevel& main = road_->FieldMap(PathFinderMain);
    const PathFinderOnLoadLevel& building = road_->FieldMap(PathFinderBuilding);
    // The point stands for a block of 2 x 2 cells, and all four must be free and have a path on
    // both maps. The state is tested first, so a cell that is not free is never looked up in the
    // maps.
    for (const GridCell offset : {GridCell{0, 0}, GridCell{0, 1}, GridCell{1, 0}, GridCell{1, 1}}) {
        const GridCell cell{point.x + offset.x, point.y + offset.y};
        if (!(road_->CellState(cell) & CellFree) || !main.HasPath(cell) || !building.HasPath(cell)) return false;
    }
    return true;
}

void ObjectPointGenerator::DeleteUnvalidPoints(std::vector<Point>& list) const {
    // Going backwards, the entry moved into the gap has already been checked. This disturbs the
    // order, so the list is sorted again for the binary search in AddedPoint.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (IsValid(list[i])) continue;
        list[i] = list.back();
        list.pop_back();
    }
    std::sort(list.begin(), list.end(), ByColumnThenRow);
}

void ObjectPointGenerator::PreCompute() {
    for (auto& [group, list] : groups_) DeleteUnvalidPoints(list);
    DeleteUnvalidPoints(points_);
    // Clusters hold copies of points, which could include some just dropped.
    ClearGroup();
}

void ObjectPointGenerator::AddedPoint(std::size_t index, std::vector<Point>& cluster, std::vector<bool>& visited,
                                      const std::vector<Point>& source) const {
    if (visited[index]) return;
    visited[index] = true;
    const Point point = source[index];
    cluster.push_back(point);
    const Point first = cluster.front();
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Point next{static_cast<short>(point.x + dx), static_cast<short>(point.y + dy)};
            const int ex = next.x - first.x;
            const int ey = next.y - first.y;
            // Measured from the first cell, not the current one, which bounds the recursion. From
            // (10, 10), cell (12, 12) gives 8 and is kept, while (13, 10) gives 9 and is left out.
            if (ex * ex + ey * ey > kClusterReachSquared) continue;
            const auto found = std::lower_bound(source.begin(), source.end(), next, ByColumnThenRow);
            if (found != source.end() && *found == next) {
                AddedPoint(static_cast<std::size_t>(found - source.begin()), cluster, visited, source);
            }
        }
    }
}

vector2d<float> ObjectPointGenerator::GeneratePoint(int zone, const std::vector<int>& groups) {
    const std::vector<Point>* source = &points_;
    if (!groups.empty()) {
        const auto pick = static_cast<std::size_t>(Math::Lrand48()) % groups.size();
        const std::vector<Point>* group = Group(groups[pick]);
        if (group && !group->empty()) source = group;
    }
    // Also keeps the remainders below from dividing by zero.
    if (source->empty()) return {0, 0};

    Point point;
    if (zone == 0) {
        point = (*source)[static_cast<std::size_t>(Math::Lrand48()) % source->size()];
    } else {
        auto cluster = zones_.find(zone);
        // Once a zone has its cluster, the groups passed in later calls no longer affect where it
        // draws from.
        if (cluster == zones_.end()) {
            const auto start = static_cast<std::size_t>(Math::Lrand48()) % source->size();
            std::vector<Point> built;
            std::vector<bool> visited(source->size(), false);
            AddedPoint(start, built, visited, *source);
            cluster = zones_.emplace(zone, std::move(built)).first;
        }
        point = cluster->second[static_cast<std::size_t>(Math::Lrand48()) % cluster->second.size()];
    }
    return road_->CornerOf({point.x, point.y});
}
