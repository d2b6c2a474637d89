#include "bake/sprites/contact_sheet.h"

#include <algorithm>

#include "render/sprite/pixel.h"

namespace Bake {
namespace {

constexpr Rgba kGrounds[] = {{104, 150, 62, 255}, {176, 128, 62, 255}, {226, 234, 244, 255}, {78, 70, 70, 255}};

Image ToImage(const SpriteFrame& frame) {
    const auto widen = [](int value, int largest) { return static_cast<std::uint8_t>(value * 255 / largest); };
    Image image(frame.width, frame.Rows());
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
    int left = 0, right = 0, above = 0, below = 0, columns = 0;
    for (const auto& row : rows) {
        columns = std::max(columns, static_cast<int>(row.size()));
        for (const SpriteFrame& frame : row) {
            left = std::max<int>(left, frame.centre.x);
            right = std::max(right, frame.width - frame.centre.x);
            above = std::max<int>(above, frame.centre.y);
            below = std::max(below, frame.Rows() - frame.centre.y);
        }
    }
    const int width = left + right, height = above + below;
    Image sheet(columns * width, static_cast<int>(rows.size()) * height);
    for (int row = 0; row < std::ssize(rows); ++row) {
        DrawOver(sheet, Image(sheet.width, height, kGrounds[row % std::size(kGrounds)]), 0, row * height);
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            const SpriteFrame& frame = rows[row][column];
            DrawOver(sheet, ToImage(frame), column * width + left - frame.centre.x,
                     row * height + above - frame.centre.y);
        }
    }
    return sheet;
}

}  // namespace Bake
