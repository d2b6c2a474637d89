/*
 * Simulates ripples on one area of water with two height fields that trade places at each step.
 * Calm makes flat fields and finds the columns that ripple in each row, Splash dents the current
 * heights, and UpdateWaves writes the next heights over the older field and swaps the two. Refract
 * reads the current heights and changes neither field.
 */
#include "render/water/water_surface.h"

#include <algorithm>

#include "render/water/water_file.h"

namespace {

constexpr int kDentDepth = 257;
// Waves run a little way onto the bank, or they would bounce off the last wet cell.
constexpr int kShoreMargin = 2;
// A wave loses this fraction of its height in each step.
constexpr int kDamping = 16;
// The difference in height across a cell that shifts its view by one pixel.
constexpr int kSlopePerPixel = 32;

}  // namespace

WaterSurface WaterSurface::Calm(const WaterArea& area) {
    WaterSurface surface{.width = area.width, .height = area.height};
    surface.heights.resize(area.cells.size());
    surface.previous.resize(area.cells.size());
    // These values keep a dry row empty even when UpdateWaves widens it by kShoreMargin: a width
    // of 10 gives start 11 - 2 = 9 and end -1 + 2 = 1.
    surface.rowStarts.resize(area.height, area.width + 1);
    surface.rowEnds.resize(area.height, -1);

    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (!(area.cells[y * area.width + x] & (WaterArea::kWaterCell | WaterArea::kDropCell))) continue;
            // The outermost columns are left out of the span, so Refract can read x - 1 and x + 1
            // without leaving the row.
            if (x > 0) surface.rowStarts[y] = std::min(surface.rowStarts[y], x);
            if (x + 1 < area.width) surface.rowEnds[y] = x + 1;
        }
    }
    return surface;
}

void Splash(WaterSurface& surface, vector2d<int> cell, int radius, int strength, const PixelRect& bounds) {
    const PixelRect reach = PixelRect{-radius, -radius, radius, radius}.Moved(cell.x, cell.y).Intersection(bounds);
    for (int y = reach.top; y < reach.bottom; ++y) {
        const int end = std::min(surface.rowEnds[y], reach.right);
        for (int x = std::max(surface.rowStarts[y], reach.left); x < end; ++x) {
            const int distanceSquared = (x - cell.x) * (x - cell.x) + (y - cell.y) * (y - cell.y);
            if (distanceSquared >= radius * radius) continue;
            std::int16_t& height = surface.heights[y * surface.width + x];
            // For radius 3 and strength 1 the centre sinks by 257 and a cell at distance squared 8
            // by 255. Overlapping dents add up.
            height = static_cast<std::int16_t>(height + strength * (distanceSquared / radius - kDentDepth));
        }
    }
}

void UpdateWaves(WaterSurface& surface, const PixelRect& bounds) {
    const int width = surface.width;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        const std::int16_t* now = &surface.heights[y * width];
        std::int16_t* next = &surface.previous[y * width];
        const int end = std::min(surface.rowEnds[y] + kShoreMargin, bounds.right);
        for (int x = std::max(surface.rowStarts[y] - kShoreMargin, bounds.left); x < end; ++x) {
            const int neighbours = now[x - width] + now[x + width] + now[x - 1] + now[x + 1];
            // Until it is overwritten, next[x] holds the height one step ago. A flat cell beside a
            // single one at -256 gets -256 / 2 - 0 = -128, damped to -120.
            const auto height = static_cast<std::int16_t>(neighbours / 2 - next[x]);
            next[x] = static_cast<std::int16_t>(height - height / kDamping);
        }
    }
    surface.heights.swap(surface.previous);
}

void Refract(const WaterSurface& surface, std::span<const std::uint16_t> colours, std::span<std::uint16_t> seen) {
    const int width = surface.width;
    const int height = surface.height;
    for (int y = 1; y < height - 1; ++y) {
        const std::int16_t* row = &surface.heights[y * width];
        for (int x = surface.rowStarts[y], end = surface.rowEnds[y]; x < end; ++x) {
            // A left neighbour 64 higher than the right one moves the view 64 / 32 = 2 cells to
            // the right. Clamping keeps it inside the area.
            const int seenX = std::clamp(x + (row[x - 1] - row[x + 1]) / kSlopePerPixel, 0, width - 1);
            const int seenY = std::clamp(y + (row[x - width] - row[x + width]) / kSlopePerPixel, 0, height - 1);
            seen[y * width + x] = colours[seenY * width + seenX];
        }
    }
}
