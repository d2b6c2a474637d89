// Eight-bit pictures with straight alpha, and PNG files.
#pragma once

#include <cstdint>
#include <vector>

#include "bake/pipeline/files.h"

namespace Bake {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // Top row first.

    Image() = default;
    Image(int width, int height, Rgba fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Image ReadPng(const Path& file);
std::string EncodePng(const Image& image);

// Blends `source` over `target` with its top-left corner at (x, y). What sticks out is cut off.
void DrawOver(Image& target, const Image& source, int x, int y);

// Spreads colour `distance` pixels into the fully transparent ones, so that texture filtering leaves no dark fringe.
void BleedColour(Image& image, int distance);

}  // namespace Bake
