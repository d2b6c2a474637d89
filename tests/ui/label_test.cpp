/*
 * Checks how a text control measures, wraps, scales and fades its text. A test puts a label under
 * the fixture's root, changes it and then reads the engine label that a draw hands back. Expected
 * sizes are products of the character cell, such as 4 x 14 = 56 for four letters.
 */
#include <limits>

#include "ui/ui_fixture.h"

namespace Testing {
namespace {

// On this screen font size 10 is 28 pixels: characters 14 wide in lines 35 high.
class Labels : public UiTest {
protected:
    AutoRef<Label> AddLabel(const std::string& text) {
        auto label = MakeLabel(text, 10);
        root->AddChild(label);
        return label;
    }
    // at(0) throws when no text was drawn, so a missing label fails the test instead of reading
    // past the end.
    std::shared_ptr<Engine::Label> Drawn() { return Draw().labels.at(0); }
};

TEST_F(Labels, FollowTheirTextAndKeepTheEngineLabelWhileTheSizeStays) {
    const auto label = AddLabel("Gold");
    const auto before = Drawn();
    EXPECT_EQ(before->PixelSize(), 28);
    EXPECT_THAT(label->GetSize(), IsAt(56, 35));

    label->SetText("Gold: 5");
    EXPECT_THAT(label->GetSize(), IsAt(98, 35));
    EXPECT_EQ(Drawn(), before);
    label->FontSize(3);
    EXPECT_EQ(Drawn()->PixelSize(), 8);
}

TEST_F(Labels, ChangesMadeWithoutALayoutShowAtTheNext) {
    const auto label = AddLabel("old");
    // False puts off the layout, so the draw below still shows the old text; setting the alignment
    // then brings in both changes.
    label->SetText("new", false);
    label->IsShowShadow(false);
    EXPECT_EQ(Drawn()->Text(), "old");

    label->HorizontalAlignment(HAlignmentCenter);
    EXPECT_EQ(Drawn()->Text(), "new");
    EXPECT_FALSE(Drawn()->GetShadow());
}

TEST_F(Labels, WrapAtTheirWidthOnlyWhenAskedTo) {
    const auto label = AddLabel("aaaa bbbb cccc");
    label->SetSizeByWidth(130);
    EXPECT_THAT(label->GetSize(), IsAt(130, 35));
    label->FontFlags(FontWordWrap);
    label->SetSizeByWidth(131);
    // Nine characters take 126 pixels and fit in 131, so the third word moves to a second line: 2
    // x 35 = 70.
    EXPECT_THAT(label->GetSize(), IsAt(131, 70));
}

TEST_F(Labels, AnAdaptiveOneTakesTheLargestSizeThatFitsItsParent) {
    const auto label = MakeLabel("12345", 10);
    label->IsAdaptFont(true);
    Add(*root, {56, 100})->AddChild(label);
    // Five characters at 22 pixels take 5 x 11 = 55 of the 56 available, while 23 would need 57.5.
    EXPECT_EQ(Drawn()->PixelSize(), 22);
    EXPECT_EQ(label->FontSize(), 10);

    label->SetText("1");
    EXPECT_EQ(Drawn()->PixelSize(), 28);
}

TEST_F(Labels, TextAndShadowFadeTogether) {
    AddLabel("text")->SetTransparence(200);
    root->SetTransparency(0.5f);
    EXPECT_EQ(Drawn()->TextColour().a, 100);
    EXPECT_EQ(Drawn()->GetShadow()->colour.a, 100);
}

TEST_F(Labels, TheLargestFontForAHeightIsFoundOrCapped) {
    EXPECT_EQ(Label::GetMaxFontSizeByFitHeight(35), 10);
    EXPECT_EQ(Label::GetMaxFontSizeByFitHeight(34), 9);
    EXPECT_EQ(Label::GetMaxFontSizeByFitHeight(0), 1);
    EXPECT_GT(Label::GetMaxFontSizeByFitHeight(std::numeric_limits<float>::infinity()), 10);
}

TEST_F(Labels, WithoutAFontTheyMeasureAndDrawNothing) {
    host.text.fontsAreMissing = true;
    EXPECT_THAT(AddLabel("text")->GetSize(), IsAt(0, 0));
    EXPECT_THAT(Draw().labels, testing::IsEmpty());
    EXPECT_EQ(Label::GetMaxFontSizeByFitHeight(100), 1);
}

}  // namespace
}  // namespace Testing
