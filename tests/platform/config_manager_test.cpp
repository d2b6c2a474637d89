/*
 * Follows the settings of ConfigManager through one or more program starts. A new start is played
 * by calling Initialize again within one test, so values pass from run to run through the user
 * files and not through the object. Around this, the tests look at defaults, at the counting
 * towards the rating prompt, at the announcement of changes and at values read from assets or from
 * the host.
 */
#include "platform/config_manager.h"

#include <gmock/gmock.h>

#include "model/game_event.h"
#include "platform/java/class_paths.h"
#include "platform/tracking.h"
#include "support/platform_fixture.h"

namespace {

class Settings : public Testing::PlatformTest {
protected:
    // Counts as a program start, with effects of its own: it raises the number of runs. Use the
    // returned reference only until the next start.
    static ConfigManager& StartUp() {
        ConfigManager::Initialize();
        return *ConfigManager::Instance();
    }
};

struct EventCounter : IUnknownObject {
    void OnEvent(IUnknownObject*, Model::EventArg*) { ++count; }
    int count = 0;
};

TEST_F(Settings, AMissingOrDamagedFileGivesTheDefaults) {
    // The damaged file is written over whatever the first pass left, so the run count is 1 again.
    // A missing file is normal and logs nothing, while a damaged one is logged once.
    for (const bool damaged : {false, true}) {
        if (damaged) userFiles.Write("ConfigLite.xml", "garbage");
        const ConfigManager& config = StartUp();
        EXPECT_TRUE(config.IsSound());
        EXPECT_FALSE(config.IsMusic());
        EXPECT_TRUE(config.IsHintsEnabled());
        EXPECT_FALSE(config.IsBloodEnabled());
        EXPECT_EQ(config.Age(), ConfigManager::kNoAge);
        EXPECT_EQ(config.NumberOfRuns(), 1);
        EXPECT_EQ(log.Count("ConfigLite.xml"), damaged ? 1 : 0);
    }
}

TEST_F(Settings, EveryStoredValueOutlivesTheRun) {
    ConfigManager& first = StartUp();
    first.IsSound(false);
    first.IsMusic(true);
    first.IsHintsEnabled(false);
    first.IsBloodEnabled(false);
    first.Age(31);
    first.Rate(ConfigManager::RateDeclined);
    first.SetCookies(5'000'000'000);
    EXPECT_EQ(first.GetPrevCookies(), 5'000'000'000);
    // Leaves the previous count at 5,000,000,000, as the next run confirms. The two values also
    // show that numbers beyond 32 bits and below zero survive storage.
    first.SetCookies(-6);
    first.SetFirstCookies(7);
    first.GameSpeedMode(GameSpeedQuick);
    // Contains characters that XML must escape, so it comes back unchanged only if writing and
    // reading agree on that.
    first.VisitorID("a<\"b");

    ConfigManager& next = StartUp();
    // Without this, blood would read as disabled whatever was stored, and the expectation below
    // would prove nothing.
    next.IsBloodAvailable(true);
    next.IsMotionBlurAvailable(true);
    EXPECT_FALSE(next.IsSound());
    EXPECT_TRUE(next.IsMusic());
    EXPECT_FALSE(next.IsHintsEnabled());
    EXPECT_FALSE(next.IsBloodEnabled());
    EXPECT_TRUE(next.IsMotionBlurEnabled());
    EXPECT_EQ(next.Age(), 31);
    EXPECT_EQ(next.Rate(), ConfigManager::RateDeclined);
    EXPECT_EQ(next.GetCookies(), -6);
    EXPECT_EQ(next.GetPrevCookies(), 5'000'000'000);
    EXPECT_EQ(next.GetFirstCookies(), 7);
    EXPECT_EQ(next.VisitorID(), "a<\"b");
    // The exception among the values set above: the quick speed lasts for its run only.
    EXPECT_TRUE(next.IsGameSpeedModeNormal());
}

TEST_F(Settings, TheThirtiethRunMakesTheRatingPromptDueUntilANewVersion) {
    StartUp().IsMusic(true);
    // With 28 set, the next start is still counting. After CalculateRate and one more start the
    // prompt is due, and from then on the count reads 0.
    ConfigManager::Instance()->NumberOfRuns(28);
    EXPECT_EQ(StartUp().Rate(), ConfigManager::RateCounting);
    ConfigManager::Instance()->CalculateRate();
    EXPECT_EQ(StartUp().Rate(), ConfigManager::RateDue);
    EXPECT_EQ(StartUp().NumberOfRuns(), 0);

    ConfigManager::Instance()->NumberOfRuns(12);
    // A new version starts the count afresh at 1 instead of going on to 13, but the player's
    // settings, here the music, are kept.
    host->system.version = "2.0.0";
    const ConfigManager& updated = StartUp();
    EXPECT_EQ(updated.Rate(), ConfigManager::RateCounting);
    EXPECT_EQ(updated.NumberOfRuns(), 1);
    EXPECT_TRUE(updated.IsMusic());
}

TEST_F(Settings, OnlyAChangedSwitchIsAnnounced) {
    Testing::RecordingClass& flurry = host->InstallJava(kFlurryClass);
    Tracking::StartTracking();
    const auto events = MakeRef<EventCounter>();
    ObserveGameEvent(GameEventSoundOnOff, events.Get(), &EventCounter::OnEvent);

    // Sound is on by default, so this changes nothing and must not raise the event.
    StartUp().IsSound(true);
    EXPECT_EQ(events->count, 0);
    ConfigManager::Instance()->IsSound(false);
    EXPECT_EQ(events->count, 1);
    using testing::ElementsAre;
    // The switch is tracked as a pair of timed events: turning the sound off starts the "off"
    // event and ends the "on" event.
    EXPECT_THAT(flurry.CallsOf("s3eFlurryLogEvent"), ElementsAre(ElementsAre("Sound_Off_Event", true)));
    EXPECT_THAT(flurry.CallsOf("s3eFlurryEndTimedEvent"), ElementsAre(ElementsAre("Sound_On_Event")));
}

TEST_F(Settings, AScalingThatIsNoPositiveNumberCountsAsOne) {
    assets.Write("GraphicsConfiguration.xml", R"(<Configuration>
        <GameEngineConfiguration><Scaling>1.5</Scaling><ScalingHD>0</ScalingHD></GameEngineConfiguration>
        <UIEngineConfiguration><Scaling>-2</Scaling><ScalingHD>2</ScalingHD></UIEngineConfiguration>
    </Configuration>)");
    const ConfigManager& c = StartUp();
    // 1.5 and 2 are taken as they are, while 0, -2 and the missing value for the last field each
    // become 1.
    EXPECT_THAT((std::array{c.gameScaling, c.gameScalingHD, c.uiScaling, c.uiScalingHD, c.uiScalingPadHD}),
                testing::ElementsAre(1.5f, 1, 1, 2, 1));
}

TEST_F(Settings, AdvertsStartOnOnlyWhereTheHostHasThem) {
    EXPECT_FALSE(StartUp().IsAdEnabled());
    host->InstallJava(kAdClass);
    // The first run's "off" came from the missing class and must not be stored as if the player
    // had chosen it.
    EXPECT_TRUE(StartUp().IsAdEnabled());
}

}  // namespace
