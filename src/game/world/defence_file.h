// "roadmap.defence": where the gate stands, where defenders may stand, and where the damaged gate burns.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/vector.h"

struct DefenceFile {
    // Empty, with the reason in `error`, for a short file or a count that is negative or runs past its end.
    static std::optional<DefenceFile> Read(std::span<const std::uint8_t> bytes, std::string& error);
    std::vector<std::uint8_t> Write() const;

    vector3d gatePosition;
    std::vector<vector3d> defenderPositions;
    std::vector<vector3d> ruinPoints;  // the gate keeps the first five
};
