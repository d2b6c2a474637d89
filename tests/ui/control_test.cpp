/*
 * Exercises the control tree from outside: building and dismantling it, sizing, the per-frame
 * update, and touches. Controls hang on the fixture's root or stand alone; tests drive them with
 * Step(), Draw() or simulated touches and read back sizes, recorded events or counters. Probe
 * counts the updates and layout requests that reach a panel, and StandInEffect records what is
 * done to a particle effect and lets a test end it at will. Where a control has to be able to die,
 * the test keeps only a weak or raw pointer, since a strong one would hold it.
 */
#include "particles/base_particle_manager.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/counter.h"
#include "ui/widgets/game_element.h"
#include "ui/widgets/indicator.h"
#include "ui/widgets/rating.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ControlTree = UiTest;
using ControlSize = UiTest;
using ControlFrame = UiTest;
using ControlTouch = UiTest;

struct Probe : Panel {
    void UpdateElement(int ms) override {
        Panel::UpdateElement(ms);
        ++updates;
        if (onUpdate) onUpdate();
    }
    // Counts the request and does not hand it on to Panel, so a test sees how often a change below
    // got this far.
    void InvalidateControlElementDecorator(WeakRef<ControlElement>) override { ++layouts; }

    int updates = 0;
    int layouts = 0;
    std::function<void()> onUpdate;
};

struct StandInEffect : ParticleEngine::BaseParticleManager {
    void update(int ms) override { ageMs += ms; }
    bool isObjectDeallocated() const override { return ended; }
    void FreeResources() override { freed = true; }
    const Point* getVertexs(int) override { return nullptr; }
    void EmitPosition(vector3d) override {}
    void EmitDirection(vector3d) override {}
    int RemainingCountOfEmmit() const override { return toEmit; }
    void RemainingCountOfEmmit(int count) override { toEmit = count; }
    void SpeedOfEmit(float) override {}
    CIwTexture* Texture() const override {
        ++draws;
        return nullptr;
    }
    void ControlElement(UserInterface::ControlElement* shownBy) override { control = shownBy; }
    UserInterface::ControlElement* ControlElement() const override { return control; }

    int ageMs = 0;
    int toEmit = 10;
    mutable int draws = 0;
    bool ended = false;
    bool freed = false;
    UserInterface::ControlElement* control = nullptr;
};

TEST_F(ControlTree, AChildAddedElsewhereMovesThereWithItsTouches) {
    const auto first = Add(*root, {100, 100});
    const auto second = Add(*root, {100, 100}, {200, 0});
    const auto child = Add(*first, {50, 50});
    // The first call moves the child over, the next adds it a second time and the last offers the
    // panel to itself. The count of 1 below shows that the latter two change nothing.
    second->AddChild(first->Children().front());
    second->AddChild(child);
    second->AddChild(second);

    EXPECT_EQ(first->GetCountChildren(), 0);
    EXPECT_EQ(second->GetCountChildren(), 1);
    EXPECT_EQ(child->GetParent().Get(), second.Get());
    events.Watch(*child);
    Tap({210, 10});
    EXPECT_THAT(events.Take(), testing::Contains(ControlElementEventClick));
}

TEST_F(ControlTree, TheParentClosesUpWhenAChildLeavesAndLetsItDie) {
    const auto row = MakeRow(0);
    // Held weakly, so the row has the only lasting reference and removal must destroy the child.
    // The width then falls from 90 to 70, and to 40 with the second one gone.
    const WeakRef<Panel> first = Add(*row, {20, 10});
    const auto second = Add(*row, {30, 10});
    const auto third = Add(*row, {40, 10});

    row->RemoveChild(first.Get());
    EXPECT_FALSE(first);
    EXPECT_THAT(row->GetSize(), IsAt(70, 10));
    second->RemoveFromSuperView();
    EXPECT_THAT(third->GetPos(), IsAt(0, 0));
    EXPECT_THAT(row->GetSize(), IsAt(40, 10));
}

TEST_F(ControlTree, OnlyARealChangeLaysOutTheAncestorsAgain) {
    const auto outer = Add<Probe>(*root, {100, 100});
    const auto inner = Add(*Add(*outer, {50, 50}), {10, 10});
    outer->layouts = 0;

    inner->SetSize({10, 10});
    inner->SetSize({10.005f, 10});
    inner->Margin(1, 1, 1, 1);
    inner->SetVisible(VisibleStateShown);
    EXPECT_EQ(outer->layouts, 0);
    inner->SetSize({10.05f, 10});
    EXPECT_EQ(outer->layouts, 1);

    inner->Dispose();
    inner->SetSize({20, 20});
    EXPECT_EQ(outer->layouts, 1);
}

TEST_F(ControlSize, TheMinimumLooksAtWhatWasAskedFor) {
    // The last two rows set a minimum above the maximum. Asked for 150, the minimum of 120 is
    // already met, so only the maximum applies and gives 100; asked for 50, the minimum wins with
    // 120.
    const struct {
        float minimum, maximum, asked, expected;
    } kCases[] = {{20, 100, 150, 100}, {20, 100, 10, 20}, {120, 100, 150, 100}, {120, 100, 50, 120}};
    for (const auto& c : kCases) {
        const auto control = MakeRef<Panel>();
        control->SetMinSize({c.minimum, ControlElement::kNoLimit});
        control->SetMaxSize({c.maximum, ControlElement::kNoLimit});
        control->SetSize({c.asked, 30});
        EXPECT_THAT(control->GetSize(), IsAt(c.expected, 30));
    }
}

TEST_F(ControlSize, OneSideFollowsThePictureFromTheNextLayoutOn) {
    const auto image = MakeRef<Image>();
    image->SetSizeByHeight(50);
    // Without a picture the free side equals the given one. The 2:1 picture set next takes effect
    // with the layout that AddChild() causes.
    EXPECT_THAT(image->GetSize(), IsAt(50, 50));
    image->SetScr(kAtlas, "wide");
    root->AddChild(image);
    EXPECT_THAT(image->GetSize(), IsAt(100, 50));
    image->SetSizeByWidth(50);
    EXPECT_THAT(image->GetSize(), IsAt(50, 25));
}

TEST_F(ControlSize, FittingToContentCountsHiddenButNotCollapsedChildren) {
    const auto panel = MakeRef<Panel>();
    panel->SetPadding(UIThickness(5));
    const auto near = Add(*panel, {20, 20}, {10, 10});
    const auto far = Add(*panel, {20, 20}, {50, 30});
    // The children end up shifted so that the nearest starts at the padding: 10 becomes 5 and 50
    // becomes 45. The width is then 45 + 20 + 5 = 70, the height 25 + 20 + 5 = 50.
    EXPECT_THAT(panel->GetRealSize(), IsAt(70, 50));
    EXPECT_THAT(near->GetPos(), IsAt(5, 5));

    panel->SetSizeToContent(true);
    far->SetVisible(VisibleStateHidden);
    EXPECT_THAT(panel->GetSize(), IsAt(70, 50));
    far->SetVisible(VisibleStateCollapsed);
    EXPECT_THAT(panel->GetSize(), IsAt(30, 30));
}

TEST_F(ControlSize, AControlKeepsInsideTheSafeArea) {
    const auto parent = Add(*root, {1000, 500}, {100, 0});
    const auto control = Add(*parent, {200, 900}, {-150, -20});
    control->SetSafeArea(true);
    // At -150 in a parent at 100 the control would start at -50, so it is pushed to 0, and its
    // height of 900 is cut to 500. Later, 100 + 850 + 200 passes the right limit of 1000, which
    // pushes it back to 800.
    EXPECT_THAT(control->GetPosAbsolute(), IsAt(0, 0));
    EXPECT_THAT(control->GetSize(), IsAt(200, 500));
    control->SetPos({850, 0});
    EXPECT_THAT(control->GetPosAbsolute(), IsAt(800, 0));
}

TEST_F(ControlSize, DemandsThatContradictEachOtherStillEnd) {
    const auto panel = MakeFittedPanel();
    Add(*panel, {80, 20});
    panel->SetSizeByHeight(50);
    EXPECT_TRUE(panel->GetBounds().IsValidFrame());

    const auto huge = MakeRef<Panel>();
    huge->SetMinSize({2000, 2000});
    huge->SetSafeArea(true);
    huge->SetSize({10, 10});
    EXPECT_THAT(huge->GetSize(), IsAt(2000, 2000));
}

TEST_F(ControlFrame, EveryChildIsUpdatedOnceWhileTheListChanges) {
    const auto before = Add<Probe>(*root, {1, 1});
    // A raw pointer, since a strong reference would outlive the removal and hide a child that is
    // destroyed in the middle of its own update.
    Probe* leaving = Add<Probe>(*root, {1, 1}).Get();
    const auto after = Add<Probe>(*root, {1, 1});
    const auto hidden = Add<Probe>(*root, {1, 1});
    hidden->SetVisible(VisibleStateHidden);
    AutoRef<Probe> added;
    leaving->onUpdate = [&] {
        added = Add<Probe>(*root, {1, 1});
        leaving->RemoveFromSuperView();
    };

    Step(16);
    // The child added during the pass still gets its update in the same frame, and the one after
    // the removed child is neither skipped nor updated twice.
    EXPECT_THAT((std::vector{before->updates, after->updates, added->updates, hidden->updates}),
                ElementsAre(1, 1, 1, 0));
}

TEST_F(ControlFrame, AnEffectLivesOnOneControlUntilItEnds) {
    const auto first = Add(*root, {10, 10});
    const auto second = Add(*root, {10, 10});
    const auto effect = MakeRef<StandInEffect>();
    first->AddEffect(effect);
    second->AddEffect(effect);
    Step(16);
    EXPECT_THAT(first->GetEffects(), IsEmpty());
    // 16 and not 32: the second AddEffect() took the effect off the first control, so one frame
    // ages it once.
    EXPECT_EQ(effect->ageMs, 16);

    second->MoveEffectsToParentView();
    EXPECT_EQ(effect->control, root.Get());
    EXPECT_EQ(effect->toEmit, 0);

    effect->ended = true;
    Step(16);
    EXPECT_TRUE(effect->freed);
    EXPECT_THAT(root->GetEffects(), IsEmpty());
}

TEST_F(ControlFrame, AChildrenOnlyPanelDrawsNothingButEffects) {
    const auto panel = AddPicture(*root, {100, 100});
    const auto child = AddPicture(*panel, {50, 50});
    const auto effect = MakeRef<StandInEffect>();
    child->AddEffect(effect);
    panel->SetVisible(VisibleStateChildrenOnly);

    // The child's picture is left out as well, although the child still counts as visible; only
    // its effect is asked to draw.
    EXPECT_THAT(Draw().quads, IsEmpty());
    EXPECT_EQ(effect->draws, 1);
    EXPECT_TRUE(child->IsVisible());
}

// What the in-game bar does every frame: it sets its texts and values again, mostly to what they already are.
TEST_F(ControlFrame, AQuietFrameLaysOutNothingAndRasterisesNoText) {
    const auto hud = Add<Probe>(*root, {800, 400});
    const auto gold = MakeLabel("Gold: 5", 10);
    hud->AddChild(gold);
    const auto counter = MakeRef<Counter>();
    counter->To(20);
    hud->AddChild(counter);
    const auto stars = MakeRef<Rating>();
    stars->SetTextureRatingEmpty(kAtlas, "square");
    stars->SetTextureRatingFill(kAtlas, "other");
    stars->SetSize({300, 10});
    stars->ValueRating1(1);
    stars->ToRating(1);
    hud->AddChild(stars);
    const auto bar = MakeRef<ButtonIndicator>(Point{60, 60});
    bar->SetTextureEnabled(kAtlas, "square");
    bar->SetTextureIndicator(kAtlas, "other");
    bar->SetMaxValue(10);
    hud->AddChild(bar);
    const auto spinner = MakeRef<ActivityView>();
    spinner->SetSize({50, 50});
    spinner->SetTextureForBusyView(MakeRef<UITextureProxy>(kAtlas, "square"));
    spinner->SetSizeOfBusyViewByWidth(40);
    hud->AddChild(spinner);
    const auto frame = [&] {
        gold->SetText("Gold: 5");
        bar->SetCurrentValue(4, true);
        Step(16);
        Present();
    };
    // 250 frames of 16 ms give the counter and the other animations 4 seconds to come to rest
    // before the baseline is taken.
    for (int settling = 0; settling < 250; ++settling) frame();
    ASSERT_EQ(counter->GetText(), "20");
    const int rasterised = host.text.linesRasterised;
    // Guards the comparison below, which would also hold if no text were ever rasterised.
    ASSERT_GT(rasterised, 0);

    hud->layouts = 0;
    for (int quiet = 0; quiet < 10; ++quiet) frame();
    EXPECT_EQ(hud->layouts, 0);
    EXPECT_EQ(host.text.linesRasterised, rasterised);

    // One real change proves that both counters still react; only the altered line is rasterised
    // again.
    gold->SetText("Gold: 6");
    frame();
    EXPECT_GT(hud->layouts, 0);
    EXPECT_EQ(host.text.linesRasterised, rasterised + 1);
}

TEST_F(ControlTouch, ATapAndADragTellTheirStoriesInOrder) {
    const auto button = Add<Button>(*root, {200, 200}, {100, 100});
    events.Watch(*button);

    Tap({150, 150});
    EXPECT_THAT(events.Take(),
                ElementsAre(ControlElementEventFocus, ControlElementEventBeginResponder,
                            ControlElementEventButtonSelected, ControlElementEventClick, ControlElementEventUnFocus,
                            ControlElementEventResignResponder, ControlElementEventButtonDeselected));

    // The button spans 100 to 300, so the first move stays inside and the second leaves it. The
    // release then yields no click.
    Press({110, 110});
    events.Take();
    MoveTo({250, 250});
    MoveTo({400, 250});
    Release();
    EXPECT_THAT(events.Take(), ElementsAre(ControlElementEventButtonTouchBegin, ControlElementEventUnFocus,
                                           ControlElementEventButtonTouchMove, ControlElementEventButtonTouchFinish,
                                           ControlElementEventResignResponder, ControlElementEventButtonDeselected));
}

TEST_F(ControlTouch, ADisabledButtonIsInertButShieldsWhatLiesBehind) {
    events.Watch(*Add<Button>(*root, {100, 100}));
    const auto button = Add<Button>(*root, {100, 100});
    events.Watch(*button);
    button->SetEnabled(false);
    Tap({50, 50});
    EXPECT_THAT(events.Take(), IsEmpty());

    // Pressed while disabled and released while enabled, the button still clicks, but without the
    // focus and selection events. The single click also shows that the button behind got nothing.
    Press({50, 50});
    button->SetEnabled(true);
    Release();
    EXPECT_THAT(events.Take(), ElementsAre(ControlElementEventClick));
}

TEST_F(ControlTouch, AControlIsHitWhereItsAncestorsAnimationDrawsIt) {
    const auto panel = Add(*root, {300, 100});
    const auto slide = MakeRef<AnimationMove>();
    slide->to = {15, 0};
    panel->SetAnimation(slide);
    const auto button = Add<Button>(*panel, {50, 50});
    Step(1);

    // The slide has moved the panel by 15, so the button covers 15 up to, but not including, 65.
    EXPECT_FALSE(button->IsPoiterOwer({14, 0}));
    EXPECT_TRUE(button->IsPoiterOwer({15, 0}));
    EXPECT_FALSE(button->IsPoiterOwer({65, 0}));

    events.Watch(*button);
    panel->SetTouchable(false);
    Tap({30, 10});
    EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(ControlTouch, AButtonMayRemoveItselfWhenClicked) {
    struct Remover : IUnknownObject {
        void Remove(ControlElement* sender, Model::EventArg*) { sender->RemoveFromSuperView(); }
    };
    const auto remover = MakeRef<Remover>();
    // The tree holds the only strong reference, so the button has to last through its own click
    // handler and be gone when Tap() returns.
    const WeakRef<Button> button = Add<Button>(*root, {100, 100});
    button->WhenClicked(remover.Get(), &Remover::Remove);
    Tap({50, 50});
    EXPECT_FALSE(button);
}

TEST_F(ControlTouch, HidingAPressedControlTakesItsFocus) {
    const auto control = Add(*root, {100, 100});
    Press({50, 50});
    events.Watch(*control);
    control->SetVisible(VisibleStateHidden);
    EXPECT_THAT(events.Take(), ElementsAre(ControlElementEventHidden, ControlElementEventUnFocus));
}

}  // namespace
}  // namespace Testing
