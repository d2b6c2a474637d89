/*
 * Keeps the program's consent flag in step with the ad wrapper's reports, and each button in step
 * with that flag. The callbacks only set the flag, or pause and resume the director; a button
 * notices a change in its next Update. Layout is put off in the same way: the size setters mark it
 * as pending, and Update rebuilds the captions. A click merely asks the wrapper to revoke, so the
 * button goes away only once the wrapper reports that consent has been revoked.
 */
#include "ads/ad_consent_button.h"

#include <algorithm>
#include <utility>

#include "ads/ad_bridge.h"
#include "engine/director.h"
#include "ui/caption.h"
#include "ui/compose.h"

namespace UserInterface {
namespace {

// Holds the game while the form is up; ConsentClosedCallback lets it go on. Both allow for there
// being no director.
int ConsentShownCallback(void*, void*) {
    if (auto* director = Engine::Director::Instance()) director->Pause();
    return 0;
}

int ConsentClosedCallback(void*, void*) {
    if (auto* director = Engine::Director::Instance()) director->Resume();
    return 0;
}

int ConsentAcceptedCallback(void*, void*) {
    AdConsentButton::consentAccepted = true;
    return 0;
}

int ConsentRevokedCallback(void*, void*) {
    AdConsentButton::consentAccepted = false;
    return 0;
}

// Registering and unregistering walk this same table, so a callback added here is also taken away
// again.
constexpr std::pair<admobCallback, s3eCallback> kConsentCallbacks[] = {
    {AdCallbackConsentClosed, ConsentClosedCallback},
    {AdCallbackConsentShown, ConsentShownCallback},
    {AdCallbackConsentAccepted, ConsentAcceptedCallback},
    {AdCallbackConsentRevoked, ConsentRevokedCallback},
};

}  // namespace

void AdConsentButton::InitConsent() {
    if (!admobAvailable()) return;
    for (const auto& [id, callback] : kConsentCallbacks) admobRegister(id, callback, nullptr);
}

void AdConsentButton::TerminateConsent() {
    if (!admobAvailable()) return;
    for (const auto& [id, callback] : kConsentCallbacks) admobUnRegister(id, callback);
}

// Starts as it will be after its first update, so that a dialog is laid out round the button it will really show.
AdConsentButton::AdConsentButton() : shownConsent_(consentAccepted) {
    WhenClicked(this, &AdConsentButton::OnButtonRevokeClick);
    // shownConsent_ already equals the flag, so Update would see no change and would never hide
    // the button.
    if (!consentAccepted) SetVisible(VisibleStateCollapsed);
}

void AdConsentButton::SetSize(const vector2d<float>& size, bool invalidate) {
    Button::SetSize(size, invalidate);
    // Only marks the layout, so several size changes before an update cost one rebuild.
    layoutPending_ = true;
}

void AdConsentButton::SetSizeByHeight(float height, bool invalidate) {
    Button::SetSizeByHeight(height, invalidate);
    layoutPending_ = true;
}

void AdConsentButton::SetSizeByWidth(float width, bool invalidate) {
    Button::SetSizeByWidth(width, invalidate);
    layoutPending_ = true;
}

void AdConsentButton::Update(int ms) {
    Button::Update(ms);
    // Touches the visibility only when consent has changed, so it does not override what others
    // set in between.
    if (consentAccepted != shownConsent_) SetVisible(consentAccepted ? VisibleStateShown : VisibleStateCollapsed);
    // The mark is cleared before the layout runs, so a resize during it would be kept for the next
    // update.
    if (std::exchange(layoutPending_, false)) UpdateLayout();
    shownConsent_ = consentAccepted;
}

void AdConsentButton::OnButtonRevokeClick() {
    if (admobAvailable()) admob_consentRevoke();
}

void AdConsentButton::UpdateLayout() {
    // Two lines of 40 % and a gap of 8 % of a line: a button 100 high gets 40 + 3.2 + 40, which
    // leaves 16.8 for the margins.
    const float lineHeight = GetSize().y * 0.4f;
    const float lineWidth = GetSize().x * 0.9f;

    // The captions are fitted to the button's size, so the old column is dropped and a new one
    // built. There is none the first time.
    if (content_) content_->RemoveFromSuperView(false);
    content_ = MakeColumn(lineHeight * 0.08f);
    content_->AlignCenter();
    content_->touchThrough = true;
    AddChild(content_, false);

    const auto revoke = GetTextLabel("Revoke", lineHeight, lineWidth);
    const auto consent = GetTextLabel("Consent", lineHeight, lineWidth);
    // Each caption was fitted by itself; the smaller size suits both. If they came out at 30 and
    // 26, both take 26.
    const int fontSize = std::min(revoke->FontSize(), consent->FontSize());
    revoke->FontSize(fontSize);
    consent->FontSize(fontSize);
    content_->AddChild(revoke, false);
    content_->AddChild(consent);
}

AutoRef<Label> AdConsentButton::GetTextLabel(const std::string& text, float maxHeight, float maxWidth) {
    auto label = MakeCaption(text, maxHeight, maxWidth, Style::defaultLabelRateUsButtonColor);
    label->touchThrough = true;
    return label;
}

}  // namespace UserInterface
