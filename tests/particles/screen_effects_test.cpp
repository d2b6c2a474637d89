/*
 * Plays the effects that belong to the user interface and checks the quads that they draw. The
 * fixture adds a texture manager and a small atlas to the effect stage, and makes controls at a
 * fixed place from which the expected coordinates are worked out. Flames, glitter and breaking
 * pictures are added to such a control and take their extent from it, while sun rays and the menu
 * bolt play without one. The effects are made directly or through the factory, given their rate
 * and count, and then stepped frame by frame.
 */
#include <filesystem>

#include "effect_stage.h"
#include "particles/screen/fail_game_effect.h"
#include "particles/screen/image_decoration_effect.h"
#include "particles/screen/image_destruction_effect.h"
#include "particles/screen/lightning_ui.h"
#include "particles/screen/sun_line.h"
#include "ui/drawing/texture.h"

namespace ParticleEngine {
namespace {

using UserInterface::ControlElement;
using UserInterface::UITextureProxy;

class ScreenEffect : public EffectStage {
protected:
    // The particle texture serves as an atlas: it has a star with nothing below it, an empty corner and a picture
    // without size.
    ScreenEffect() {
        // The manager has to exist before a control asks for a picture, and it goes away with the
        // fixture.
        ImageMannagerImp<UserInterface::UITexture>::Initialize();
        // Controls ask for atlas.png, while the files carry the suffix of the double resolution;
        // the description has to lie beside the picture under the same name.
        std::filesystem::copy_file(Testing::BakedAssets() / "Effects/Effect1@2x.png", assets.Path() / "atlas@2x.png");
        assets.Write("atlas@2x.png.json", R"({"UVS": [
            {"Id": "TopHalf", "uv0": {"x": "0", "y": "0.50390625"}, "uv1": {"x": "0.125", "y": "0.62890625"}},
            {"Id": "Clear", "uv0": {"x": "0.5", "y": "0.875"}, "uv1": {"x": "1", "y": "1"}},
            {"Id": "Dot", "uv0": {"x": "0.25", "y": "0.25"}, "uv1": {"x": "0.25", "y": "0.25"}}]})");
    }
    ~ScreenEffect() override { ImageMannagerImp<UserInterface::UITexture>::Terminate(); }

    static AutoRef<ControlElement> Control(vector2d<float> size, const char* picture = "Clear") {
        const auto control = MakeRef<ControlElement>();
        control->SetBackground("atlas.png", picture);
        // A control reaches from (200, 100) to that point plus its size. The numbers in the tests
        // rest on this.
        control->SetPos({200, 100});
        control->SetSize(size);
        return control;
    }

    template <class T>
    static AutoRef<T> Emitting(float rate, int count) {
        // An effect made this way has no births to give until it has a rate and a count, and must
        // be made active as well.
        const auto effect = MakeRef<T>();
        effect->SpeedOfEmit(rate);
        effect->RemainingCountOfEmmit(count);
        effect->Active(true);
        return effect;
    }

    // Pieces of 8 view pixels are 10 screen pixels wide.
    static AutoRef<pImageDestructionEffect> Shatter(ControlElement& control, int pieceSize = 8) {
        // The rate lets 100 pieces go in each millisecond, so even 1200 are out after 12 ms, and
        // the count does not run out first.
        const auto effect = Emitting<pImageDestructionEffect>(100'000, 2'000'000);
        effect->SetPointerXY({200, 100});
        effect->Separator({pieceSize, pieceSize});
        control.AddEffect(effect);
        // The grid follows from the size of the control and of the pieces, so both must be known
        // before the capacity is asked for, and the capacity must be set before the grid is
        // calculated.
        effect->Capacity(effect->GetDimention());
        effect->Calculate();
        return effect;
    }
};

TEST_F(ScreenEffect, TheFlamesOfDefeatCloseInOnTheFootOfTheirControl) {
    auto control = Control({400, 300});
    const auto fire = CreateAs<pFailGameEffect>(Kind::FailGame);
    control->AddEffect(fire);
    // The heights are measured from the control's 300 pixels: the first flames are born 512 lower
    // than the place to which the line of births has risen half a second later.
    EXPECT_NEAR(Play(*fire, 4).Centre(0).y, 300 + 512 + 30, 15);
    Play(*fire, 500);
    const Quads quads = Play(*fire, 4);
    // This is a copy, because Quads only views the drawing and the effect is drawn again below.
    const vector2d<float> newest = quads.Centre(quads.Count() - 1);
    EXPECT_NEAR(newest.x, 200, 215);
    EXPECT_NEAR(newest.y, 300 + 30, 15);

    fire->OffsetScreen({50, -20});
    // No update comes between, so the same flame has to move by exactly the offset.
    EXPECT_LT(FastLength(Draw(*fire).Centre(quads.Count() - 1) - newest - vector2d<float>{50, -20}), 0.01);

    control.Reset();
    // The effect must not keep its control alive, and must answer null once the control is gone.
    EXPECT_EQ(fire->ControlElement(), nullptr);
}

TEST_F(ScreenEffect, SunRaysFadeAlongTheirLengthAndCanBeHurriedAway) {
    const auto sun = Emitting<pSunLine>(1000, 10);
    const Quads quads = Play(*sun, 5000);
    ASSERT_EQ(quads.Count(), 10);
    // Corners 0 and 1 form one end of a ray, which is clear, and corner 2 lies on the other.
    EXPECT_EQ(quads.colours[0].a + quads.colours[1].a, 0);
    EXPECT_GT(quads.colours[2].a, 0);
    sun->SetFastDisappear(true);
    // A ray lives 16,900 ms at most, and hurrying makes it age eight times as fast: the 11,900
    // left pass in about 1487, plus two frames to notice the end.
    Play(*sun, (16'900 - 5000) / 8 + 2 * kFrameMs);
    EXPECT_TRUE(sun->isObjectDeallocated());
}

TEST_F(ScreenEffect, AMenuBoltPicksItsBrightnessOncePerDrawing) {
    const auto bolt = MakeRef<pLightningUI>();
    bolt->update(1);
    const unsigned before = Math::MathDataPrivate::current_rand_table_int;
    const Quads quads = Draw(*bolt);
    // Two integer draws serve the whole bolt, however many quads it has.
    EXPECT_EQ(Math::MathDataPrivate::current_rand_table_int - before, 2u);
    EXPECT_NEAR(quads.colours[2].a, 9.5, 4.5);
    EXPECT_NEAR(quads.colours.back().a, 80, 10);
}

TEST_F(ScreenEffect, StarsGlitterOnThePictureOrAllOverAControlWithoutOne) {
    for (const auto& [picture, reachesLowerHalf] : {std::pair{"TopHalf", false}, {"Clear", true}, {"Dot", true}}) {
        const auto control = Control({100, 200}, picture);
        const auto sparkle = Emitting<pImageDecorationEffect>(10'000, 100);
        sparkle->SetBoundTexture(control->GetBackground());
        control->AddEffect(sparkle);
        const Quads quads = Play(*sparkle, 1000);
        ASSERT_EQ(quads.Count(), 100);
        float lowest = 0;
        for (int star = 0; star < quads.Count(); ++star) {
            // The control spans 200 to 300 across and 100 to 300 down, hence its middle and half
            // its size, with a little room for rounding.
            EXPECT_NEAR(quads.Centre(star).x, 250, 50.01);
            EXPECT_NEAR(quads.Centre(star).y, 200, 100.01);
            lowest = std::max(lowest, quads.Centre(star).y);
        }
        // Stars settle on solid pixels, which TopHalf has only above the middle at 200. The other
        // two pictures offer none, so the whole area of the control is used.
        EXPECT_EQ(lowest > 200, reachesLowerHalf) << picture;

        const int alpha = quads.colours[0].a;
        sparkle->Transparent(0.5f);
        // Halving rounds up: an alpha of 255 becomes 128.
        EXPECT_EQ(Draw(*sparkle).colours[0].a, (alpha + 1) / 2);
    }
}

TEST_F(ScreenEffect, AControlBreaksIntoOnePieceForEachCell) {
    const struct {
        vector2d<float> size;
        int pieceSize;
        int gridPoints;
        int pieces;
    } kCases[] = {
        {{100, 40}, 8, 55, 40}, {{100, 40}, 24, 15, 8},         {{5, 5}, 8, 4, 1},
        {{3, 2}, 0, 12, 6},     {{400, 300}, 8, 41 * 31, 1200}, {{0, 40}, 8, 10, 0},
    };
    for (const auto& c : kCases) {
        const auto control = Control(c.size);
        const auto effect = Shatter(*control, c.pieceSize);
        EXPECT_EQ(effect->Capacity(), c.gridPoints);
        EXPECT_EQ(Play(*effect, 100).Count(), c.pieces);
        Play(*effect, 1500);
        EXPECT_TRUE(effect->isObjectDeallocated());
    }
}

TEST_F(ScreenEffect, PiecesStartWhereThePictureWasAndFlyFromTheFinger) {
    const auto control = Control({100, 40});
    const auto effect = Shatter(*control);
    // The slower rate lets 25 of the 40 pieces go in the first millisecond, so the picture is
    // caught half broken.
    effect->SpeedOfEmit(25'000);
    const Quads start = Play(*effect, 1);
    ASSERT_EQ(start.Count(), 25);
    // The control hides whole rows only: of ten pieces each, two rows are gone, and the five
    // pieces of the third do not count yet.
    EXPECT_EQ(control->GetDrawFrom().y, 0.5f) << "two whole rows of four have broken";
    EXPECT_EQ(effect->Texture(), control->GetBackground()->Texture().Get());
    for (std::size_t corner = 0; corner < start.positions.size(); ++corner) {
        // The picture covers the right half of the atlas and its lowest eighth, so the factors 2
        // and 8 stretch the texture place to 0 to 1 across the control. The tolerance leaves room
        // for one millisecond of flight.
        EXPECT_NEAR(start.positions[corner].x, 200 + (start.uvs[corner].x - 0.5f) * 2 * 100, 1.01);
        EXPECT_NEAR(start.positions[corner].y, 100 + (start.uvs[corner].y - 0.875f) * 8 * 40, 1.01);
    }

    const Quads later = Play(*effect, 500);
    // Piece 39 is the bottom right one, with its centre first at (295, 135), and the finger is at
    // the top left corner.
    EXPECT_GT(later.Centre(39).x, 330);
    EXPECT_GT(later.Centre(39).y, 145);
    // The centre of this piece starts only 5 pixels from the finger each way, and so small a
    // distance must not fling it away.
    EXPECT_LT(FastLength(later.Centre(0) - vector2d<float>{200, 100}), 500) << "the piece right under the finger";
    EXPECT_NEAR(effect->PercentOfDestruction(), 0.46, 0.15);
    Play(*effect, 1100);
    EXPECT_EQ(effect->PercentOfDestruction(), 1);
}

}  // namespace
}  // namespace ParticleEngine
