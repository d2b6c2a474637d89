// "roadmap.txt", the ground of a map: a 36-byte header and 6 bytes for each cell of the grid, little-endian.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/field/grid.h"

enum FieldFileFlag : std::uint16_t {
    FieldSpawnGroupMask = 0x001F,  // 1 to 31: monsters of that spawn group may start here
    FieldGate = 0x0020,
    FieldBlocked = 0x0040,
    FieldFenceGround = 0x0080,
    FieldTowerGround = 0x0100,
    FieldRoad = 0x0200,
    FieldMarked = 0x0400,
};

struct LevelFieldFile {
    struct Cell {
        float height = 0;
        std::uint16_t flags = 0;  // FieldFileFlag
    };

    // Empty, with the reason in `error`, for a short file, a bad cell size or a goal outside the grid.
    // A height that is not finite reads as 0.
    static std::optional<LevelFieldFile> Read(std::span<const std::uint8_t> bytes, std::string& error);
    std::vector<std::uint8_t> Write() const;

    Cell& At(GridCell cell) { return cells[cell.y * kGridSize + cell.x]; }
    const Cell& At(GridCell cell) const { return cells[cell.y * kGridSize + cell.x]; }

    GridCell origin;  // the cell of the plane point (0, 0)
    vector2d<float> cellSize;
    vector3d goalPosition;  // where the monsters want to go: the gate
    std::vector<Cell> cells = std::vector<Cell>(kGridCellCount);
};
