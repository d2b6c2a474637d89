/*
 * Checks how tracking calls reach two recorded Java classes that stand in for the analytics
 * services. The fixture starts a session before each test body; the tests then send events through
 * the static Tracking calls and compare the recorded arguments. Session state such as the category
 * carries from call to call, so the order of calls matters.
 */
#include "platform/tracking.h"

#include <gmock/gmock.h>

#include "platform/build_settings.h"
#include "platform/java/class_paths.h"
#include "support/platform_fixture.h"

namespace {

using testing::ElementsAre;

constexpr const char* kGoogleEvent = "s3eGoogleAnalitycLogEvent";
constexpr const char* kFlurryEvent = "s3eFlurryLogEventWithParam";

class Analytics : public Testing::PlatformTest {
protected:
    Analytics() {
        GetBuildSettings().flurryApiKey = "KEY";
        Tracking::StartTracking();
    }

    // These initialisers run before the constructor body, so both classes are installed by the
    // time StartTracking is called there.
    Testing::RecordingClass& google = host->InstallJava(kGoogleAnalyticsClass);
    Testing::RecordingClass& flurry = host->InstallJava(kFlurryClass);
};

TEST_F(Analytics, EventsGoToBothServicesUnderTheCategoryOfTheSession) {
    Tracking::SetCategory("Menu");
    // The map sorts its keys, so "bc" comes before "gold"; each entry ends in a newline, and the
    // empty value leaves a bare one: "\n5\n".
    Tracking::Track("Win", {{"gold", "5"}, {"bc", ""}}, true);
    Tracking::TrackError("Oops", "why");
    Tracking::EndTracking();
    Tracking::StartTracking();
    // The new session has no category, hence the nullptr, and without parameters no kFlurryEvent
    // call is recorded.
    Tracking::Track("Play");

    EXPECT_THAT(google.CallsOf(kGoogleEvent), ElementsAre(ElementsAre("Menu", "Win", "", "bc\ngold\n", "\n5\n", 0),
                                                          ElementsAre(nullptr, "Play", "", "", "", 0)));
    EXPECT_THAT(flurry.CallsOf(kFlurryEvent), ElementsAre(ElementsAre("Win", "bc\ngold\n", "\n5\n", true)));
    EXPECT_THAT(flurry.CallsOf("s3eFlurryLogError"), ElementsAre(ElementsAre("Oops", "why")));
    EXPECT_THAT(flurry.CallsOf("s3eFlurryStart"), ElementsAre(ElementsAre("KEY"), ElementsAre("KEY")));
    EXPECT_EQ(flurry.Count("s3eFlurryEnd"), 1);
    EXPECT_EQ(google.Count("s3eGoogleAnalitycEnd"), 1);
}

TEST_F(Analytics, AnEventCarriesItsFirst31Parameters) {
    std::map<std::string, std::string> parameters;
    // Two-digit keys sort as text in numeric order, so the 31st is 10 + 30 = 40.
    for (int i = 10; i < 50; ++i) parameters[std::to_string(i)] = 'v';
    Tracking::Track("Many", parameters);
    EXPECT_THAT(flurry.CallsOf(kFlurryEvent).at(0)[1].CString(), testing::EndsWith("\n39\n40\n"));
}

TEST_F(Analytics, OverlongParametersCostOneServiceTheParametersAndTheOtherTheEvent) {
    // With its newline the key list takes 1022 characters and passes; the value list below takes
    // 1023 and does not.
    Tracking::Track("Fits", {{std::string(1021, 'k'), "v"}});
    Tracking::Track("TooLong", {{"k", std::string(1022, 'v')}});
    EXPECT_EQ(flurry.Count(kFlurryEvent), 1);
    EXPECT_THAT(google.CallsOf(kGoogleEvent).at(1), ElementsAre(nullptr, "TooLong", "", "", "", 0));
}

TEST_F(Analytics, WithoutFlurryAnEventLosesItsParameters) {
    host->GetDirector().GetJava().Install(kFlurryClass, nullptr);
    // Started again because the fixture's session began with the class still installed.
    EXPECT_EQ(Tracking::StartTracking(), 0);
    Tracking::Track("Win", {{"gold", "5"}});
    EXPECT_THAT(google.CallsOf(kGoogleEvent), ElementsAre(ElementsAre(nullptr, "Win", "", "", "", 0)));
}

}  // namespace
