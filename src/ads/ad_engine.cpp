/*
 * Decides when banners, full-screen ads and rewarded videos may load and show, and keeps
 * transparent panels in the views where the banner goes. ShowAd records the position and the
 * parent view, puts a placeholder there, then moves and shows the banner; RestoreAd repeats it
 * from the record. DisableAd suspends the banner and EnabledAd brings it back. Everything shares
 * the one `state`, which Terminate resets. Preloads and refreshes wait until UpdateAge has run,
 * and most calls first ask the configuration whether adverts are on.
 */
#include "ads/ad_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "ads/ad_bridge.h"
#include "ads/ad_consent_button.h"
#include "engine/services.h"
#include "platform/config_manager.h"
#include "platform/device.h"
#include "platform/display_manager.h"
#include "platform/java/dpi.h"
#include "ui/widgets/panel.h"

namespace AD {
namespace {

using UserInterface::ControlElement;
using UserInterface::Panel;

// The layers of a placeholder.
constexpr int kShownLayer = 20000;
constexpr int kSuspendedLayer = 2001;
constexpr int kIdleLayer = 0;

// Until the wrapper has a banner to measure, one is taken to be 90 pixels high at 160 dots per inch.
constexpr int kNominalBannerHeight = 90;
constexpr float kNominalDpi = 160;

// Both limits are inclusive: 12 is still a child, 17 still a teenager.
constexpr int kOldestChild = 12;
constexpr int kOldestTeenager = 17;

// One entry for each parent view. The parent is held weakly, so a placeholder does not keep a
// closed view alive; ClearAllDeallocatedAdPlaceHolders drops such entries later.
struct Placeholder {
    AutoRef<Panel> adPanel;
    WeakRef<ControlElement> parentAdView;
};

struct State {
    // False between DisableAd and EnabledAd. ShowAd then only records what it was asked.
    bool isEnabledAd = true;
    bool isShownAdMob = false;  // stays true while the banner is only suspended
    // Outlives HideAd, so that RestoreAd knows where the banner was.
    BannerPos pointAdMob = BannerPosNone;
    bool ageIsSetup = false;
    WeakRef<ControlElement> lastAdParent;
    std::vector<Placeholder> placeholders;
    // Empty until the first such ad, which therefore has no interval to wait out; the same goes
    // for the refresh time below.
    std::optional<int64_t> lastFullScreenAdTime;
    std::optional<int64_t> lastRefreshAdTime;
} state;

// No configuration counts as adverts off.
bool AdvertsAreOn() {
    const ConfigManager* config = ConfigManager::Instance();
    return config && config->IsAdEnabled();
}

// Widened before multiplying: 3,000,000 seconds would overflow 32 bits as milliseconds.
int64_t Milliseconds(int seconds) { return int64_t{seconds} * 1000; }

void MoveShownPlaceholdersTo(int layer) {
    for (const Placeholder& placeholder : state.placeholders) {
        // Panels in other layers stay put; DisableAd relies on this.
        if (placeholder.adPanel->GetLayer() == kShownLayer) placeholder.adPanel->SetLayer(layer);
    }
}

AutoRef<Panel> MakePlaceholder(BannerPos pos, int layer) {
    float left = 0, top = 0, width = 0, height = 0;
    IwGxGetSafeArea(left, top, width, height);
    const float stripHeight = AdEngine::GetAdSize(false).y;
    // The bottom edge is rounded up and the height down, so the strip does not reach past the safe
    // area. With top 40, height 1000 and a strip of 108.5, it starts at 932 and ends at 1040.
    const float edge = pos == BannerPosBottom ? std::ceil(top + height - stripHeight)
                       : pos == BannerPosTop  ? std::trunc(top)
                                              : 0;
    auto panel = MakeRef<Panel>();
    panel->SetSize({std::trunc(width), std::trunc(stripHeight)});
    panel->SetPos({std::trunc(left), edge});
    panel->Color(0, 0, 0, 0);
    panel->SetLayer(layer);
    return panel;
}

float EstimatedBannerHeight(int frameWidth) {
    if (!dpiExtAvailable()) return static_cast<float>(GetAdSizeReal({frameWidth, kNominalBannerHeight}).y);
    // A screen of 320 dots per inch gives 320 / 160 * 90 = 180 pixels. A density below 1 is no
    // usable reading, and the nominal 90 stands.
    const int dpi = DPI::dpiGetScreenDPI();
    return dpi >= 1 ? std::ceil(static_cast<float>(dpi) / kNominalDpi * kNominalBannerHeight) : kNominalBannerHeight;
}

vector2d<float> WithBorder(vector2d<float> size, bool bare) {
    // A fifth of the height is added, so 90 becomes 108; the width stays as it is.
    constexpr float kBorderShare = 0.2f;
    return {size.x, bare ? size.y : size.y + size.y * kBorderShare};
}

// Shared by both kinds of full-screen ad. An ad that is already loaded is not requested again, and
// nothing is requested before the age is known, since the rating has to be sent first.
int Preload(bool (*isReady)(), int (*preload)()) {
    if (!admobAvailable() || !state.ageIsSetup) return 0;
    return isReady() ? 1 : preload();
}

int Register(admobCallback id, AdEngine::Callback callback, void* userData) {
    return admobAvailable() ? admobRegister(id, callback, userData) : 0;
}

int UnRegister(admobCallback id, AdEngine::Callback callback, void* userData) {
    return admobAvailable() ? admobUnRegister(id, callback, userData) : 0;
}

}  // namespace

void AdEngine::Initialize() {
    if (AdvertsAreOn()) UserInterface::AdConsentButton::InitConsent();
}

void AdEngine::Terminate() {
    if (AdvertsAreOn()) {
        // Must come before the state is reset, which would lose the list of panels to take out of
        // their views.
        ClearAdViews();
        UserInterface::AdConsentButton::TerminateConsent();
    }
    // Start-up may run again in the same process.
    state = {};
    // This flag lives outside `state`, so it needs its own reset.
    UserInterface::AdConsentButton::consentAccepted = false;
    // Last, because unregistering the consent callbacks above still uses the bridge.
    admobTerminate();
}

void AdEngine::UpdateAge(int age) {
    if (!admobAvailable()) return;
    // Set before the preloads and the refresh below, which do nothing without it.
    state.ageIsSetup = true;

    const bool isChild = age <= kOldestChild;
    // At 10 the rating is "G" and at 15 it is "T"; at 30 it is "T" on Android and empty elsewhere.
    const char* rating = isChild ? "G" : age <= kOldestTeenager || DeviceManager::IsAndroid() ? "T" : "";
    admob_setAgeRating(rating, age);
    admob_setDesignedForFamily(isChild || DeviceManager::IsAndroid());

    // The age settings above are sent even with adverts off; only the loading stops here.
    if (!AdvertsAreOn()) return;
    PreloadFullScreen();
    RefreshAd(kBannerRefreshSeconds);
    PreloadRewardedVideo();
}

void AdEngine::RefreshAd(int seconds) {
    if (!AdvertsAreOn() || !state.ageIsSetup || !admobAvailable()) return;
    const int64_t now = Engine::WallMilliseconds();
    // Calls that come too soon are dropped, not queued. The first one passes, as there is no
    // earlier time.
    if (state.lastRefreshAdTime && now - *state.lastRefreshAdTime < Milliseconds(seconds)) return;
    state.lastRefreshAdTime = now;
    admob_refresh();
}

void AdEngine::ShowAd(BannerPos pos, ControlElement* parent) {
    if (!AdvertsAreOn()) return HideAd();
    if (pos == BannerPosNone) {
        // With the parent forgotten, a later RestoreAd finds no view and hides the banner again.
        state.lastAdParent.Reset();
        return HideAd();
    }
    // Recorded before the checks below, so a request made while ads are suspended is carried out
    // by EnabledAd.
    state.pointAdMob = pos;
    state.isShownAdMob = true;
    state.lastAdParent = parent;
    // HideAd also clears isShownAdMob, so without a parent nothing is left for EnabledAd to
    // restore.
    if (!parent) return HideAd();
    if (!state.isEnabledAd) return;

    // Placeholders of earlier views step down first, which leaves only the new one in the shown
    // layer.
    MoveShownPlaceholdersTo(kIdleLayer);
    ShowAdPlaceholder(pos, parent, kShownLayer);
    if (!admobAvailable()) return;
    // Moved before it is shown, so that it does not appear at its old place first.
    admob_move(pos);
    admob_show();
}

void AdEngine::RestoreAd() { RestoreAd(state.pointAdMob); }

void AdEngine::RestoreAd(BannerPos pos) {
    // If the view has gone, the lock yields null and ShowAd hides the banner.
    if (AdvertsAreOn()) ShowAd(pos, state.lastAdParent.Lock().Get());
}

void AdEngine::HideAd() {
    // Adverts can be switched off while the program runs; the panels are then removed altogether,
    // not just sent to the idle layer.
    if (!AdvertsAreOn()) ClearAdViews();
    ClearAllDeallocatedAdPlaceHolders();
    MoveShownPlaceholdersTo(kIdleLayer);
    if (admobAvailable()) admob_hide();
    state.isShownAdMob = false;
}

void AdEngine::DisableAd() {
    if (!AdvertsAreOn()) return HideAd();
    // Has to come before HideAd, which sends panels in the shown layer to the idle one; in the
    // suspended layer they escape that.
    MoveShownPlaceholdersTo(kSuspendedLayer);
    // HideAd clears the flag, so it is saved and put back; EnabledAd reads it to decide whether to
    // restore the banner.
    const bool wasShown = state.isShownAdMob;
    HideAd();
    state.isShownAdMob = wasShown;
    state.isEnabledAd = false;
}

void AdEngine::EnabledAd() {
    if (!AdvertsAreOn()) return;
    // Must be set first, since ShowAd, reached through RestoreAd, stops while ads are suspended.
    state.isEnabledAd = true;
    if (state.isShownAdMob) RestoreAd();
}

AutoRef<Panel> AdEngine::ShowAdPlaceholder(BannerPos pos, ControlElement* parent, int layer) {
    if (pos == BannerPosNone || !parent || !AdvertsAreOn()) return nullptr;
    const AutoRef<Panel> panel = MakePlaceholder(pos, layer);
    if (const int index = GetIndexOfParentPanel(parent); index >= 0) {
        // A parent has at most one placeholder: the new panel takes over the entry, and the old
        // one leaves the view.
        std::exchange(state.placeholders[index].adPanel, panel)->RemoveFromSuperView();
    } else {
        state.placeholders.push_back({panel, parent});
    }
    parent->AddChild(panel);
    // Each new placeholder also sweeps out the entries of closed views, so the list does not pile
    // up.
    ClearAllDeallocatedAdPlaceHolders();
    return panel;
}

vector2d<float> AdEngine::GetAdSize(bool bare) {
    // Layouts that ask for the banner's size then reserve no room.
    if (!AdvertsAreOn()) return {0, 0};
    const vector2d<int> frame{admob_getFrameWidth(), admob_getFrameHeight()};
    // A measured banner of 320 x 50 comes to 320 x 60 with its border. Unless both sides are at
    // least 1, the estimate below is used with the full display width.
    if (frame.x >= 1 && frame.y >= 1) return GetAdSizeApplyingBorder(GetAdSizeReal(frame), bare);
    return WithBorder({static_cast<float>(DisplayManager::GetWidth()), EstimatedBannerHeight(frame.x)}, bare);
}

int AdEngine::GetLastPosOfAd() { return state.pointAdMob; }

void AdEngine::SetAdType(AdSizeType /*type*/) {}

int AdEngine::IsFullScreenAdReady(InterstitialShownKind kind, int seconds) {
    if (!AdvertsAreOn() || !admobAvailable()) return kFailure;
    // Any kind other than the ordinary one is refused.
    if (!admob_interestial_isReady() || kind != InterstitialOrdinary) return kFailure;
    if (!state.lastFullScreenAdTime) return kSuccess;
    // If the clock has been set back, the difference would be negative; it counts as no time
    // passed, which still satisfies an interval of 0.
    const int64_t elapsed = std::max<int64_t>(0, Engine::WallMilliseconds() - *state.lastFullScreenAdTime);
    return elapsed >= Milliseconds(seconds) ? kSuccess : kFailure;
}

int AdEngine::ShowFullScreenAd(InterstitialShownKind kind, int seconds) {
    if (IsFullScreenAdReady(kind, seconds) != kSuccess) return kFailure;
    // The interval counts from the request, whatever the wrapper answers to it.
    state.lastFullScreenAdTime = Engine::WallMilliseconds();
    admob_interestial_show();
    return kSuccess;
}

int AdEngine::PreloadFullScreen() { return Preload(admob_interestial_isReady, admob_interestial_preload); }

int AdEngine::PreloadRewardedVideo() { return Preload(admob_rewarded_isReady, admob_rewarded_preload); }

bool AdEngine::IsRewardedAdReady() { return AdvertsAreOn() && admob_rewarded_isReady(); }

int AdEngine::ShowRewardedVideo() { return AdvertsAreOn() ? admob_rewarded_show() : kFailure; }

int AdEngine::RegisterCallbackForShowsFullAd(Callback callback, void* userData) {
    return Register(AdCallbackInterstitialShown, callback, userData);
}

int AdEngine::UnRegisterCallbackForShowsFullAd(Callback callback, void* userData) {
    return UnRegister(AdCallbackInterstitialShown, callback, userData);
}

int AdEngine::RegisterCallbackForHideFullAd(Callback callback, void* userData) {
    return Register(AdCallbackInterstitialClosed, callback, userData);
}

int AdEngine::UnRegisterCallbackForHideFullAd(Callback callback, void* userData) {
    return UnRegister(AdCallbackInterstitialClosed, callback, userData);
}

int AdEngine::RegisterCallbackForRewardedAd(Callback callback, void* userData) {
    return Register(AdCallbackRewardEarned, callback, userData);
}

int AdEngine::UnRegisterCallbackForRewardedAd(Callback callback, void* userData) {
    return UnRegister(AdCallbackRewardEarned, callback, userData);
}

int AdEngine::RegisterCallbackForRewardedAdClose(Callback callback, void* userData) {
    return Register(AdCallbackRewardedClosed, callback, userData);
}

int AdEngine::UnRegisterCallbackForRewardedAdClose(Callback callback, void* userData) {
    return UnRegister(AdCallbackRewardedClosed, callback, userData);
}

vector2d<int> GetAdSizeReal(vector2d<int> size) { return size; }

vector2d<int> GetAdPos(vector2d<int> pos) { return pos; }

vector2d<int> PxToDP(vector2d<int> pixels) { return pixels; }

vector2d<float> GetAdSizeApplyingBorder(vector2d<int> size, bool bare) { return WithBorder(ToFloat(size), bare); }

// Answers -1 when the view has no placeholder. The index holds only until the list changes.
int GetIndexOfParentPanel(const WeakRef<ControlElement>& parent) {
    const auto entry = std::ranges::find_if(
        state.placeholders, [&](const Placeholder& placeholder) { return placeholder.parentAdView == parent; });
    return entry == state.placeholders.end() ? -1 : static_cast<int>(entry - state.placeholders.begin());
}

void ClearAllDeallocatedAdPlaceHolders() {
    // A weak reference tests false once its view is gone.
    std::erase_if(state.placeholders, [](const Placeholder& placeholder) { return !placeholder.parentAdView; });
}

void ClearAdViews() {
    // The list is emptied before the panels are removed, so anything the removal sets off cannot
    // change the list being walked.
    for (const Placeholder& placeholder : std::exchange(state.placeholders, {})) {
        placeholder.adPanel->RemoveFromSuperView();
    }
    state.lastAdParent.Reset();
}

}  // namespace AD
