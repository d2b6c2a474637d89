/*
 * Checks the positions that layouts and alignments give to the children of a 100 x 100 panel. One
 * helper fills a panel, commits its layout and returns the top left corners in child order,
 * leaving out the collapsed child. The alignment test builds its own panels, since it needs
 * padding and a child with a starting position.
 */
#include "ui/ui_fixture.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class Layouts : public UiTest {
protected:
    // Where the layout puts children of the given sizes, in a panel of 100 x 100.
    std::vector<Point> Place(const AutoRef<Layout>& layout, const std::vector<Point>& sizes, UIThickness margin = {},
                             int collapsed = -1) {
        const auto panel = Add(*root, {100, 100});
        panel->SetLayout(layout);
        for (const Point size : sizes) Add(*panel, size)->Margin(margin, true);
        if (collapsed >= 0) panel->GetChildByIndex(collapsed)->SetVisible(VisibleStateCollapsed);
        panel->CommitInvalidate(true);

        std::vector<Point> positions;
        for (const auto& child : panel->Children()) {
            if (child->IsVisible()) positions.push_back(child->GetPos());
        }
        return positions;
    }
};

TEST_F(Layouts, AlignmentsStayBetweenMarginsAndPadding) {
    const struct {
        HAlignment alignment;
        // Both axes get the same numbers. Centring gives way to the limits: a side of 90 would
        // start at 5 but the padding moves it to 10, and a far margin of 50 moves a side of 20
        // from 40 to 100 - 50 - 20 = 30.
        float side, nearMargin, farMargin, padding, expected;
    } kCases[] = {
        {HAlignmentLeft, 20, 3, 0, 2, 5},     {HAlignmentCenter, 20, 0, 0, 0, 40},
        {HAlignmentRight, 20, 0, 3, 2, 75},   {HAlignmentNone, 20, 0, 0, 0, 7},
        {HAlignmentCenter, 90, 0, 0, 10, 10}, {HAlignmentCenter, 20, 50, 0, 0, 50},
        {HAlignmentCenter, 20, 0, 50, 0, 30}, {HAlignmentCenter, 140, 0, 0, 0, 0},
    };
    for (const auto& c : kCases) {
        const auto panel = Add(*root, {100, 100});
        panel->SetPadding(UIThickness(c.padding));
        const auto child = Add(*panel, {c.side, c.side}, {7, 7});
        child->Margin(UIThickness(c.nearMargin, c.nearMargin, c.farMargin, c.farMargin), true);
        child->Align(c.alignment, static_cast<VAlignment>(c.alignment));
        EXPECT_THAT(child->GetPos(), IsAt(c.expected, c.expected));
    }
}

TEST_F(Layouts, AColumnCountsTheBottomMarginButARowIgnoresTheRightOne) {
    // In the column the second child lands at 4 + 20 + 2 + 5 = 31. In the row it lands at 20 + 5 =
    // 25, and the top margin is ignored there as well.
    const UIThickness margin(0, 4, 10, 2);
    EXPECT_THAT(Place(MakeRef<LayoutVertical>(5.f, false), {{20, 20}, {30, 30}}, margin),
                ElementsAre(IsAt(0, 4), IsAt(0, 31)));
    EXPECT_THAT(Place(MakeRef<LayoutHotizontal>(5.f, false), {{20, 20}, {30, 30}}, margin),
                ElementsAre(IsAt(0, 0), IsAt(25, 0)));
}

TEST_F(Layouts, DesignUnitsGrowWithTheScreen) {
    // 500 pixels show a view 320 high.
    EXPECT_THAT(Place(MakeRef<LayoutVertical>(32.f, true), {{10, 10}, {10, 10}}), ElementsAre(IsAt(0, 0), IsAt(0, 60)));
}

TEST_F(Layouts, AFullCircleLeavesAGapAndAnArcUsesBothEnds) {
    const Point size{20, 20};
    // A circle divides 360 degrees by the number of children, an arc divides its angle by one
    // less: 180 / 2 = 90 for three. A lone child stays at the start. A collapsed one still counts
    // in the step but gives its slot to the next.
    EXPECT_THAT(Place(MakeRef<LayoutCircle>(), {4, size}),
                ElementsAre(IsAt(80, 40), IsAt(40, 80), IsAt(0, 40), IsAt(40, 0)));
    EXPECT_THAT(Place(MakeRef<LayoutCircle>(), {4, size}, {}, 1), ElementsAre(IsAt(80, 40), IsAt(40, 80), IsAt(0, 40)));
    EXPECT_THAT(Place(MakeRef<LayoutCircle>(0.f, F_PI), {3, size}),
                ElementsAre(IsAt(80, 40), IsAt(40, 80), IsAt(0, 40)));
    EXPECT_THAT(Place(MakeRef<LayoutCircle>(0.f, F_PI), {size}), ElementsAre(IsAt(80, 40)));
}

TEST_F(Layouts, AFlowBreaksBelowItsTallestChildButNotAfterACollapsedOne) {
    const std::vector<Point> sizes{{10, 10}, {10, 15}, {10, 10}, {10, 10}};
    EXPECT_THAT(Place(MakeRef<LayoutFlow>(2, 0.f), sizes),
                ElementsAre(IsAt(0, 0), IsAt(10, 0), IsAt(0, 15), IsAt(10, 15)));
    // The break belongs to the second child of a row, so with that one collapsed the other three
    // stay side by side.
    EXPECT_THAT(Place(MakeRef<LayoutFlow>(2, 0.f), sizes, {}, 1), ElementsAre(IsAt(0, 0), IsAt(10, 0), IsAt(20, 0)));
    EXPECT_THAT(Place(MakeRef<LayoutFlow>(0, 0.f), {{10, 10}, {10, 10}}), ElementsAre(IsAt(0, 0), IsAt(0, 10)));
}

}  // namespace
}  // namespace Testing
