// The battlefield's pixels: RGB565 colours, each with a signed depth that grows towards the viewer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A sprite texel of this colour (magenta) is never drawn, whatever its alpha.
constexpr std::uint16_t kKeyColour = 0xF81F;
// From this alpha on a texel replaces the colour under it and writes its depth.
constexpr int kOpaqueAlpha = 250;

constexpr std::int16_t kFarthestDepth = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t kNearestDepth = std::numeric_limits<std::int16_t>::max();

// Drops the low bits of each channel.
constexpr std::uint16_t PackRgb565(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<std::uint16_t>((red & 0xF8) << 8 | (green & 0xFC) << 3 | blue >> 3);
}

constexpr int Red5(std::uint16_t colour) { return colour >> 11; }
constexpr int Green6(std::uint16_t colour) { return colour >> 5 & 0x3F; }
constexpr int Blue5(std::uint16_t colour) { return colour & 0x1F; }
constexpr std::uint16_t FromChannels(int red5, int green6, int blue5) {
    return static_cast<std::uint16_t>(red5 << 11 | green6 << 5 | blue5);
}

// A projected depth as the depth maps hold it: rounded, and short of the limits to leave room for a texel's offset.
constexpr std::int16_t RoundDepth(float depth) {
    constexpr std::int16_t kLimit = 32000;
    if (depth > kLimit) return kLimit;
    if (!(depth >= -kLimit)) return -kLimit;
    return static_cast<std::int16_t>(depth > 0 ? depth + 0.5f : depth - 0.5f);
}

// Saturates: a sum that wrapped would jump from the front of the scene to its back.
constexpr std::int16_t AddDepth(int depth, int offset) {
    return static_cast<std::int16_t>(std::clamp<int>(depth + offset, kFarthestDepth, kNearestDepth));
}
