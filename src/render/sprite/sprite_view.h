// A read-only view of a sprite's pixels, and the one walker over its rows that every reader shares.
#pragma once

#include <algorithm>
#include <cstdint>

// Columns [left, right) of rows [top, bottom).
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
    constexpr bool Contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
    constexpr PixelRect Moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    constexpr PixelRect Intersection(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Each row has one span of texels, [start, end). The texel arrays hold the spans back to back, top row first.
struct SpriteView {
    int width = 0;
    int rows = 0;
    const std::int16_t* rowStarts = nullptr;
    const std::int16_t* rowEnds = nullptr;
    const std::uint16_t* texels = nullptr;
    const std::uint8_t* alphas = nullptr;
    const std::int16_t* depths = nullptr;  // null for a flat sprite

    constexpr PixelRect Bounds() const { return {0, 0, width, rows}; }
    constexpr int SpanLength(int row) const { return std::max(0, rowEnds[row] - rowStarts[row]); }
    constexpr std::int16_t DepthOffset(int texel) const { return depths ? depths[texel] : std::int16_t{0}; }
};

// Calls visit(row, column, texel, count) for what `region` leaves of each row's span: `count` texels from that
// column on, the first of them at index `texel` of the arrays.
template <class Visitor>
void ForEachSpan(const SpriteView sprite, PixelRect region, Visitor&& visit) {
    region = region.Intersection(sprite.Bounds());
    if (region.IsEmpty()) return;

    int rowTexel = 0;
    for (int row = 0; row < region.top; ++row) rowTexel += sprite.SpanLength(row);
    for (int row = region.top; row < region.bottom; ++row) {
        const int start = sprite.rowStarts[row];
        const int end = sprite.rowEnds[row];
        const int first = std::max(start, region.left);
        const int count = std::min(end, region.right) - first;
        if (count > 0) visit(row, first, rowTexel + first - start, count);
        rowTexel += std::max(0, end - start);
    }
}

// Calls visit(row, column, texel) for every texel inside `region`, in array order.
template <class Visitor>
void ForEachTexel(const SpriteView& sprite, const PixelRect& region, Visitor&& visit) {
    ForEachSpan(sprite, region, [&](int row, int column, int texel, int count) {
        for (int i = 0; i < count; ++i) visit(row, column + i, texel + i);
    });
}
