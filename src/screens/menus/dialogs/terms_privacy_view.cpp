/*
 * Stacks a heading, the legal notice and two document buttons in a frame, with a close button at
 * its corner, all measured from the view's present size. Everything hangs below root_, so a
 * rebuild for another size only has to drop that one panel, which the settings dialog relies on
 * while it looks for a size that fits.
 */
#include "screens/menus/dialogs/terms_privacy_view.h"

#include "platform/links.h"
#include "screens/common/dialog_frame.h"
#include "screens/common/screen_parts.h"

namespace UserInterface {

void TermsPrivacyView::BuildView(float padding, float spacing) {
    if (root_) root_->RemoveFromSuperView();
    root_ = AddPolicyRoot(*this);
    // Has to be set before AddDocumentButton, which adds its button to frame_ by itself.
    frame_ = AddPolicyFrame(*root_, padding, spacing);
    frame_->AddChild(getCaptionLabel(2 * spacing));
    frame_->AddChild(getTermsAndConditions(ShortSide(*this) * 0.8f, spacing));
    AddDocumentButton("ButtonTermsOfServiceEnabled", "ButtonTermsOfServiceSelected", 2 * spacing)
        ->WhenClicked(this, &TermsPrivacyView::OnTermsButton);
    AddDocumentButton("ButtonPrivacyPolicyEnabled", "ButtonPrivacyPolicySelected", 2 * spacing)
        ->WhenClicked(this, &TermsPrivacyView::OnPrivacyButton);
    // Comes last, because the button takes its place from the frame, which should have its content
    // by then.
    addCloseButton(*root_, *frame_);
}

AutoRef<Label> TermsPrivacyView::getCaptionLabel(float margin) const {
    return MakePolicyHeading(*this, "About", LongSide(*this) * 0.05f, margin);
}

AutoRef<Panel> TermsPrivacyView::getTermsAndConditions(float maxWidth, float spacing) const {
    auto block = MakeColumn(spacing);
    block->HorizontalAlignment(HAlignmentCenter);

    // The notice ends in "accepted the" without a space, so the added text has to begin with one.
    const auto text = MakeLegalText(std::string(kLegalNotice) + " Terms of Service and Privacy Policy",
                                    Label::GetMaxFontSizeByFitHeight(LongSide(*this) * 0.03f), maxWidth);
    text->Margin(UIThickness(0, 2 * spacing, 0, 2 * spacing), true);
    block->AddChild(text);

    const auto spacer = MakeRow(0);
    spacer->HorizontalAlignment(HAlignmentCenter);
    block->AddChild(spacer);
    return block;
}

AutoRef<Button> TermsPrivacyView::AddDocumentButton(const char* picture, const char* pressed, float margin) {
    auto button = MakeClickingButton();
    button->SetTextures(Atlas::kAgeConsentView, picture, pressed, picture);
    button->SetAnimation(nullptr);
    button->SetSizeByWidth(ShortSide(*this) * 0.5f);
    button->HorizontalAlignment(HAlignmentCenter);
    button->Margin(UIThickness(margin), true);
    frame_->AddChild(button);
    return button;
}

void TermsPrivacyView::addCloseButton(Panel& root, const Panel& frame) {
    const float gap = Button::PressMargin(StandardButtonSize() * 0.5f);
    const auto button = MakeCloseButton(Atlas::kAgeConsentView, CloseButtonSize());
    button->SetAnimation(nullptr);
    button->Margin(UIThickness(gap), true);
    PlaceOnCorner(*button, frame, *this, gap);
    button->WhenClicked(this, &TermsPrivacyView::OnCloseButton);
    root.AddChild(button);
}

void TermsPrivacyView::OnTermsButton() { OpenTermsAndConditions(); }

void TermsPrivacyView::OnPrivacyButton() { OpenPrivacyPolicy(); }

// The parent may hold the last reference, so removing the view could destroy it while the click is
// still being handled. The extra reference, released later, prevents that. The callback runs
// first, so the dialog beneath is visible again before this panel leaves.
void TermsPrivacyView::OnCloseButton() {
    // The click that brought us here is still on its way through the tree.
    Retain(this).Autorelease();
    onClose_();
    RemoveFromSuperView();
}

}  // namespace UserInterface
