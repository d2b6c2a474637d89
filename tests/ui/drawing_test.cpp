/*
 * Checks what reaches the renderer: Draw() hands back the quads and the sequence of batches, and
 * tests compare corners, texture coordinates, alpha and order with numbers worked out by hand. The
 * atlas tests go one step lower and look at how pictures are loaded, shared and cut out of an
 * atlas, some with map files written for the purpose. In the standard atlas of 128 pixels, "wide"
 * takes 64 by 32 at the top left, which several expected numbers rest on.
 */
#include "ui/drawing/texture.h"
#include "ui/ui_fixture.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using UiDrawing = UiTest;
using Atlases = UiTest;

TEST(Rectangles, WholeNumberScalingRoundsSizesAndTruncatesTheShift) {
    const UIRectInt rect(-5, 5, 5, 10);
    // Halves are rounded away from zero, so -2.5 becomes -3. Growing by 1.5 gives 7.5 by 15,
    // rounded to 8 by 15, while the shift is cut to 1 and 2: -5 becomes -6 and 5 becomes 3.
    EXPECT_EQ(rect.ScaleToProportion(0.5f).pos, (vector2d<int>{-3, 3}));
    const UIRectInt grown = rect.ScaleToCenter(1.5f);
    EXPECT_EQ(grown.size, (vector2d<int>{8, 15}));
    EXPECT_EQ(grown.pos, (vector2d<int>{-6, 3}));
}

TEST_F(UiDrawing, APictureIsCutAtItsParentsEdgeUnlessItDoesNotClip) {
    const auto picture = AddPicture(*Add(*root, {100, 100}, {200, 100}), {100, 50}, {50, 10});
    // The picture spans 250 to 350 and the parent ends at 300. The texture is cut along with it,
    // from 0.5 to 0.25, so the visible half is not squeezed.
    const DrawnQuad cut = Draw().quads.at(0);
    EXPECT_THAT(cut.topLeft, IsAt(250, 110));
    EXPECT_THAT(cut.bottomRight, IsAt(300, 160));
    EXPECT_THAT(cut.uv1, IsAt(0.25f, 0.25f));

    picture->SetClipping(false);
    EXPECT_THAT(Draw().quads.at(0).bottomRight, IsAt(350, 160));
}

TEST_F(UiDrawing, TransparencyMultipliesDownTheTreeAndTheFaintestIsDropped) {
    const auto parent = Add(*root, {100, 100});
    parent->SetTransparency(0.5f);
    for (const int alpha : {255, 44, 40}) {
        const auto picture = AddPicture(*parent, {10, 10});
        picture->SetTransparency(0.5f);
        picture->SetTransparence(static_cast<std::uint8_t>(alpha));
    }
    Add(*root, {10, 10})->Color(0, 0, 0, 20);

    const auto alphaOf = [](int alpha) { return Field(&DrawnQuad::alpha, alpha); };
    // 255 * 0.5 * 0.5 rounds to 64 and 44 gives 11; 40 would give 10 and is dropped. The last
    // argument of Color() counts as transparency, so 20 leaves 235.
    EXPECT_THAT(Draw().quads, ElementsAre(alphaOf(64), alphaOf(11), alphaOf(235)));
}

TEST_F(UiDrawing, LayersAddUpAndOnlyNeighboursOfOneTextureShareABatch) {
    const auto upper = Add(*root, {100, 100});
    upper->SetLayer(3);
    for (int i = 0; i < 4; ++i) AddPicture(*upper, {10, 10})->SetLayer(3);

    const auto lower = Add(*root, {100, 100});
    lower->SetLayer(5);
    lower->AddChild(MakeLabel("text", 5));
    AddPicture(*lower, {10, 10});
    AddPicture(*lower, {10, 10});
    AddPicture(*lower, {10, 10})->SetScr(kSecondAtlas, "wide");
    AddPicture(*lower, {10, 10});

    // The upper panel adds up to 3 + 3 = 6 and so comes after the lower one with 5. The picture
    // from the second atlas splits the lower four into batches of 2, 1 and 1, and the text follows
    // them although it was added first.
    EXPECT_EQ(Draw().sequence, "211T4");
}

TEST_F(UiDrawing, WhatHasNoLayerIsDrawnFirst) {
    root->SetLayer(kNoLayer);
    AddPicture(*root, {10, 10})->SetLayer(0);
    root->AddChild(MakeLabel("text", 5));
    EXPECT_EQ(Draw().sequence, "T1");
}

TEST_F(UiDrawing, AHugeFrameLosesNoQuad) {
    struct Mosaic : Image {
        void RenderElement(UIGraphics& graphics) override {
            // Makes 160,000 corners in one control, more than a 16-bit index can address.
            for (int i = 0; i < 40'000; ++i) Image::RenderElement(graphics);
        }
    };
    Add<Mosaic>(*root, {10, 10})->SetScr(kAtlas, "wide");
    EXPECT_EQ(Draw().quads.size(), 40'000u);
}

TEST_F(UiDrawing, AFrameKeepsItsCornersAndAFillRangeCutsTheFinishedPicture) {
    const auto frame = AddPicture(*root, {200, 100});
    frame->GetBackground()->CapWidth(8);
    const float cap = frame->GetBackground()->CapWidth();

    const auto quads = Draw().quads;
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_THAT(quads.front().topLeft, IsAt(cap, cap));
    EXPECT_THAT(quads.front().bottomRight, IsAt(200 - cap, 100 - cap));
    EXPECT_THAT(quads.back().topLeft, IsAt(200 - cap, 100 - cap));
    EXPECT_THAT(quads.back().uv0 * 128, IsAt(64 - cap, 32 - cap));

    frame->SetDrawTo({0.5f, 1});
    const auto half = Draw().quads;
    ASSERT_EQ(half.size(), 6u);
    // The cut at half the width comes after the nine parts are laid out: the right column of three
    // goes and the middle part ends at 100.
    EXPECT_THAT(half.front().bottomRight, IsAt(100, 100 - cap));
    EXPECT_FLOAT_EQ(half.front().uv1.x, 0.25f);
}

TEST_F(UiDrawing, AnAnimationScalesTheWholeSubtreeAboutItsCentre) {
    const auto panel = AddPicture(*root, {100, 100}, {100, 100});
    AddPicture(*panel, {20, 20}, {80, 80});
    const auto animation = MakeRef<AnimationBase>();
    animation->Scale(0.5f);
    panel->SetAnimation(animation);

    const auto quads = Draw().quads;
    EXPECT_THAT(quads.at(0).topLeft, IsAt(125, 125));
    EXPECT_THAT(quads.at(1).topLeft, IsAt(165, 165));
    EXPECT_THAT(quads.at(1).bottomRight, IsAt(175, 175));
}

TEST_F(UiDrawing, APictureTurnsAboutItsPivot) {
    const auto picture = AddPicture(*root, {100, 50}, {100, 100});
    picture->SetRotationPivot({50, 25});
    picture->SetRotationAngle(F_PI / 2);
    // The pivot lies at (150, 125) on screen. The corner's offset of (-50, -25) turns into (-25,
    // 50), which is counter-clockwise with y pointing down.
    EXPECT_THAT(Draw().quads.at(0).topLeft, IsAt(125, 175));
}

TEST_F(Atlases, AreSharedWhileHeldAndReadAgainAfterwards) {
    auto first = MakeRef<UITextureProxy>(kAtlas, "wide");
    auto second = MakeRef<UITextureProxy>(kAtlas, "tall");
    EXPECT_EQ(host.graphics.texturesCreated, 1);
    first = second = nullptr;
    first = MakeRef<UITextureProxy>(kAtlas, "wide");
    EXPECT_EQ(host.graphics.texturesCreated, 2);
}

TEST_F(Atlases, IncompleteEntriesFallBackToTheWholePicture) {
    WriteAtlas("odd", R"({"UVS": [
        {"uv0": {"x": "0.5", "y": "0.5"}},
        {"Id": "twice", "uv1": {"x": "0.25", "y": "0.25"}},
        {"Id": "twice", "uv1": {"x": "0.5", "y": "0.5"}},
        {"Id": "numbers", "uv0": {"x": 0.5, "y": "0.5"}, "uv1": {"x": "nan"}}]})");
    const auto sizeOf = [](const char* id) {
        const UITextureProxy picture("Ui\\odd.png", id);
        return Point{picture.GetWidth(), picture.GetHeight()};
    };
    // The later of two entries with one id wins. In "numbers" the unquoted x and the "nan" fall
    // back to 0 and 1, while y starts at 0.5: 128 by 64.
    EXPECT_THAT(sizeOf("twice"), IsAt(64, 64));
    EXPECT_THAT(sizeOf("numbers"), IsAt(128, 64));
    EXPECT_THAT(sizeOf("unknown"), IsAt(128, 128));
}

TEST_F(Atlases, ABrokenMapCostsOneLogLine) {
    for (const char* map : {"{\"UVS\": [", "{}", "{\"UVS\": 3}", "missing"}) {
        WriteAtlas("broken", map);
        if (std::string_view(map) == "missing") std::filesystem::remove(assets.Path() / "Ui/broken@2x.png.json");
        log.lines.clear();
        EXPECT_EQ(UITextureProxy("Ui\\broken.png", "any").GetWidth(), 128);
        EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("broken@2x.png.json")));
    }
}

TEST_F(Atlases, AMissingPictureIsLoggedOnceAndCountsAsNoPicture) {
    std::filesystem::remove(assets.Path() / "Ui/atlas@2x.png");
    const auto image = MakeImageOfHeight(kAtlas, "wide", 40);
    image->SetBackground(kAtlas, "wide", {4, 4}, ScalingAspectFill);
    root->AddChild(image);

    EXPECT_THAT(image->GetSize(), IsAt(40, 40));
    EXPECT_THAT(Draw().quads, IsEmpty());
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("atlas@2x.png")));
}

TEST_F(Atlases, AspectFillKeepsTheMiddleOfTheLongerAxis) {
    const UITextureProxy square(kAtlas, "square", ScalingAspectFill);
    // The picture is 0 to 0.25 across and 0.5 to 0.75 down. A box twice as wide as high shows half
    // its height, so 0.0625 goes at either end; an empty box has no proportion and gets the whole
    // picture.
    const struct {
        Point size, uv0, uv1;
    } kCases[] = {
        {{200, 100}, {0, 0.5625f}, {0.25f, 0.6875f}},
        {{100, 200}, {0.0625f, 0.5f}, {0.1875f, 0.75f}},
        {{100, 100}, {0, 0.5f}, {0.25f, 0.75f}},
        {{0, 0}, {0, 0.5f}, {0.25f, 0.75f}},
    };
    for (const auto& c : kCases) {
        Point uv0, uv1;
        square.GetScalingUvs(uv0, uv1, c.size);
        EXPECT_EQ(uv0, c.uv0);
        EXPECT_EQ(uv1, c.uv1);
    }
}

}  // namespace
}  // namespace Testing
