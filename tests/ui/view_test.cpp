/*
 * Checks how a builder swaps the views of its screen and how a view fades, through a page that
 * counts what happens to it. In an animated switch the new page joins the screen under the old one
 * and counts as shown only after the old one reports that it has left. The test decides when that
 * is by setting a flag, so no real exit animation has to run.
 */
#include "ui/builder.h"
#include "ui/ui_fixture.h"

namespace Testing {
namespace {

using testing::ElementsAre;

struct PageBuilder : BuilderBase<ControlElement, PageBuilder> {
    void Build() override { root_ = MakeRef<ControlElement>(); }
};

struct Page : ViewBase<PageBuilder> {
    Page() {
        SetFinishCommand([this] { ++fadesFinished; });
    }
    void BuildViewImp() override {
        Owner()->SetFinishCallback([this] { ++timesShown; });
    }
    bool IsRemoveFromSuperViewWithAnimationFinished() override { return hasLeft; }
    void TouchIsEnabled(ControlElement*, bool enabled) override { takesTouches = enabled; }

    int timesShown = 0;
    int fadesFinished = 0;
    bool hasLeft = false;
    bool takesTouches = true;
};

class Views : public UiTest {
protected:
    // The members below are made before this body runs. Build comes first because it creates the
    // root that GetView hands out.
    Views() {
        builder->Build();
        screen = builder->GetView().Lock();
        root->AddChild(screen);
        builder->SetCurrentView(first, false);
    }

    AutoRef<PageBuilder> builder = MakeRef<PageBuilder>();
    AutoRef<ControlElement> screen;
    AutoRef<Page> first = MakeRef<Page>();
    AutoRef<Page> second = MakeRef<Page>();
};

TEST_F(Views, APlainSwitchReplacesTheViewAtOnce) {
    builder->SetCurrentView(second, false);
    // Setting the current view again changes nothing, so the page is still shown only once.
    builder->SetCurrentView(second, false);
    EXPECT_THAT(screen->Children(), ElementsAre(second));
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(second->timesShown, 1);
}

// With nothing to close, the first view of a screen has appeared as soon as it is shown, animation or not.
TEST_F(Views, TheFirstViewOfAScreenHasAppearedAtOnce) {
    for (const bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "animated" : "plain");
        const auto fresh = MakeRef<PageBuilder>();
        fresh->Build();
        const AutoRef<ControlElement> freshScreen = fresh->GetView().Lock();
        root->AddChild(freshScreen);
        const auto page = MakeRef<Page>();

        fresh->SetCurrentView(page, animated);
        EXPECT_EQ(page->timesShown, 1);
        Step(16);
        EXPECT_EQ(page->timesShown, 1);
        EXPECT_THAT(freshScreen->Children(), ElementsAre(page));
        EXPECT_TRUE(freshScreen->IsTouchable());
        freshScreen->RemoveFromSuperView();
    }
}

TEST_F(Views, AnAnimatedSwitchKeepsTheOldViewOnTopAndTouchesOffUntilItHasLeft) {
    builder->SetCurrentView(second, true);
    Step(16);
    EXPECT_THAT(screen->Children(), ElementsAre(second, first));
    EXPECT_FALSE(screen->IsTouchable());
    EXPECT_EQ(second->timesShown, 0);

    first->hasLeft = true;
    // The exchange gives up the test's own reference. If the screen or the builder kept the page
    // after the switch, the weak reference would not turn empty.
    const WeakRef<Page> leaving = std::exchange(first, nullptr);
    Step(16);
    EXPECT_FALSE(leaving);
    EXPECT_TRUE(screen->IsTouchable());
    EXPECT_EQ(second->timesShown, 1);
}

TEST_F(Views, AFadeTakesItsTimeWithoutTouchesAndFinishesOnce) {
    first->FadeOut();
    // Half faded after 200 ms means 400 ms in all, so the 250 below run past the end. The second
    // fade starts from a view that has already faded and adds no further finish.
    Run(200);
    EXPECT_NEAR(first->GetTransparency(), 0.5f, 1e-4);
    EXPECT_FALSE(first->takesTouches);
    Run(250);
    EXPECT_TRUE(first->takesTouches);
    first->FadeOut();
    Run(500);
    EXPECT_EQ(first->fadesFinished, 1);
}

TEST_F(Views, AViewOutlivesItsBuilder) {
    struct Quitting : IUserInterface {
        bool IsExitMenuShow() const override { return true; }
    };
    const auto userInterface = MakeRef<Quitting>();
    builder->SetUserInterface(userInterface);
    EXPECT_TRUE(first->IsExitMenuShown());

    builder.Reset();
    EXPECT_EQ(root->GetCountChildren(), 0);
    EXPECT_FALSE(first->IsExitMenuShown());
    first->hasLeft = true;
    first->RemoveFromSuperViewWithAnimation();
    // The screen no longer hangs under root, so Step would not reach the page and it is updated
    // directly.
    first->Update(16);
    EXPECT_EQ(screen->GetCountChildren(), 0);
}

}  // namespace
}  // namespace Testing
