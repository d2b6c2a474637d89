/*
 * Draws whole scenes and compares the screen pixel by pixel: loading and scaling the map, hiding
 * by depth, blending, baked bodies, pausing, and picking the body under a point. The Bodies
 * fixture writes plain coloured blocks as frames, and its tests let them overlap, so that a single
 * pixel tells which one won. A block stands centred on its x with its bottom edge at its y: one of
 * 40 by 60 at (100, 100) covers x 80 to 120 and y 40 to 100. A change to a body is looked for on
 * the screen only after another Render.
 */
#include <gmock/gmock.h>

#include "render/animation/animation_catalogue.h"
#include "render/scene/depth_map_file.h"
#include "render/sprite/pixel.h"
#include "stage.h"

namespace Testing {
namespace {

constexpr PixelRect kWholeMap{0, 0, kMapWidth, kMapHeight};
constexpr PixelRect kYard{0, 0, 200, 200};

using Map = Stage;

TEST_F(Map, ReachesTheScreenPixelForPixel) {
    Start();
    Render();
    EXPECT_EQ(PixelsChanged(kWholeMap), 0);
}

TEST_F(Map, IsCentredAndScaledToCoverTheScreen) {
    Start({.width = 1920, .height = 1080});
    Render();
    // Covering the screen takes a scale of 1920 / 1024 = 1.875, so 1080 / 1.875 = 576 map rows are
    // seen and (768 - 576) / 2 = 96 are cut off at the top.
    EXPECT_EQ(Window(), (PixelRect{0, 96, 1024, 672}));
    EXPECT_EQ(Screen(0, 0), MapColour(0, 96));
    EXPECT_EQ(Screen(1919, 1079), MapColour(1023, 671));
    // The diagonal crosses the seams between columns and between rows of tiles alike; an unpainted
    // pixel reads 0.
    for (int x = 0; x < 1920; ++x) ASSERT_TRUE(Screen(x, x * 1080 / 1920)) << "a gap between tiles at " << x;
}

TEST_F(Map, MayBeLargerThanTheUsualOne) {
    Start({.width = 1920, .height = 1080});
    WriteMap("wide", 1500, 900);
    WriteFrames(Kind::TowerFire, Block(20, 20, kRed));
    ASSERT_TRUE(Renderer().LoadFromFile("wide"));
    AddBody(Kind::TowerFire, {1430, 840}, RENDER_FLAG::Baked);
    Render();
    // The view still shows 768 rows, starting (900 - 768) / 2 = 66 from the top, and at this
    // screen shape 1365 columns, starting at 67.
    EXPECT_EQ(Window(), (PixelRect{67, 66, 1432, 834}));
    EXPECT_EQ(Screen(1919, 1079), kRed);
}

TEST_F(Map, WithBadFilesIsRefusedWithOneLogLineAndStillDraws) {
    Start();
    assets.Write("garbled.png", "no picture");
    WriteMap("low", 1024, 100);
    WriteMap("narrow", 1, kMapHeight);
    for (const std::string name : {"flat", "short", "long"}) WriteMap(name, kMapWidth, kMapHeight);
    std::filesystem::remove(assets.Path() / "flat.engine_");
    WriteFile("short.engine_", WriteDepthMap(std::vector<std::int16_t>(kMapWidth * kMapHeight - 1)));
    WriteFile("long.engine_", WriteDepthMap(std::vector<std::int16_t>(kMapWidth * kMapHeight + 1)));

    const std::uint16_t painted = MapColour(650, 250);
    // A bad picture leaves nothing to draw, colour 0, while a depth map that is absent or one
    // value too short or too long still leaves the picture painted.
    const std::pair<const char*, std::uint16_t> kCases[] = {{"absent", 0},    {"garbled", 0},    {"low", 0},
                                                            {"narrow", 0},    {"flat", painted}, {"short", painted},
                                                            {"long", painted}};
    for (const auto& [name, colour] : kCases) {
        SCOPED_TRACE(name);
        // The good map is loaded before each case, so what is seen afterwards is the work of the
        // bad load alone.
        ASSERT_TRUE(Renderer().LoadFromFile("map"));
        log.lines.clear();
        EXPECT_FALSE(Renderer().LoadFromFile(name));
        EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr(name)));
        Render();
        EXPECT_EQ(Screen(650, 250), colour);
        EXPECT_EQ(Renderer().GetZDeph({650, 250}), kFarthestDepth);
    }
}

class Bodies : public Stage {
protected:
    Bodies() {
        Start();
        WriteFrames(Kind::Kamikaze, Block(10, 20, kWhite565));
        WriteFrames(Kind::TowerFire, Block(40, 60, kRed));
        WriteFrames(Kind::FenceWood, Block(40, 20, kGreen));
    }

    AutoRef<CBody> AddBaked(Kind kind, vector3d position) { return AddBody(kind, position, RENDER_FLAG::Baked); }

    static AutoRef<CBody> Pick(vector2d<int> point, std::initializer_list<AutoRef<CBody>> bodies) {
        AutoRef<CBody> best;
        // The best body so far is handed from one check to the next, and is replaced only by one
        // that is nearer at this point.
        for (const auto& body : bodies) Renderer().CheckBody(body, point, &best);
        return best;
    }
};

TEST_F(Bodies, ShowTheFrameOfTheirDirection) {
    for (const CatalogueFrame& frame : FramesOf(AnimationCatalogue()[Index(Kind::Kamikaze)])) {
        // The colour tells angle and frame number apart: angle 135 with frame 3 gives 1353, the 3
        // * 450 + 3 expected below.
        WriteFile(frame.path, WriteSpriteFrame(Block(4, 4, std::uint16_t(frame.angle * 10 + frame.number))));
    }
    const auto walker = AddBody(Kind::Kamikaze, {100, 100});
    for (int step = 0; step < 8; ++step) {
        LayerOf(walker).SetAngle(step * 45);
        Render();
        EXPECT_EQ(Screen(100, 98), step * 450 + step);
        // 125 ms moves the animation on by one frame, in step with the next angle.
        walker->update(125);
    }
}

TEST_F(Bodies, PassBehindSceneryAndBuildingsAndInFrontOfThem) {
    const auto walker = AddBody(Kind::Kamikaze, {kWall.left, 250});
    AddBaked(Kind::TowerFire, {100, 400});
    Render();
    // The walker is 10 wide and centred on the wall's left edge, so its five right-hand columns
    // are hidden.
    EXPECT_EQ(PixelsChanged({550, 200, 650, 300}), 5 * 20);
    EXPECT_EQ(Screen(kWall.left - 1, 240), kWhite565);

    walker->SetObjectPosition({100, 410});
    Render();
    EXPECT_EQ(Screen(100, 395), kWhite565);
    // The row on the screen follows y - z, and 110 + 300 gives 410 again.
    walker->SetObjectPosition({100, 110, -300});  // the same pixels, but farther
    Render();
    EXPECT_EQ(Screen(100, 395), kRed);
}

TEST_F(Bodies, AreBlendedFromFarToNear) {
    SpriteFrame veil = Block(10, 20, kWhite565);
    std::ranges::fill(veil.alphas, 128);
    WriteFrames(Kind::FencePointer, veil);
    AddBody(Kind::FencePointer, {100, 100});
    for (int x = 0; x < 9; ++x) AddBody(Kind::TowerFire, {100.0f + float(x), 100.0f + float(x % 3)});
    Render();
    // White at half opacity over red keeps red at 31 and brings green and blue to about half of 63
    // and 31. That needs the towers to be drawn before the veil, though they were added after it.
    EXPECT_EQ(Screen(100, 90), FromChannels(31, 31, 15));
}

TEST_F(Bodies, AtTheSameDepthAreDrawnInReverseSoThatATowerCoversItsShadow) {
    WriteFrames(Kind::TowerFireShadow, Block(60, 10, kGreen));
    AddBaked(Kind::TowerFire, {100, 100});
    AddBaked(Kind::TowerFireShadow, {100, 100});
    Render();
    EXPECT_EQ(Screen(100, 95), kRed);
    // The shadow is 60 wide and the tower 40, so x 75 lies on the shadow alone.
    EXPECT_EQ(Screen(75, 95), kGreen);
}

TEST_F(Bodies, ObeyTheirRenderFlagAndHeightLimit) {
    const auto walker = AddBody(Kind::Kamikaze, {100, 100});
    LayerOf(walker).SetHeight(3);
    Render();
    // The limit keeps the top three rows, 80 to 82.
    EXPECT_EQ(PixelsChanged(kYard), 10 * 3);
    EXPECT_EQ(Screen(100, 80), kWhite565);

    LayerOf(walker).renderFlag = RENDER_FLAG::Hidden;
    Render();
    EXPECT_EQ(PixelsChanged(kYard), 0);
}

TEST_F(Bodies, ThatAreBakedLeaveNoTraceAndNoHoleInTheirNeighbours) {
    auto fence = AddBaked(Kind::FenceWood, {120, 105});
    const auto tower = AddBaked(Kind::TowerFire, {100, 100});
    Render();
    EXPECT_EQ(Screen(110, 90), kGreen);
    LayerOf(tower).SetMovement(ID_MOVEMENT::Level2);
    Render();
    EXPECT_EQ(Screen(110, 90), kGreen) << "redrawing the tower keeps the fence in front";

    const WeakRef<CBody> fenceAlive = fence;
    fence->SetObjectDeallocated(true);
    fence.Reset();
    Render();
    EXPECT_FALSE(fenceAlive);
    EXPECT_EQ(Screen(110, 90), kRed);
    // This is exactly the tower's area: nothing of the fence is left, and the part it covered has
    // been drawn again.
    EXPECT_EQ(PixelsChanged(kYard), 40 * 60);

    // Over each edge of the map, and wholly beyond it.
    for (const vector3d place : {vector3d{5, 30}, {-500, -500}, {1020, 790}, {5000, 5000}, {1e20f, 0}}) {
        // The places reach past the edges of the map. The x of 1e20 does not even fit an int, and
        // converting it unclamped would be undefined behaviour.
        tower->SetObjectPosition(place);
        Render();
    }
    EXPECT_EQ(PixelsChanged(kWholeMap), 0);
    // The depth of the bare ground is back as well, not only its colour.
    EXPECT_EQ(Renderer().GetZDeph({100, 90}), kOriginDepth + 90);
}

TEST_F(Bodies, LeaveTheBackgroundWhileTheyGlareOrWhenTheirLayerGoes) {
    const auto tower = AddBaked(Kind::TowerFire, {100, 100});
    Render();
    LayerOf(tower).SetAnimationEffect(EFFECT_ANIMATION::Glare);
    tower->update(1200);
    Render();
    EXPECT_NE(Screen(100, 90), kRed) << "a glaring tower is out of the background, so the ground shows through";
    LayerOf(tower).SetAnimationEffect(EFFECT_ANIMATION::Plain);
    Render();
    EXPECT_EQ(Screen(100, 90), kRed);

    tower->SetTile(nullptr, ComplexAnimationType::Body);
    Render();
    EXPECT_EQ(PixelsChanged(kYard), 0) << "a layer that is gone is wiped";
}

TEST_F(Bodies, AreWipedByARestart) {
    AddBaked(Kind::TowerFire, {100, 100});
    AddBody(Kind::Kamikaze, {50, 50});
    Render();
    Renderer().RestartLevel();
    Render();
    EXPECT_EQ(PixelsChanged(kYard), 0);
}

TEST_F(Bodies, FreezeFromTheSecondFrameOfAPause) {
    const auto walker = AddBody(Kind::Kamikaze, {20, 50});
    Render();
    Renderer().Pause();
    // The first frame after Pause still shows the walker's move to 60. The second shows it at 60
    // again, although it now stands at 100.
    for (const float x : {60.0f, 100.0f}) {
        walker->SetObjectPosition({x, 50});
        Render();
        EXPECT_EQ(Screen(60, 40), kWhite565);
    }
    Renderer().Resume();
    Render();
    EXPECT_EQ(Screen(100, 40), kWhite565);

    Renderer().CleanTexture();
    Render();
    EXPECT_FALSE(Screen(100, 40));
}

TEST_F(Bodies, ArePickedByTheirNearestTexelUnderTheFinger) {
    SpriteFrame notched = Block(20, 20, kRed);
    notched.rowStarts[0] = 10;
    // The top row now starts at column 10, so 10 of the 400 texels and alphas go to match the row
    // spans.
    notched.texels.resize(390);
    notched.alphas.resize(390);
    notched.depths.clear();
    WriteFrames(Kind::FencePointer, notched);
    const auto flat = AddBaked(Kind::FencePointer, {300, 300});
    const auto tower = AddBaked(Kind::TowerFire, {100, 100});
    const auto fence = AddBaked(Kind::FenceWood, {120, 105});
    const auto hidden = AddBaked(Kind::TowerFire, {650, 280});
    const auto overEdge = AddBaked(Kind::TowerFire, {0, 100});
    Render();

    EXPECT_EQ(Pick({90, 90}, {tower, fence}), tower);
    // Both bodies cover this point, and the nearer fence wins whichever of them is checked first.
    EXPECT_EQ(Pick({110, 90}, {tower, fence}), fence);
    EXPECT_EQ(Pick({110, 90}, {fence, tower}), fence);
    EXPECT_FALSE(Pick({100, 39}, {tower, fence}));
    EXPECT_EQ(Pick({309, 299}, {flat}), flat);
    EXPECT_FALSE(Pick({295, 280}, {flat})) << "inside the box but beside the span";
    EXPECT_FALSE(Pick({650, 270}, {hidden}));
    EXPECT_FALSE(Pick({-5, 90}, {overEdge}));
}

TEST_F(Bodies, HideParticlesByTheDepthTheyLeaveInTheWindow) {
    AddBody(Kind::TowerFire, {100, 100});
    Render();
    // An equal depth still counts as near: 110 passes and 109 does not.
    EXPECT_TRUE(Renderer().IsPointNearToCamera({100, 90}, kOriginDepth + 110));
    EXPECT_FALSE(Renderer().IsPointNearToCamera({100, 90}, kOriginDepth + 109));
    EXPECT_EQ(Renderer().GetZDeph({-1, 90}), kFarthestDepth);
    // The box reaches by the second argument to both sides of the first: -5 + 6 = 1 brings a
    // corner onto the screen, while 512 and 384 plus or minus 600 put all four corners outside,
    // though the box covers the whole screen.
    EXPECT_TRUE(Renderer().IsPointAllocatedInScreenUser({-5, -5}, {6, 6}));
    EXPECT_FALSE(Renderer().IsPointAllocatedInScreenUser({512, 384}, {600, 600})) << "only corners count";
}

}  // namespace
}  // namespace Testing
