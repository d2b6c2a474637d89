/*
 * Fills a distance map in one go by casting straight and diagonal rays from the goal, and then
 * from every cell those rays reached, in the order they were reached. The queue holds each cell at
 * most once, because a cell is queued only when it gets its first distance.
 */
#include "game/field/path_finder_on_load_level.h"

#include <vector>

#include "game/field/plane_road.h"

namespace {

// Rays never leave this band of columns and rows; the border beyond it is blocked anyway.
constexpr int kRayLow = 2;
constexpr int kRayHigh = kGridSize - 3;
// A ray is cast only from a cell at least this far from the edge it points to.
constexpr int kRayMargin = 3;

struct Ray {
    int dx;
    int dy;
    int cost;
};

constexpr Ray kRays[] = {
    {1, 0, PathFinderBase::lines}, {-1, 0, PathFinderBase::lines}, {0, -1, PathFinderBase::lines},
    {0, 1, PathFinderBase::lines}, {1, 1, PathFinderBase::scos},   {1, -1, PathFinderBase::scos},
    {-1, 1, PathFinderBase::scos}, {-1, -1, PathFinderBase::scos},
};

// Matches the band below: from column kGridSize - 4 a step to the right lands exactly on kRayHigh,
// and from column 3 a step to the left lands on kRayLow.
bool FarEnoughFromEdge(int at, int step) {
    if (step > 0) return at <= kGridSize - 1 - kRayMargin;
    if (step < 0) return at >= kRayMargin;
    return true;
}

bool InsideRayBand(GridCell cell) {
    return cell.x >= kRayLow && cell.x <= kRayHigh && cell.y >= kRayLow && cell.y <= kRayHigh;
}

}  // namespace

void PathFinderOnLoadLevel::CalculatePath(GridCell goal) {
    distances.fill(kNoPath);
    reached.fill(0);
    if (!IsInsideGrid(goal)) return;

    std::vector<GridCell> queue;
    queue.reserve(kGridCellCount);
    distances[goal] = 0;
    reached[goal] = 1;
    queue.push_back(goal);

    for (std::size_t next = 0; next < queue.size(); ++next) {
        const GridCell from = queue[next];
        // Only the goal can be blocked here, since rays stop before blocked cells. It then keeps
        // its distance of 0 and nothing spreads from it.
        if (road_->CellState(from) & CellBlocked) continue;
        const int base = distances[from];
        for (const Ray& ray : kRays) {
            if (!FarEnoughFromEdge(from.x, ray.dx) || !FarEnoughFromEdge(from.y, ray.dy)) continue;
            GridCell cell = from;
            for (int step = 1;; ++step) {
                cell = {cell.x + ray.dx, cell.y + ray.dy};
                // Has to precede the state and distance lookups, as a goal near the edge may send
                // a ray outside the band.
                if (!InsideRayBand(cell)) break;
                if ((road_->CellState(cell) & CellBlocked) || distances[cell] != kNoPath) break;
                // Three straight steps from a cell at 20 give 20 + 3 * 10 = 50.
                distances[cell] = base + step * ray.cost;
                reached[cell] = 1;
                queue.push_back(cell);
            }
        }
    }
}
