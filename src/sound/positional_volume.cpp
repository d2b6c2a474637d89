/*
 * Turns the distance between a point and the window's centre into a linear volume, with silence
 * for coordinates that are not finite.
 */
#include "sound/positional_volume.h"

#include <algorithm>
#include <cstdint>

namespace Sound {

float PositionalVolume(vector2d<float> point, const PixelRect& window) {
    constexpr float kReachInWindows = 1.5f;
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return 0;

    const int width = window.Width();
    const int height = window.Height();
    const auto dx = static_cast<float>(std::int64_t{window.left + width / 2} - RoundHalfAway(point.x));
    const std::int64_t dy = std::int64_t{window.top + height / 2} - RoundHalfAway(point.y);
    const float distance = fastSquareRoot(static_cast<float>(dy * dy) + dx * dx);
    // For a window of 800 by 600 the reach is 1200, so a point 300 away gets 1 - 300 / 1200 =
    // 0.75.
    const float reach = kReachInWindows * static_cast<float>(std::max(width, height));
    return distance >= reach ? 0 : 1 - distance / reach;
}

}  // namespace Sound
