/*
 * Checks voices, groups, volumes and music against a host that records the sounds started and
 * their states. A spec's Play takes a voice from the manager, and the manager's Update later
 * retires those whose sounds have ended. Music is only asked for by its Play; the updates that
 * follow start it, restart it, or carry out a pause that had to wait. The tests therefore
 * alternate host frames with updates, and then compare the states of the sounds in the order in
 * which they were started.
 */
#include "platform/audio/sound_manager.h"

#include <gmock/gmock.h>

#include "core/random.h"
#include "platform/audio/sound_spec.h"
#include "support/platform_fixture.h"

namespace {

using testing::ElementsAre;
using enum Engine::AudioState;

class Mixing : public Testing::PlatformTest {
protected:
    // Must come first, since Manager dereferences the instance without a check.
    Mixing() { IwSoundInit(); }

    static CIwSoundManager& Manager() { return *IwGetSoundManager(); }
    CIwSoundInst* Play(bool force = false) { return spec.Play(nullptr, nullptr, force); }

    // The host moves its sounds on first, so that the update in the same round sees which have
    // ended.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            host->Frame();
            Manager().Update();
        }
    }

    // Of every sound started so far.
    std::vector<Engine::AudioState> States() {
        std::vector<Engine::AudioState> states;
        for (const auto& sound : host->audio.played) states.push_back(sound.state);
        return states;
    }

    // Long enough for a sound that does not loop to run out on the host.
    static constexpr int kFramesToTheEnd = 30;

    CIwSoundGroup group;
    CIwSoundSpec spec;
};

TEST_F(Mixing, ThereAre24VoicesWhichComeFreeAsTheirSoundsEnd) {
    const CIwSoundInst* first = Play();
    const int id = first->instId;
    for (int i = 1; i < 24; ++i) ASSERT_NE(Play(), nullptr);
    // Force may displace a sound within a full group, but it does not find a 25th voice.
    EXPECT_EQ(Play(true), nullptr);

    RunFrames(kFramesToTheEnd);
    EXPECT_TRUE(Manager().ActiveInsts().empty());
    // The voice itself outlives its sound, so the pointer can still be read. Its id and generation
    // have moved on, and an id kept from before no longer matches.
    EXPECT_NE(first->instId, id);
    EXPECT_EQ(first->generation, 1);
    EXPECT_NE(Play(), nullptr);
}

TEST_F(Mixing, AFullGroupRefusesASoundUnlessItMayStopItsOldest) {
    Play();  // takes the age stamp 0, which is younger than all that follow
    CIwSoundSpec grouped;
    grouped.group = &group;
    group.maxPolyphony = 2;
    const auto play = [&](bool force) { return grouped.Play(nullptr, nullptr, force); };

    play(false);
    play(false);
    EXPECT_EQ(play(false), nullptr);
    EXPECT_NE(play(true), nullptr);
    // The first entry is the sound without a group. Force stopped the group's older sound to make
    // room, and killOldest below does the same without force.
    EXPECT_THAT(States(), ElementsAre(Playing, Finished, Playing, Playing));
    group.killOldest = true;
    EXPECT_NE(play(false), nullptr);
    EXPECT_THAT(States(), ElementsAre(Playing, Finished, Finished, Playing, Playing));

    // Stopped sounds leave the list only here: one without a group and two in it remain.
    Manager().Update();
    EXPECT_EQ(Manager().ActiveInsts().size(), 3u) << "a voice taken from a stopped sound is not retired with it";
    EXPECT_EQ(group.activeCount, 2);
    group.Stop();
    Manager().Update();
    EXPECT_EQ(group.activeCount, 0);
    EXPECT_EQ(Manager().ActiveInsts().size(), 1u);

    // Zero means no limit. Ten sounds and the one still playing stay well below the 24 voices.
    group.maxPolyphony = 0;
    group.killOldest = false;
    for (int i = 0; i < 10; ++i) EXPECT_NE(play(false), nullptr);
}

TEST_F(Mixing, APlayDrawsVolumePanAndPitchInThatOrder) {
    using Random = Math::MathDataPrivate;
    Random::current_rand_table = 0;
    // A draw steps the index before it reads, so the three draws take entries 1 to 3 and the index
    // ends at 3.
    std::ranges::copy(std::array{0.5f, 0.75f, 0.25f}, Random::rand_table + 1);
    spec.volume = {0, 1};
    spec.pan = {0, 1};
    spec.pitch = {1, 3};
    spec.group = &group;
    group.volume = Manager().masterVol = 0.5f;
    const CIwSoundParams params{0.5f, 0.5f, 2}, fade{0.5f, 0, 9};

    const CIwSoundInst* inst = spec.Play(&params, &fade, false);
    // Volume is the draw 0.5 times the parameter 0.5. Pan is 0.75 plus 0.5, held at 1. Pitch is
    // 0.25 of the way from 1 to 3, which is 1.5, times 2. In another order the draws would give
    // other numbers.
    EXPECT_THAT((std::array{inst->volume, inst->pan, inst->pitch}), ElementsAre(0.25f, 1, 3));
    // The fade, the group and the master volume each halve what the engine is given, without
    // changing the voice's own volume.
    EXPECT_EQ(host->audio.played[0].volume, 0.25f / 8);
    EXPECT_EQ(Random::current_rand_table, 3u);
}

TEST_F(Mixing, OnlyTheWorldsSoundsPauseAndRestartWithTheGame) {
    Play()->SetFlag(CIwSoundInst::kWorldSound, true);
    Play();
    Manager().PauseAll();
    EXPECT_THAT(States(), ElementsAre(Paused, Playing));
    // Time enough for the unpaused sound to end, while the paused one must not move.
    RunFrames(kFramesToTheEnd);
    Manager().ResumeAll();
    EXPECT_THAT(States(), ElementsAre(Playing, Finished));
    Play();
    Manager().Restart();
    EXPECT_THAT(States(), ElementsAre(Finished, Finished, Playing));
    // Unlike the pause and the restart, this also stops a sound that is not the world's.
    Manager().SetSoundEnabled(false);
    EXPECT_EQ(States().back(), Finished);
}

TEST_F(Mixing, ATrackStartsOnTheSecondUpdateAndOnlyALoopingOneComesBack) {
    // The 1 plays the track once; the 0 used below loops it.
    Manager().music.Play("Music\\win.mp3", 1, nullptr);
    RunFrames(1);
    EXPECT_EQ(host->audio.TimesPlayed("Music/win.mp3"), 0);
    RunFrames(1);
    EXPECT_TRUE(Manager().music.IsPlaying());
    RunFrames(2 * kFramesToTheEnd);
    // A single entry shows that the finished track was not started again.
    EXPECT_THAT(States(), ElementsAre(Finished));

    Manager().music.Play("menu.mp3", 0, nullptr);
    RunFrames(2);
    // Ends the looping track behind the manager's back. The updates notice and start it again as a
    // third sound.
    host->audio.Stop(1);
    RunFrames(2);
    EXPECT_THAT(States(), ElementsAre(Finished, Finished, Playing));
    Manager().StopMusic();
    RunFrames(3);
    EXPECT_THAT(States(), ElementsAre(Finished, Finished, Finished));
}

TEST_F(Mixing, MusicFollowsItsSwitchUnlessThatIsLocked) {
    Manager().SetMusicEnabled(false);
    Manager().music.Play("menu.mp3", 0, nullptr);
    RunFrames(3);
    EXPECT_TRUE(States().empty());
    Manager().SetMusicEnabled(true);
    // No update is needed: switching on starts the track that was asked for while music was off.
    EXPECT_THAT(States(), ElementsAre(Playing));

    Manager().SetMusicEnabled(false);
    // Switching sounds on must not wake the paused music.
    Manager().SetSoundEnabled(true);
    EXPECT_THAT(States(), ElementsAre(Paused));
    Manager().SetMusicEnabled(true);
    Manager().soundLocked = true;
    Manager().SetMusicEnabled(false);
    RunFrames(3);
    EXPECT_THAT(States(), ElementsAre(Playing));
}

TEST_F(Mixing, ATrackThatIsStillStartingIsPausedOrStoppedAsSoonAsItCanBe) {
    for (const auto& [operation, outcome] :
         {std::pair{&CIwMusicInst::Pause, Paused}, {&CIwMusicInst::Stop, Finished}}) {
        Manager().music.Play("menu.mp3", 0, nullptr);
        RunFrames(2);
        // Holds the sound in its starting state, in which it can be neither paused nor stopped.
        // The request has to be remembered until the state changes.
        host->audio.played.back().state = Initialising;
        (Manager().music.*operation)();
        RunFrames(10);
        EXPECT_EQ(States().back(), Initialising);
        host->audio.played.back().state = Playing;
        RunFrames(5);
        EXPECT_EQ(States().back(), outcome);
    }
}

}  // namespace
