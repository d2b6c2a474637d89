/*
 * Exercises the widgets on the fixture's screen, driving them by touches, by time or by direct
 * calls. They are judged by the quads drawn, by their own getters or by the events they post.
 * Since the atlas is plain white, the uv start of a quad tells which picture is shown. Frame
 * lengths matter as much as total time, because some widgets advance by one step a frame.
 */
#include "core/scope_guard.h"
#include "platform/audio/sound_manager.h"
#include "sound/sound_engine.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/counter.h"
#include "ui/widgets/game_element.h"
#include "ui/widgets/messager_item.h"
#include "ui/widgets/panel_switcher.h"
#include "ui/widgets/rating.h"
#include "ui/widgets/scroll_panel.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Widgets = UiTest;

// Where the atlas's pictures start.
constexpr Point kWide{0, 0};
constexpr Point kTall{0.5f, 0};
constexpr Point kSquare{0, 0.5f};
constexpr Point kOther{0.25f, 0.5f};

TEST_F(Widgets, AButtonShowsThePictureOfItsStateOrElseItsNormalOne) {
    const auto button = Add<Button>(*root, {100, 100});
    button->SetTextureEnabled(kAtlas, "wide");
    button->SetTextureSelected(kAtlas, "tall");
    Press({50, 50});
    Run(100);
    EXPECT_EQ(Draw().quads.at(0).uv0, kTall);
    // While pressed, the button is drawn 12 percent larger about its centre, which puts each edge
    // 6 pixels further out.
    EXPECT_THAT(Draw().quads.at(0).bottomRight, IsAt(106, 106));
    Release();

    button->SetEnabled(false);
    EXPECT_EQ(Draw().quads.at(0).uv0, kWide);
    button->SetTextureDisabled(kAtlas, "square");
    EXPECT_EQ(Draw().quads.at(0).uv0, kSquare);
}

TEST_F(Widgets, AnIconStaysCentredAndInProportion) {
    const auto button = Add<Button>(*root, {100, 100});
    button->SetIcon(kAtlas, "wide");
    EXPECT_THAT(button->Icon()->GetSize(), IsAt(70, 35));
    button->SetIcon(kAtlas, "tall");
    button->SetSize({200, 200});
    // The icon fits within 70 percent of the button: 140 of 200 high, and half as wide for a tall
    // picture. Centring puts it at (200 - 70) / 2 = 65 and (200 - 140) / 2 = 30.
    EXPECT_THAT(button->Icon()->GetSize(), IsAt(70, 140));
    EXPECT_THAT(button->Icon()->GetPos(), IsAt(65, 30));

    std::filesystem::remove(assets.Path() / "Ui/second@2x.png");
    button->SetIcon(kSecondAtlas, "wide");
    EXPECT_THAT(button->Icon()->GetSize(), IsAt(0, 0)) << "a picture that cannot be read counts as none";
}

TEST_F(Widgets, ACheckBoxTogglesWhileEnabledAndPostsNoClick) {
    const auto box = Add<CheckBox>(*root, {50, 50});
    box->SetTextureUnchecked(kAtlas, "square");
    box->SetTextureChecked(kAtlas, "wide");
    box->SetTextureDisabled(kAtlas, "other");
    box->SetSizeByHeight(20);
    events.Watch(*box);

    Tap({10, 10});
    EXPECT_THAT(events.Take(), testing::AllOf(testing::Contains(ControlElementEventChecked),
                                              testing::Not(testing::Contains(ControlElementEventClick))));
    // The height stays at 20 and the width follows the picture now shown, which is twice as wide
    // as high.
    EXPECT_THAT(box->GetSize(), IsAt(40, 20));
    box->IsChecked(true);
    box->SetEnabled(false);
    Tap({10, 10});
    // Covers the three calls above: checking a checked box is no change, and a disabled box
    // ignores the tap.
    EXPECT_THAT(events.Take(), IsEmpty());
    EXPECT_EQ(Draw().quads.at(0).uv0, kOther);
}

TEST_F(Widgets, AGaugeIsUncoveredFromTheBottom) {
    const auto gauge = Add<Indicator>(*root, {40, 100});
    gauge->SetTextureBack(kAtlas, "wide");
    gauge->SetMaxValue(200);
    gauge->SetCurrentValue(10);  // no cover yet
    gauge->SetTextureFront(kAtlas, "tall");

    // 50 of 200 uncovers the lowest quarter, so the cover ends at 75 of 100. Its picture is cut
    // and not squeezed: v ends at 0.5 x 0.75 = 0.375.
    gauge->SetCurrentValue(50);
    const DrawnQuad cover = Draw().quads.at(1);
    EXPECT_THAT(cover.bottomRight, IsAt(40, 75));
    EXPECT_THAT(cover.uv1, IsAt(0.75f, 0.375f));
    gauge->SetCurrentValue(300);
    EXPECT_EQ(Draw().quads.size(), 1u);
}

TEST_F(Widgets, AButtonPulsesWhenItsBarRunsFullButNotWhenItJumps) {
    const auto button = MakeRef<ButtonIndicator>(Point{100, 100});
    button->SetTextureIndicator(kAtlas, "tall");
    root->AddChild(button);
    button->SetMaxValue(10);
    Run(30);
    EXPECT_TRUE(button->IsFull());
    EXPECT_EQ(button->GetAnimation()->Scale(), 1);

    button->SetCurrentValue(0, false);
    // The target lies above the maximum of 10; the bar still ends as full, with nothing left of
    // the cover to draw.
    button->SetCurrentValue(25, true);
    Run(175, 25);
    EXPECT_THAT(Draw().quads.at(0).bottomRight, IsAt(100, 50));
    Run(225, 25);
    EXPECT_GT(button->GetAnimation()->Scale(), 1);
    EXPECT_THAT(Draw().quads, IsEmpty());
}

TEST_F(Widgets, ACounterTakesOneStepAFrameAndOnlyUpwards) {
    const auto counter = Add<Counter>(*root, {1, 1});
    counter->To(100);
    Step(59);
    EXPECT_EQ(counter->GetText(), "0");
    // A frame takes at most one step, here of 2, however much time it covers.
    Step(200);
    EXPECT_EQ(counter->GetText(), "2");
    Run(3000);
    EXPECT_EQ(counter->GetText(), "100");

    counter->From(100);
    counter->To(7);
    Run(200);
    EXPECT_EQ(counter->GetText(), "100");
    // Determine goes straight to the target, even downwards, where counting does not go.
    counter->Determine();
    EXPECT_EQ(counter->GetText(), "7");
}

TEST_F(Widgets, StarsShareTheWidthAndFillAtTheirThresholds) {
    const auto rating = MakeRef<Rating>();
    rating->SetTextureRatingEmpty(kAtlas, "square");
    rating->SetTextureRatingFill(kAtlas, "other");
    rating->SetSize({300, 300});
    rating->ValueRating1(10);
    rating->ValueRating2(50);
    rating->ValueRating3(90);
    rating->CurrentRating(50);
    root->AddChild(rating);

    // The height of 92 lets three square stars share the width: 8 + 3 x 92 + 2 x 4 + 8 = 300. A
    // rating equal to a threshold fills its star, as 50 does here.
    EXPECT_THAT(rating->GetSize(), IsAt(300, 92));
    std::vector<std::pair<float, Point>> stars;
    for (const DrawnQuad& star : Draw().quads) stars.emplace_back(star.topLeft.x, star.uv0);
    EXPECT_THAT(stars, ElementsAre(std::pair(8, kOther), std::pair(104, kOther), std::pair(200, kSquare)));
}

TEST_F(Widgets, ARatingAnnouncesEveryTargetExactlyOnce) {
    // Counting up in fractions could miss a target by rounding, so each whole one is tried. The
    // rating has to land on it exactly and announce it once, within the ten frames after the 49th.
    for (float target = 1; target <= 100; ++target) {
        const auto rating = Add<Rating>(*root, {300, 300});
        events.Watch(*rating);
        rating->ToRating(target);
        Run(49 * 60, 60);
        EXPECT_THAT(events.Take(), IsEmpty()) << target;
        Run(10 * 60, 60);
        EXPECT_THAT(events.Take(), ElementsAre(ControlElementEventChanged)) << target;
        EXPECT_EQ(rating->CurrentRating(), target);
        rating->RemoveFromSuperView();
    }
}

TEST_F(Widgets, AStripScrollsBetweenItsEndsWithItsPicturesAndTouches) {
    const auto strip = Add<ScrollPanel>(*root, {300, 100});
    Add(*strip, {800, 100});
    const auto last = AddPicture(*strip, {100, 100}, {800, 0});

    strip->StartScrollRight();
    Step(160);
    // 72 design units in 160 ms make 112.5 pixels. The content is 900 wide, so scrolling ends at
    // 900 - 300 = 600 and brings the last picture to 800 - 600 = 200.
    EXPECT_THAT(strip->GetScrollPosition(), IsAt(72 * 500 / 320.f, 0));
    Run(2000);
    EXPECT_THAT(Draw().quads.at(0).topLeft, IsAt(200, 0));
    EXPECT_THAT(last->GetPosAbsolute(), IsAt(200, 0));
    events.Watch(*last);
    Tap({250, 50});
    EXPECT_THAT(events.Take(), testing::Contains(ControlElementEventClick));

    strip->StartScrollLeft();
    Run(2000);
    strip->SetScrollPosition({50, 40});
    Run(100);
    EXPECT_THAT(strip->GetScrollPosition(), IsAt(50, 0));
}

TEST_F(Widgets, ADraggedScrollIsKeptWhenLiftedAndDroppedWhenCancelled) {
    const auto strip = Add<ScrollPanel>(*root, {300, 100});
    Add(*strip, {900, 100});
    strip->IsTouchScrollable(true);
    // Both passes expect 40. The first drags from 0 to 40 and keeps it; the second drags on from
    // 40 to 80, and the cancel returns to 40. The move to 200 has another last number and changes
    // nothing.
    for (const auto end : {&ScrollPanel::OnTouchFinish, &ScrollPanel::OnTouchCancel}) {
        strip->OnTouchBegin({10, 10, 0});
        strip->OnTouchMove({50, 30, 0});
        strip->OnTouchMove({200, 30, 1});
        (*strip.*end)({50, 30, 0});
        EXPECT_THAT(strip->GetScrollPosition(), IsAt(40, 0));
    }
}

TEST_F(Widgets, ASwitcherShowsItsTopPanelAndIgnoresWhatIsOutOfRange) {
    PanelSwitcher switcher;
    const auto shown = [&] {
        std::string marks;
        for (const auto& panel : root->Children()) marks += panel->IsVisible() ? 'x' : '.';
        return marks;
    };
    // The switcher gets plain pointers, and root keeps the panels alive. It takes five, so the
    // sixth is refused and stays visible.
    for (int i = 0; i < 6; ++i) switcher.PushPanel(Add(*root, {1, 1}).Get());
    EXPECT_FALSE(switcher.IsContain(root->Children().back().Get()));
    EXPECT_EQ(shown(), "....xx");
    switcher.PopPanel();
    EXPECT_EQ(shown(), "...x.x");
    switcher.GoToFirst();
    switcher.PopPanel();
    EXPECT_EQ(shown(), "x....x");
}

TEST_F(Widgets, AMessageAgesOnceItHasSlidInAndFadesAtTheEnd) {
    const auto message = MakeRef<MessagerItem>();
    message->ConstructMessager("title", "text", 1000, kAtlas, "square");
    message->SetPos({-1, 0});
    root->AddChild(message);
    EXPECT_THAT(message->Children().front()->GetSize(), IsAt(40, 40));

    // These 2000 ms exceed the message's life of 1000 but use up none of it, as it is not yet at
    // 0. The fade fills the last 200 ms, so an age of 900 gives one half.
    Run(2000);
    message->SetPos({0, 0});
    Run(790);
    EXPECT_EQ(message->GetTransparency(), 0);
    Run(110);
    EXPECT_NEAR(message->GetTransparency(), 0.5f, 1e-5);
    EXPECT_TRUE(message->Valid());
    Run(100);
    EXPECT_FALSE(message->Valid());
}

TEST_F(Widgets, LinkedElementsFollowTheirLatestOwner) {
    const auto former = Add<GameElement>(*root, {10, 10});
    const auto owner = Add<GameElement>(*root, {10, 10});
    const auto linked = Add<GameElement>(*root, {10, 10});
    const auto chained = Add<GameElement>(*root, {10, 10}, {100, 100});
    former->AddLinkElement(linked);
    owner->AddLinkElement(linked);
    linked->AddLinkElement(chained);

    former->SetPos({500, 0});
    owner->SetPos({10, -5});
    // Only the latest owner's move arrives, passed on along the chain: (100 + 10, 100 - 5).
    // Relative to that owner the element has not moved.
    EXPECT_THAT(chained->GetPos(), IsAt(110, 95));
    EXPECT_THAT(chained->RangeBoundsInGameElement(owner.Get()).pos, IsAt(100, 100));
    chained->RangeBounds(UIRect(-1, 5, 3, 3));
    EXPECT_THAT(chained->RangeBoundsInGameElement(owner.Get()).pos, IsAt(99, 105));
}

TEST_F(Widgets, ATwoSidedElementFacesTheWayOfTheHalfItStartsIn) {
    struct TwoSided : GameElement {
        TwoSided() {
            leftBackground_ = MakeRef<UITextureProxy>(kAtlas, "square");
            rightBackground_ = MakeRef<UITextureProxy>(kAtlas, "other");
        }
    };
    const auto astride = Add<TwoSided>(*root, {100, 10}, {450, 0});
    // Its centre is at 501, in the right half, while 500 still counts as left. The first step
    // settles the side, so the later move to 0 does not turn it.
    const auto right = Add<TwoSided>(*root, {100, 10}, {451, 0});
    Step(1);
    right->SetPos({0, 0});
    Step(1);
    EXPECT_EQ(astride->GetBackground()->Uv0(), kSquare);
    EXPECT_EQ(right->GetBackground()->Uv0(), kOther);
}

TEST_F(Widgets, ARotationAcceleratesUpToItsLimit) {
    const auto element = Add<GameElement>(*root, {10, 10});
    const auto rotation = MakeRef<RotationGameElementAnimation>();
    rotation->angularAcceleration = 1;
    rotation->maxAngularSpeed = 2;
    std::vector<float> angles;
    rotation->SetDidRotate([&](float angle) { angles.push_back(angle); });
    element->AddAnimation(rotation);

    Run(4000, 1000);
    element->RemoveAnimation(rotation);
    Step(1000);
    // Each frame adds the speed to the angle and then raises the speed by 1, up to 2: 0, 0 + 1, 1
    // + 2, 3 + 2. The step after the removal adds no angle.
    EXPECT_THAT(angles, ElementsAre(0, 1, 3, 5));
}

TEST_F(Widgets, ARotationKeepsOneSoundGoingWhileItTurns) {
    assets.Write("Sound/sound.group", "CIwResGroup { ./OrcMegaBoss_Move1.wav }");
    IwSoundInit();
    Sound::SoundEngine::Initialize();
    // Runs before the fixture's teardown, so the sound stops while the host is still there, even
    // if the test ends early.
    const ScopeGuard silence([] {
        Sound::SoundEngine::Terminate();
        IwSoundTerminate();
    });
    const auto rotation = MakeRef<RotationGameElementAnimation>();
    rotation->rotationSound = Sound::SFX_OrcMegaBoss_Move1;
    Add<GameElement>(*root, {10, 10})->AddAnimation(rotation);

    // Step does not move the audio clock, so each frame advances it too. The loop has to outlast
    // one sound but not two.
    for (int frame = 0; frame < 30; ++frame) {
        Step(HeadlessHost::kFrameMs);
        host.audio.Advance(HeadlessHost::kFrameMs);
        IwGetSoundManager()->Update();
    }
    EXPECT_EQ(host.audio.TimesPlayed("OrcMegaBoss_Move1"), 2) << "each sound lasts 400 ms";
}

TEST_F(Widgets, TheSpinnerTurnsAboutItsCentre) {
    const auto spinner = Add<ActivityView>(*root, {100, 100});
    spinner->SetTextureForBusyView(MakeRef<UITextureProxy>(kAtlas, "square"));
    spinner->SetSizeOfBusyViewByWidth(40);
    Run(1000, 250);  // a turn and a half
    // Unturned, the picture spans 30 to 70; after the half turn its first corner is where the
    // opposite one was.
    EXPECT_THAT(Draw().quads.at(0).topLeft, IsAt(70, 70));
}

}  // namespace
}  // namespace Testing
