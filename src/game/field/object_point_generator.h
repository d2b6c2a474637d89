// Where monsters enter the field: the cells that the map marks with a spawn group, less those where a monster has
// no room or no path, and the small clusters that keep the monsters of one attack together.
#pragma once

#include <map>
#include <vector>

#include "game/field/grid.h"

class PlaneRoad;

class ObjectPointGenerator {
public:
    using Point = vector2d<short>;  // x is the column, y the row

    explicit ObjectPointGenerator(PlaneRoad* road) : road_(road) {}

    void AddPoint(int row, int column, int group);
    void Clear();
    void ClearGroup();
    // Drops the points where a monster cannot stand or has no path; needs the distance maps.
    void PreCompute();
    // The corner of a random start cell. Zone 0 draws from the whole source; another zone keeps drawing from the
    // cluster it first built. An empty or unknown group falls back to all points; (0, 0) when there are none.
    vector2d<float> GeneratePoint(int zone, const std::vector<int>& groups);

    bool HasPoints() const { return !points_.empty(); }
    const std::vector<Point>& Points() const { return points_; }
    const std::vector<Point>* Group(int group) const;

private:
    bool IsValid(Point point) const;
    void DeleteUnvalidPoints(std::vector<Point>& list) const;
    void AddedPoint(std::size_t index, std::vector<Point>& cluster, std::vector<bool>& visited,
                    const std::vector<Point>& source) const;

    std::vector<Point> points_;
    std::map<int, std::vector<Point>> groups_;
    PlaneRoad* road_;
    std::map<int, std::vector<Point>> zones_;
};
