/*
 * Checks water at two levels: the height field by itself, and ponds as they appear in the rendered
 * map. The first tests work on small grids whose heights can be followed by hand. The Water tests
 * write an index and an area file beside the map, let the renderer load them, and compare pictures
 * of the pond as time passes. They also cover a paused game, a slow device and damaged files.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "model/game_event.h"
#include "render/water/water_file.h"
#include "render/water/water_surface.h"
#include "stage.h"

namespace Testing {
namespace {

using testing::ElementsAre;

WaterArea Pond(const PixelRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height(),
            std::vector<std::uint8_t>(rect.Width() * rect.Height(), WaterArea::kDropCell)};
}

// Ends are exclusive, and a row with nothing to move has its start past its end, as 6 and -1 here.
// The middle row spans columns 1 to 3 with the dry gap between them. The last row is wet at 0, 2
// and 4, but the outer columns are border, which leaves column 2 alone.
TEST(WaterSurface, RowsRunFromTheirFirstWetCellToTheirLastButNeverOverTheBorder) {
    const auto surface = WaterSurface::Calm({0, 0, 5, 3, {0, 0, 4, 0, 0, /**/ 0, 1, 0, 2, 0, /**/ 1, 0, 1, 0, 1}});
    EXPECT_THAT(surface.rowStarts, ElementsAre(6, 1, 2));
    EXPECT_THAT(surface.rowEnds, ElementsAre(-1, 4, 3));
}

TEST(WaterSurface, ADropLeavesARoundDent) {
    auto surface = WaterSurface::Calm(Pond({0, 0, 9, 9}));
    Splash(surface, {4, 4}, 3, 1, surface.Interior());
    EXPECT_EQ(surface.heights[4 * 9 + 4], -257);
    // This cell is 2.83 away from the centre, just inside the radius of 3; the one checked next is
    // exactly 3 away and stays flat.
    EXPECT_EQ(surface.heights[6 * 9 + 6], -255);
    EXPECT_EQ(surface.heights[4 * 9 + 1], 0);
}

TEST(WaterSurface, WavesSpreadFadeAndBendTheView) {
    auto surface = WaterSurface::Calm(Pond({0, 0, 7, 3}));
    const auto middleRow = [&] { return std::vector(surface.heights.begin() + 7, surface.heights.begin() + 14); };
    const auto cellSeenAt = [&](int x) {
        std::vector<std::uint16_t> cells(21);
        std::vector<std::uint16_t> seen(21);
        // Numbered cells make the result name the cell that is seen.
        std::iota(cells.begin(), cells.end(), 0);
        Refract(surface, cells, seen);
        return seen[7 + x];
    };
    surface.heights[7 + 3] = -257;

    UpdateWaves(surface, surface.Interior());
    // The numbers fit this rule: half the sum of the four neighbours, minus the cell's height
    // before the last step, less a sixteenth, rounded towards zero. So -257 / 2 = -128 becomes
    // -120. In the next step the middle gets -120 + 257 = 137, then 129, and the outer cells -60,
    // then -57.
    EXPECT_THAT(middleRow(), ElementsAre(0, 0, -120, 0, -120, 0, 0));
    // Column 1 lies between heights 0 and -120, and that slope shifts the view three cells to the
    // right.
    EXPECT_EQ(cellSeenAt(1), 7 + 4);
    UpdateWaves(surface, surface.Interior());
    EXPECT_THAT(middleRow(), ElementsAre(0, -57, 0, 129, 0, -57, 0));
    EXPECT_EQ(cellSeenAt(2), 7 + 0) << "kept inside the area";
}

class Water : public Stage {
protected:
    static constexpr PixelRect kPond{100, 100, 160, 140};
    static constexpr PixelRect kShore{90, 90, 170, 150};

    void LoadPond(HostOptions options = Tablet()) {
        // The water files must exist before Start, which loads the map and its water with it.
        WriteFile(WaterIndexPath("map"), WriteWaterIndex(1));
        WriteFile(WaterAreaPath("map", 0), WriteWaterArea(Pond(kPond)));
        Start(options);
    }

    static std::vector<std::optional<std::uint16_t>> PictureAfter(int ms) {
        Renderer().update(ms);
        Render();
        std::vector<std::optional<std::uint16_t>> pixels;
        // Row 120 runs through the middle of the pond.
        for (int x = kPond.left; x < kPond.right; ++x) pixels.push_back(Screen(x, 120));
        return pixels;
    }
};

TEST_F(Water, RipplesTenTimesASecondWhileTheGameRuns) {
    LoadPond();
    const auto first = PictureAfter(0);
    EXPECT_GT(PixelsChanged(kPond), 100);
    // The shore has no more changed pixels than the pond's inside, so the outermost ring of pond
    // pixels and the ground around it stay bare.
    EXPECT_EQ(PixelsChanged(kShore), PixelsChanged({101, 101, 159, 139}));
    // The time adds up over calls: 99 ms change nothing, and one more completes the 100.
    EXPECT_EQ(PictureAfter(99), first);
    const auto second = PictureAfter(1);
    EXPECT_NE(second, first);

    PostGameEvent(GameEventGamePaused);
    EXPECT_EQ(PictureAfter(500), second);
    Renderer().RestartLevel();
    PostGameEvent(GameEventRestartLevel);
    EXPECT_NE(PictureAfter(100), second);
    EXPECT_GT(PixelsChanged(kPond), 100);
}

TEST_F(Water, StaysUnderBuildings) {
    LoadPond();
    WriteFrames(Kind::TowerFire, Block(60, 40, kRed));
    // A block of 60 x 40 anchored at (130, 140) covers columns 100 to 159 and rows 100 to 139,
    // exactly the pond. The map itself holds no kRed, so a single pixel of water or ground would
    // show.
    AddBody(Kind::TowerFire, {130, 140}, RENDER_FLAG::Baked);
    EXPECT_THAT(PictureAfter(0), testing::Each(kRed));
}

TEST_F(Water, IsLeftOutOnSlowDevices) {
    HostOptions slow = Tablet();
    slow.memoryKiB = 500'000;
    LoadPond(slow);
    PictureAfter(100);
    EXPECT_EQ(PixelsChanged(kShore), 0);
}

TEST_F(Water, FromABadFileIsLeftOutWithOneLogLine) {
    Start();
    const auto pond = WriteWaterArea(Pond(kPond));
    const struct {
        const char* what;
        std::vector<std::uint8_t> index, area;
    } kCases[] = {
        {"missing area", WriteWaterIndex(1), {}},
        {"short area", WriteWaterIndex(1), {pond.begin(), pond.end() - 1}},
        {"empty area", WriteWaterIndex(1), WriteWaterArea({100, 100, 0, 5})},
        {"over the edge", WriteWaterIndex(1), WriteWaterArea(Pond({100, 100, 110, kMapHeight + 1}))},
        {"before the corner", WriteWaterIndex(1), WriteWaterArea(Pond({-1, 100, 160, 140}))},
        {"short index", {1, 0}, pond},
        {"endless index", WriteWaterIndex(2'000'000'000), pond},
    };
    // The first case must stay first: area files remain in the directory, so later on the area
    // would no longer be missing.
    for (const auto& c : kCases) {
        WriteFile(WaterIndexPath("map"), c.index);
        if (!c.area.empty()) WriteFile(WaterAreaPath("map", 0), c.area);
        log.lines.clear();
        // Bad water costs only the water; the map itself still loads.
        EXPECT_TRUE(Renderer().LoadFromFile("map")) << c.what;
        EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("map.water"))) << c.what;
        PictureAfter(100);
        EXPECT_EQ(PixelsChanged(kShore), 0) << c.what;
    }
}

}  // namespace
}  // namespace Testing
