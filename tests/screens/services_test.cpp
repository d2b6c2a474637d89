// The flows behind the host's services: the ad network's banner, interstitial, consent form and age question, the
// rating prompt, the game service and analytics, each with a recording class in place of the service and without one.
#include <gmock/gmock.h>

#include "ads/ad_consent_button.h"
#include "ads/ad_engine.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "platform/config_manager.h"
#include "platform/java/class_paths.h"
#include "screen_fixture.h"
#include "screens/ingame/view_game_win.h"
#include "screens/menus/dialogs/age_consent_view.h"
#include "screens/menus/dialogs/settings_view.h"
#include "screens/menus/rating/rate_us_view.h"
#include "support/recording_ads.h"
#include "ui/atlases.h"

namespace Testing {
namespace {

using namespace UserInterface;

// The tests look at two sides: what the screen shows, through the probe, and what the service was
// asked, through the recorded calls. Answer sets what a query to the service returns, and
// CallNative plays a callback from the service into the game.
class Services : public ScreenTest {
protected:
    // The win screen's buttons, as a player sees them.
    bool ResultButtonsShown() { return Probe().Picture(Atlas::kPlayBuilderMenuWon, "IconContinue") != nullptr; }

    // Wins by posting the event instead of fighting the battle. One frame lets the win screen come
    // up; its buttons may still be hidden, which is what the callers look at. Call it inside
    // ASSERT_NO_FATAL_FAILURE, as a failed assertion here only leaves this method.
    void WinLevelOne() {
        ASSERT_NO_FATAL_FAILURE(EnterLevelOne());
        PostGameEvent(GameEventGameOverWin);
        host->Frame();
        ASSERT_NE(Probe().Find<ViewGameWin>(), nullptr);
    }
};

TEST_F(Services, WithoutAnAdNetworkNoStripIsReservedAndNoResultWaits) {
    Start();
    EXPECT_FALSE(ConfigManager::Instance()->IsAdEnabled());
    EXPECT_EQ(AD::AdEngine::GetAdSize(false).y, 0);
    EXPECT_NE(AD::AdEngine::ShowFullScreenAd(AD::AdEngine::InterstitialOrdinary, 0), AD::AdEngine::kSuccess);
    ASSERT_NO_FATAL_FAILURE(WinLevelOne());
    EXPECT_TRUE(ResultButtonsShown()) << "the buttons are never hidden";
    // With a ready interstitial the waiting text is expected within 1500 ms, so 3000 ms is long
    // enough to catch one that comes up wrongly.
    host->RunFor(3000);
    EXPECT_EQ(Probe().Text("Please wait..."), nullptr);
    EXPECT_TRUE(ResultButtonsShown());
}

TEST_F(Services, TheBannerShowsOverTheMenusAndLeavesTheBattlefieldFree) {
    Start({}, true);
    EXPECT_GT(AD::AdEngine::GetAdSize(false).y, 0);
    // The steps of EnterLevelOne are spelled out here because the banner has to be looked for on
    // the season page, between them.
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kMainMenu, "ButtonPlayEnabled"));
    ASSERT_TRUE(RunUntil([&] { return IsBannerShown(*ads); }, 3000)) << "the season page shows the banner";
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kSelectSeasons, "IconSeason1", kShatterMs));
    ASSERT_NO_FATAL_FAILURE(Tap("1", kShatterMs));
    ASSERT_NO_FATAL_FAILURE(Tap("Normal"));
    ASSERT_TRUE(RunUntil([&] { return Screen() == BuilderPlay; }));
    host->RunFor(kFadeMs);
    EXPECT_FALSE(IsBannerShown(*ads));
}

TEST_F(Services, AReadyInterstitialHoldsTheResultButtonsBackUntilItHasShown) {
    Start({}, true);
    // The answer has to be in place before the win, since the buttons are expected to be hidden as
    // early as one frame after it.
    ads->Answer("admob_interestial_isReady", true);
    ASSERT_NO_FATAL_FAILURE(WinLevelOne());
    EXPECT_FALSE(ResultButtonsShown());
    ASSERT_TRUE(RunUntil([&] { return Probe().Text("Please wait..."); }, 1500));
    EXPECT_FALSE(ResultButtonsShown());
    // The order matters: first the text, then the advert, then the buttons. The network must not
    // have been called yet when the text appears.
    EXPECT_EQ(ads->Count("admob_interestial_show"), 0);
    ASSERT_TRUE(RunUntil([&] { return ads->Count("admob_interestial_show") > 0; }, 2500));
    ASSERT_TRUE(RunUntil([&] { return !Probe().Text("Please wait..."); }, 1000));
    EXPECT_TRUE(ResultButtonsShown());
    EXPECT_EQ(ads->Count("admob_interestial_show"), 1);
    EXPECT_TRUE(IsBannerShown(*ads)) << "the banner comes back under the result";
}

TEST_F(Services, TheConsentFormPausesTheGameAndItsAnswerShowsInTheSettings) {
    Start({}, true);
    ads->CallNative("native_consentShownCallback", {});
    host->Frame();
    EXPECT_TRUE(host->GetDirector().IsPaused());
    ads->CallNative("native_consentClosedCallback", {});
    host->Frame();
    EXPECT_FALSE(host->GetDirector().IsPaused()) << "the form's closing arrives while the game is paused";

    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kMainMenu, "ButtonSettings"));
    host->RunFor(kFadeMs);
    EXPECT_EQ(Probe().Text("Revoke"), nullptr);
    // The settings are already open when the answer comes, so the dialog has to gain the button in
    // place, without being opened again.
    ads->CallNative("native_consentAcceptedCallback", {});
    Frames(2);
    ASSERT_NE(Probe().Text("Revoke"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap("Revoke"));
    EXPECT_EQ(ads->Count("admob_consentRevoke"), 1);
    ads->CallNative("native_consentRevokedCallback", {});
    Frames(2);
    EXPECT_EQ(Probe().Text("Revoke"), nullptr);
    EXPECT_FALSE(AdConsentButton::consentAccepted);
}

// The terms panel keeps out of the banner's strip, as the settings dialog under it does, whole and on screen.
TEST_F(Services, TheTermsPanelFitsAboveTheBannerStripOnPhonesAndTablets) {
    const struct {
        int width;
        int height;
        bool phone;
    } kScreens[] = {{1280, 720, true}, {1280, 720, false}, {1920, 1080, true}, {1920, 1080, false}};
    for (const auto& screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                     (screen.phone ? " phone" : " tablet"));
        Quit();
        Start({.width = screen.width, .height = screen.height, .phone = screen.phone}, true);
        ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kMainMenu, "ButtonSettings"));
        ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kSettingsView, "ButtonAboutEnabled"));
        host->RunFor(kFadeMs);

        // y grows downwards, so the strip begins at the screen's height less the advert's: a strip
        // 90 high on a 720 screen would begin at 630. The height is read anew for each screen, as
        // it may differ.
        const float stripTop = static_cast<float>(screen.height) - AD::AdEngine::GetAdSize(false).y;
        const auto* frame = Probe().Picture(Atlas::kAgeConsentView, "BorderBackgroundForPolicy");
        const auto* close = Probe().Picture(Atlas::kAgeConsentView, "IconCancelQuit");
        const auto* privacy = Probe().Picture(Atlas::kAgeConsentView, "ButtonPrivacyPolicyEnabled");
        ASSERT_TRUE(frame && close && privacy);
        const UIRect panel = ScreenProbe::BoundsOf(*frame);
        EXPECT_LT(panel.Bottom(), stripTop);
        EXPECT_LE(ScreenProbe::BoundsOf(*privacy).Bottom(), panel.Bottom()) << "the last button stays in the frame";
        // The close button is held to the screen's top and right edges, not to the frame.
        const UIRect button = ScreenProbe::BoundsOf(*close);
        EXPECT_GE(button.pos.y, 0);
        EXPECT_LE(button.Right(), static_cast<float>(screen.width));
    }
}

TEST_F(Services, OnlyAStoreThatAsksForTheAgeGetsTheAgeQuestion) {
    Start({}, true);
    EXPECT_EQ(Probe().Find<AgeConsentView>(), nullptr);
    // CallsOf gives a list of arguments for each call, so the nested matcher demands exactly one
    // call with exactly these two arguments.
    EXPECT_THAT(ads->CallsOf("admob_setAgeRating"), testing::ElementsAre(testing::ElementsAre("T", 20)));

    Quit();
    // The second run records into a new class, so its count starts at zero, while the user folder
    // stays the same. Of the options, only the assets differ, by the store they name.
    Start({.assets = AssetsForStore("amazon")}, true);
    ASSERT_NE(Probe().Find<AgeConsentView>(), nullptr);
    EXPECT_EQ(ads->Count("admob_setAgeRating"), 0) << "nothing is asked of the network before the answer";
    EXPECT_NE(Probe().Picture(Atlas::kAgeConsentView, "ButtonContinueDisable"), nullptr) << "no year chosen yet";
    // One press to the right is enough to choose a year, which turns the disabled Continue picture
    // into the enabled one that the next Tap waits for.
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kAgeConsentView, "ButtonRightEnable"));
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kAgeConsentView, "ButtonContinueEnabled"));
    ASSERT_TRUE(RunUntil([&] { return !Probe().Find<AgeConsentView>(); }));
    EXPECT_NE(ConfigManager::Instance()->Age(), ConfigManager::kNoAge);
    EXPECT_EQ(ads->Count("admob_setAgeRating"), 1);
}

TEST_F(Services, ADueRatingAsksOnTheSeasonPageAndTheBannerWaitsForTheAnswer) {
    Start({}, true);
    // Made due before the season page opens, since the page asks as it appears.
    ConfigManager::Instance()->Rate(ConfigManager::RateDue);
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kMainMenu, "ButtonPlayEnabled"));
    ASSERT_TRUE(RunUntil([&] { return Probe().Find<RateUsView>(); }, 3000));
    EXPECT_NE(Probe().Text("Enjoying Quorvath?"), nullptr);
    EXPECT_FALSE(IsBannerShown(*ads));
    for (const char* caption : {"Not Now", "Rate"}) {
        auto* label = Probe().Text(caption);
        ASSERT_NE(label, nullptr) << caption;
        // The caption is a child of its button, so the parent is what it must fit in. Only the
        // sizes are compared, not where the caption stands.
        const AutoRef<ControlElement> button = label->GetParent().Lock();
        ASSERT_TRUE(button);
        EXPECT_LE(label->GetSize().y, button->GetSize().y) << caption << " stands taller than its button";
        EXPECT_LE(label->GetSize().x, button->GetSize().x) << caption;
    }
    ASSERT_NO_FATAL_FAILURE(Tap("Not Now"));
    ASSERT_TRUE(RunUntil([&] { return !Probe().Find<RateUsView>(); }));
    EXPECT_EQ(ConfigManager::Instance()->Rate(), ConfigManager::RateCounting);
    EXPECT_TRUE(IsBannerShown(*ads));
}

// The season page that a level leaves for is the first page of a fresh menu; it has appeared once it is built.
TEST_F(Services, LeavingALevelForTheSeasonsAsksADueRatingBeforeTheBanner) {
    Start({}, true);
    ASSERT_NO_FATAL_FAILURE(EnterLevelOne());
    // The way into the level passes the season page, so a rating made due any earlier would be
    // asked there and get in the way of EnterLevelOne.
    ConfigManager::Instance()->Rate(ConfigManager::RateDue);
    PostGameEvent(GameEventExitToMainMenuSeasons);
    // No frame has run since the event, so the page must have changed within the post itself.
    ASSERT_EQ(Screen(), BuilderMainMenuSeasons);
    ASSERT_TRUE(RunUntil([&] { return Probe().Find<RateUsView>(); }, 3000));
    EXPECT_FALSE(IsBannerShown(*ads));
    ASSERT_NO_FATAL_FAILURE(Tap("Not Now"));
    EXPECT_TRUE(RunUntil([&] { return IsBannerShown(*ads); }, 3000));
}

// Status 1: the host could not start the review. Without the host's method the game answers that itself.
TEST_F(Services, AReviewThatCannotStartLetsTheSeasonPageGoOn) {
    for (const bool hostAnswers : {true, false}) {
        SCOPED_TRACE(hostAnswers ? "the host answers" : "no review on the host");
        Quit();
        Start({.assets = AssetsForStore("googleplay")}, true);
        // Removed before the season page opens, so that the game finds no method when it wants the
        // review. In the other round the method is there, and the test has to send its answer
        // through CallNative.
        if (!hostAnswers) host->Utility().Remove("openGooglePlayReview");
        ConfigManager::Instance()->Rate(ConfigManager::RateDue);
        ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kMainMenu, "ButtonPlayEnabled"));
        if (hostAnswers) {
            ASSERT_TRUE(RunUntil([&] { return host->Utility().Count("openGooglePlayReview") > 0; }, 3000));
            EXPECT_FALSE(IsBannerShown(*ads)) << "the banner waits for the review";
            host->Utility().CallNative("native_openGooglePlayReviewStatusCallback", {1});
        }
        EXPECT_TRUE(RunUntil([&] { return IsBannerShown(*ads); }, 3000)) << "the check has completed";
        EXPECT_EQ(Probe().Find<RateUsView>(), nullptr);
        EXPECT_EQ(ConfigManager::Instance()->Rate(), ConfigManager::RateDue) << "the next check asks again";
        ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kSelectSeasons, "IconSeason1", kShatterMs));
        // Reaching the list of levels shows that the season page takes touches again.
        EXPECT_TRUE(RunUntil([&] { return Probe().Text("1"); }, 3000));
    }
}

TEST_F(Services, AGameServiceGetsItsButtonsOnlyWhereThereIsOne) {
    Start();
    EXPECT_EQ(Probe().Picture(Atlas::kMainMenu, "IconGameEvent"), nullptr);
    Quit();
    // Start installs what javaClasses names at that moment, so the list has to be filled before
    // the call.
    javaClasses = {kGooglePlayClass, kGooglePlayActivityClass};
    Start();
    EXPECT_NE(Probe().Picture(Atlas::kMainMenu, "IconGameEvent"), nullptr);
}

TEST_F(Services, ScreensReportThemselvesToAnalytics) {
    javaClasses = {kGoogleAnalyticsClass};
    Start();
    ASSERT_NO_FATAL_FAILURE(Tap(Atlas::kMainMenu, "ButtonSettings"));
    std::vector<std::string> names;
    // The screen's name is the second argument of each logged call. The match below allows further
    // names and any order. Java() throws for a class that was not in javaClasses at Start.
    for (const auto& call : Java(kGoogleAnalyticsClass).CallsOf("s3eGoogleAnalitycLogEvent")) {
        names.push_back(call.at(1).As<std::string>());
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"Main_Menu_View", "Game_Settings_View", "About_Menu_View"}));
}

}  // namespace
}  // namespace Testing
