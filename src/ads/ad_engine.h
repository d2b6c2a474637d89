// The advertising facade that every screen calls. It places the host's banner, reserves its strip in a screen's control
// tree, and decides whether a full-screen advert may be shown. With adverts switched off it shows and reserves nothing.
#pragma once

#include "core/ref.h"
#include "core/vector.h"

namespace UserInterface {
class ControlElement;
class Panel;
}  // namespace UserInterface

namespace AD {

// The numbers are those the host's ad wrapper takes.
enum BannerPos : int { BannerPosNone = 0, BannerPosTop = 1, BannerPosBottom = 2 };

// Screens ask for a fresh banner no more often than this.
constexpr int kBannerRefreshSeconds = 30;

class AdEngine {
public:
    // Only an ordinary request ever shows an interstitial.
    enum InterstitialShownKind : int {
        InterstitialOrdinary = 0,
        InterstitialAfterPartnerApp = 1,
        InterstitialNever = 2
    };
    enum AdSizeType : int { AdSizeDefault = 0 };
    using Callback = int (*)(void* systemData, void* userData);

    // The results of the operations that return an int, as everywhere in the device layer.
    static constexpr int kSuccess = 0;
    static constexpr int kFailure = 1;

    AdEngine() = delete;

    static void Initialize();
    static void Terminate();

    // Tells the ad network the player's age. Nothing is requested from it before the first call.
    static void UpdateAge(int age);

    // Asks for a new banner, at most once in `seconds`.
    static void RefreshAd(int seconds);
    // Shows the banner and reserves its strip in `parent`. No position or no parent hides it.
    static void ShowAd(BannerPos pos, UserInterface::ControlElement* parent);
    // Shows the banner again over the parent of the last ShowAd.
    static void RestoreAd();
    static void RestoreAd(BannerPos pos);
    static void HideAd();
    // Suspend the banner under a full-screen overlay, and bring it back where it was.
    static void DisableAd();
    static void EnabledAd();
    // Reserves the banner's strip in `parent`, replacing the strip that it had. Empty when there is nothing to reserve.
    static AutoRef<UserInterface::Panel> ShowAdPlaceholder(BannerPos pos, UserInterface::ControlElement* parent,
                                                           int layer);
    // The strip's size in pixels, with a fifth added to its height unless `bare`; zero with adverts off.
    static vector2d<float> GetAdSize(bool bare);
    static int GetLastPosOfAd();
    // Has no effect: the wrapper picks the banner's size.
    static void SetAdType(AdSizeType type);

    // kSuccess when an interstitial is loaded and the last one was at least `seconds` ago.
    static int IsFullScreenAdReady(InterstitialShownKind kind, int seconds);
    // kSuccess when an interstitial was shown.
    static int ShowFullScreenAd(InterstitialShownKind kind, int seconds);
    static int PreloadFullScreen();

    static int PreloadRewardedVideo();
    static bool IsRewardedAdReady();
    static int ShowRewardedVideo();

    static int RegisterCallbackForShowsFullAd(Callback callback, void* userData);
    static int UnRegisterCallbackForShowsFullAd(Callback callback, void* userData);
    static int RegisterCallbackForHideFullAd(Callback callback, void* userData);
    static int UnRegisterCallbackForHideFullAd(Callback callback, void* userData);
    // `systemData` points to the amount earned, an int.
    static int RegisterCallbackForRewardedAd(Callback callback, void* userData);
    static int UnRegisterCallbackForRewardedAd(Callback callback, void* userData);
    static int RegisterCallbackForRewardedAdClose(Callback callback, void* userData);
    static int UnRegisterCallbackForRewardedAdClose(Callback callback, void* userData);
};

// The wrapper measures in the interface's own pixels, so these three return their argument.
vector2d<int> GetAdSizeReal(vector2d<int> size);
vector2d<int> GetAdPos(vector2d<int> pos);
vector2d<int> PxToDP(vector2d<int> pixels);
vector2d<float> GetAdSizeApplyingBorder(vector2d<int> size, bool bare);

// The table of reserved strips, one for each parent. The index is -1 for a parent without a strip.
int GetIndexOfParentPanel(const WeakRef<UserInterface::ControlElement>& parent);
void ClearAllDeallocatedAdPlaceHolders();
void ClearAdViews();

}  // namespace AD
