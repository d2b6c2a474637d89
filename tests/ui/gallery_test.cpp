// Every kind of control, drawn through real GL with the game's own pictures and font. Set QUORVATH_GALLERY to a
// folder to keep the picture for a look.
#include <cstdlib>

#include "engine/image.h"
#include "ui/drawing/texture_proxy.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/counter.h"
#include "ui/widgets/game_element.h"
#include "ui/widgets/indicator.h"
#include "ui/widgets/messager_item.h"
#include "ui/widgets/rating.h"
#include "ui/widgets/scroll_panel.h"

namespace Testing {
namespace {

// Puts controls at known places and reads single pixels back from a screenshot, so a control
// counts as drawn when a chosen point no longer shows the background.
class Gallery : public UiTest {
protected:
    Gallery() : UiTest(true) {}

    // Adds `control` at `position` and remembers where it should show.
    template <class Control>
    AutoRef<Control> Place(AutoRef<Control> control, Point position) {
        control->SetPos(position);
        root->AddChild(control);
        return control;
    }

    Engine::Colour PixelAt(const Engine::Image& image, Point point) const {
        const auto x = static_cast<int>(point.x);
        const auto y = static_cast<int>(point.y);
        // Rows follow each other at four bytes a pixel: point (2, 1) in a picture 1000 wide starts
        // at byte (1 * 1000 + 2) * 4 = 4008. at() checks only against the buffer as a whole, so x
        // has to stay below the width or the next row is read.
        const uint8_t* pixel = &image.pixels.at((y * image.width + x) * 4);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

// Alpha is left out; the sum runs from 0 for black to 765 for white.
int Brightness(Engine::Colour colour) { return colour.r + colour.g + colour.b; }

TEST_F(Gallery, EveryControlReachesTheScreen) {
    const float side = StandardButtonSize();
    const auto frame = Place(MakeRef<Panel>(), {10, 10});
    frame->SetSize({300, 200});
    auto border = MakeRef<UITextureProxy>(Atlas::kSettingsView, "BorderBackground");
    border->CapWidth(Style::defaultBorderCapWidth);
    frame->SetBackground(border);

    const auto title = MakeLabel("Settings", 12, Style::defaultLabelColorForMenus);
    title->Align(HAlignmentCenter, VAlignmentTop);
    title->Margin(0, 10, 0, 0);
    frame->AddChild(title);
    const auto wrapped = MakeLabel("A long line of text that wraps at the width of its box", 7);
    wrapped->FontFlags(FontWordWrap);
    wrapped->SetSizeByWidth(260);
    wrapped->SetPos({20, 90});
    frame->AddChild(wrapped);

    const auto play = Place(ControlFactory::CreatButtonMenuDialog(), {330, 10});
    play->SetSizeByHeight(side);
    play->SetIcon(Atlas::kMainMenu, "IconAbout");
    const auto disabled = Place(ControlFactory::CreatButtonGameMenuDialog(), {330 + side * 2.5f, 10});
    disabled->SetSizeByHeight(side);
    disabled->SetEnabled(false);

    const auto on = Place(ControlFactory::CreatCheckBoxSound(), {330, 30 + side});
    on->SetTextureChecked(Atlas::kSettingsView, "CheckBoxSoundOn");
    on->SetTextureUnchecked(Atlas::kSettingsView, "CheckBoxSoundOff");
    on->SetSizeByHeight(side);
    on->IsChecked(true);
    const auto off = Place(ControlFactory::CreatCheckBoxMessage(), {330 + side * 2, 30 + side});
    off->SetTextureChecked(Atlas::kSettingsView, "CheckBoxMessageOn");
    off->SetTextureUnchecked(Atlas::kSettingsView, "CheckBoxMessageOff");
    off->SetSizeByHeight(side);

    const auto gauge = Place(MakeRef<Indicator>(), {700, 10});
    gauge->SetTextureBack(Atlas::kPlayBuilder, "IndicatorArmorFull");
    gauge->SetTextureFront(Atlas::kPlayBuilder, "IndicatorArmorEmpty");
    gauge->SetSizeByHeight(side);
    gauge->SetMaxValue(100);
    gauge->SetCurrentValue(50);
    const auto bar = Place(ControlFactory::CreatButtonIndicator(), {800, 10});
    bar->SetSizeByHeight(side);
    bar->SetIcon(Atlas::kPlayBuilder, "IconRepair");
    bar->SetMaxValue(10);
    bar->SetCurrentValue(3, false);

    const auto stars = Place(MakeRef<Rating>(), {10, 230});
    stars->SetTextureRatingEmpty(Atlas::kPlayBuilderMenuWon, "ImageRatingEmpty");
    stars->SetTextureRatingFill(Atlas::kPlayBuilderMenuWon, "ImageRatingFill");
    stars->ValueRating1(1);
    stars->ValueRating2(2);
    stars->ValueRating3(3);
    stars->CurrentRating(2);
    stars->SetSize({300, 10});

    const auto strip = Place(MakeRef<ScrollPanel>(), {330, 230});
    // The strip is three button sides wide and gets four pictures as high as that side. Scrolled
    // by half a side, it has a picture crossing its right edge, which the clipping check at the
    // end relies on.
    strip->SetSize({side * 3, side});
    strip->SetLayout(MakeRef<LayoutHotizontal>(0, false));
    for (const char* icon : {"IconTowerArcher", "IconTowerCrossbow", "IconTowerFire", "IconTowerDecelerate"}) {
        strip->AddChild(MakeImageOfHeight(Atlas::kPlayBuilder, icon, side));
    }
    strip->SetScrollPosition({side / 2, 0});

    const auto count = Place(MakeRef<Counter>(), {700, 230});
    count->SetSizeToContent(true);
    count->From(0);
    count->To(250);
    count->Determine();
    const auto message = Place(MakeRef<MessagerItem>(), {700, 300});
    message->ConstructMessager("+50 gold", "", 5000, Atlas::kPlayBuilder, "MessageIconGold");
    const auto spinner = Place(MakeRef<ActivityView>(), {880, 230});
    spinner->SetSize({80, 80});
    spinner->SetTextureForBusyView(MakeRef<UITextureProxy>(Atlas::kPlayBuilder, "ImageWave"));
    spinner->SetSizeOfBusyViewByWidth(60);

    const auto veil = Place(MakeRef<Panel>(), {10, 400});
    veil->SetSize({980, 90});
    veil->SetBackground(Atlas::kMainMenuBackground, nullptr, ScalingAspectFill);
    const auto shade = MakeRef<Panel>();
    // Covers the left half of the veil, x 10 to 500, and leaves the right half for comparison. The
    // last value of Color() counts as transparency, so 128 leaves an alpha of 127, about half.
    shade->SetSize({490, 90});
    shade->Color(0, 0, 0, 128);
    veil->AddChild(shade);

    Run(200, 16);
    // The screenshot shows what was last presented, so the frames run first and this comes right
    // before it.
    Present();
    const Engine::Image shot = host.Screenshot();
    if (const char* folder = std::getenv("QUORVATH_GALLERY")) {
        shot.SaveAsRgb((std::filesystem::path(folder) / "controls.png").string());
    }

    // This point has to stay clear of controls, as its colour is what the others are compared
    // with. It lies just above the veil, which starts at y 400, and to the right of it, past x
    // 990.
    const Engine::Colour background = PixelAt(shot, {995, 395});
    // A point must fall on a painted part of its control; the frame's is (10 + 300 * 0.5, 10 + 200
    // * 0.85) = (160, 180), below the start of the wrapped text. The counter, the message and the
    // two labels are placed but not listed, so only a look at the saved picture tells whether they
    // appear.
    const struct {
        const ControlElement* control;
        Point where;  // a point of its picture, in fractions of its size
    } kShown[] = {
        {frame.Get(), {0.5f, 0.85f}},
        {play.Get(), {0.5f, 0.5f}},
        {disabled.Get(), {0.5f, 0.5f}},
        {on.Get(), {0.5f, 0.5f}},
        {off.Get(), {0.5f, 0.5f}},
        {gauge.Get(), {0.5f, 0.5f}},
        {bar.Get(), {0.5f, 0.5f}},
        {strip.Get(), {0.33f, 0.5f}},
        {spinner.Get(), {0.5f, 0.5f}},
        {veil.Get(), {0.5f, 0.5f}},
        {stars->Children().front().Get(), {0.5f, 0.5f}},
    };
    // One pixel that differs is enough, so this shows that something was drawn, not that it looks
    // right.
    for (const auto& shown : kShown) {
        const UIRect bounds = shown.control->GetBounds();
        SCOPED_TRACE(testing::Message() << "the control at " << bounds.pos.x << ", " << bounds.pos.y);
        EXPECT_NE(PixelAt(shot, bounds.pos + Point{bounds.size.x * shown.where.x, bounds.size.y * shown.where.y}),
                  background);
    }
    // Samples two pixels on either side of the right edge at mid-height; without the cut both
    // would lie on the same picture.
    EXPECT_NE(PixelAt(shot, strip->GetPos() + Point{strip->GetSize().x + 2, side / 2}),
              PixelAt(shot, strip->GetPos() + Point{strip->GetSize().x - 2, side / 2}))
        << "the strip cuts its pictures at its edge";
    // Both points lie at mid-height of the veil, 250 under the shade and 750 beside it. About half
    // the light is expected; the limit of three quarters leaves room for the picture differing
    // between the two places.
    EXPECT_LT(Brightness(PixelAt(shot, {250, 445})), Brightness(PixelAt(shot, {750, 445})) * 3 / 4)
        << "the veil darkens what lies under it";
}

}  // namespace
}  // namespace Testing
