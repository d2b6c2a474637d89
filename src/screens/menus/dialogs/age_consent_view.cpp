#include "screens/menus/dialogs/age_consent_view.h"

#include <algorithm>

#include "engine/services.h"
#include "platform/links.h"
#include "screens/common/screen_parts.h"
#include "ui/caption.h"

namespace UserInterface {
namespace {

constexpr int kFirstYear = 1900;
// A clock that says it is earlier than this is taken to be wrong.
constexpr int kEarliestLastYear = 2018;
// The picker opens on a blank between adults and minors, so that it suggests neither.
constexpr int kNoYear = -1;
constexpr int kAdultAge = 18;

constexpr int kMinLegalFontSize = 4;

// Keeps a label at one size whatever year it shows, so that the arrows do not move.
void FixSize(Label& label, const Label& reference) {
    label.SetSizeToContent(false);
    label.SetSize(reference.GetSize() * 1.1f);
}

}  // namespace

AgeConsentView::AgeConsentView(std::function<void(int)> onAge, bool buttonAnimations)
    : onAge_(std::move(onAge)), buttonAnimations_(buttonAnimations) {
    const int lastYear = std::max(getCurrentYear(), kEarliestLastYear);
    for (int year = kFirstYear; year <= lastYear; ++year) {
        years_.push_back(year);
        if (year == lastYear - kAdultAge) {
            selectedIndex_ = static_cast<int>(years_.size());
            years_.push_back(kNoYear);
        }
    }
}

int AgeConsentView::getCurrentYear() { return Engine::LocalYear(); }

int AgeConsentView::Wrapped(int index) const {
    const int count = static_cast<int>(years_.size());
    return (index % count + count) % count;
}

std::string AgeConsentView::getYearByIndex(int index) const {
    const int year = years_[Wrapped(index)];
    return year == kNoYear ? "----" : std::to_string(year);
}

void AgeConsentView::updateYearWithIndex(int index) {
    selectedIndex_ = Wrapped(index);
    previousYear_->SetText(getYearByIndex(selectedIndex_ - 1));
    selectedYear_->SetText(getYearByIndex(selectedIndex_));
    nextYear_->SetText(getYearByIndex(selectedIndex_ + 1));
    continueButton_->SetEnabled(years_[selectedIndex_] != kNoYear);
}

void AgeConsentView::BuildView() {
    const auto root = AddPolicyRoot(*this);
    const auto frame = AddPolicyFrame(*root, PolicyFramePadding(), GetSize().y * 0.01f);
    frame->AddChild(getCaptionLabel());
    frame->AddChild(getYearPicker());
    frame->AddChild(getContinueButton());
    frame->AddChild(getTermsAndConditions(ShortSide(*this) * 0.75f));

    termsButton_ = MakeClickingButton();
    termsButton_->WhenClicked(this, &AgeConsentView::OnTermsButton);
    root->AddChild(termsButton_);
    privacyButton_ = MakeClickingButton();
    privacyButton_->WhenClicked(this, &AgeConsentView::OnPrivacyButton);
    root->AddChild(privacyButton_);
    updateYearWithIndex(selectedIndex_);
}

AutoRef<Label> AgeConsentView::getCaptionLabel() {
    const float height = LongSide(*this) * 0.04f;
    auto caption = MakePolicyHeading(*this, "What year were you born in?", height, GetSize().y * 0.01f);
    captionScale_ =
        static_cast<float>(caption->FontSize()) / static_cast<float>(Label::GetMaxFontSizeByFitHeight(height));
    return caption;
}

AutoRef<Panel> AgeConsentView::getYearPicker() {
    const auto reference = getYearLabel("2009");
    previousYear_ = getYearLabel({});
    nextYear_ = getYearLabel({});
    for (Label* label : {previousYear_.Get(), nextYear_.Get()}) {
        label->FontFlags(FontWordWrap);
        label->TextHorizontalAligment(TextCenter);
        FixSize(*label, *reference);
    }
    selectedYear_ = getYearLabel({});
    selectedYear_->FontSize(2 * previousYear_->FontSize());
    reference->FontSize(selectedYear_->FontSize());
    FixSize(*selectedYear_, *reference);

    const float arrowWidth = ShortSide(*this) * 0.125f;
    const auto left = MakeButton("ButtonLeftEnable", "ButtonLeftSelected", "ButtonLeftEnable", arrowWidth);
    left->WhenClicked(this, &AgeConsentView::OnLeftButton);
    const auto right = MakeButton("ButtonRightEnable", "ButtonRightSelected", "ButtonRightEnable", arrowWidth);
    right->WhenClicked(this, &AgeConsentView::OnRightButton);

    auto picker = MakeRow(GetSize().x * 0.01f);
    picker->HorizontalAlignment(HAlignmentCenter);
    picker->AddChild(left);
    picker->AddChild(previousYear_);
    picker->AddChild(selectedYear_);
    picker->AddChild(nextYear_);
    picker->AddChild(right);
    return picker;
}

AutoRef<Label> AgeConsentView::getYearLabel(const std::string& text) const {
    return MakeFlatLabel(text, Label::GetMaxFontSizeByFitHeight(captionScale_ * 0.025f * LongSide(*this)),
                         Style::defaultLabelAgeQuestionColor);
}

AutoRef<Button> AgeConsentView::getContinueButton() {
    continueButton_ = MakeButton("ButtonContinueEnabled", "ButtonContinueSelected", "ButtonContinueDisable",
                                 ShortSide(*this) * 0.35f);
    continueButton_->HorizontalAlignment(HAlignmentCenter);
    continueButton_->WhenClicked(this, &AgeConsentView::OnContinueButton);
    return continueButton_;
}

AutoRef<Button> AgeConsentView::MakeButton(const char* enabled, const char* selected, const char* disabled,
                                           float width) const {
    auto button = MakeClickingButton();
    button->SetTextures(Atlas::kAgeConsentView, enabled, selected, disabled);
    button->SetSizeByWidth(width);
    if (!buttonAnimations_) button->SetAnimation(nullptr);
    return button;
}

// The links cannot wrap, so they decide the font size of the whole notice.
AutoRef<Panel> AgeConsentView::getTermsAndConditions(float maxWidth) {
    int fontSize = Label::GetMaxFontSizeByFitHeight(captionScale_ * 0.03f * LongSide(*this));
    AutoRef<Panel> links = MakeLinkRow(fontSize);
    while (fontSize > kMinLegalFontSize && links->GetSize().x >= maxWidth) links = MakeLinkRow(--fontSize);

    auto block = MakeColumn(GetSize().y * 0.01f);
    block->HorizontalAlignment(HAlignmentCenter);
    block->AddChild(MakeLegalText(kLegalNotice, fontSize, maxWidth));
    block->AddChild(links);
    return block;
}

AutoRef<Panel> AgeConsentView::MakeLinkRow(int fontSize) {
    termsLink_ = getLinkText("Terms of Service", fontSize);
    privacyLink_ = getLinkText("Privacy Policy", fontSize);
    const auto conjunction = getLinkText(" and ", fontSize);
    conjunction->Color(Style::defaultLabelAgeTermsTextColor);

    auto row = MakeRow(0);
    row->HorizontalAlignment(HAlignmentCenter);
    row->AddChild(termsLink_);
    row->AddChild(conjunction);
    row->AddChild(privacyLink_);
    return row;
}

AutoRef<Label> AgeConsentView::getLinkText(const std::string& text, int fontSize) {
    return MakeFlatLabel(text, fontSize, Style::defaultLabelTermsLinkColor);
}

void AgeConsentView::Update(int ms) {
    ControlElement::Update(ms);
    if (!termsButton_) return;
    aLineButtonToLabel(*termsButton_, *termsLink_);
    aLineButtonToLabel(*privacyButton_, *privacyLink_);
}

// Twice as tall as the link, which is too thin for a finger.
void AgeConsentView::aLineButtonToLabel(Button& button, Label& label) {
    const UIRect link = label.GetBoundsInControlElement(this);
    button.SetSize({link.size.x, 2 * link.size.y});
    button.SetPos({link.pos.x, link.pos.y - 0.5f * link.size.y});
}

void AgeConsentView::OnContinueButton() {
    // The click that brought us here is still on its way through the tree.
    Retain(this).Autorelease();
    onAge_(getCurrentYear() - years_[selectedIndex_]);
    RemoveFromSuperView();
}

void AgeConsentView::OnTermsButton() { OpenTermsAndConditions(); }

void AgeConsentView::OnPrivacyButton() { OpenPrivacyPolicy(); }

}  // namespace UserInterface
