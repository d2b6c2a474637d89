/*
 * Checks the C functions that wrap Java classes, with recording classes standing in for the Java
 * side. Outgoing traffic is tested by calling a bridge function and reading back what the
 * installed class recorded, as text made by Transcript. Incoming traffic goes the other way:
 * ExpectCallback has the class call a native method, and a frame of the host then delivers the
 * data to the registered callback. The tests share the fixture's host, and a class has to be
 * installed there before the bridge that needs it is expected to work. The remaining tests cover
 * classes that are absent or incomplete.
 */
#include <gmock/gmock.h>

#include "core/async_block_operation.h"
#include "core/ref.h"
#include "platform/java/analytics.h"
#include "platform/java/dialog.h"
#include "platform/java/dpi.h"
#include "platform/java/game_circle.h"
#include "platform/java/google_play_services.h"
#include "platform/java/ios_game_center.h"
#include "platform/java/share_media.h"
#include "platform/java/utility.h"
#include "support/platform_fixture.h"

namespace {

using namespace Engine::Java;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RecordingClass;

class Bridges : public Testing::PlatformTest {
protected:
    // Runs the std::function that it is given as user data.
    static int Relay(void* systemData, void* handler) {
        (*static_cast<std::function<void(void*)>*>(handler))(systemData);
        // The user data is the address of the std::function, not a copy, so the function must live
        // for as long as Relay stays registered with it.
        return 0;
    }

    // Has the Java side call a native method, and hands what arrives under `id` to `check`.
    template <class Id, class Check>
    void ExpectCallback(int (*subscribe)(Id, s3eCallback, void*), int (*unsubscribe)(Id, s3eCallback), Id id,
                        RecordingClass& javaClass, const char* native, std::vector<Value> arguments, Check check) {
        SCOPED_TRACE(native);
        int calls = 0;
        // Both captures are references to locals of this call, which is enough because the
        // subscription is ended before the helper returns.
        std::function<void(void*)> handler = [&](void* data) {
            ++calls;
            check(data);
        };
        // A failed ASSERT leaves only this helper, so the caller's later expectations still run,
        // but no native method is called without a subscriber.
        ASSERT_EQ(subscribe(id, Relay, &handler), kS3eSuccess);
        javaClass.CallNative(native, std::move(arguments));
        // The native method may only queue its result. The count has to be 0 here and 1 after the
        // frame; checking only at the end would not notice a callback that ran inside the Java
        // call.
        EXPECT_EQ(calls, 0) << "callbacks wait for the frame";
        host->Frame();
        EXPECT_EQ(calls, 1);
        // The registry still holds the address of the local handler, so leaving it registered
        // would let a later event call a destroyed function.
        EXPECT_EQ(unsubscribe(id, Relay), kS3eSuccess);
    }
};

// Only the fields that a test names are present. Some tests rely on this to see what a bridge
// makes of a missing field.
ObjectRef Record(decltype(Object::fields) fields) { return std::make_shared<Object>(Object{std::move(fields)}); }

// The calls after the constructor's, each as its name less `prefix` and its arguments. It also checks that these are
// of the types that the method was looked up with.
std::vector<std::string> Transcript(const RecordingClass& javaClass, std::string_view prefix) {
    std::vector<std::string> lines;
    // The first entry is skipped as the constructor's, so the list must not be empty: the bridge
    // has to have created its Java object before this is called.
    for (const RecordingClass::Call& call : std::span(javaClass.calls).subspan(1)) {
        std::ostringstream line;
        std::string signature = "(";
        // The prefix is cut off by its length and not compared, so it must be no longer than any
        // recorded name. With "s3eDialog", "s3eDialogAlertBox" becomes "AlertBox".
        line << call.name.substr(prefix.size());
        // Grows the expected signature and the printed line together, so that they cannot get out
        // of step. The arguments "b", 1 and 2 give " b 1 2" and "(Ljava/lang/String;II".
        const auto add = [&](const char* type, const auto& value) {
            signature += type;
            line << ' ' << value;
        };
        for (const Value& value : call.arguments) {
            if (value.GetIf<bool>()) add("Z", value.As<bool>() ? "true" : "false");
            if (value.GetIf<int>()) add("I", value.As<int>());
            if (value.GetIf<int64_t>()) add("J", value.As<int64_t>());
            if (value.GetIf<float>()) add("F", value.As<float>());
            if (auto* bytes = value.GetIf<ByteArray>()) add("[B", std::string(bytes->begin(), bytes->end()));
            if (value.CString() || value.IsNull()) add("Ljava/lang/String;", value.IsNull() ? "null" : value.CString());
        }
        // The closing parenthesis makes the number of arguments count as well: "(I)" does not
        // match a method looked up with "(II)V". The return type after it is left open.
        EXPECT_THAT(call.signature, testing::StartsWith(signature + ')')) << call.name;
        lines.push_back(line.str());
    }
    return lines;
}

// Each bridge is taken through three failures, namely a missing method, a missing constructor and
// a missing class, and then through the arrival of a whole class. The `retries` column tells
// whether a bridge notices that arrival by itself or stays unavailable until it is terminated.
TEST_F(Bridges, StartOnlyWithAWholeClassAndSomeTryAgain) {
    const struct {
        const char* classPath;
        bool (*available)();
        void (*terminate)();
        const char* member;
        bool retries;
    } kCases[] = {
        {kUtilityClass, utilityAvailable, utilityTerminate, "native_openGooglePlayReviewStatusCallback", false},
        {kShareMediaClass, sharemediaAvailable, sharemediaTerminate, "shareMediaPost", false},
        {kDpiClass, dpiExtAvailable, dpiExtTerminate, "dpiExtGetDeviceDPI", true},
        {kDialogClass, s3eDialogAvailable, s3eDialogTerminate, "native_dialogCallback", true},
        {kFlurryClass, s3eFlurryAvailable, s3eFlurryTerminate, "s3eFlurryShowOfferWall", true},
        {kGoogleAnalyticsClass, s3eGoogleAnalitycAvailable, s3eGoogleAnalitycTerminate, "s3eGoogleAnalitycEnd", true},
        {kGameCircleClass, s3eGameCircleAvailable, s3eGameCircleTerminate, "s3eGameCircleIsReady", true},
        {kGooglePlayClass, s3eGooglePlayServicesAvailable, s3eGooglePlayServicesTerminate,
         "s3eGooglePlayServicesSignIn", true},
    };
    // Google Play services need this second class too. Installing it up front makes sure that the
    // row for them fails because of the removed member and not for want of the activity.
    host->InstallJava(kGooglePlayActivityClass);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.classPath);
        for (const char* missing : {c.member, "<init>"}) {
            host->InstallJava(c.classPath).Remove(missing);
            EXPECT_FALSE(c.available()) << missing;
            // Forgets the failed attempt, so that the next one really looks at the newly installed
            // class instead of repeating a remembered answer.
            c.terminate();
        }
        // A null class makes the path unknown to the host. No terminate follows this failure,
        // because the next step depends on the bridge still remembering it.
        host->GetDirector().GetJava().Install(c.classPath, nullptr);
        EXPECT_FALSE(c.available());

        const RecordingClass& whole = host->InstallJava(c.classPath);
        EXPECT_EQ(c.available(), c.retries);
        // Asking twice shows that the answer is stable, and the constructor count below shows that
        // a bridge that succeeded keeps its one object instead of building another.
        EXPECT_EQ(c.available(), c.retries);
        EXPECT_EQ(whole.Count("<init>"), c.retries ? 1 : 0);
        c.terminate();
        // After a terminate even the bridges that had given up try again and find the whole class.
        EXPECT_TRUE(c.available());
    }
}

TEST_F(Bridges, AnAbsentServiceAnswersWithItsFailureValue) {
    host->InstallJava(kGooglePlayClass);  // of no use without its activity
    EXPECT_EQ(s3eGooglePlayServicesSignIn(), kS3eFailure);
    EXPECT_FALSE(s3eGooglePlayServicesSubmitScore("board", 1, true));
    EXPECT_EQ(s3eGooglePlayServicesRegister(GooglePlayCallbackSignIn, Relay, nullptr), kS3eFailure);
    // Registering with this bridge succeeds without its Java class, unlike the Google Play
    // registration above. Relay gets a null handler here, which it would call through, so the test
    // must not raise the event.
    EXPECT_EQ(s3eGameCircleRegister(GameCircleCallbackBlob, Relay, nullptr), kS3eSuccess);
    EXPECT_EQ(s3eGameCircleGetStatus(), 10);
    EXPECT_EQ(shareMediaPost("text", "link", "picture"), kS3eFailure);
    EXPECT_EQ(sendFeedback("subject", "to", "body"), kS3eFailure);
    EXPECT_EQ(s3eDialogIsOpen(1), kS3eFailure);
    EXPECT_EQ(s3eIOSGameCenterAuthenticate(Relay, nullptr), kS3eFailure);
}

// The second request replaces the first, so -1 never shows up. Status 0 goes to the second
// handler, which asks again; 5 goes to that new request; 9 finds no request waiting and is
// dropped. This leaves 0 and 5.
TEST_F(Bridges, OnlyTheLatestReviewRequestIsAnsweredAndItMayAskAgain) {
    std::vector<int> answers;
    const auto answer = [&](int status) {
        host->Utility().CallNative("native_openGooglePlayReviewStatusCallback", {status});
        host->Frame();
    };
    openGooglePlayReview([&](int) { answers.push_back(-1); });
    openGooglePlayReview([&](int status) {
        MakeRef<IUnknownObject>().Autorelease();  // there is a pool
        answers.push_back(status);
        // Makes a new request while the handler of the old one is still running, so the bridge
        // must not destroy or overwrite the running handler when it stores the new one, nor clear
        // the new one afterwards.
        openGooglePlayReview([&](int next) { answers.push_back(next); });
    });
    for (const int status : {0, 5, 9}) answer(status);
    EXPECT_THAT(answers, ElementsAre(0, 5));
}

TEST_F(Bridges, AReviewThatCannotBeShownIsStillAnswered) {
    for (const char* missing : {"<init>", "openGooglePlayReview"}) {
        // Starts each case from a fresh host, so that the member removed in the first case is back
        // in the second.
        Restart();
        host->Utility().Remove(missing);
        std::vector<int> answers;
        openGooglePlayReview([&](int status) { answers.push_back(status); });
        // The failure is known at once but is not reported from within the request. The answer
        // waits in the operation queue, so callers can rely on never being called back before
        // openGooglePlayReview returns.
        EXPECT_THAT(answers, IsEmpty());
        Model::AsyncBlockOperation::PerformAllOperations();
        EXPECT_THAT(answers, ElementsAre(kReviewUnavailable)) << missing;
    }
}

TEST_F(Bridges, FeedbackGoesToTheComposerWithoutItsBody) {
    const RecordingClass& sharing = host->InstallJava(kShareMediaClass);
    EXPECT_EQ(sendFeedback("subject", "us@example.org", "body"), kS3eSuccess);
    // The address comes before the subject, although sendFeedback takes them the other way round.
    EXPECT_THAT(Transcript(sharing, ""), ElementsAre("composeEmail us@example.org subject"));
}

TEST_F(Bridges, AnAlertReportsItsIdAndThePressedButton) {
    RecordingClass& dialog = host->InstallJava(kDialogClass);
    const s3eDialogAlertInfo info{"message", "title", {"OK"}, 7};
    // Nothing has been set as the Java method's answer yet, and this counts as a failure. The call
    // is recorded all the same, as the transcript shows.
    EXPECT_EQ(s3eDialogAlertBox(&info), kS3eFailure);
    // The info has one button text; the two unused places are passed as null, not as empty texts.
    EXPECT_THAT(Transcript(dialog, "s3eDialog"), ElementsAre("AlertBox message title OK null null 7"));
    dialog.Answer("s3eDialogAlertBox", true);
    EXPECT_EQ(s3eDialogAlertBox(&info), kS3eSuccess);

    // The Java side sends the button first and the id second. The values 1 and 7 differ so that a
    // swap would be noticed.
    ExpectCallback(s3eDialogRegister, s3eDialogUnRegister, DialogCallbackResult, dialog, "native_dialogCallback",
                   {1, 7}, [](void* data) {
                       EXPECT_EQ(static_cast<s3eDialogCallbackData*>(data)->id, 7);
                       EXPECT_EQ(static_cast<s3eDialogCallbackData*>(data)->button, 1);
                   });
}

TEST_F(Bridges, GooglePlayPassesItsArgumentsOn) {
    host->InstallJava(kGooglePlayActivityClass);
    RecordingClass& play = host->InstallJava(kGooglePlayClass);
    // Only this method is given an answer. ShowAllLeaderboards has none and therefore returns
    // false below.
    play.Answer("s3eGooglePlayServicesSubmitScore", true);
    s3eGooglePlayServicesSignIn();
    s3eGooglePlayServicesSignOut();
    s3eGooglePlayServicesLoadCurrentPlayerLeaderboardScore("b", 1, 2);
    s3eGooglePlayServicesLoadPlayerCenteredScores("b", 1, 2, 3, true);
    s3eGooglePlayServicesLoadTopScores("b", 1, 2, 3, false);
    EXPECT_TRUE(s3eGooglePlayServicesSubmitScore("b", 900, true));
    EXPECT_FALSE(s3eGooglePlayServicesShowAllLeaderboards());
    s3eGooglePlayServicesShowLeaderboard("b");
    s3eGooglePlayServicesLoadAchievements();
    s3eGooglePlayServicesUnlockAchievement("a", true);
    s3eGooglePlayServicesIncrementAchievement("a", 4, true);
    s3eGooglePlayServicesRevealAchievement("a", false);
    s3eGooglePlayServicesShowAchievements();
    // ElementsAre compares the order and the number of calls too, so one bridge call that led to
    // two Java calls, or to none, would fail here.
    EXPECT_THAT(
        Transcript(play, "s3eGooglePlayServices"),
        ElementsAre("SignIn", "SignOut", "LoadCurrentPlayerLeaderboardScore b 1 2",
                    "LoadPlayerCenteredScores b 1 2 3 true", "LoadTopScores b 1 2 3 false", "SubmitScore b 900 true",
                    "ShowAllLeaderboards", "ShowLeaderboard b", "LoadAchievements", "UnlockAchievement a true",
                    "IncrementAchievement a 4 true", "RevealAchievement a false", "ShowAchievements"));
}

TEST_F(Bridges, GooglePlayResultsArriveAsRecords) {
    // The callbacks come in through the activity class, but registering for them fails unless the
    // service class is there as well.
    host->InstallJava(kGooglePlayClass);
    RecordingClass& activity = host->InstallJava(kGooglePlayActivityClass);
    const auto expect = [&](s3eGooglePlayServicesCallback id, const char* native, Value argument, auto check) {
        ExpectCallback(s3eGooglePlayServicesRegister, s3eGooglePlayServicesUnRegister, id, activity, native, {argument},
                       check);
    };
    const auto isNull = [](void* data) { EXPECT_EQ(data, nullptr); };
    const auto isId = [](void* data) { EXPECT_STREQ(static_cast<char*>(data), "id"); };
    expect(GooglePlayCallbackSignIn, "native_SignInCallback", {}, isNull);
    expect(GooglePlayCallbackSignOut, "native_SignOutCallback", {}, isNull);
    expect(GooglePlayCallbackAchievementUnlocked, "native_AchievementUnlockedCallback", "id", isId);
    // A null string from Java must arrive as a null pointer; turning it into an empty text would
    // hide the difference from the callback.
    expect(GooglePlayCallbackAchievementRevealed, "native_AchievementRevealedCallback", nullptr, isNull);
    expect(GooglePlayCallbackScoreSubmitted, "native_ScoreSubmittedCallback", "id", isId);

    // Of these codes only 5 has a name. The others must give a null name while the code itself is
    // still passed on, and -1 checks that a negative code does not reach into a table of names.
    for (const int code : {5, 7, -1}) {
        expect(GooglePlayCallbackError, "native_ErrorCallback", code, [=](void* data) {
            const auto& error = *static_cast<s3eGooglePlayServicesErrorInfo*>(data);
            EXPECT_EQ(error.errorCode, code);
            EXPECT_STREQ(error.errorName, code == 5 ? "S3E_GOOGLEPLAYSERVICES_ERROR_SIGNING_IN" : nullptr);
        });
    }

    // The null element still takes its place: the list has two entries, and the second is a blank
    // record whose name is null.
    const ObjectArray achievements{Record({{"name", "Slayer"}, {"totalSteps", 10}}), nullptr};
    expect(GooglePlayCallbackAchievementsLoaded, "native_AchievementsLoadedCallback", achievements, [](void* data) {
        const auto& list = *static_cast<s3eGooglePlayAchievements*>(data);
        ASSERT_EQ(list.count, 2);
        EXPECT_STREQ(list.achievements[0].name, "Slayer");
        EXPECT_EQ(list.achievements[0].totalSteps, 10);
        EXPECT_EQ(list.achievements[1].name, nullptr);
    });

    // The value is 2^32 + 5, and the record's score keeps its lower 32 bits, so 5 arrives.
    const ObjectRef score = Record({{"rank", "1st"}, {"score", 0x1'0000'0005LL}});
    expect(GooglePlayCallbackPlayerScoreLoaded, "native_CurrentPlayerLeaderboardScoreLoadedCallback", score,
           [](void* data) { EXPECT_EQ(static_cast<s3eGooglePlayLeaderboardScore*>(data)->score, 5); });
    expect(GooglePlayCallbackTopScoresLoaded, "native_TopScoresLoadedCallback",
           Record({{"scores", ObjectArray{score}}}),
           [](void* data) { EXPECT_STREQ(static_cast<s3eGooglePlayLeaderboard*>(data)->scores[0].rank, "1st"); });
    // The record has no "scores" field, which gives a null list with a count of 0 beside the id
    // that was read.
    expect(GooglePlayCallbackPlayerCenteredScoresLoaded, "native_PlayerCenteredScoresLoadedCallback",
           Record({{"id", "board"}}), [](void* data) {
               const auto& board = *static_cast<s3eGooglePlayLeaderboard*>(data);
               EXPECT_STREQ(board.id, "board");
               EXPECT_EQ(board.scores, nullptr);
               EXPECT_EQ(board.count, 0);
           });
}

TEST_F(Bridges, GameCirclePassesOnTheArgumentsThatItsClassTakes) {
    const RecordingClass& circle = host->InstallJava(kGameCircleClass);
    const auto filter = s3eGameCircleLeaderboardFilter{8};
    const auto strategy = s3eGameCircleConflictStrategy{2};
    s3eGameCircleInitialize(true, true, true, false);
    s3eGameCircleGetStatus();
    s3eGameCircleIsReady();
    s3eGameCircleGetPlayerAlias("p");
    s3eGameCircleShowAchievementsOverlay();
    s3eGameCircleUpdateAchievement("a", 12.5f, "p");
    s3eGameCircleResetAchievements();
    s3eGameCircleResetAchievement("a", "p");
    // An empty location still leads to a Java call; it is one of the 23 counted below.
    s3eGameCircleSetPopUpLocation({});
    s3eGameCircleShowLeaderboardOverlay("b");
    s3eGameCircleShowLeaderboardsOverlay();
    // Does not fit in 32 bits, so it arrives whole only if the score is passed as a Java long.
    s3eGameCircleSubmitScore("b", 5'000'000'000, "p");
    s3eGameCircleGetLeaderboards("p");
    s3eGameCircleGetScores("b", filter, 5, 10, "p");
    s3eGameCircleGetLocalPlayerScore("b", filter, "p");
    s3eGameCircleHasNewMultiFileGameData();
    s3eGameCircleUnpackNewMultiFileGameData();
    s3eGameCircleSynchronizeBlob(strategy);
    // The length of 4 cuts "bytes" to "byte", and the strategy goes on as the number 2.
    s3eGameCirclenchronizeBlobProgress("d", "bytes", 4, strategy);
    s3eGameCircleSynchronizeMultiFile(strategy);
    s3eGameCircleSynchronizeMultiFileProgress("d", strategy);
    s3eGameCircleRequestRevertBlob();
    s3eGameCircleRequestRevertMultiFile();
    const auto calls = Transcript(circle, "s3eGameCircle");
    // There are 23 bridge calls above, so each must make just one Java call.
    EXPECT_EQ(calls.size(), 23u);
    // Spells out the calls whose arguments are changed, dropped or easily mixed up. GetScores, for
    // example, is given the filter 8 but passes on only "b 5 10 p". The other calls are covered by
    // the count and by Transcript's signature check.
    EXPECT_THAT(calls,
                testing::IsSupersetOf({"Initialize true true true false", "UpdateAchievement a 12.5 p",
                                       "ResetAchievement a p", "SubmitScore b 5000000000 p", "GetScores b 5 10 p",
                                       "GetLocalPlayerScore b p", "nchronizeBlobProgress d byte 2"}));
}

TEST_F(Bridges, GameCircleResultsArrive) {
    RecordingClass& circle = host->InstallJava(kGameCircleClass);
    ASSERT_EQ(s3eGameCircleInit(), kS3eSuccess);
    const auto expect = [&](s3eGameCircleCallback id, const char* native, std::vector<Value> arguments, auto check) {
        ExpectCallback(s3eGameCircleRegister, s3eGameCircleUnRegister, id, circle, native, arguments, check);
    };
    // The status travels in the pointer itself: the callback gets the number 3 as its data and
    // must not dereference it.
    expect(GameCircleCallbackInitialize, "native_onInitializeCallback", {3},
           [](void* data) { EXPECT_EQ(reinterpret_cast<std::intptr_t>(data), 3); });
    expect(GameCircleCallbackPlayerAlias, "native_onGetPlayerAlias", {"Zoë"},
           [](void* data) { EXPECT_STREQ(static_cast<char*>(data), "Zoë"); });
    // The length comes from the byte array and is not sent separately; the two numbers before it
    // are other fields of the blob.
    expect(GameCircleCallbackBlob, "native_onBlobCallBack", {1, 2, ByteArray{8, 9}}, [](void* data) {
        const auto& blob = *static_cast<GameCircleBlobData*>(data);
        EXPECT_EQ(blob.second, 2);
        EXPECT_THAT(std::span(blob.data, blob.length), ElementsAre(8, 9));
    });
}

TEST_F(Bridges, FlurryPassesOnTheArgumentsThatItsClassTakes) {
    const RecordingClass& flurry = host->InstallJava(kFlurryClass);
    s3eFlurrySetUserAge(200);
    // The Java method takes a bool, so three values cannot all be told apart: they lead to two
    // calls, true and then false.
    for (const auto gender : {FlurryGenderUnknown, FlurryGenderMale, FlurryGenderFemale})
        s3eFlurrySetUserGender(gender);
    // No location is needed, since the Java method takes no arguments. In the same way the two
    // session report calls below lose their flag.
    s3eFlurrySetLocation(nullptr);
    s3eFlurrySetSessionReportOnClose(true);
    s3eFlurrySetSessionReportOnPause(true);
    s3eFlurryAppCircleEnable();
    s3eFlurrySetDefaultText("t");
    // The Java method wants the space first, so the first two arguments change places.
    s3eFlurryShowAdBanner(true, "space", 2);
    s3eFlurryShowOfferWall();
    EXPECT_THAT(Transcript(flurry, "s3eFlurry"),
                ElementsAre("SetUserAge 200", "SetUserGender true", "SetUserGender false", "SetLocation",
                            "SetSessionReportOnClose", "SetSessionReportOnPause", "AppCircleEnable", "SetDefaultText t",
                            "ShowAdBanner space true 2", "ShowOfferWall"));
}

}  // namespace
