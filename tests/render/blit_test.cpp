#include "render/sprite/blit.h"

#include <gmock/gmock.h>

#include <random>

#include "render/sprite/pixel.h"
#include "stage.h"

namespace Testing {
namespace {

struct Canvas {
    Canvas(int canvasWidth, int canvasHeight)
        : width(canvasWidth), height(canvasHeight), colours(width * height), depths(width * height) {}
    RenderTarget Target() { return {colours.data(), depths.data(), width}; }
    Placement Whole(std::int16_t depth) const { return {0, 0, depth, {0, 0, width, height}}; }

    int width;
    int height;
    std::vector<std::uint16_t> colours;
    std::vector<std::int16_t> depths;
};

SpriteFrame FlatBlock(int width, int rows) {
    SpriteFrame frame = Block(width, rows, kWhite565);
    frame.depths.clear();
    return frame;
}

TEST(Blit, ATexelIsCopiedBlendedOrHiddenByItsAlphaAndDepth) {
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
    const SpriteFrame frame{.width = 4,
                            .rowStarts = {1, 3, 0, 2},
                            .rowEnds = {3, 1, 4, 4},
                            .texels = {1, 2, 3, 4, 5, 6, 7, 8},
                            .alphas = {0, 0, 0, 255, 255, 255, 255, 255},
                            .depths = {11, 12, 13, 14, 15, 16, 17, 18}};
    Canvas canvas(3, 2);
    BlitScalar(frame.View(), {-1, -2, 100, {0, 0, 2, 2}}, canvas.Target());
    EXPECT_THAT(canvas.colours, testing::ElementsAre(4, 5, 0, 0, 7, 0));
    EXPECT_THAT(canvas.depths, testing::ElementsAre(114, 115, 0, 0, 117, 0));
}

TEST(Blit, TheVectorisedFormMatchesTheScalarOneBitForBit) {
    std::mt19937 random(4);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };

    for (int round = 0; round < 4000; ++round) {
        // Narrow ranges make ties common, and wide ones overflows.
        const int reach = between(0, 1) ? 3 : 32767;
        const int opaquePercent = between(0, 1) ? 98 : 40;
        const bool flat = between(0, 3) == 0;
        SpriteFrame frame{.width = between(1, 50)};
        for (int rows = between(1, 12); rows > 0; --rows) {
            frame.rowStarts.push_back(std::int16_t(between(0, frame.width / 2)));
            frame.rowEnds.push_back(std::int16_t(between(0, frame.width)));
            for (int x = frame.rowStarts.back(); x < frame.rowEnds.back(); ++x) {
                frame.texels.push_back(between(0, 30) ? std::uint16_t(random()) : kKeyColour);
                frame.alphas.push_back(std::uint8_t(between(between(0, 99) < opaquePercent ? 249 : 0, 255)));
                if (!flat) frame.depths.push_back(std::int16_t(between(-reach - 1, reach)));
            }
        }

        Canvas expected(60, 16);
        const bool open = between(0, 1);
        for (auto& colour : expected.colours) colour = std::uint16_t(random());
        for (auto& depth : expected.depths) depth = open ? kFarthestDepth : std::int16_t(between(-reach - 1, reach));
        Canvas actual = expected;
        const Placement placement{between(-20, 40),
                                  between(-6, 12),
                                  std::int16_t(between(-reach - 1, reach)),
                                  {between(0, 10), between(0, 3), between(30, 60), between(8, 16)}};

        BlitScalar(frame.View(), placement, expected.Target());
        Blit(frame.View(), placement, actual.Target());
        ASSERT_EQ(actual.colours, expected.colours) << "round " << round;
        ASSERT_EQ(actual.depths, expected.depths) << "round " << round;
    }
}

TEST(Blit, DepthsRoundHalvesAwayAndStopShortOfTheLimits) {
    const std::pair<float, int> kCases[] = {{0.5f, 1}, {-0.5f, -1}, {0.49f, 0}, {40000, 32000}, {-1e20f, -32000}};
    for (const auto& [depth, expected] : kCases) EXPECT_EQ(RoundDepth(depth), expected) << depth;
}

TEST(SoftEdge, DistancesCountSideAndDiagonalStepsToTheNearestVisiblePixel) {
    Canvas canvas(7, 7);
    std::ranges::fill(canvas.depths, 10);
    canvas.depths[3 * 7 + 3] = 0;

    DistanceMatrix matrix;
    ASSERT_TRUE(matrix.Compute(FlatBlock(7, 7).View(), canvas.Whole(0), canvas.Target()));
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
    std::fill(canvas.depths.begin() + kWallTop * kSide, canvas.depths.end(), 10);

    DistanceMatrix matrix;
    BlitSoftEdged(FlatBlock(kSide, kSide).View(), canvas.Whole(5), canvas.Target(), matrix);

    std::vector<int> greens;
    std::vector<int> depths;
    for (int row = kWallTop - 1; row < kWallTop + 4; ++row) {
        greens.push_back(Green6(canvas.colours[row * kSide + 390]));
        depths.push_back(canvas.depths[row * kSide + 390]);
    }
    EXPECT_THAT(greens, testing::ElementsAre(63, 47, 31, 15, 0));
    EXPECT_THAT(depths, testing::ElementsAre(5, 10, 10, 10, 10));
}

}  // namespace
}  // namespace Testing
