// Draws a sprite into a colour buffer and its depth buffer, hiding each texel that lies behind what is there.
#pragma once

#include <cstdint>
#include <vector>

#include "render/sprite/sprite_view.h"

struct RenderTarget {
    std::uint16_t* colours = nullptr;
    std::int16_t* depths = nullptr;
    int stride = 0;  // pixels from one row to the next, in both buffers
};

struct Placement {
    int x = 0;  // the target pixel under the sprite's top-left corner
    int y = 0;
    std::int16_t depth = 0;  // of the sprite's anchor
    PixelRect clip;          // the target pixels that may change; inside the buffers

    // The part of the sprite inside the clip, in the sprite's own rows and columns.
    PixelRect RegionOf(const SpriteView& sprite) const { return clip.Moved(-x, -y).Intersection(sprite.Bounds()); }
};

// Opaque texels replace colour and depth; the others blend and leave the depth alone.
void Blit(const SpriteView& sprite, const Placement& placement, const RenderTarget& target);

// The same a texel at a time: the definition that Blit must match bit for bit.
void BlitScalar(const SpriteView& sprite, const Placement& placement, const RenderTarget& target);

// For each pixel of a sprite's clipped region, how far the nearest pixel that is not hidden lies.
class DistanceMatrix {
public:
    static constexpr int kSideStep = 10;
    static constexpr int kDiagonalStep = 14;
    static constexpr int kFar = 40;  // distances stop here

    DistanceMatrix();

    // False when nothing is hidden, and so every distance is 0.
    bool Compute(const SpriteView& sprite, const Placement& placement, const RenderTarget& target);

    // By the sprite's rows and columns, within the region last computed.
    int At(int row, int column) const { return cells_[IndexOf(row, column)]; }

private:
    int Stride() const { return region_.Width() + 2; }
    int IndexOf(int row, int column) const { return (row - region_.top + 1) * Stride() + column - region_.left + 1; }
    bool MarkVisible(const SpriteView& sprite, const Placement& placement, const RenderTarget& target);
    void SweepRow(int row, int neighbourRow);

    PixelRect region_;
    std::vector<std::uint8_t> cells_;  // the region inside a frame of far cells, which spares the sweeps any edge tests
};

// As Blit, but hidden texels next to visible ones fade out over three pixels, which hides the depth map's jagged edges.
void BlitSoftEdged(const SpriteView& sprite, const Placement& placement, const RenderTarget& target,
                   DistanceMatrix& scratch);
