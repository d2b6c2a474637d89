/*
 * Drives the whole game frame by frame on the headless host and checks how it starts, restarts,
 * pauses and ends. A table of probes tells at a given moment whether the services are all there or
 * all gone. There is no host before Launch or Start, and Quit ends the game together with its
 * host. The order the tests rely on is one frame for the splash, one that makes the services and
 * one that first runs the game.
 */
#include <gtest/gtest.h>

#include "ads/advert_view.h"
#include "core/async_block_operation.h"
#include "core/autorelease_pool.h"
#include "engine/director.h"
#include "game/field/camera.h"
#include "game/field/object_collision_manager.h"
#include "game/field/plane_road.h"
#include "game/field/small_object_allocator.h"
#include "game/level/level_specific_data.h"
#include "game/level/preload_archive_manager.h"
#include "game/session/game.h"
#include "game/session/root_scene.h"
#include "game/session/session_fixture.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "objects/balance/game_object_relationship.h"
#include "objects/body_factory.h"
#include "objects/weapons/weapon_factory.h"
#include "particles/effect_factory.h"
#include "platform/audio/sound_manager.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "platform/image_manager.h"
#include "platform/input/touch_manager.h"
#include "render/animation/animation_object_manager.h"
#include "render/isometry_graphic_engine.h"
#include "render/sprite/image_format.h"
#include "render/tower_shape_radius.h"
#include "screens/menus/user_interface.h"
#include "sound/sound_engine.h"
#include "sound/sound_factories.h"
#include "stats/game_center.h"
#include "stats/statistics_manager.h"
#include "support/log_capture.h"
#include "ui/drawing/texture.h"

namespace Testing {
namespace {

struct Service {
    const char* name;
    bool (*exists)();
};

// The lambda captures nothing, so it converts to a plain function pointer and services of
// unrelated types fit one table. Instance is asked when the pointer is called, not when the table
// is built, so one entry serves before, during and after a run.
template <class T>
constexpr Service Named(const char* name) {
    return {name, [] { return T::Instance() != nullptr; }};
}

// The sound manager is reached through a free function, so its entry is written out by hand. A new
// service has to be added here to be covered by the start-up and teardown checks.
const Service kServices[] = {
    Named<SmallObjectAllocator>("small-object allocator"),
    Named<GameEventBus>("event bus"),
    Named<Level::PreloadArchiveManager>("preload"),
    Named<ConfigManager>("settings"),
    Named<UserInterface::AdvertView>("partner-app panel"),
    {"sound manager", [] { return IwGetSoundManager() != nullptr; }},
    Named<Sound::SoundEngine>("sound engine"),
    Named<UserInterface::ManagerUITexturesPreloder>("interface textures"),
    Named<ObjectGenerator::LevelSpecificData>("level balance"),
    Named<Statistics::StatisticsManager>("statistics"),
    Named<Statistics::GameCenter>("game centre"),
    Named<ImageMannagerImp<ImageFormat>>("sprite frame cache"),
    Named<ImageMannagerImp<UserInterface::UITexture>>("interface texture cache"),
    Named<AnimationObjectManager>("animations"),
    Named<ObjectGenerator::GameObjectRelationShip>("combat rules"),
    Named<ObjectGenerator::AbstractFactoryCBody>("body factory"),
    Named<ObjectGenerator::AbstractWeaponFactory>("weapon factory"),
    Named<ObjectGenerator::AbstractEffectFactory>("effect factory"),
    Named<ObjectGenerator::UISoundFactory>("interface sounds"),
    Named<TowerShapeRadius>("range ring"),
    Named<PlaneRoad>("map grid"),
    Named<DisplayManager>("display"),
    Named<Camera>("camera"),
    Named<Collision::ObjectCollisionManager>("collision pools"),
    Named<CWorld>("world"),
    Named<IsometryGraphicEngine>("renderer"),
    Named<TouchManager>("touches"),
};

// EXPECT rather than ASSERT, so that one run names each service in the wrong state.
void ExpectServices(bool exist, const char* when) {
    for (const Service& service : kServices) EXPECT_EQ(service.exists(), exist) << service.name << " " << when;
}

using StartUp = SessionTest;

TEST_F(StartUp, TheSplashComesFirstThenTheServicesThenTheGame) {
    Launch();
    int blocksRun = 0;
    host->Frame();
    EXPECT_TRUE(Root().IsSplashShown());
    EXPECT_EQ(Root().State(), RootScene::StartUpSplash);
    ExpectServices(false, "on the splash's frame");

    // The services are made under the splash, so after this frame both are there.
    host->Frame();
    ExpectServices(true, "once created");
    ASSERT_NE(Game(), nullptr);
    EXPECT_TRUE(Root().IsSplashShown());
    // Queued after the second frame and counted after the third: the expected 1 rules out a block
    // that is dropped or run twice.
    Model::AsyncBlockOperation::Async([&] { ++blocksRun; });
    host->Frame();
    EXPECT_EQ(Root().State(), RootScene::StartUpRunning);
    EXPECT_FALSE(Root().IsSplashShown());
    EXPECT_EQ(blocksRun, 1) << "the frame that removes the splash runs the game";
    EXPECT_EQ(Game()->GetUserInterface()->GetBuilderType(), UserInterface::BuilderMainMenu);
}

TEST_F(StartUp, ASplashThatCannotBeReadIsLeftOut) {
    // The file has to be in place before the first frame, which already shows the splash.
    userFiles.Write("ImageLoading.png", "not a picture");
    // Hides the fixture's member of the same name, so the count below is read from this capture
    // alone.
    const LogCapture log;
    Launch();
    host->Frame();
    EXPECT_FALSE(Root().IsSplashShown());
    EXPECT_EQ(log.Count("ImageLoading.png"), 1);
    // One of the three start-up frames has run, so 3 - 1 = 2 more reach the running state, with or
    // without a splash.
    Frames(kStartUpFrames - 1);
    EXPECT_EQ(Root().State(), RootScene::StartUpRunning);
    ASSERT_NE(Game(), nullptr);
}

TEST_F(StartUp, APortraitFrameIsTurnedToLandscape) {
    Start({.width = 1080, .height = 1920});
    const Engine::Size design = host->GetDirector().DesignSize();
    EXPECT_EQ(design.width, 1920);
    EXPECT_EQ(design.height, 1080);
    EXPECT_FLOAT_EQ(host->GetDirector().AnimationInterval(), 1.0f / 60);
}

TEST_F(StartUp, FrameTimesRoundHalfAwayFromZero) {
    // 0.0165 s is 16.5 ms and becomes 17, while 0.0164 s is 16.4 ms and becomes 16.
    const struct {
        float seconds;
        int ms;
    } kCases[] = {{0.0165f, 17}, {0.0164f, 16}, {0.0f, 0}, {0.128f, 128}, {1.0f, 1000}};
    for (const auto& c : kCases) EXPECT_EQ(FrameMilliseconds(c.seconds), c.ms) << c.seconds;
}

TEST_F(StartUp, TeardownReleasesEveryServiceAndTheGameStartsAgain) {
    // The second run starts in the same process, so anything left over from the first would get in
    // its way here.
    for (int run = 0; run < 2; ++run) {
        Start();
        ASSERT_NE(Game(), nullptr) << "run " << run;
        EXPECT_EQ(Game()->GetUserInterface()->GetBuilderType(), UserInterface::BuilderMainMenu);
        // With a level on the field, its monsters and their effects, so that teardown has all of it to let go.
        EnterLevel("Level1");
        ASSERT_EQ(Game()->GetUserInterface()->GetBuilderType(), UserInterface::BuilderPlay) << "run " << run;
        // Waits at most 1500 frames for the first unit. A paused world is sent the dismissal of a
        // help message before its next frame, so that a message does not use up the wait.
        for (int frame = 0; frame < 1500 && CWorld::Instance()->Units().empty(); ++frame) {
            if (CWorld::Instance()->IsPaused()) PostGameEvent(GameEventDismissHelpMessage);
            host->Frame();
        }
        EXPECT_FALSE(CWorld::Instance()->Units().empty()) << "run " << run;
        Quit();
        ExpectServices(false, "after teardown");
        // The pool manager is not in the table, so its end is checked on its own.
        EXPECT_EQ(AutoreleasePoolManager::Instance(), nullptr);
    }
}

TEST_F(StartUp, ASceneGoneBeforeItsServicesReleasesNothing) {
    Launch();
    host->Frame();
    // Only the splash's frame has run, so the game has made no services yet and Quit has to leave
    // this one standing.
    ConfigManager::Initialize();  // stands for a service that somebody else made
    Quit();
    EXPECT_NE(ConfigManager::Instance(), nullptr);
    // Ended by hand, or the settings would outlive the test.
    ConfigManager::Terminate();
}

TEST_F(StartUp, ASizeChangeDoesNothingBeforeTheServicesOrForTheSameSize) {
    Launch();
    host->Frame();
    // The request is dropped this early: the frame stays at 1280 by 720, the size of a launch
    // without options.
    host->GetApplication().ScreenSizeChanged(800, 600);
    EXPECT_EQ(host->GetDirector().FrameSize(), (Engine::Size{1280, 720}));

    // The splash's frame has already run, so these three go one frame past start-up.
    Frames(kStartUpFrames);
    CGame* game = Game();
    host->GetApplication().ScreenSizeChanged(1280, 720);
    host->Frame();
    EXPECT_EQ(Game(), game);
}

TEST_F(StartUp, ASizeChangeStartsTheGameAgainOnTheNewDesign) {
    Start();
    host->GetApplication().ScreenSizeChanged(1024, 768);
    EXPECT_EQ(host->GetDirector().DesignSize(), (Engine::Size{1024, 768}));
    // The design changes at once but the game only on this frame, which drops the old one and
    // shows the splash again. The two frames after it bring back the services and the menu.
    host->Frame();
    EXPECT_EQ(CWorld::Instance(), nullptr) << "the old game is gone before the new one's services are made";
    EXPECT_TRUE(Root().IsSplashShown());
    Frames(kStartUpFrames - 1);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->GetUserInterface()->GetBuilderType(), UserInterface::BuilderMainMenu);
}

TEST_F(StartUp, TheBackgroundSilencesTheGameAndTheForegroundKeepsThePlayersSwitches) {
    Start();
    // Music and sound are set differently, so the return to the foreground has to follow each
    // setting and cannot simply turn both on.
    ConfigManager::Instance()->IsMusic(false);
    ConfigManager::Instance()->IsSound(true);
    host->GetApplication().DidEnterBackground();
    EXPECT_TRUE(host->GetDirector().IsPaused());
    EXPECT_FALSE(host->GetDirector().IsAnimating());
    EXPECT_FALSE(IwGetSoundManager()->IsSoundEnabled());
    EXPECT_FALSE(IwGetSoundManager()->IsMusicEnabled());
    EXPECT_TRUE(ConfigManager::Instance()->IsSound()) << "the settings stay";

    host->GetApplication().WillEnterForeground();
    EXPECT_FALSE(host->GetDirector().IsPaused());
    EXPECT_TRUE(host->GetDirector().IsAnimating());
    EXPECT_TRUE(IwGetSoundManager()->IsSoundEnabled());
    EXPECT_FALSE(IwGetSoundManager()->IsMusicEnabled());
}

}  // namespace
}  // namespace Testing
