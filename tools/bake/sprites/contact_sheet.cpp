/*
 * Measures how far the frames of each column reach from their anchors, then draws the rows onto
 * one sheet in cells of that size. Columns have their own widths, but all rows share one height,
 * so a single tall frame makes every row taller. There has to be at least one row, and each needs
 * as many frames as the first.
 */
#include "bake/sprites/contact_sheet.h"

#include <algorithm>

#include "render/sprite/pixel.h"

namespace Bake {
namespace {

constexpr Rgba kGrounds[] = {{104, 150, 62, 255}, {176, 128, 62, 255}, {226, 234, 244, 255}, {78, 70, 70, 255}};

Image ToImage(const SpriteFrame& frame) {
    const auto widen = [](int value, int largest) { return static_cast<std::uint8_t>(value * 255 / largest); };
    Image image(frame.width, frame.Rows());
    // Texels are stored for the spans only, one row after another, so this index runs on from row
    // to row.
    std::size_t next = 0;
    for (int y = 0; y < frame.Rows(); ++y) {
        for (int x = frame.rowStarts[y]; x < frame.rowEnds[y]; ++x, ++next) {
            const std::uint16_t texel = frame.texels[next];
            image.At(x, y) = {widen(Red5(texel), 31), widen(Green6(texel), 63), widen(Blue5(texel), 31),
                              frame.alphas[next]};
        }
    }
    return image;
}

}  // namespace

Image ContactSheet(const std::vector<std::vector<SpriteFrame>>& rows) {
    // How far the frames of each column reach to the left and right of their anchors.
    std::vector<int> left(rows.front().size()), right(left.size());
    int above = 0, below = 0, width = 0;
    for (std::size_t column = 0; column < left.size(); ++column) {
        for (const auto& row : rows) {
            const SpriteFrame& frame = row[column];
            // The extra 1 is a margin. A frame 12 wide with its centre at 5 takes 6 to the left
            // and 8 to the right.
            left[column] = std::max(left[column], frame.centre.x + 1);
            right[column] = std::max(right[column], frame.width - frame.centre.x + 1);
            above = std::max(above, frame.centre.y + 1);
            below = std::max(below, frame.Rows() - frame.centre.y + 1);
        }
        width += left[column] + right[column];
    }

    const int height = above + below;
    Image sheet(width, static_cast<int>(rows.size()) * height);
    for (int row = 0; row < std::ssize(rows); ++row) {
        DrawOver(sheet, Image(width, height, kGrounds[row % std::size(kGrounds)]), 0, row * height);
        int x = 0;
        for (std::size_t column = 0; column < left.size(); ++column) {
            const SpriteFrame& frame = rows[row][column];
            DrawOver(sheet, ToImage(frame), x + left[column] - frame.centre.x, row * height + above - frame.centre.y);
            x += left[column] + right[column];
        }
    }
    return sheet;
}

}  // namespace Bake
