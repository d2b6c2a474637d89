/*
 * Checks the drawing of sprites into 16-bit colour and depth buffers, where a larger depth is
 * nearer. Small cases worked out by hand fix the rules for alpha, depth, clipping and rounding.
 * Random scenes then compare the fast forms with slower ones: Blit with BlitScalar, and
 * BlitSoftEdged with a pixel-by-pixel drawing written here. For each scene the canvas is copied
 * before anything is drawn, so both forms start from the same pixels. The seeds are constant,
 * which lets a failing round be repeated.
 */
#include "render/sprite/blit.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "render/sprite/pixel.h"
#include "stage.h"

namespace Testing {
namespace {

struct Canvas {
    Canvas(int canvasWidth, int canvasHeight)
        : width(canvasWidth), height(canvasHeight), colours(width * height), depths(width * height) {}
    // Hands out raw pointers into the vectors, so the canvas must outlive the target and keep its
    // size.
    RenderTarget Target() { return {colours.data(), depths.data(), width}; }
    Placement Whole(std::int16_t depth) const { return {0, 0, depth, {0, 0, width, height}}; }

    // The sizes stand before the vectors because members are initialised in this order and the
    // vectors' lengths are computed from them.
    int width;
    int height;
    std::vector<std::uint16_t> colours;
    std::vector<std::int16_t> depths;
};

SpriteFrame FlatBlock(int width, int rows) {
    SpriteFrame frame = Block(width, rows, kWhite565);
    // Without depths, each texel lies at the depth of the placement itself.
    frame.depths.clear();
    return frame;
}

TEST(Blit, ATexelIsCopiedBlendedOrHiddenByItsAlphaAndDepth) {
    // The texel's depth is anchor plus offset, and it shows if that is at least the depth already
    // there, here 0. From alpha 250 on it replaces the colour and writes its depth; below that it
    // blends and leaves the depth alone. At alpha 249, white over black gives 31 * 249 / 256 = 30
    // and 63 * 249 / 256 = 61. Depth sums are limited to 16 bits: 64000 would otherwise wrap to
    // -1536 and be hidden, and -64000 would wrap to 1536 and be shown.
    const struct {
        const char* what;
        std::uint16_t under, colour;
        std::uint8_t alpha;
        std::int16_t anchor, offset;
        std::uint16_t expectedColour;
        std::int16_t expectedDepth;
    } kCases[] = {
        {"opaque and nearer", 0, kWhite565, 250, 2, 3, kWhite565, 5},
        {"at the same depth", 0, kRed, 255, -7, 7, kRed, 0},
        {"just behind", 0, kRed, 255, -7, 6, 0, 0},
        {"not quite opaque", 0, kWhite565, 249, 5, 0, FromChannels(30, 61, 30), 0},
        {"half white over black", 0, kWhite565, 128, 5, 0, 0x7BEF, 0},
        {"darkening rounds down", kWhite565, 0, 1, 5, 0, FromChannels(30, 62, 30), 0},
        {"the key colour", 0, kKeyColour, 255, 5, 0, 0, 0},
        {"nearer than 16 bits hold", 0, kRed, 255, 32000, 32000, kRed, kNearestDepth},
        {"farther than 16 bits hold", 0, kRed, 255, -32000, -32000, 0, 0},
    };
    for (const auto& c : kCases) {
        SpriteFrame texel = Block(1, 1, c.colour);
        texel.alphas = {c.alpha};
        texel.depths = {c.offset};
        Canvas canvas(1, 1);
        canvas.colours = {c.under};
        BlitScalar(texel.View(), canvas.Whole(c.anchor), canvas.Target());
        EXPECT_EQ(canvas.colours[0], c.expectedColour) << c.what;
        EXPECT_EQ(canvas.depths[0], c.expectedDepth) << c.what;
    }
}

TEST(Blit, ClippingSkipsTheCutRowsAndColumnsInEveryArray) {
    // The arrays hold just the texels within each row's span: 1 and 2 in row 0, none in row 1,
    // whose end lies before its start, 3 to 6 in row 2, and 7 and 8 in row 3. Shifted by -1 and -2
    // and cut to 2 x 2, texels 4 and 5 remain on top and 7 below them. Their depths are 100 + 14,
    // 100 + 15 and 100 + 17.
    const SpriteFrame frame{.width = 4,
                            .rowStarts = {1, 3, 0, 2},
                            .rowEnds = {3, 1, 4, 4},
                            .texels = {1, 2, 3, 4, 5, 6, 7, 8},
                            .alphas = {0, 0, 0, 255, 255, 255, 255, 255},
                            .depths = {11, 12, 13, 14, 15, 16, 17, 18}};
    // One column wider than the clip, so that drawing past its right edge would show.
    Canvas canvas(3, 2);
    BlitScalar(frame.View(), {-1, -2, 100, {0, 0, 2, 2}}, canvas.Target());
    EXPECT_THAT(canvas.colours, testing::ElementsAre(4, 5, 0, 0, 7, 0));
    EXPECT_THAT(canvas.depths, testing::ElementsAre(114, 115, 0, 0, 117, 0));
}

// Sprites, canvases and places drawn at random. Narrow depth ranges make ties and soft edges common, and wide ones
// overflows.
class RandomScenes {
public:
    explicit RandomScenes(unsigned seed) : random_(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    void Next() {
        // A reach of 3 gives depths from -4 to 3, and one of 32767 the full 16-bit range.
        reach_ = Between(0, 1) ? 3 : 32767;
        const int opaquePercent = Between(0, 1) ? 98 : 40;
        const bool flat = Between(0, 3) == 0;
        // Assigning a new frame also empties the row and texel arrays that the loop appends to.
        frame = {.width = Between(1, 50)};
        for (int rows = Between(1, 12); rows > 0; --rows) {
            frame.rowStarts.push_back(std::int16_t(Between(0, frame.width / 2)));
            // The end can fall at or before the start, which makes an empty row.
            frame.rowEnds.push_back(std::int16_t(Between(0, frame.width)));
            for (int x = frame.rowStarts.back(); x < frame.rowEnds.back(); ++x) {
                frame.texels.push_back(Between(0, 30) ? std::uint16_t(random_()) : kKeyColour);
                // The upper range starts at 249, just below the 250 that counts as opaque, so both
                // sides of that limit occur often.
                frame.alphas.push_back(std::uint8_t(Between(Between(0, 99) < opaquePercent ? 249 : 0, 255)));
                if (!flat) frame.depths.push_back(Depth());
            }
        }

        const bool open = Between(0, 1);
        for (auto& colour : canvas.colours) colour = std::uint16_t(random_());
        // Half of the canvases lie entirely at the farthest depth and hide nothing; the others get
        // random depths.
        for (auto& depth : canvas.depths) depth = open ? kFarthestDepth : Depth();
        // The sprite may stick out on each side, while the clip stays within the 60 x 16 canvas.
        // Values in braces are evaluated from left to right, which keeps the order of the random
        // draws fixed.
        placement = {Between(-20, 40),
                     Between(-6, 12),
                     Depth(),
                     {Between(0, 10), Between(0, 3), Between(30, 60), Between(8, 16)}};
    }

    SpriteFrame frame;
    Canvas canvas{60, 16};
    Placement placement;

private:
    std::int16_t Depth() { return std::int16_t(Between(-reach_ - 1, reach_)); }

    std::mt19937 random_;
    int reach_ = 3;
};

TEST(Blit, TheVectorisedFormMatchesTheScalarOneBitForBit) {
    RandomScenes scenes(4);
    for (int round = 0; round < 4000; ++round) {
        scenes.Next();
        Canvas& expected = scenes.canvas;
        // The copy must be taken before the next line, because `expected` refers to the scene's
        // own canvas and is drawn into.
        Canvas actual = expected;
        BlitScalar(scenes.frame.View(), scenes.placement, expected.Target());
        Blit(scenes.frame.View(), scenes.placement, actual.Target());
        ASSERT_EQ(actual.colours, expected.colours) << "round " << round;
        ASSERT_EQ(actual.depths, expected.depths) << "round " << round;
    }
}

// Rounds towards minus infinity, where plain division rounds towards zero. For -31 and 256 it
// gives -(286 / 256) = -1 instead of 0. The divisor must be positive.
int FloorDivide(int value, int divisor) { return value >= 0 ? value / divisor : -((divisor - 1 - value) / divisor); }

std::uint16_t Mix(std::uint16_t under, std::uint16_t over, int weight, int scale) {
    const auto mix = [&](int from, int to) { return from + FloorDivide((to - from) * weight, scale); };
    return FromChannels(mix(Red5(under), Red5(over)), mix(Green6(under), Green6(over)), mix(Blue5(under), Blue5(over)));
}

// The soft edge the long way round: the distances of the sprite's clipped box inside a far frame, each pixel made
// visible or relaxed as the two interleaved sweeps reach it, downwards and then upwards; then each texel by its
// distance.
void BlitSoftEdgedPixelByPixel(const SpriteFrame& frame, const Placement& placement, Canvas& canvas) {
    // The box is in the sprite's own rows and columns, already clipped; the canvas position is
    // added in `under`.
    const PixelRect box = placement.RegionOf(frame.View());
    if (box.IsEmpty()) return;

    // Texels are packed without the gaps beside each row's span, so this table finds the one at a
    // given row and column; -1 means there is none.
    std::vector<int> texelAt(frame.width * frame.Rows(), -1);
    for (int row = 0, texel = 0; row < frame.Rows(); ++row) {
        for (int column = frame.rowStarts[row]; column < frame.rowEnds[row]; ++column) {
            texelAt[row * frame.width + column] = texel++;
        }
    }
    const auto under = [&](int row, int column) -> std::size_t {
        return (placement.y + row) * canvas.width + placement.x + column;
    };
    const auto objectDepth = [&](int row, int column) {
        const int texel = texelAt[row * frame.width + column];
        // Places without a texel use the placement's depth and still take part in the distances,
        // although nothing is drawn there.
        const int offset = texel >= 0 && !frame.depths.empty() ? frame.depths[texel] : 0;
        return std::clamp(placement.depth + offset, -32768, 32767);
    };

    // A border one cell wide on all sides stays at kFar, so looking at a neighbour needs no check
    // for the edge.
    const int stride = box.Width() + 2;
    std::vector<int> cells(stride * (box.Height() + 2), DistanceMatrix::kFar);
    const auto cell = [&](int row, int column) -> int& {
        return cells[(row - box.top + 1) * stride + column - box.left + 1];
    };
    const auto relax = [&](int row, int column, int verticalStep, int sideStep) {
        int& distance = cell(row, column);
        if (canvas.depths[under(row, column)] <= objectDepth(row, column)) {
            distance = 0;
            return;
        }
        // The cell's earlier value is among the candidates, so a later visit can lower a distance
        // but not raise it, unless the pixel is visible and set to 0.
        distance = std::min(
            {distance, cell(row + verticalStep, column + sideStep) + DistanceMatrix::kDiagonalStep,
             std::min(cell(row + verticalStep, column), cell(row, column + sideStep)) + DistanceMatrix::kSideStep});
    };
    const auto sweep = [&](int row, int verticalStep) {
        // Works from both ends of the row in alternation. Each visit reads neighbours that the
        // other direction may have changed, so the order is part of the result.
        for (int k = 0; k < box.Width(); ++k) {
            relax(row, box.left + k, verticalStep, -1);
            relax(row, box.right - 1 - k, verticalStep, 1);
        }
    };
    // Going down, a cell looks at the row above, and going up at the row below, so distances
    // spread both ways.
    for (int row = box.top; row < box.bottom; ++row) sweep(row, -1);
    for (int row = box.bottom - 1; row >= box.top; --row) sweep(row, 1);

    for (int row = box.top; row < box.bottom; ++row) {
        for (int column = box.left; column < box.right; ++column) {
            const int texel = texelAt[row * frame.width + column];
            const int distance = cell(row, column);
            if (texel < 0 || frame.texels[texel] == kKeyColour || distance == DistanceMatrix::kFar) continue;
            std::uint16_t& colour = canvas.colours[under(row, column)];
            const int alpha = frame.alphas[texel];
            if (distance > 0) {
                // Alpha and distance both weaken the texel, hence the scale of 256 * 256. At
                // distance 10 the second factor is 256 - 63 = 193, and white at alpha 255 over
                // black gets green 63 * 255 * 193 / 65536 = 47. The depth stays as it was.
                colour = Mix(colour, frame.texels[texel], alpha * (256 - distance * 255 / 40), 65536);
            } else if (alpha >= 250) {
                colour = frame.texels[texel];
                canvas.depths[under(row, column)] = std::int16_t(objectDepth(row, column));
            } else {
                colour = Mix(colour, frame.texels[texel], alpha, 256);
            }
        }
    }
}

TEST(SoftEdge, MatchesAPixelByPixelDrawingBitForBit) {
    RandomScenes scenes(9);
    DistanceMatrix matrix;  // one for every sprite, as in the game
    for (int round = 0; round < 4000; ++round) {
        scenes.Next();
        Canvas& expected = scenes.canvas;
        Canvas actual = expected;
        BlitSoftEdgedPixelByPixel(scenes.frame, scenes.placement, expected);
        // The matrix keeps its contents between scenes of different sizes, so values left over
        // from an earlier sprite would show up as a mismatch.
        BlitSoftEdged(scenes.frame.View(), scenes.placement, actual.Target(), matrix);
        ASSERT_EQ(actual.colours, expected.colours) << "round " << round;
        ASSERT_EQ(actual.depths, expected.depths) << "round " << round;
    }
}

TEST(Blit, DepthsRoundHalvesAwayAndStopShortOfTheLimits) {
    // The limit has to apply before the conversion to an integer, since -1e20 does not fit into
    // one.
    const std::pair<float, int> kCases[] = {{0.5f, 1}, {-0.5f, -1}, {0.49f, 0}, {40000, 32000}, {-1e20f, -32000}};
    for (const auto& [depth, expected] : kCases) EXPECT_EQ(RoundDepth(depth), expected) << depth;
}

TEST(SoftEdge, DistancesCountSideAndDiagonalStepsToTheNearestVisiblePixel) {
    Canvas canvas(7, 7);
    std::ranges::fill(canvas.depths, 10);
    // The sprite lies at depth 0, so this is the one pixel where it is not hidden by the 10 around
    // it.
    canvas.depths[3 * 7 + 3] = 0;

    DistanceMatrix matrix;
    ASSERT_TRUE(matrix.Compute(FlatBlock(7, 7).View(), canvas.Whole(0), canvas.Target()));
    // A side step costs 10 and a diagonal one 14, so the offset (1, 2) gives 24. Three diagonals
    // would be 42, but distances stop at 40.
    const int kByOffset[4][4] = {{0, 10, 20, 30}, {10, 14, 24, 34}, {20, 24, 28, 38}, {30, 34, 38, 40}};
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(matrix.At(row, column), kByOffset[std::abs(row - 3)][std::abs(column - 3)]);
        }
    }
}

TEST(SoftEdge, ASpriteOfAnySizeFadesOverThreePixelsBehindAWall) {
    constexpr int kSide = 400;
    constexpr int kWallTop = 350;
    Canvas canvas(kSide, kSide);
    // From this row down the wall at depth 10 hides the sprite at depth 5; above it the canvas is
    // at 0.
    std::fill(canvas.depths.begin() + kWallTop * kSide, canvas.depths.end(), 10);

    DistanceMatrix matrix;
    BlitSoftEdged(FlatBlock(kSide, kSide).View(), canvas.Whole(5), canvas.Target(), matrix);

    std::vector<int> greens;
    std::vector<int> depths;
    for (int row = kWallTop - 1; row < kWallTop + 4; ++row) {
        greens.push_back(Green6(canvas.colours[row * kSide + 390]));
        depths.push_back(canvas.depths[row * kSide + 390]);
    }
    // The first row is in full view and writes its depth. The next three lie at distances 10, 20
    // and 30 and fade over black without touching the wall's depth, and at 40 nothing is drawn.
    EXPECT_THAT(greens, testing::ElementsAre(63, 47, 31, 15, 0));
    EXPECT_THAT(depths, testing::ElementsAre(5, 10, 10, 10, 10));
}

}  // namespace
}  // namespace Testing
