// A piece of music as its composer writes it (content/music/*.score; docs/content.md explains the statements).
#pragma once

#include <cstdint>
#include <vector>

#include "bake/pipeline/files.h"

namespace Bake {

struct Score {
    std::vector<std::uint8_t> midi;  // Runs on for kRingOutSeconds after the last bar.
    double seconds = 0;              // To the end of the last bar.
    bool loops = false;
};

constexpr float kRingOutSeconds = 3;

Score ReadScore(const Path& file);

}  // namespace Bake
