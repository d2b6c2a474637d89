/*
 * Checks how DisplayManager turns a screen and the kind of device into a view size, zoom limits,
 * tiles and touch sizes, and how neighbouring functions give the performance class, safe area,
 * density and picture paths. Most tests begin with Measure, which restarts the host with a given
 * screen before the manager is initialised; later steps then change the zoom, map or frame and
 * look at what is recomputed. Expected values are written out as numbers, many of them at the edge
 * of a range.
 */
#include "platform/display_manager.h"

#include <gmock/gmock.h>

#include "model/game_event.h"
#include "model/properties.h"
#include "platform/config_manager.h"
#include "platform/java/class_paths.h"
#include "platform/java/dpi.h"
#include "support/platform_fixture.h"

namespace {

using testing::ElementsAre;

class Display : public Testing::PlatformTest {
protected:
    // The options must be in place before Initialize, which measures the screen. Each call
    // replaces the host, so use only the latest reference. The default memory lies above the
    // limits of the performance classes, so that it does not interfere.
    DisplayManager& Measure(int width, int height, bool phone, int memoryKiB = 4'000'000) {
        Testing::HostOptions options;
        options.width = width;
        options.height = height;
        options.phone = phone;
        options.memoryKiB = memoryKiB;
        Restart(options);
        DisplayManager::Initialize();
        return *DisplayManager::Instance();
    }
};

struct ZoomObserver : IUnknownObject {
    void OnZoom(IUnknownObject*, Model::EventArg* arg) {
        // The three properties arrive in the event's argument and are copied, so the observer can
        // be read after the event is over.
        arg->GetProperties()->GetFloatProperty(scaleRatioProperty, ratio);
        arg->GetProperties()->GetFloatProperty(scaleValueProperty, zoom);
        arg->GetProperties()->GetBoolProperty(scaleCommitProperty, commit);
    }
    float ratio = 0;
    float zoom = 0;
    bool commit = false;
};

TEST_F(Display, CommonScreensGetTheirViewButtonSizeAndTolerance) {
    // In these rows the font factor is 0.0056 of the screen height: 720 gives 4.032 and 1000 gives
    // 5.6. The band is a share of the height, rounded down: 0.16 for the tablets, so that 1080
    // gives 172.8 and thus 172, 0.21 for the wide phones and 0.12 for the square one.
    const struct {
        int width, height;
        bool phone;
        vector2d<int> view;
        float maxZoom;
        int band, slop;
        float font;
    } kCases[] = {
        {1280, 720, false, {1024, 576}, 1, 115, 25, 4.032f},  {1920, 1080, false, {1024, 576}, 1, 172, 38, 6.048f},
        {1280, 720, true, {568, 320}, 1.2f, 151, 51, 4.032f}, {1920, 1080, true, {568, 320}, 1.2f, 226, 76, 6.048f},
        {1500, 1000, true, {480, 320}, 1.3f, 210, 60, 5.6f},  {720, 720, true, {480, 480}, 1.25f, 86, 28, 4.032f},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width << 'x' << c.height << (c.phone ? " phone" : " tablet"));
        const DisplayManager& display = Measure(c.width, c.height, c.phone);
        EXPECT_EQ((vector2d<int>{display.viewWidth, display.viewHeight}), c.view);
        EXPECT_EQ(DisplayManager::GetMaxScaling(), c.maxZoom);
        EXPECT_EQ(display.bandHeight, c.band);
        EXPECT_EQ(display.touchSlop.y, c.slop);
        EXPECT_FLOAT_EQ(display.fontFactor, c.font);
        // Screen pixels per view unit, doubled on a tablet: 2 * 720 / 576 = 2.5, against 720 / 320
        // = 2.25 on a phone.
        EXPECT_FLOAT_EQ(display.ConvertScreenToRealSizeForUI({0, 1}).y, (c.phone ? 1.0f : 2.0f) * c.height / c.view.y);
    }
}

TEST_F(Display, WidthAndMemoryDecideThePerformanceClass) {
    // The weaker of width and memory decides. Up to 500 wide or 680,000 KiB is low, up to 1200 or
    // 1,360,000 is middle, and only a device above both is high; the rows sit on both sides of
    // these limits. A memory of -1 counts as low.
    const struct {
        int width, memoryKiB;
        DevicePerformanceClass expected;
        float balance;
    } kCases[] = {
        {500, 2'000'000, DevicePerformanceLow, 0.67f},     {1920, 680'000, DevicePerformanceLow, 0.67f},
        {1920, -1, DevicePerformanceLow, 0.67f},           {501, 680'001, DevicePerformanceMiddle, 0.70f},
        {1200, 2'000'000, DevicePerformanceMiddle, 0.70f}, {1920, 1'360'000, DevicePerformanceMiddle, 0.70f},
        {1201, 1'360'001, DevicePerformanceHigh, 0.75f},
    };
    for (const auto& c : kCases) {
        Measure(c.width, 400, false, c.memoryKiB);
        EXPECT_EQ(GetDevicePerfomance(), c.expected) << c.width << ' ' << c.memoryKiB;
        EXPECT_EQ(ConfigManager::GetBalanceCoef(), c.balance);
    }
}

TEST_F(Display, TheHostsScreenSizeDecidesATabletUntilTheAnswerSettles) {
    // The limit lies between 428 and 429. A size of 0 still gives a tablet here, while 1 does not.
    const std::pair<int, bool> kCases[] = {{428, false}, {429, true}, {0, true}, {10'000, true}, {1, false}};
    for (const auto& [size, isPad] : kCases) {
        host->Utility().Answer("getScreenInchSize", size);
        EXPECT_EQ(DisplayManager::IsPadScreen(), isPad) << size;
    }
    // Enough calls for the answer to settle on the last one, false for a size of 1. The 700 set
    // next would mean a tablet but is ignored until the design size changes.
    for (int i = 0; i < 32; ++i) DisplayManager::IsPadScreen();
    host->Utility().Answer("getScreenInchSize", 700);
    EXPECT_FALSE(DisplayManager::IsPadScreen());
    host->GetDirector().SetDesignSize({800, 600});
    EXPECT_TRUE(DisplayManager::IsPadScreen());
}

TEST_F(Display, TilesCoverEveryViewWithPowerOfTwoTextures) {
    DisplayManager& display = Measure(1500, 1000, true);
    // Takes the axis as a pointer to member, so one check serves columns and rows. Only the first
    // `count` tiles are in use; later ones may hold old values.
    const auto covered = [&](TileSpan ScreenTile::*axis, int count) {
        std::vector<int> lengths;
        for (const ScreenTile& tile : std::span(display.screenTiles).first(count)) {
            EXPECT_TRUE(std::has_single_bit<unsigned>((tile.*axis).TextureSize()));
            lengths.push_back((tile.*axis).covered);
        }
        return lengths;
    };
    // The view is 480 by 320, and the lengths add up to it: 255 + 126 + 62 + 30 + 7 and 255 + 62 +
    // 3.
    EXPECT_THAT(covered(&ScreenTile::x, display.tileCountX), ElementsAre(255, 126, 62, 30, 7));
    EXPECT_THAT(covered(&ScreenTile::y, display.tileCountY), ElementsAre(255, 62, 3));

    for (display.viewWidth = 1; display.viewWidth <= 2048; ++display.viewWidth) {
        // The width is set directly in the field, so the tiles must be worked out again before
        // they are read.
        display.ComputeOtherParamTail();
        int total = 0;
        for (const int length : covered(&ScreenTile::x, display.tileCountX)) total += length;
        ASSERT_EQ(total, display.viewWidth);
    }
}

TEST_F(Display, ZoomIsClampedAnnouncedAndKeptOnlyWhenCommitted) {
    DisplayManager& display = Measure(1280, 720, true);
    const auto seen = MakeRef<ZoomObserver>();
    ObserveGameEvent(GameEventScalingFactorChanged, seen.Get(), &ZoomObserver::OnZoom);

    // Uncommitted, the zoom is announced and the view grows from 320 to 352, but the stored scale
    // stays at 1.
    display.ChangeScale(1.1f, false);
    EXPECT_EQ(seen->zoom, 1.1f);
    EXPECT_EQ(display.viewHeight, 352);
    EXPECT_EQ(display.zoomScale, 1);

    display.ChangeScale(10, true);
    EXPECT_TRUE(seen->commit);
    EXPECT_EQ(display.zoomScale, 1.2f);
    // The committed zoom of 1.2 widens the view to 568 * 1.2 = 681.6, rounded to 682, by 384. The
    // second conversion leaves the zoom out.
    EXPECT_EQ(display.ConvertRealToScreenSizeFloat({1280, 720}), (vector2d<float>{682, 384}));
    EXPECT_EQ(display.ConvertRealToScreenSizeFloatOrigin({1280, 720}), (vector2d<float>{568, 320}));

    // Raised to the lower limit of 1. The ratio is new over old scale, hence 1 / 1.2.
    display.ChangeScale(0, true);
    EXPECT_EQ(display.zoomScale, 1);
    EXPECT_FLOAT_EQ(seen->ratio, 1 / 1.2f);
}

TEST_F(Display, TheViewIsNoWiderThanTheMapAndSurvivesAMissingOne) {
    DisplayManager& display = Measure(1280, 720, false);
    display.SetScreenFullGameSize({800, 600});
    // An empty map must leave the view alone. The map of 800 had narrowed it from 1024, and the
    // height followed in proportion: 576 * 800 / 1024 = 450.
    display.SetScreenFullGameSize({0, 0});
    EXPECT_EQ(display.viewWidth, 800);
    EXPECT_EQ(display.viewHeight, 450);
}

TEST_F(Display, TheSafeAreaAvoidsACutOutOnBothSides) {
    const auto safeArea = [] {
        std::array<float, 4> area;
        IwGxGetSafeArea(area[0], area[1], area[2], area[3]);
        return area;
    };
    Testing::RecordingClass& support = host->InstallJava(Engine::Java::kEngineSupportClass);
    support.Answer("getSafeInsets", Engine::Java::IntArray{10, 0, 44, 20});
    EXPECT_THAT(safeArea(), ElementsAre(0, 0, 1280, 720));
    support.Answer("isCutoutEnabled", true);
    // Both sides give up the larger inset, 44, so the width is 1280 - 2 * 44 = 1192 and the area
    // stays centred.
    EXPECT_THAT(safeArea(), ElementsAre(44, 20, 1192, 690));
    // The insets are read from Java once and kept until the frame size changes, which is why the
    // count below is 2.
    EXPECT_EQ(support.Count("getSafeInsets"), 1);

    // The frame is 100 wider than the design, 50 on each side, which is more than the inset of 44.
    host->GetDirector().SetFrameSize({1380, 720});
    EXPECT_THAT(safeArea(), ElementsAre(0, 20, 1280, 690)) << "the borders already cover the cut-out";
    EXPECT_EQ(support.Count("getSafeInsets"), 2);
}

TEST_F(Display, TheDensityHasAFallbackForEachWayOfNotKnowing) {
    // Without the Java class the density is 96; with a class that reports 0 it is 100.
    EXPECT_EQ(DPI::dpiGetScreenDPI(), 96);
    for (const auto& [reported, expected] : {std::pair{0, 100}, {240, 240}}) {
        Restart();
        host->InstallJava(kDpiClass).Answer("dpiExtGetDeviceDPI", reported);
        EXPECT_EQ(DPI::dpiGetScreenDPI(), expected);
    }
}

TEST_F(Display, OnlyInterfacePicturesGetASuffixBeforeTheirLastDot) {
    // The suffix goes before the last dot, so the one inside "a.b" stays as it is.
    EXPECT_EQ(GetResourceUIPath("Theme\\a.b.png"), "Theme\\a.b@2x.png");
    EXPECT_EQ(GetResourceImagePath("map.png"), "map.png");
}

}  // namespace
