/*
 * Drives the sound engine against a fake audio host and checks what reached that host: which files
 * were started, at what volume and in which state. The fixture writes an effect list, starts the
 * sound library and then the engine; each test then plays through the engine, a helper or a game
 * object's sound table and reads the host's list of plays. That list only grows within a test, so
 * counts build up from one step to the next. Tests of fading also start the display, camera and
 * graphic engine, because volume depends on the view.
 */
#include "sound/sound_engine.h"

#include <gmock/gmock.h>

#include "game/field/camera.h"
#include "platform/audio/sound_manager.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "render/isometry_graphic_engine.h"
#include "sound/positional_volume.h"
#include "sound/sound_factories.h"
#include "sound/sound_game_object.h"
#include "support/platform_fixture.h"

namespace {

using namespace Sound;
using namespace ObjectGenerator;
using testing::ElementsAre;
using Names = std::set<std::string>;

// Tests move this position between calls to change how far away a bound sound is heard.
struct Source : SoundInstBindInfoDelegate {
    vector3d GetSoundObjectPosition() override { return position; }
    vector3d position;
};

// Every effect of the catalogue is there, ungrouped and at volume 1.
class Sounds : public Testing::PlatformTest {
protected:
    // The group file has to exist before the engine starts, since the effects are preloaded during
    // start-up. Each catalogue name becomes one line such as ./ButtonClick1.wav.
    Sounds() {
        std::string files;
        for (const std::string_view name : kSoundResourceNames) files.append("./").append(name).append(".wav\n");
        assets.Write("Sound/sound.group", "CIwResGroup {" + files + "}");
        ConfigManager::Initialize();
        IwSoundInit();
        SoundEngine::Initialize();
    }
    // The view's singletons are ended here for every test, including those that did not start
    // them. The engine goes last.
    ~Sounds() override {
        IsometryGraphicEngine::Terminate();
        Camera::Terminate();
        SoundEngine::Terminate();
    }

    static SoundEngine& Engine() { return *SoundEngine::Instance(); }
    static CIwSoundManager& Manager() { return *IwGetSoundManager(); }
    // The result is null for a kind that has no sounds, so callers that walk over many kinds must
    // check it.
    static AutoRef<SoundActionHelper> TableOf(EnumCBody kind) { return ConcreteFactoryCBodySound().Create(kind); }

    // The names that many plays of an action bring up.
    Names Repertoire(const AutoRef<SoundActionHelper>& table, int action) {
        // Earlier plays stay in the host's list, so only those from this index on belong to this
        // call.
        const size_t before = host->audio.played.size();
        // The choice is random, so many plays are needed to see each variant. With three equally
        // likely variants, the chance of missing one in 60 plays is about 1 in 10 billion.
        for (int i = 0; i < 60; ++i) {
            table->PlaySoundForAction(action, false, nullptr, false);
            // Stopping after each play keeps one round's sound from overlapping the next.
            Manager().StopAll();
        }
        Names names;
        for (const auto& sound : std::span(host->audio.played).subspan(before)) {
            // The stem drops the folder and the extension, so a path ending in Goblin_Die1.wav
            // gives Goblin_Die1, and the set merges repeats.
            names.insert(std::filesystem::path(sound.path).stem());
        }
        return names;
    }

    float VolumeOfTrack(MusicTypes track, const CIwSoundParams* params = nullptr) {
        Engine().PlayMusic(track, kPlayMusicOnce, params);
        // The host's last play is read only after two updates of the manager, which give the new
        // track time to start.
        Manager().Update();
        Manager().Update();
        return host->audio.played.back().volume;
    }
};

TEST(PositionalVolume, FallsEvenlyToNothingAtOneAndAHalfWindows) {
    // The window is 1024 wide with its centre at (612, 338), so silence begins 1.5 * 1024 = 1536
    // away. A point on the left edge is 512 away and gives 1 - 512 / 1536 = 2/3. The width sets
    // the range vertically too: 1024 below the centre gives 1/3.
    constexpr PixelRect kWindow{100, 50, 1124, 626};
    const std::pair<vector2d<float>, float> kCases[] = {
        {{612, 338}, 1},
        {{612.4f, 337.5f}, 1},
        {{100, 338}, 2 / 3.0f},
        {{612, 338 + 1024}, 1 / 3.0f},
        {{612 + 768, 338}, 1 - 800 / 1536.0f},  // the rough square root
        {{612 + 1536, 338}, 0},
        {{612, 338 + 65536}, 0},  // whose square is 0 in 32 bits
        {{-1e30f, -1e30f}, 0},
        {{NAN, 338}, 0},
    };
    for (const auto& [point, volume] : kCases) {
        EXPECT_NEAR(PositionalVolume(point, kWindow), volume, 1e-6) << point.x << ' ' << point.y;
    }
    // An empty window has no width to measure by and must give silence, not a division by zero.
    EXPECT_EQ(PositionalVolume({0, 0}, {}), 0);
}

TEST_F(Sounds, ABoundEffectFadesWithDistanceAndAFaintOneDoesNotStart) {
    const auto source = MakeRef<Source>();
    const CIwSoundParams half{.volume = 0.5f};
    // Without a view there is nothing to measure the distance from, so a bound effect is refused.
    EXPECT_FALSE(Engine().playSound(SFX_Goblin_Die1, source, false, &half)) << "there is no view yet";

    DisplayManager::Initialize();
    Camera::Initialize();
    IsometryGraphicEngine::Initialize();
    ScreenBox& box = IsometryGraphicEngine::Instance()->GetScreenBox();
    // A box 1024 wide around the origin puts silence at 1536, so the source's coordinates are
    // directly its offsets from the centre.
    box.left = box.top = -512;
    box.right = box.bottom = 512;

    // At 1450 the fade leaves about 1 - 1450 / 1536 = 0.056, and half of that, 0.028, is too faint
    // to start.
    source->position = {1450, 0, 0};
    EXPECT_FALSE(Engine().playSound(SFX_Goblin_Die1, source, false, &half));
    source->position = {0, 512, 0};
    const AutoRef<CIwSoundInstSafe> sound = Engine().playSound(SFX_Goblin_Die1, source, false, &half);
    // A single play shows that the two refused calls did not reach the host.
    ASSERT_EQ(host->audio.played.size(), 1u);
    EXPECT_FLOAT_EQ(host->audio.played[0].volume, 0.5f * 2 / 3);

    // Distance is measured again on update: 1024 away gives 1/3, times the requested 0.5. A sound
    // that already plays follows its source.
    source->position = {1024, 0, 0};
    sound->update(16);
    EXPECT_FLOAT_EQ(sound->Inst()->volume, 0.5f / 3);
    sound->FreeResources();
    // The count is back to the test's own reference, so the handle has dropped the source while
    // the voice plays on.
    EXPECT_EQ(source->NumberOfReference(), 1);
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(Sounds, AHandleLetsGoOfAVoiceThatIsReusedOrGone) {
    const AutoRef<CIwSoundInstSafe> first = SoundAtomHelper::PlaySingleSound(SFX_ButtonClick1);
    const CIwSoundInst* voice = first->Inst();
    Manager().StopAll();
    const AutoRef<CIwSoundInstSafe> second = SoundAtomHelper::PlaySingleSound(SFX_ButtonClick1);
    // The checks below mean something only if the second play got the same voice, which leaves the
    // first handle pointing at a voice that is no longer its own.
    ASSERT_EQ(second->Inst(), voice);

    first->SetVol(0);
    first->ApplyChanges();
    // The stale handle's volume of 0 must not reach the sound that now uses the voice.
    EXPECT_EQ(voice->volume, 1);
    // The engine outlives the sound library here, so its handles and play calls have to notice
    // that the library is gone.
    IwSoundTerminate();
    EXPECT_FALSE(second->IsValid());
    EXPECT_FALSE(Engine().playSound(SFX_ButtonClick1, false, nullptr));
    EXPECT_FALSE(Engine().PlayMusic(MFX_MUSIC_WIN, kLoopMusic));
}

TEST_F(Sounds, WhatIsUnknownOrMissingIsSilent) {
    EXPECT_EQ(host->audio.preloaded.size(), 141u);
    // These two ids lie just past either end of the catalogue.
    EXPECT_FALSE(Engine().playSound(SoundType{kSoundTypeCount}, false, nullptr));
    EXPECT_FALSE(Engine().playSound(SoundType{-1}, false, nullptr));
    EXPECT_FALSE(Engine().PlayMusic(MusicTypes{9}, kLoopMusic));
    EXPECT_FALSE(TableOf(EnumCBody::Goblin)->PlaySoundForAction(UnitSoundActionCount, false, nullptr, false));

    std::filesystem::remove(assets.Path() / "Sound/sound.group");
    // Starting again without the group file replaces the loaded effects with none. The fault costs
    // one log line, and later plays return nothing.
    SoundEngine::Initialize();
    EXPECT_FALSE(Engine().playSound(SFX_ButtonClick1, false, nullptr));
    EXPECT_THAT(log.lines, ElementsAre("Can't open Sound\\sound.group"));
    EXPECT_TRUE(host->audio.played.empty());
}

TEST_F(Sounds, EachTrackPlaysAtItsOwnVolume) {
    // The element's tag is not looked at and a later entry replaces an earlier one, so
    // MFX_MUSIC_WIN ends at 0.5, not 0.75. An entry without a volume leaves the track at 1.
    assets.Write("Music/MusicParams.xml", R"(<Musics><!-- levels -->
        <Music name="MFX_MUSIC_WIN" volume="0.75"/><Any name="MFX_MUSIC_WIN" volume="0.5"/>
        <Music name="MFX_UNKNOWN" volume="0.1"/><Music volume="0.25"/><Music name="MFX_MUSIC_FAIL"/></Musics>)");
    Engine().ParseMusicParam();
    const CIwSoundParams half{.volume = 0.5f};
    // The track's 0.5 is multiplied by the caller's 0.5.
    EXPECT_EQ(VolumeOfTrack(MFX_MUSIC_WIN, &half), 0.25f);
    EXPECT_EQ(host->audio.TimesPlayed("Music/MFX_MUSIC_WIN.mp3"), 1);
    EXPECT_EQ(VolumeOfTrack(MFX_MUSIC_FAIL), 1);
    // The entry without a name set the level of MFX_NONE.
    EXPECT_EQ(VolumeOfTrack(MFX_NONE), 0.25f);
    EXPECT_EQ(VolumeOfTrack(MFX_MUSIC_LITE_1), 1);
}

TEST_F(Sounds, AMusicHandleStopsOnlyItsOwnTrack) {
    const AutoRef<MusicInstSafe> old = Engine().PlayMusic(MFX_MUSIC_WIN, kLoopMusic);
    const AutoRef<MusicInstSafe> current = Engine().PlayMusic(MFX_MUSIC_LITE_1, kLoopMusic);
    Manager().Update();
    Manager().Update();
    // By now the second track is playing, so the first handle's stop must leave it alone.
    old->Stop();
    EXPECT_EQ(old->Track(), MFX_MUSIC_WIN);
    EXPECT_TRUE(Manager().music.IsPlaying());
    current->Stop();
    EXPECT_FALSE(Manager().music.IsPlaying());
}

TEST_F(Sounds, AnActionPlaysOnceAtATimeUnlessAskedToOverlap) {
    SoundGameObjectFunctionality<true> gate;
    // Without a table the call must do nothing.
    gate.PlaySoundForActionWithBinding(BuildingSoundDestruction, nullptr);
    gate.SetSoundActionHelper(TableOf(EnumCBody::Gate));
    for (int i = 0; i < 2; ++i) gate.PlaySoundForActionWithBinding(BuildingSoundDestruction, nullptr);
    EXPECT_EQ(host->audio.played.size(), 1u);
    gate.PlayMultiSoundForActionWithBinding(BuildingSoundDestruction, nullptr);
    EXPECT_EQ(host->audio.played.size(), 2u);

    // With true the sound is muted but runs on to its end, so its voice is still active.
    gate.StopPlaySoundForAction(BuildingSoundDestruction, true);
    EXPECT_EQ(Manager().ActiveInsts()[1]->volume, 0);
    EXPECT_TRUE(Manager().ActiveInsts()[1]->IsPlaying());
    // Once the sounds have run their full length, the action counts as finished and may start
    // again.
    host->RunFor(host->audio.lengthMs);
    gate.PlaySoundForActionWithBinding(BuildingSoundDestruction, nullptr);
    EXPECT_EQ(host->audio.played.size(), 3u);
}

TEST_F(Sounds, ObjectsAreSilentWhileALevelLoadsOrSoundIsOff) {
    SoundGameObjectFunctionality<true> goblin;
    goblin.SetSoundActionHelper(TableOf(EnumCBody::Goblin));
    ConfigManager::Instance()->levelLoading = true;
    // The last argument gets an effect past the sound switch, as shown below, but not past a level
    // that is loading.
    goblin.PlaySoundForActionWithBinding(UnitSoundDie, nullptr, false, nullptr, true);
    ConfigManager::Instance()->levelLoading = false;
    Manager().SetSoundEnabled(false);
    goblin.PlaySoundForActionWithBinding(UnitSoundDie, nullptr);
    EXPECT_TRUE(host->audio.played.empty());
    goblin.PlaySoundForActionWithBinding(UnitSoundDie, nullptr, false, nullptr, true);
    EXPECT_EQ(host->audio.TimesPlayed("Goblin_Die"), 1);
}

TEST_F(Sounds, ThePausedGameHushesAMonsterButNotAButton) {
    // The template argument decides whether a pause reaches the object's sounds: true pauses them,
    // false lets them play on.
    SoundGameObjectFunctionality<true> goblin;
    SoundGameObjectFunctionality<false> button;
    goblin.SetSoundActionHelper(TableOf(EnumCBody::Goblin));
    button.SetSoundActionHelper(UISoundFactory().Create(UISoundDefaultButton));
    goblin.PlaySoundForActionWithBinding(UnitSoundHit, nullptr);
    button.PlaySoundForActionWithBinding(ControlSoundClick, nullptr);
    Manager().PauseAll();
    EXPECT_EQ(host->audio.played.at(0).state, ::Engine::AudioState::Paused);
    EXPECT_EQ(host->audio.played.at(1).state, ::Engine::AudioState::Playing);
    EXPECT_EQ(host->audio.TimesPlayed("ButtonClick1"), 1);
}

TEST_F(Sounds, AnActionChoosesAmongItsOwnVariants) {
    using enum EnumCBody;
    // Several kinds borrow another kind's files, and an empty set means the action is silent for
    // that kind.
    const struct {
        EnumCBody kind;
        int action;
        Names names;
    } kCases[] = {
        {OrcFastToasted, UnitSoundDie, {"Goblin_Die1", "Goblin_Die2", "Goblin_Die3"}},
        {OrcHeavyArcher, UnitSoundHit, {"OrcArcher_Hit1"}},
        {OrcArcher, UnitSoundShot, {}},
        {OrcShamanLightning, UnitSoundHit, {}},
        {DragonGreenSmallLite, UnitSoundMove, {"DragonGreenSmall_Move1"}},
        {TowerFire, BuildingSoundDestroyed, {"TowerFire_Destroyed1", "TowerFire_Destroyed2"}},
        {TowerLightning, BuildingSoundUpgrade, {"TowerLightning_ProcessOfUpdate1"}},
        {TowerCrossbow, BuildingSoundShot, {"TowerCrossbow_Hit1"}},
        {FenceWood, BuildingSoundBuild, {"FenceWood_Build1"}},
    };
    for (const auto& c : kCases) EXPECT_EQ(Repertoire(TableOf(c.kind), c.action), c.names) << Index(c.kind);

    const auto crowded = MakeRef<SoundActionHelperImp<1>>();
    // A table holds five variants per action, so the sixth name is dropped. With six equal slots,
    // 60 plays would miss it only about twice in 100,000 runs.
    crowded->SetSoundToAction(0, {SFX_None, SFX_None, SFX_None, SFX_None, SFX_None, SFX_ButtonClick1});
    EXPECT_EQ(Repertoire(crowded, 0), Names{"None"});
}

TEST_F(Sounds, TheBodiesTablesReachEveryEffectThatIsMeantForABody) {
    Names unused(kSoundResourceNames.begin(), kSoundResourceNames.end());
    int silentKinds = 0;
    for (int kind = 0; kind < kCreatableKindCount; ++kind) {
        const AutoRef<SoundActionHelper> table = TableOf(EnumCBody{kind});
        silentKinds += table ? 0 : 1;
        for (int action = 0; table && action < BuildingSoundActionCount; ++action) {
            for (const std::string& name : Repertoire(table, action)) unused.erase(name);
        }
    }
    // These effects are not reached through the tables of the bodies, so they are taken out before
    // the rest is compared.
    std::erase_if(unused,
                  [](const std::string& name) { return name.starts_with("OrcEnsign") || name.ends_with("Created"); });
    EXPECT_THAT(unused, ElementsAre("ButtonClick1", "None"));
    // A new kind without a table changes this number.
    EXPECT_EQ(silentKinds, 9);
}

}  // namespace
