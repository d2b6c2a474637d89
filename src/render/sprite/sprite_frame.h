// One picture of an animation, and the file that holds it (named ".png", but in the game's own run-length layout).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "render/sprite/sprite_view.h"

// The name of the frame that has no file and shows nothing.
inline constexpr char kEmptyFrameName[] = "FAKE_FILE_ANIMATION_EMPTY_TEMPLATE";

// A pixel of a frame, with its depth relative to the body's anchor.
struct FramePoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;

    friend bool operator==(const FramePoint&, const FramePoint&) = default;
};

// The top-left corner is drawn at the body's anchor + position - centre.
struct SpriteFrame {
    int positionX = 0;
    int positionY = 0;
    int width = 0;
    FramePoint centre;       // z is always 0
    FramePoint weaponPoint;  // where projectiles leave
    FramePoint bodyPoint;    // where projectiles aim
    std::vector<FramePoint> ruinHelpers;

    // One span [start, end) per row, and an entry per texel of those spans, row after row.
    std::vector<std::int16_t> rowStarts;
    std::vector<std::int16_t> rowEnds;
    std::vector<std::uint16_t> texels;
    std::vector<std::uint8_t> alphas;
    std::vector<std::int16_t> depths;  // relative to the anchor; empty for a flat sprite

    int Rows() const { return static_cast<int>(rowStarts.size()); }
    SpriteView View() const;

    friend bool operator==(const SpriteFrame&, const SpriteFrame&) = default;
};

// Empty when the file is cut short or contradicts itself.
std::optional<SpriteFrame> ReadSpriteFrame(std::span<const std::uint8_t> file);
std::vector<std::uint8_t> WriteSpriteFrame(const SpriteFrame& frame);
