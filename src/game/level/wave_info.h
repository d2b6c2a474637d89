// What the wave counter shows.
#pragma once

namespace Level {

struct WaveInfo {
    int wave = 0;  // counted from 1
    int total = 0;

    bool operator==(const WaveInfo&) const = default;
};

}  // namespace Level
