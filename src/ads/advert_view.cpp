/*
 * Shows the chosen partner app as a full-screen picture with a close button, or asks for an
 * ordinary interstitial when no picture is ready. OnImageLoaded stores what to show, ShowAdInView
 * builds the view and fades it in, and a press on the picture or the button answers it. An answer
 * only starts the fade-out; OnValueChanged removes the view when that fade arrives. Update must
 * keep running meanwhile, as it drives both the fade and the clock that ignores early touches.
 */
#include "ads/advert_view.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_engine.h"
#include "platform/build_settings.h"
#include "platform/config_manager.h"
#include "platform/device.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "platform/java/utility.h"
#include "platform/tracking.h"
#include "ui/compose.h"

// The picture may be a downloaded file in the writable directory or one that came with the game.
bool ResourceIncludeWritableExists(const std::string& path) {
    return FileExists(WritablePathToResource(path)) || FileExists(PlatformPathFormatOrigin(path));
}

namespace UserInterface {
namespace {

constexpr int kFadeMs = 400;
// The fade runs on transparency, so 1 is unseen and 0 is fully visible.
constexpr float kInvisible = 1;
constexpr UILayer kLayer = 3000;
constexpr UIColour kVeil{0, 0, 0, 100};
constexpr UIColour kNoVeil{0, 0, 0, 255};
constexpr float kPictureShareOfScreen = 0.85f;

const StoreLink& StorePrefix() {
    switch (DeviceManager::GetCurrentMarketResourceKind()) {
    case StoreBuildKind::Samsung: return GetBuildSettings().samsungPrefix;
    case StoreBuildKind::Amazon: return GetBuildSettings().amazonPrefix;
    default: return GetBuildSettings().googlePlayPrefix;
    }
}

// Without a prefix the remote text would be the whole link.
std::string LinkTo(const std::string& prefix, const std::string& app) { return prefix.empty() ? "" : prefix + app; }

}  // namespace

AdvertView::AdvertView() : advert_(MakeRef<Advert>()) {
    advert_->SetDelegate(this);
    fade_.Duration(kFadeMs);
    fade_.Low(0, false);
    fade_.Up(kInvisible, false);
    fade_.Value(0, false);
    // Set last, so the starting values above are not reported to a half-prepared view.
    fade_.SetDelegate(this);
}

void AdvertView::OnImageLoaded(const std::string& pictureName, const std::string& appUrl, int repeats) {
    ready_ = !pictureName.empty() && !appUrl.empty() && ResourceIncludeWritableExists(GetResourceUIPath(pictureName));
    if (!ready_) return;
    pictureName_ = pictureName;
    appLink_ = appUrl;
    repeats_ = repeats;
}

void AdvertView::ShowAdInView(AutoRef<ControlElement> parent) {
    const ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->IsAdEnabled()) return;
    answered_ = false;
    shownMs_ = 0;
    // `repeats_` drops by one with each showing: a count of 2 allows two, and the next call takes
    // this branch unless OnImageLoaded has brought a new count.
    if (!ready_ || repeats_ < 1 || !parent) {
        AD::AdEngine::ShowFullScreenAd(AD::AdEngine::InterstitialOrdinary, 0);
        return;
    }

    shownIn_ = parent;
    // Must precede the jump to `kInvisible`: if OnValueChanged saw that value with `showing_`
    // false, it would remove the advert at once.
    onScreen_ = showing_ = true;
    fade_.Value(kInvisible, false);
    fade_.Value(0, true);
    CancelTouches();
    Tracking::Track("Show_Partner_App_View");
    AD::AdEngine::DisableAd();
    BuildView();
    --repeats_;
    parent->AddChild(this);
    AD::AdEngine::ShowFullScreenAd(AD::AdEngine::InterstitialAfterPartnerApp, 0);
}

void AdvertView::BuildView() {
    // Guards against adding the children twice; RemoveAdvert clears the flag. The size comes first
    // because the parts are measured from it, and the picture comes before the close button, which
    // is its child.
    if (std::exchange(built_, true)) return;
    SetSize(ScreenSize());
    Color(kVeil);
    SetLayer(kLayer);
    AddPicture();
    AddPressOverlay();
    AddCloseButton();
}

void AdvertView::AddPicture() {
    const vector2d<float> room = GetSize() * kPictureShareOfScreen;
    picture_ = MakeRef<ControlElement>();
    picture_->SetSafeArea(true);
    picture_->AlignCenter();
    picture_->touchThrough = true;
    picture_->SetBackground(pictureName_.c_str(), nullptr);
    picture_->SetSizeByHeight(room.y);
    // Fits the picture by height, then by width if it is too wide. On a 1920 by 1080 screen the
    // room is 1632 by 918; a picture twice as wide as high would be 1836 wide, so it ends at 1632
    // by 816.
    if (picture_->GetSize().x > room.x) picture_->SetSizeByWidth(room.x);
    AddChild(picture_);
}

void AdvertView::AddPressOverlay() {
    overlay_ = MakeRef<ControlElement>();
    overlay_->AlignCenter();
    overlay_->SetSize(GetSize());
    overlay_->touchThrough = true;
    AddChild(overlay_);
}

void AdvertView::AddCloseButton() {
    // Scales with the shorter side: 1080 pixels give a unit of 162 and a button about 138 high.
    const float unit = std::min(GetSize().x, GetSize().y) * 0.15f;
    const auto button = MakeClickingButton();
    button->SetTextures(Atlas::kMainMenu, "ButtonEnabledStateBlue", "ButtonSelectedStateYellow",
                        "ButtonSelectedStateYellow");
    button->SetSizeByHeight(unit * 0.85f);
    button->SetIcon(Atlas::kMainMenu, "IconCancelQuit");
    button->WhenClicked(this, &AdvertView::OnButtonDecline);
    button->Align(HAlignmentRight, VAlignmentBottom);
    button->Margin(UIThickness(Button::PressMargin(unit)), true);
    picture_->AddChild(button);
}

void AdvertView::OnBeginResponder(const Model::TouchArg& touch) {
    ControlElement::OnBeginResponder(touch);
    // A tap that was meant for the screen below must not open the store.
    if (shownMs_ < kFadeMs || !picture_) return;
    if (!picture_->IsPoiterOwer(vector2d<float>{touch.x, touch.y} - picture_->GetPos())) return;
    pressed_ = true;
    overlay_->Color(kVeil);
}

void AdvertView::OnResignResponder(const Model::TouchArg& touch) {
    ControlElement::OnResignResponder(touch);
    // A touch that didn't begin on the picture never set `pressed_` and accepts nothing. The
    // overlay may have been dropped by RemoveAdvert between press and release.
    if (!std::exchange(pressed_, false) || !overlay_) return;
    overlay_->Color(kNoVeil);
    OnButtonAccept();
}

void AdvertView::OnButtonAccept() {
    // The view stays up while it fades, so another tap can still arrive. Both answers share this
    // flag, and the first one wins.
    if (std::exchange(answered_, true)) return;
    Tracking::Track("Click_Download_Partner_App", {{"url", appLink_}});
    Dismiss();
    const StoreLink& prefix = StorePrefix();
    s3eOpenGooglePlayMarketActivity(LinkTo(prefix.app, appLink_).c_str(), LinkTo(prefix.web, appLink_).c_str());
}

void AdvertView::OnButtonDecline() {
    if (std::exchange(answered_, true)) return;
    Tracking::Track("Click_Cancel_Partner_App");
    Dismiss();
}

void AdvertView::Dismiss() {
    // Clears `showing_` before the fade starts, since OnValueChanged removes the view only when it
    // is false.
    HideAd();
    fade_.Value(kInvisible, true);
}

void AdvertView::HideAd() {
    shownIn_.Reset();
    showing_ = false;
}

void AdvertView::Update(int ms) {
    ControlElement::Update(ms);
    if (!onScreen_) return;
    fade_.update(ms);
    shownMs_ += ms;
}

void AdvertView::OnValueChanged(ValueAnimationBase* /*animation*/) {
    constexpr float kTolerance = 0.001f;
    SetTransparency(fade_.Current());
    // Arriving at 0 ends the opening fade and must not remove anything; arriving at 1 after
    // Dismiss does. The tolerance absorbs float rounding.
    if (fade_.HasArrived() && std::abs(fade_.Current() - kInvisible) < kTolerance && !showing_) RemoveAdvert();
}

// Undoes ShowAdInView: the banner suspended there comes back, and with the children gone and
// `built_` false the next showing builds afresh with the current picture.
void AdvertView::RemoveAdvert() {
    HideAd();
    AD::AdEngine::EnabledAd();
    RemoveFromSuperView();
    RemoveAllChild();
    picture_.Reset();
    overlay_.Reset();
    onScreen_ = built_ = false;
}

void AdvertView::FreeResources() {
    ControlElement::FreeResources();
    RemoveFromSuperView();
    shownIn_.Reset();
    picture_.Reset();
    overlay_.Reset();
}

}  // namespace UserInterface
