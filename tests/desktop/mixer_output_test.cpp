// Listens to what really comes out of the mixer, through the SDL audio driver that writes to a file.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "core/scope_guard.h"
#include "desktop/backends/mixer_audio.h"
#include "platform/audio/sound_manager.h"
#include "sound/sound_action_helper.h"
#include "sound/sound_engine.h"
#include "support/headless_host.h"

namespace {

using namespace std::chrono_literals;
using namespace Sound;

constexpr int kAmplitude = 16000;

// A fifth of a second of a tone, as the button's click and as the menu's music.
void WriteTones(const Testing::TempDir& assets) {
    constexpr int kRate = 44100;
    std::vector<int16_t> tone(kRate / 5);
    // One period is 2 * pi * 16, about 100 samples, which at 44100 a second is a tone near 440 Hz.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>(kAmplitude * std::sin(i / 16.0));
    assets.Write("Music/tone.raw", {reinterpret_cast<const char*>(tone.data()), tone.size() * sizeof(int16_t)});
    assets.Write("Sound/sound.group", "CIwResGroup { ./ButtonClick1.wav }");

    // The click is decoded from the music's MP3, so both carry the same encoding loss and can
    // share one tolerance.
    const std::string commands = "cd '" + assets.Path().string() +
                                 "' && lame --quiet -r -m m Music/tone.raw Music/MFX_MUSIC_LITE_1.mp3"
                                 " && lame --quiet --decode Music/MFX_MUSIC_LITE_1.mp3 Sound/ButtonClick1.wav";
    // A failed ASSERT leaves only this function, so the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(std::system(commands.c_str()), 0);
}

// The loudest sample of the output, from before `play` until what it started has been heard for a while.
int PeakOf(const Testing::TempDir& assets, void (*play)(CIwSoundManager&)) {
    constexpr size_t kBytesToHear = 2 * 44100 * 2 * sizeof(int16_t);  // two seconds
    const Testing::TempDir folder;
    const std::filesystem::path capture = folder.Path() / "output.raw";
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    // Declared outside the inner block, so the hint is reset only after the mixer is gone.
    const ScopeGuard restoreDriver([] { SDL_ResetHint(SDL_HINT_AUDIODRIVER); });
    // The driver reads these when the audio device opens, so they must be set before the mixer
    // exists.
    SDL_setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "2", 1);
    {
        // Declared before the host, which holds a pointer to it, so that the host is destroyed
        // first. Leaving the block also ends the writing before the file is read.
        Desktop::MixerAudio mixer;
        Testing::HostOptions options;
        options.audio = &mixer;
        options.assets = assets.Path();
        const Testing::HeadlessHost host(options);
        IwSoundInit();
        SoundEngine::Initialize();

        play(*IwGetSoundManager());
        IwGetSoundManager()->Update();
        IwGetSoundManager()->Update();
        // Counted from the size after `play`: 2 s * 44100 * 2 channels * 2 bytes = 352,800 more
        // bytes. Silence is written as well, so the wait ends even when nothing sounds.
        const size_t end = file_size(capture) + kBytesToHear;
        while (file_size(capture) < end) std::this_thread::sleep_for(5ms);

        SoundEngine::Terminate();
        IwSoundTerminate();
    }
    const std::string bytes = folder.Read("output.raw");
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    int peak = 0;
    // Each sample is widened to int first, so the absolute value of -32768 fits.
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Click() { SoundAtomHelper::PlaySingleSound(SFX_ButtonClick1); }

void StartMenuMusic() { SoundEngine::Instance()->PlayMusic(MFX_MUSIC_LITE_1, kLoopMusic); }

TEST(MixerOutput, EffectsAndMusicAreHeardOnlyWhileSwitchedOn) {
    // A tenth of the amplitude, 1600. At a quarter of the volume both shrink alike, to 4000 give
    // or take 400.
    constexpr int kEncodingError = kAmplitude / 10;
    const Testing::TempDir assets;
    ASSERT_NO_FATAL_FAILURE(WriteTones(assets));

    const auto softClick = [](CIwSoundManager& manager) {
        manager.masterVol = 0.25f;
        Click();
    };
    const auto bothSwitchedOff = [](CIwSoundManager& manager) {
        manager.SetSoundEnabled(false);
        manager.SetMusicEnabled(false);
        Click();
        StartMenuMusic();
    };
    EXPECT_NEAR(PeakOf(assets, [](CIwSoundManager&) { Click(); }), kAmplitude, kEncodingError);
    EXPECT_NEAR(PeakOf(assets, softClick), kAmplitude / 4, kEncodingError / 4);
    EXPECT_NEAR(PeakOf(assets, [](CIwSoundManager&) { StartMenuMusic(); }), kAmplitude, kEncodingError);
    // Exactly 0: with both switches off not even a faint trace may reach the output.
    EXPECT_EQ(PeakOf(assets, bothSwitchedOff), 0);
}

}  // namespace
