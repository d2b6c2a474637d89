/*
 * Checks where the buttons that lead out of the game go, for each store a release can be built
 * for. A test writes the store's word, restarts the host and fills in the addresses, then presses
 * the buttons and compares what was opened. Store pages are read from the calls recorded on the
 * host's utility class, web pages from the list of opened addresses, and shared scores from a
 * recording Java class. Version codes and address escaping are plain functions and are checked
 * directly.
 */
#include "platform/links.h"

#include <gmock/gmock.h>

#include "platform/build_settings.h"
#include "platform/config_manager.h"
#include "platform/java/class_paths.h"
#include "platform/uri_escape.h"
#include "support/platform_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Links : public Testing::PlatformTest {
protected:
    // The word is written before the restart because the store, once recognised, is kept. The
    // restart also begins a new record of calls, on which the loop over the stores relies.
    void ReleaseIn(const char* store) {
        assets.Write("marketkey.txt", store);
        Restart();
        BuildSettings& settings = GetBuildSettings();
        // The first half of a pair opens the store's page; the second is the web address that goes
        // into shared texts.
        settings.googlePlayPrefix = {"play:", "https://play.test/"};
        settings.amazonPrefix = {"amazon:", "https://amazon.test/"};
        settings.samsungPrefix = {"samsung:", "https://samsung.test/"};
        settings.samsungSellerPage = {"samsung:seller", "https://samsung.test/seller"};
        settings.publisherName = "Us";
        settings.editions[VersionFull].packageName = "full";
        settings.editions[VersionFullHD].packageName = "hd";
        settings.twitterSharePrefix = "https://twitter.test/";
        settings.facebookPageId = "1";
        settings.facebookPage = "https://facebook.test/us";
        settings.termsPage = "https://us.test/terms";
        settings.privacyPage = "https://us.test/privacy";
    }

    std::vector<std::string> StorePagesOpened() {
        std::vector<std::string> pages;
        // Of each call only the first argument is compared.
        for (const auto& links : host->Utility().CallsOf("s3eOpenGooglePlayMarketActivity"))
            pages.push_back(links[0].CString());
        return pages;
    }

    static void PressStoreButtons() {
        RateApp({});
        ShowMoreGames();
        DownloadFullVersion(VersionFull);
        DownloadFullVersion(VersionFullHD);
    }

    static void PressPageButtons() {
        OpenTwitter();
        OpenFacebook();
        OpenTermsAndConditions();
        OpenPrivacyPolicy();
    }
};

TEST_F(Links, EachStoreGetsItsOwnPages) {
    // Pages are in the order of the buttons: rating, more games, full version, HD version. Where a
    // review is counted, rating opens no page and three remain; Amazon and Samsung open one for it
    // as well. Amazon alone tells the two editions apart here.
    const struct {
        const char* store;
        int reviews;
        std::vector<std::string> pages;
    } kCases[] = {
        {"googleplay", 1, {"market://search?q=pub:Us", "play:full", "play:full"}},
        {"yandex", 1, {"market://search?q=pub:Us", "play:full", "play:full"}},
        {"win32", 1, {"market://search?q=pub:Us", "samsung:hd", "samsung:hd"}},
        {"amazon", 0, {"amazon:org.quorvath.game", "amazon:org.quorvath.game", "amazon:full", "amazon:hd"}},
        {"samsung", 0, {"samsung:org.quorvath.game", "samsung:seller", "samsung:hd", "samsung:hd"}},
    };
    for (const auto& c : kCases) {
        ReleaseIn(c.store);
        PressStoreButtons();
        EXPECT_EQ(StorePagesOpened(), c.pages) << c.store;
        EXPECT_EQ(host->Utility().Count("openGooglePlayReview"), c.reviews) << c.store;
        // Wrapping the word in a string compares the text, not two pointers.
        EXPECT_EQ(IsOpenTwitterAvailable(), c.store != std::string("samsung"));
    }
}

TEST_F(Links, SocialButtonsFallBackOnTheWebAndPromotionDataMayMoveALegalPage) {
    ReleaseIn("amazon");
    ConfigManager::Initialize();
    // The privacy address is left unset, so that page still comes from the build settings.
    ConfigManager::Instance()->termsAddress = "https://elsewhere.test/";
    PressPageButtons();
    EXPECT_THAT(host->system.openedUrls,
                ElementsAre("https://twitter.test/share?text=Try%20Quorvath%20game.%20A%20lot%20of%20fun%20"
                            "https://amazon.test/org.quorvath.game+&hashtags=Quorvath,Tower,Defense",
                            "https://facebook.test/us", "https://elsewhere.test/", "https://us.test/privacy"));
}

TEST_F(Links, AScoreIsSharedWithTheStorePage) {
    ReleaseIn("googleplay");
    Testing::RecordingClass& sharing = host->InstallJava(kShareMediaClass);
    ShareScore(1250);
    // The link is the web half of the prefix followed by the package name.
    EXPECT_THAT(sharing.CallsOf("shareMediaPost"),
                ElementsAre(ElementsAre("Quorvath Score: 1250", "https://play.test/org.quorvath.game", "adSharing")));
}

TEST_F(Links, WithoutAddressesNothingOpens) {
    // ReleaseIn was not called, so the settings hold no addresses to open.
    PressStoreButtons();
    PressPageButtons();
    EXPECT_THAT(StorePagesOpened(), IsEmpty());
    EXPECT_THAT(host->system.openedUrls, IsEmpty());
}

TEST(VersionCode, PadsEachPartOfThree) {
    // The second and third parts are filled up to three digits and joined: 2.10.3 gives 2, 010,
    // 003. Zeros in front vanish, as in 9012, and a longer part stays whole, so 3456 is appended
    // and not added. With fewer than three parts the answer is a fixed 1004000.
    const std::pair<const char*, const char*> kCases[] = {
        {"2.10.3", "2010003"}, {"0.9.12", "9012"}, {"1.2.3456", "10023456"}, {"2.10", "1004000"}, {"", "1004000"}};
    for (const auto& [version, code] : kCases) EXPECT_EQ(GetAppAndroidVersion(version), code);
}

TEST(UriEscape, KeepsWhatAnAddressMayHoldAndDecodesTheRest) {
    // Separators and the percent sign pass through, so an address that is already escaped is not
    // escaped twice. The space, the line break and bytes beyond ASCII become lower-case hex.
    EXPECT_EQ(CIwUriEscape::Escape("a b/c?d=\xc3\xa9&#%\n"), "a%20b/c?d=%c3%a9&#%%0a");
    // Hex digits of either case are accepted, and a plus stays a plus.
    EXPECT_EQ(CIwUriEscape::urlDecode("a%20b+%C3%a9"), "a b+\xc3\xa9");
    // A percent sign at the very end gives a zero byte; the explicit length keeps that byte in the
    // expected string.
    EXPECT_EQ(CIwUriEscape::urlDecode("100%"), std::string("100\0", 4));
    EXPECT_THROW(CIwUriEscape::urlDecode("%zz"), std::runtime_error);
}

}  // namespace
