/*
 * Runs a short sequence from its own Update: hold the buttons back, wait, request the advert, fade
 * the buttons in and finish. One clock, `elapsedMs_`, drives all the stages, and `label_` and
 * `advertShown_` record which of them have begun. The held controls are weak references, so the
 * dialog may drop some of them meanwhile.
 */
#include "screens/ingame/ad_loading_view.h"

#include <algorithm>

#include "ads/ad_engine.h"
#include "ads/advert_view.h"
#include "ui/compose.h"

namespace UserInterface {
namespace {

using AD::AdEngine;

constexpr int kWaitMs = 1500;
constexpr int kFadeMs = 400;
constexpr UILayer kVeilLayer = 30048;
constexpr UILayer kTextLayer = 1025;

}  // namespace

AdLoadingView::AdLoadingView(WeakRef<ControlElement> dialog, const Controls& alsoHeld, std::function<void()> onComplete)
    : dialog_(std::move(dialog)),
      onComplete_(std::move(onComplete)),
      advertReady_(AdEngine::IsFullScreenAdReady(AdEngine::InterstitialOrdinary, 0) == AdEngine::kSuccess) {
    for (const auto& control : alsoHeld) {
        if (control) Hold(*control);
    }
}

void AdLoadingView::Hold(ControlElement& control) {
    // Skipping controls that are already hidden keeps them from being listed twice, or from being
    // revealed at the end when the dialog itself had hidden them.
    if (!control.IsVisible()) return;
    control.SetTransparency(heldTransparency_);
    held_.emplace_back(&control);
    control.SetVisible(VisibleStateHidden);
}

void AdLoadingView::ShowHeld(float transparency) {
    heldTransparency_ = transparency;
    for (const auto& control : held_) {
        if (!control) continue;
        control->SetTransparency(transparency);
        // Controls are made visible only until the advert is requested. During the fade just their
        // transparency changes, so one that the dialog hides meanwhile stays hidden.
        if (!advertShown_) control->SetVisible(VisibleStateShown);
    }
}

void AdLoadingView::SetButtonVisible(VisibleState state) { SetButtonVisible(dialog_.Get(), state); }

void AdLoadingView::SetButtonVisible(ControlElement* control, VisibleState state) {
    if (!control || state != VisibleStateHidden) return;
    if (dynamic_cast<Button*>(control)) Hold(*control);
    for (const auto& child : control->Children()) SetButtonVisible(child.Get(), state);
}

void AdLoadingView::Update(int ms) {
    if (!advertReady_) {
        ShowHeld(0);
        return Complete();
    }

    elapsedMs_ += ms;
    if (!label_) {
        SetButtonVisible(VisibleStateHidden);  // every frame, for the buttons that the dialog has shown since
        if (elapsedMs_ <= startDelayMs_) return;
        BuildView();
    }
    ControlElement::Update(ms);

    // With a start delay of 1000 the label appears after 1000 ms and the advert is requested at
    // 2500.
    const int msSinceWait = elapsedMs_ - startDelayMs_ - kWaitMs;
    if (msSinceWait < 0) return;
    if (advertShown_) return FadeAfterAdvert(msSinceWait);
    // Makes the buttons visible again but still fully transparent, ready for the fade.
    ShowHeld(heldTransparency_);
    advertShown_ = true;
    AdvertView::Instance()->ShowAdInView(dialog_.Lock());
}

void AdLoadingView::BuildView() {
    AdEngine::HideAd();

    const vector2d<float> size = GetSize();
    const int fontSize = Label::GetMaxFontSizeByFitHeight(size.y * (size.x >= size.y ? 0.1f : 0.05f));
    label_ = MakeLabel("Please wait...", fontSize, Style::defaultLabelLoadingFullAdsColor);
    label_->AlignCenter();
    label_->Margin(10, 10, 10, 10);
    label_->SetLayer(kTextLayer);
    label_->SetSafeArea(true);
    AddChild(label_);

    SetLayer(kVeilLayer);
    Color(0, 0, 0, 80);
}

void AdLoadingView::FadeAfterAdvert(int msSinceWait) {
    // At 200 ms into the fade this is 0.5: the buttons are half faded in and the overlay half
    // faded out.
    const float left = std::max(1 - static_cast<float>(msSinceWait) / kFadeMs, 0.0f);
    ShowHeld(left);
    SetTransparency(1 - left);
    if (msSinceWait >= kFadeMs) Complete();
}

void AdLoadingView::Complete() {
    // The callback or the removal may release the last other reference, so this one keeps the
    // overlay alive until the method returns.
    const AutoRef<AdLoadingView> self = Retain(this);
    if (onComplete_) onComplete_();
    RemoveFromSuperView();
}

}  // namespace UserInterface
