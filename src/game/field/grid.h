// The vocabulary of the map grid: its size, the bits of a cell's state word, and an array with one value per cell.
#pragma once

#include <array>
#include <cstdint>

#include "core/vector.h"

constexpr int kGridSize = 256;
constexpr int kGridCellCount = kGridSize * kGridSize;
// The outermost cells are always blocked, so a search over open cells never has to test for the edge.
constexpr int kGridBorder = 4;

// A cell: x is its column, y its row.
using GridCell = vector2d<int>;

inline bool IsInsideGrid(GridCell cell) {
    return static_cast<unsigned>(cell.x) < kGridSize && static_cast<unsigned>(cell.y) < kGridSize;
}

// One value per cell, row by row. Too big for the stack; indexing is unchecked.
template <class T>
struct CellGrid : std::array<T, kGridCellCount> {
    using std::array<T, kGridCellCount>::operator[];
    T& operator[](GridCell cell) { return (*this)[cell.y * kGridSize + cell.x]; }
    const T& operator[](GridCell cell) const { return (*this)[cell.y * kGridSize + cell.x]; }
};

// The state word of a cell is a sum. A walker adds 1 to a free cell and a tower 3, which turns CellFree into
// CellWalker or CellTower; zones and fighters add their own bit. Each is undone by subtracting the same amount.
enum CellFlag : std::uint16_t {
    CellFree = 0x0001,
    CellWalker = 0x0002,
    CellTower = 0x0004,
    CellBlocked = 0x0008,
    CellTowerZone = 0x0010,
    CellFence = 0x0020,
    CellFenceSolid = 0x0040,
    CellFenceBound = 0x0080,
    CellFenceBoundSolid = 0x0100,
    CellGate = 0x0200,
    CellFighter = 0x0400,
    CellFenceGround = 0x0800,  // fences may be drawn here
    CellTowerGround = 0x1000,  // towers may be built here
    CellRoad = 0x4000,
    CellMarked = 0x8000,  // a unit standing here cannot be engaged
};

// How a fence touches a cell; the values are the fence bits of the state word.
enum COLLISION_TYPE : std::uint16_t {
    COLLISION_FENCE = CellFence,
    COLLISION_FENCE_SOLID = CellFenceSolid,
    COLLISION_FENCE_BOUND = CellFenceBound,
    COLLISION_FENCE_BOUND_SOLID = CellFenceBoundSolid,
};

// The distance map that a monster follows.
enum TypeOfPathFinder : int {
    PathFinderNone = -1,     // no choice made; reads as the main map
    PathFinderMain = 0,      // to the gate
    PathFinderBuilding = 1,  // to the nearest of the gate and the targeted towers
};
