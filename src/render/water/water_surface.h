// The height field of one area of water, and the arithmetic that disturbs it, spreads its waves and refracts the
// picture through it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/vector.h"
#include "render/sprite/sprite_view.h"

struct WaterArea;

struct WaterSurface {
    // Flat water. Each row ripples from its first wet cell to its last.
    static WaterSurface Calm(const WaterArea& area);

    // Every cell that has four neighbours.
    PixelRect Interior() const { return {1, 1, width - 1, height - 1}; }

    int width = 0;
    int height = 0;
    std::vector<std::int16_t> heights;
    std::vector<std::int16_t> previous;  // the heights one step ago
    std::vector<int> rowStarts;          // above the row's end where it has no water
    std::vector<int> rowEnds;
};

// The bounds of these two lie within the surface's interior.

// Dents the water around a cell, as a falling drop does.
void Splash(WaterSurface& surface, vector2d<int> cell, int radius, int strength, const PixelRect& bounds);
// One step of a damped wave equation.
void UpdateWaves(WaterSurface& surface, const PixelRect& bounds);

// Writes into `seen` what each rippling cell shows of `colours`: a neighbour, the farther off the steeper the water.
void Refract(const WaterSurface& surface, std::span<const std::uint16_t> colours, std::span<std::uint16_t> seen);
