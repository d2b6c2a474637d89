/*
 * Builds the rating dialog out of two message labels, an optional row of stars and two buttons,
 * then passes the player's choice to a callback. The star row and the accept button are tied
 * together through stars_: each touch on the stars stores the new count and switches the button on
 * or off. Both buttons end in Answer, which starts the fade and reports the choice with the last
 * count.
 */
#include "screens/menus/rating/rate_us_view.h"

#include "ads/ad_engine.h"
#include "screens/common/dialog_frame.h"
#include "screens/common/screen_parts.h"
#include "screens/menus/rating/stars_view.h"
#include "ui/caption.h"

namespace UserInterface {
namespace {

// Of the screen's short side.
constexpr float kTextWidthShare = 0.75f;
// Also of the short side: on a screen 600 wide and 1000 high each button is 150 wide, the texts
// wrap at 450, and their font heights are fitted to 35 and 25.
constexpr float kButtonWidthShare = 0.25f;

}  // namespace

RateUsView::RateUsView(AutoRef<IUnknownObject> owner, std::function<void(bool, int)> answer, std::string first,
                       std::string second, std::string ok, std::string cancel)
    : FadingDialog({.postsViewClosed = true, .movesEffectsToParent = true, .disposes = true}),
      answer_(std::move(answer)),
      firstText_(std::move(first)),
      secondText_(std::move(second)),
      okText_(std::move(ok)),
      cancelText_(std::move(cancel)),
      manager_(std::move(owner)) {}

void RateUsView::BuildViewImp() {
    AD::AdEngine::HideAd();
    SetLayer(kDialogLayer);
    CoverScreen(80);
    mainPanel_ = AddBouncingPanel(*this);

    const float padding = 4 * Button::PressMargin(0.6f * StandardButtonSize());
    const auto board = MakeColumn(DesignToPixels(5));
    SetFrame(*board, Atlas::kRateUs);
    board->SetPadding(UIThickness(padding));
    board->AlignCenter();
    mainPanel_->AddChild(board);

    const float textWidth = kTextWidthShare * ShortSide(*this);
    board->AddChild(CreateMessageLabel(firstText_, textWidth, 0.035f * LongSide(*this)));
    board->AddChild(CreateMessageLabel(secondText_, textWidth, 0.025f * LongSide(*this)));
    if (isStarsShown()) AddStars(*board);
    AddButtons(*board, padding);
}

AutoRef<Label> RateUsView::CreateMessageLabel(const std::string& text, float maxWidth, float fontHeight) {
    auto label = MakeFlatLabel(text, Label::GetMaxFontSizeByFitHeight(fontHeight), Style::defaultLabelRateUsTextColor);
    WrapText(*label, maxWidth);
    return label;
}

AutoRef<Button> RateUsView::CreateButton(const std::string& text, float width) {
    constexpr float kCaptionShare = 0.7f;
    auto button = MakeClickingButton();
    button->SetTextures(Atlas::kRateUs, "ButtonZeroEnabled", "ButtonZeroSelected", "ButtonZeroDisabled");
    button->SetSizeByWidth(width);
    button->VerticalAlignment(VAlignmentCenter);
    // Sized to the button's height: a short word sized to its width would stand taller than the button.
    button->AddChild(MakeCaption(text, kCaptionShare * button->GetSize().y, kCaptionShare * button->GetSize().x,
                                 Style::defaultLabelRateUsButtonColor));
    return button;
}

void RateUsView::AddStars(Panel& board) {
    // The dialog holds the stars through its panel, and the stars hold this callback, so a strong
    // reference to the dialog would close a cycle and neither would be freed.
    const auto stars = MakeRef<StarsView>([dialog = WeakRef(this)](int count) {
        if (!dialog.IsAlive()) return;
        dialog->stars_ = count;
        // A touch left of the first star gives 0, which locks the button again after it was
        // enabled.
        dialog->acceptButton_->SetEnabled(count > 0);
    });
    stars->SetSize({kTextWidthShare * ShortSide(*this), 0.06f * LongSide(*this)}, false);
    board.AddChild(stars);
}

void RateUsView::AddButtons(Panel& board, float padding) {
    const auto row = MakeRow(DesignToPixels(10));
    row->HorizontalAlignment(HAlignmentCenter);
    row->SetPadding(UIThickness(0, padding, 0, 0));
    board.AddChild(row);

    const float width = kButtonWidthShare * ShortSide(*this);
    const auto cancel = CreateButton(cancelText_, width);
    cancel->WhenClicked(this, &RateUsView::OnButtonBack);
    row->AddChild(cancel);

    acceptButton_ = CreateButton(okText_, width);
    // With stars shown, the button waits for the first count above 0. Without them nothing would
    // ever enable it, so it has to start enabled.
    acceptButton_->SetEnabled(!isStarsShown());
    acceptButton_->WhenClicked(this, &RateUsView::OnButtonRateClick);
    row->AddChild(acceptButton_);
}

// The count goes along with a refusal too, so the receiver has to look at `accepted` first. It is
// 0 if no star was filled or the dialog has none.
void RateUsView::Answer(bool accepted) {
    FadeOut();
    answer_(accepted, stars_);
}

}  // namespace UserInterface
