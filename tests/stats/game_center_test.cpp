/*
 * Checks how a win becomes a leaderboard report, from the statistics through the saved report file
 * to the fake Google Play classes. The statistics must be started first, then the game center,
 * which reads its ids and the saved reports on Initialize. Java callbacks take effect on a later
 * host frame, and reports go out in Update. Restarts are played by ending and initializing the
 * game center again over the same user files.
 */
#include "stats/game_center.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

#include "model/game_event.h"
#include "platform/crypto_service.h"
#include "platform/java/class_paths.h"
#include "stats/stats_fixture.h"

namespace {

using Statistics::BaseGameCenterAction;
using Statistics::GameCenter;
using testing::ElementsAre;
using Testing::RecordingClass;

constexpr char kSubmitScore[] = "s3eGooglePlayServicesSubmitScore";
// The doubled keys are deliberate: first_blood has two ids and the later one wins, while the empty
// value for ten_waves must not replace ach-10.
constexpr char kAndroidIds[] = R"(<GameCenter>
    <Achievements>
        <Entry key="grp.first_blood" value="ach-0"/><Entry key="grp.first_blood" value="ach-1"/>
        <Entry key="grp.ten_waves" value="ach-10"/><Entry key="grp.ten_waves" value=""/>
    </Achievements>
    <Leaderboards><Entry key="grp.leaderboard_total_score_" value="board-total"/></Leaderboards>
</GameCenter>)";

class GameServices : public Testing::StatsTest {
protected:
    GameServices() {
        assets.Write("GameCenter/GameCenterLite_Android.xml", kAndroidIds);
        // This table has no Achievements element, which the Amazon test depends on.
        assets.Write("GameCenter/GameCenterLite_Amazon.xml", R"(<GameCenter>
            <Leaderboards><Entry key="grp.leaderboard_total_score_" value="amazon-total"/></Leaderboards>
        </GameCenter>)");
    }
    ~GameServices() override { GameCenter::Terminate(); }

    // Google Play with its activity, as a signed-out player meets it.
    void InstallGooglePlay() {
        // Must run before StartServices, because the service counts as unavailable when these
        // classes are missing.
        googlePlay = &host->InstallJava(kGooglePlayClass);
        activity = &host->InstallJava(kGooglePlayActivityClass);
    }
    GameCenter& StartServices() {
        Start();
        GameCenter::Initialize();
        GameCenter::Instance()->Authenticate();
        return center();
    }
    // Needs InstallGooglePlay first, since activity is null until then. The frame after the
    // callback lets its effect arrive.
    void SignIn() {
        activity->CallNative("native_SignInCallback", {});
        host->Frame();
    }
    // A win, and the frame on which its report goes out.
    void WinAndReport() {
        // The event only makes the report due; the update is what sends it.
        PostGameEvent(GameEventStatisticIsCalculated, &stats());
        center().Update(16);
    }
    GameCenter& center() { return *GameCenter::Instance(); }
    // The tests use one leaderboard, so the first action is the total score. With no actions, at()
    // throws.
    const BaseGameCenterAction& total() { return *center().Actions().at(0); }

    // The saved report file as text.
    std::string ReportFile() const {
        // The file is stored encrypted, so it can be searched only after decryption.
        return CryptoService().DecryptString(userFiles.Read(Statistics::kReportFileName));
    }

    RecordingClass* googlePlay = nullptr;
    RecordingClass* activity = nullptr;
};

TEST_F(GameServices, AWinWhileSignedOutIsClosedUnsentUntilTheNextWin) {
    InstallGooglePlay();
    StartServices();
    ASSERT_TRUE(center().IsAvailable());
    EXPECT_FALSE(center().IsAuthenticated());
    WinAndReport();
    EXPECT_EQ(googlePlay->Count(kSubmitScore), 0);
    // Being signed out does not keep the report open: it is closed as done with its value
    // remembered, though nothing was sent.
    EXPECT_EQ(total().state, BaseGameCenterAction::ReportStateDone);
    EXPECT_EQ(total().prevValue, 100);

    SignIn();
    EXPECT_TRUE(center().IsAuthenticated());
    EXPECT_EQ(googlePlay->Count(kSubmitScore), 0) << "the closed report waits for the next win";
    WinAndReport();
    // Each also passes for an empty list, so the count that follows is what proves something was
    // sent.
    EXPECT_THAT(googlePlay->CallsOf(kSubmitScore), testing::Each(ElementsAre("board-total", 100, true)));
    EXPECT_EQ(googlePlay->Count(kSubmitScore), 3) << "a signed-in score goes out three times in a pass";
}

TEST_F(GameServices, ASignedInScoreStaysDueInTheFileAndTheTotalIsAtLeast100) {
    InstallGooglePlay();
    StartServices();
    SignIn();
    // The 40 points are set directly, so that they are what remains once the score of Level2 is
    // taken away below.
    stats().SeasonById("Season_Lite_1")->LevelById("Level1")->ScoreTotal(40);
    Win("Season_Lite_1", "Level2", 1.0f);
    const int totalScore = stats().TotalScore();
    ASSERT_GT(totalScore, 100);
    center().Update(0);
    EXPECT_THAT(googlePlay->CallsOf(kSubmitScore).back(), ElementsAre("board-total", totalScore, true));
    // While signed in, sending does not close the report. It stays calculated, and the file holds
    // that as State 1.
    EXPECT_EQ(total().state, BaseGameCenterAction::ReportStateCalculated);
    EXPECT_NE(ReportFile().find(R"(State="1")"), std::string::npos) << ReportFile();

    // Both scores of Level2 are cleared before the sum is made again, which leaves the 40 of
    // Level1. A total below 100 is reported as 100.
    stats().SeasonById("Season_Lite_1")->LevelById("Level2")->ScoreTotal(0);
    stats().SeasonById("Season_Lite_1")->LevelById("Level2")->ScoreCurrent(0);
    stats().CalculateWorldScore();
    ASSERT_EQ(stats().TotalScore(), 40);
    WinAndReport();
    EXPECT_THAT(googlePlay->CallsOf(kSubmitScore).back(), ElementsAre("board-total", 100, true));
}

TEST_F(GameServices, WithoutAServiceAReportWaitsForTheNextStart) {
    // No Java classes are installed, so there is no service to take the report.
    StartServices();
    EXPECT_FALSE(center().IsAvailable());
    WinAndReport();
    EXPECT_EQ(total().state, BaseGameCenterAction::ReportStateCommitting);

    GameCenter::Terminate();
    GameCenter::Initialize();
    // The new instance got the report from the file, where the unsent value of 100 had been kept.
    EXPECT_EQ(total().state, BaseGameCenterAction::ReportStateRestored);
    EXPECT_EQ(total().Value(), 100);
}

TEST_F(GameServices, ThePlayerWhoOnceSignedInIsSignedInAtEveryStart) {
    InstallGooglePlay();
    StartServices();
    // Authenticate alone does not sign in a player who has not signed in before.
    EXPECT_EQ(googlePlay->Count("s3eGooglePlayServicesSignIn"), 0);
    // Asking for a screen while signed out starts the sign-in and holds the screen back until it
    // succeeds.
    center().ShowLeaderboard(Statistics::kTotalScoreLeaderboard, Statistics::TimeScopeAllTime);
    EXPECT_EQ(googlePlay->Count("s3eGooglePlayServicesSignIn"), 1);
    EXPECT_EQ(googlePlay->Count("s3eGooglePlayServicesShowAllLeaderboards"), 0);
    SignIn();
    EXPECT_EQ(googlePlay->Count("s3eGooglePlayServicesShowAllLeaderboards"), 1);
    EXPECT_TRUE(center().IsInitializedGooglePlayAtStartup());

    GameCenter::Terminate();
    // The saved flag makes Initialize sign in by itself; Authenticate is not called here.
    GameCenter::Initialize();
    EXPECT_EQ(googlePlay->Count("s3eGooglePlayServicesSignIn"), 2);
}

TEST_F(GameServices, ASignInErrorCancelsTheScreenThatWaitedForIt) {
    InstallGooglePlay();
    StartServices();
    center().ShowAchievements();
    // Code 4 leaves the waiting screen in place, so the sign-in below still opens it.
    activity->CallNative("native_ErrorCallback", {4});
    host->Frame();
    SignIn();
    EXPECT_EQ(googlePlay->Count("s3eGooglePlayServicesShowAchievements"), 1) << "other errors change nothing";

    // Signing out makes the next request wait again. This time code 5 drops it, so the count stays
    // at 1 after the sign-in.
    activity->CallNative("native_SignOutCallback", {});
    host->Frame();
    center().ShowAchievements();
    activity->CallNative("native_ErrorCallback", {5});
    host->Frame();
    SignIn();
    EXPECT_EQ(googlePlay->Count("s3eGooglePlayServicesShowAchievements"), 1);
}

TEST_F(GameServices, TheReportFileKeepsEachReportByItsKey) {
    // Of the three reports only the last matches a known leaderboard. One has no id, another an id
    // that is not in the table.
    const auto bytes = CryptoService().CryptString(R"(<Root IsInitializedGooglePlayAtStartup="0"><Reports>
        <DeferredReports>
            <Report Value="9"/>
            <Report Id="grp.unknown" Value="8"/>
            <Report Id="grp.leaderboard_total_score_" Value="700" State="2" PrevValue="600"
                    CacheDate="1700000000123" IsShownNotification="0"/>
        </DeferredReports>
    </Reports></Root>)");
    userFiles.Write(Statistics::kReportFileName, std::string(bytes.begin(), bytes.end()));
    Start();
    GameCenter::Initialize();
    ASSERT_EQ(center().Actions().size(), 1u);
    EXPECT_EQ(total().Value(), 700);
    EXPECT_EQ(total().prevValue, 600);
    // The date does not fit in 32 bits and must come through whole.
    EXPECT_EQ(total().cacheDate, 1700000000123);
    EXPECT_FALSE(total().isShownNotification);
    // The file says State 2, but a loaded report is marked as restored whatever it was.
    EXPECT_EQ(total().state, BaseGameCenterAction::ReportStateRestored);

    // Saving and reading back shows that the two rejected reports are gone and that the flag and
    // date keep their written form.
    center().SaveReports();
    TiXmlDocument doc;
    ASSERT_TRUE(CryptoService::OpenDoc(doc, Statistics::kReportFileName, true));
    const TiXmlElement* root = doc.FirstChildElement("Root");
    EXPECT_STREQ(root->Attribute("IsInitializedGooglePlayAtStartup"), "0");
    const TiXmlElement* report =
        root->FirstChildElement("Reports")->FirstChildElement("DeferredReports")->FirstChildElement("Report");
    EXPECT_STREQ(report->Attribute("Id"), "grp.leaderboard_total_score_");
    EXPECT_STREQ(report->Attribute("CacheDate"), "1700000000123");
    EXPECT_EQ(report->NextSiblingElement(), nullptr);
}

TEST_F(GameServices, TheAmazonBuildReadsItsOwnIdsAndKeepsNoGooglePlayFlag) {
    assets.Write("marketkey.txt", "amazon");
    // The market key is read at start-up, so the platform and its configuration are started again
    // after the file is written.
    Restart();
    ConfigManager::Initialize();
    StartServices();
    EXPECT_EQ(center().GameCenterConst().getIdsForLeaderboard(Statistics::kTotalScoreLeaderboard), "")
        << "a table without achievements gives no leaderboards either";
    center().SaveReports();
    EXPECT_EQ(ReportFile().find("IsInitializedGooglePlayAtStartup"), std::string::npos);
}

TEST_F(GameServices, TheAndroidBuildReadsTheAndroidIdsAndTakesOnlyEntriesWithAnId) {
    // The constants read the table by themselves, so neither the statistics nor the game center is
    // started.
    Statistics::GameCenterConstants ids;
    EXPECT_EQ(ids.getIdsForLeaderboard(Statistics::kTotalScoreLeaderboard), "board-total");
    EXPECT_EQ(ids.getIdsForAchievement("grp.first_blood"), "ach-1") << "a later id replaces an earlier one";
    EXPECT_EQ(ids.getIdsForAchievement("grp.ten_waves"), "ach-10") << "a later entry without an id replaced it";
}

}  // namespace
