/*
 * Gives the game frames of a chosen length and records which time steps reach the world. A clock
 * added to the world as an operation writes down its steps, so an empty record means that the
 * world stood still. The tests use this to see what halts the world: a full-screen advert, the
 * quit prompt and the end of the game. Keys and quit answers go in between frames, and the next
 * frame shows their effect.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "ads/ad_engine.h"
#include "ads/advert_view.h"
#include "core/async_block_operation.h"
#include "engine/events.h"
#include "game/session/game.h"
#include "game/session/session_fixture.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "model/game_event_args.h"
#include "model/operation.h"
#include "model/properties.h"
#include "platform/audio/sound_manager.h"
#include "platform/config_manager.h"
#include "platform/crypto_service.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/graphics/iw_gx.h"
#include "screens/menus/user_interface.h"

namespace Testing {
namespace {

// Writes down the world time of every step it is given.
class WorldClock : public Model::Operation {
public:
    void update(int ms) override { steps.push_back(ms); }
    bool isObjectDeallocated() override { return false; }
    void FreeResources() override {}

    std::vector<int> steps;
};

class FrameLoop : public SessionTest {
protected:
    void SetUp() override {
        Start();
        clock = MakeRef<WorldClock>();
        CWorld::Instance()->AddOperation(clock);
        // No level is played in these tests, so the world is set running by hand; paused, it would
        // give the clock nothing to write down.
        CWorld::Instance()->Resume();
    }

    // The world steps of one frame of `ms`.
    std::vector<int> StepsOf(int ms) {
        clock->steps.clear();
        // The frame function is called directly, not through the host, so that the test decides
        // how long the frame was.
        Game()->mainThread(ms);
        return clock->steps;
    }

    void AnswerQuitPrompt(bool quit) {
        Model::EventArg answer;
        // The answer travels as a boolean property of the event's argument: true quits, false goes
        // back to the game.
        answer.MakeProperties().SetBoolProperty(quitGameProperty, quit);
        PostGameEvent(GameEventGameExit, nullptr, &answer);
    }

    UserInterface::UserInterface& Interface() { return *Game()->GetUserInterface(); }

    AutoRef<WorldClock> clock;
};

TEST_F(FrameLoop, FrameTimeIsCappedAndDoubledForTheWorldInQuickMode) {
    // The cap of 128 applies after the doubling: in quick mode 50 becomes 100, 70 becomes 140 and
    // is cut to 128, and 300 also ends at 128, not at 256.
    const struct {
        bool quick;
        int frameMs;
        int worldMs;
    } kCases[] = {{false, 16, 16}, {false, 300, 128}, {true, 50, 100}, {true, 70, 128}, {true, 300, 128}};
    for (const auto& c : kCases) {
        ConfigManager::Instance()->GameSpeedMode(c.quick ? GameSpeedQuick : GameSpeedNormal);
        // The expected vector has one element, so this also checks that quick mode takes one
        // longer step and not two steps.
        EXPECT_EQ(StepsOf(c.frameMs), std::vector{c.worldMs}) << c.frameMs << (c.quick ? " quick" : "");
    }
}

TEST_F(FrameLoop, AFullScreenAdvertStopsEverything) {
    int blocksRun = 0;
    // The block waits for a frame to run it. An advert holds it back without losing it: it runs
    // once, in the first frame after closing.
    Model::AsyncBlockOperation::Async([&] { ++blocksRun; });
    onShowFullAd(nullptr, nullptr);
    EXPECT_TRUE(StepsOf(16).empty());
    EXPECT_EQ(blocksRun, 0);

    onHideFullAd(nullptr, nullptr);
    EXPECT_EQ(StepsOf(16), std::vector{16});
    EXPECT_EQ(blocksRun, 1);
}

TEST_F(FrameLoop, AFullScreenAdvertSilencesTheGameUntilItCloses) {
    // Both settings are switched on first, so the silence below can come only from the advert.
    ConfigManager::Instance()->IsMusic(true);
    ConfigManager::Instance()->IsSound(true);
    auto& sound = *IwGetSoundManager();
    onShowFullAd(nullptr, nullptr);
    EXPECT_FALSE(sound.IsMusicEnabled());
    EXPECT_FALSE(sound.IsSoundEnabled());
    sound.SetSoundEnabled(true, true);
    EXPECT_FALSE(sound.IsSoundEnabled()) << "locked while the advert shows";

    // Closed while the game is in the background: the music waits for the foreground.
    host->GetDirector().Pause();
    onHideFullAd(nullptr, nullptr);
    EXPECT_FALSE(sound.IsMusicEnabled());
    // Sound effects are allowed again as soon as the advert closes, even in the background; only
    // the music waits.
    EXPECT_TRUE(sound.IsSoundEnabled());
    EXPECT_TRUE(ConfigManager::Instance()->IsMusic()) << "the settings stay";
}

TEST_F(FrameLoop, TheBackKeyAsksBeforeQuittingAndTheWorldWaitsForTheAnswer) {
    host->PressKey(Engine::kKeyBack);
    EXPECT_TRUE(StepsOf(16).empty());
    EXPECT_TRUE(Interface().IsExitMenuShow());
    EXPECT_TRUE(StepsOf(16).empty()) << "the prompt is still open";

    AnswerQuitPrompt(false);
    EXPECT_FALSE(Interface().IsExitMenuShow());
    EXPECT_EQ(CGame::exitKind, ExitNone);
    EXPECT_EQ(StepsOf(16), std::vector{16});
}

TEST_F(FrameLoop, TheBackKeyFirstClosesAPartnerAppsPanel) {
    ConfigManager::Instance()->adsEnabled = true;
    auto& panel = *UserInterface::AdvertView::Instance();
    // The panel is given its image before it is shown, as if the download had finished.
    panel.OnImageLoaded("Theme\\Textures\\Both\\ImageExitGameUnion.png", "https://example.org/app", 1);
    panel.ShowAdInView(Retain(&Interface().Holst()));
    ASSERT_TRUE(panel.IsAdShow());

    host->PressKey(Engine::kKeyBack);
    StepsOf(16);
    EXPECT_FALSE(panel.IsAdShow());
    EXPECT_FALSE(Interface().IsExitMenuShow());
    EXPECT_EQ(CGame::exitKind, ExitNone);

    // One press closes one thing, so it takes a second press to reach the quit prompt.
    host->PressKey(Engine::kKeyBack);
    StepsOf(16);
    EXPECT_TRUE(Interface().IsExitMenuShow());
}

TEST_F(FrameLoop, AnAnswerWithoutItsPropertyChangesNothing) {
    host->PressKey(Engine::kKeyBack);
    StepsOf(16);
    // Two incomplete answers are tried, one without an argument and one whose argument has no
    // properties. Neither may count as yes or no, so the question stays open.
    PostGameEvent(GameEventGameExit);
    Model::EventArg noBag;
    PostGameEvent(GameEventGameExit, nullptr, &noBag);
    EXPECT_EQ(CGame::exitKind, ExitBackKey);
    EXPECT_TRUE(Interface().IsExitMenuShow());
}

TEST_F(FrameLoop, QuittingSavesOnceAsksToFinishAndThenOnlyDraws) {
    Model::GoldEvent checkpoint(0, 0, false);
    Game()->SaveState(nullptr, &checkpoint);
    const std::string saveFile = WritablePathToResource(CGame::kSaveFileName);

    s3eDeviceCalls(DeviceCallbackExit, nullptr);
    EXPECT_TRUE(FileExists(saveFile)) << "the exit callback saves";
    // The file is deleted so that any second save would show up as a new one.
    RemoveWritableFile(CGame::kSaveFileName);

    AnswerQuitPrompt(true);
    EXPECT_TRUE(StepsOf(16).empty());
    EXPECT_EQ(host->Utility().Count("finishApp"), 1);
    EXPECT_FALSE(FileExists(saveFile)) << "the save on quit is done once";

    // The second frame after the answer must not ask the host to finish again, though it still has
    // to draw.
    EXPECT_TRUE(StepsOf(16).empty());
    EXPECT_FALSE(IwGxDrawRenderNodes().empty()) << "it still draws";
    EXPECT_EQ(host->Utility().Count("finishApp"), 1);

    host->GetApplication().DidEnterBackground();
    EXPECT_FALSE(FileExists(saveFile)) << "nor does the host's last trip to the background save again";
}

TEST_F(FrameLoop, ComingBackToTheForegroundClosesAForgottenPrompt) {
    host->PressKey(Engine::kKeyBack);
    StepsOf(16);
    host->GetApplication().DidEnterBackground();
    host->GetApplication().WillEnterForeground();
    // The pending exit has to be cleared along with the prompt, or the world would go on waiting
    // for an answer that nobody can give.
    EXPECT_EQ(CGame::exitKind, ExitNone);
    EXPECT_FALSE(Interface().IsExitMenuShow());
}

}  // namespace
}  // namespace Testing
