/*
 * Builds the address for each button from the build settings and the current platform or store,
 * then hands it to the system, the store bridge or the share bridge. Most paths first test for iOS
 * and then for the store kind. Where an app may be installed, its own address is tried first and
 * the web page is the fallback. The small helpers above the public functions keep incomplete
 * addresses empty.
 */
#include "platform/links.h"

#include <algorithm>

#include "platform/build_settings.h"
#include "platform/config_manager.h"
#include "platform/device.h"
#include "platform/java/app_store.h"
#include "platform/java/share_media.h"
#include "platform/java/utility.h"
#include "platform/tracking.h"
#include "platform/uri_escape.h"

namespace {

constexpr const char* kShareText = "Try Quorvath game. A lot of fun";
constexpr const char* kKeywords = "Quorvath,Tower,Defense";

// An address of which a part is not set leads nowhere.
std::string Join(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? "" : first + second;
}

bool Open(const std::string& address) { return s3eOSExecExecute(address.c_str()) == kS3eSuccess; }

void Open(const StoreLink& link) {
    // One usable link is enough. The other goes along as an empty string.
    if (!link.app.empty() || !link.web.empty()) s3eOpenGooglePlayMarketActivity(link.app.c_str(), link.web.c_str());
}

bool IsStore(StoreBuildKind kind) { return DeviceManager::GetCurrentMarketResourceKind() == kind; }

StoreLink PageOf(const StoreLink& prefix, const std::string& packageName) {
    return {Join(prefix.app, packageName), Join(prefix.web, packageName)};
}

// Every kind other than Samsung and Amazon, Yandex included, falls back to the Google Play prefix.
const StoreLink& CurrentStorePrefix() {
    if (IsStore(StoreBuildKind::Samsung)) return GetBuildSettings().samsungPrefix;
    if (IsStore(StoreBuildKind::Amazon)) return GetBuildSettings().amazonPrefix;
    return GetBuildSettings().googlePlayPrefix;
}

std::string OwnWebPage() {
    if (DeviceManager::IsiOS()) return GetBuildSettings().appStorePage;
    // Uses just the web half of the link, as the address is meant for other people, who may not
    // have the store app.
    return PageOf(CurrentStorePrefix(), GetBundleIdentifier()).web;
}

// What the promotion data has set, or else the build's own setting.
const std::string& Overridden(std::string ConfigManager::*setting, const std::string& builtIn) {
    // There may be no config manager yet, hence the null test. The result is a reference into the
    // manager or the settings, so it must not outlive them.
    const ConfigManager* config = ConfigManager::Instance();
    return config && !(config->*setting).empty() ? config->*setting : builtIn;
}

// Gives " #Quorvath #Tower #Defense": the first tag is opened before the loop, and each comma
// opens the next. The leading space parts the tags from the text they are added to.
std::string Hashtags() {
    std::string tags = " #";
    for (const char c : std::string_view(kKeywords)) c == ',' ? tags += " #" : tags += c;
    return tags;
}

std::string PaddedToThreeDigits(const std::string& number) {
    // "4" gets two zeros and becomes "004"; "1234" stays as it is. Without the min, a longer
    // number would make the unsigned subtraction wrap round to a huge length.
    return std::string(3 - std::min<size_t>(number.size(), 3), '0') + number;
}

}  // namespace

void OpenStorePage(const std::string& packageName) { Open(PageOf(CurrentStorePrefix(), packageName)); }

// On iOS, Samsung and Amazon `onStatus` is dropped uncalled, so a caller must not wait for it
// there.
void RateApp(std::function<void(int)> onStatus) {
    Tracking::Track("Rate_App_Click");
    if (DeviceManager::IsiOS()) {
        Open(Join(GetBuildSettings().appStorePage, "?action=write-review"));
    } else if (IsStore(StoreBuildKind::Samsung) || IsStore(StoreBuildKind::Amazon)) {
        OpenStorePage(GetBundleIdentifier());
    } else {
        openGooglePlayReview(std::move(onStatus));
    }
}

void ShareScore(int score) {
    Tracking::Track("Share_Score_Button_Click");
    const std::string text = GetAppCaption() + " Score: " + std::to_string(score);
    // The temporary strings live until the call ends, so their c_str pointers hold for its whole
    // length but no longer. The picture's name has a folder in front on iOS only.
    shareMediaPost(text.c_str(), OwnWebPage().c_str(), DeviceManager::IsiOS() ? "data/adSharing" : "adSharing");
}

void DownloadFullVersion(VersionKind kind) {
    const BuildSettings& settings = GetBuildSettings();
    // These two stores have a single full edition, so `kind` is not looked at. Both open the
    // Google Play page.
    if (!DeviceManager::IsiOS() && (IsStore(StoreBuildKind::GooglePlay) || IsStore(StoreBuildKind::Yandex))) {
        Open(PageOf(settings.googlePlayPrefix, settings.editions[VersionFull].packageName));
        return;
    }
    // Guards the index into the editions below against a value outside the enum.
    if (kind != VersionFull && kind != VersionFullHD) return;

    const BuildSettings::Edition& edition = settings.editions[kind];
    if (DeviceManager::IsiOS()) {
        // The store sheet inside the app is preferred; the page opens outside the game only when
        // the sheet is missing.
        if (AppStoreControllerAvailable()) {
            appstoreShow(edition.appStoreId.c_str());
        } else {
            Open(edition.appStorePage);
        }
    } else if (IsStore(StoreBuildKind::Amazon)) {
        Open(PageOf(settings.amazonPrefix, edition.packageName));
    } else {
        // Takes the HD edition even when VersionFull was asked for. This branch serves Samsung and
        // any store not named above.
        Open(PageOf(settings.samsungPrefix, settings.editions[VersionFullHD].packageName));
    }
}

void OpenTwitter() {
    const std::string text = std::string(kShareText) + " " + OwnWebPage();
    // The tags belong to the message here, while the web form has a field of its own for them. The
    // result of opening decides which of the two events is sent, so one press reports one event.
    if (Open("twitter://post?message=" + CIwUriEscape::Escape(text + Hashtags()))) {
        Tracking::Track("Twitter_Button_APP_Click");
        return;
    }
    Tracking::Track("Twitter_Button_Click");
    // Escape leaves commas alone, so the keywords still arrive as a comma-separated list.
    Open(Join(GetBuildSettings().twitterSharePrefix,
              "share?text=" + CIwUriEscape::Escape(text) + "+&hashtags=" + CIwUriEscape::Escape(kKeywords)));
}

bool IsOpenTwitterAvailable() { return !IsStore(StoreBuildKind::Samsung); }

int OpenFacebook() {
    const BuildSettings& settings = GetBuildSettings();
    // On any other platform the prefix is empty, which makes Join return an empty address.
    const char* appPrefix = DeviceManager::IsiOS() ? "fb://profile/" : DeviceManager::IsAndroid() ? "fb://page/" : "";
    // The return value is the status of the analytics call and does not say whether a page was
    // opened.
    if (Open(Join(appPrefix, settings.facebookPageId))) return Tracking::Track("Facebook_Button_APP_Click");
    Open(settings.facebookPage);
    return Tracking::Track("Facebook_Button_Click");
}

void ShowMoreGames() {
    Tracking::Track("Show_More_Games");
    const BuildSettings& settings = GetBuildSettings();
    if (DeviceManager::IsiOS()) {
        Open(settings.appStoreArtistPage);
    } else if (IsStore(StoreBuildKind::Samsung)) {
        Open(settings.samsungSellerPage);
    } else if (IsStore(StoreBuildKind::Amazon)) {
        // Amazon has no seller page among the settings used here, so the game's own page is
        // opened.
        OpenStorePage(GetBundleIdentifier());
    } else {
        const std::string& publisher = Overridden(&ConfigManager::moreGamesPublisher, settings.publisherName);
        // The publisher's name is put after both prefixes, so an unset name leaves both links
        // empty and nothing opens.
        Open(PageOf({"market://search?q=pub:", settings.googlePlaySearchPage}, publisher));
    }
}

void OpenTermsAndConditions() {
    Tracking::Track("Terms_And_Conditions_Button_Click");
    // The promotion data can move the page without a new build, and an empty value there means the
    // built-in one.
    Open(Overridden(&ConfigManager::termsAddress, GetBuildSettings().termsPage));
}

void OpenPrivacyPolicy() {
    Tracking::Track("Privacy_Policy_Button_Click");
    Open(Overridden(&ConfigManager::privacyPolicyAddress, GetBuildSettings().privacyPage));
}

std::string GetEncodedString(const std::string& text) { return CIwUriEscape::Escape(text); }

std::string GetAppAndroidVersion() { return GetAppAndroidVersion(GetAppVersion()); }

// Joins the parts as major, then minor and patch at three digits each: "1.12.3" gives "1012003". A
// major of 0 is left out and the minor is then not padded, so "0.9.12" gives "9012" and no leading
// zero appears.
std::string GetAppAndroidVersion(const std::string& version) {
    // Anything without exactly two dots, such as "1.4", gets this fixed answer.
    if (std::ranges::count(version, '.') != 2) return "1004000";
    const size_t firstDot = version.find('.');
    const size_t secondDot = version.rfind('.');
    const std::string major = version.substr(0, firstDot);
    const std::string minor = version.substr(firstDot + 1, secondDot - firstDot - 1);
    const std::string patch = PaddedToThreeDigits(version.substr(secondDot + 1));
    return major.empty() || major == "0" ? minor + patch : major + PaddedToThreeDigits(minor) + patch;
}
