#include "desktop/backends/mixer_audio.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "core/log.h"

namespace Desktop {
namespace {

using Engine::AudioState;
using Engine::kInvalidAudioId;

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

// The sound library's own way of reporting a fault, which prints lines of its own to standard error.
using SoundLibraryErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                          const char* format, ...);

// Without a sound card the library fills standard error with its search for one, which reads like a crash report.
// What failed still reaches the game through SDL's error, and the game says in its own words what it does about it.
void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

// SDL loads the library itself, where there is one; loading it the same way keeps it off the game's links, and where
// it is missing there is nothing to quiet.
Handle<void, dlclose> QuietSoundLibrary() {
    Handle<void, dlclose> library(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL));
    if (!library) return library;
    using SetErrorHandler = int (*)(SoundLibraryErrorHandler);
    if (const auto set = reinterpret_cast<SetErrorHandler>(dlsym(library.get(), "snd_lib_error_set_handler"))) {
        set(IgnoreSoundLibraryError);
    }
    return library;
}

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool IsStreamed(const std::string& path) { return path.ends_with(".mp3"); }

// The mixer cannot amplify.
int MixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

template <class Cache, class Load>
auto* LoadOnce(Cache& cache, const std::string& path, Load load) {
    const auto [entry, isNew] = cache.try_emplace(path);
    if (isNew) {
        entry->second.reset(load(path.c_str()));
        if (!entry->second) Log("Can't open %s: %s", path.c_str(), Mix_GetError());
    }
    return entry->second.get();
}

AudioState StateOf(bool playing, bool paused) {
    return !playing ? AudioState::Finished : paused ? AudioState::Paused : AudioState::Playing;
}

}  // namespace

MixerAudio::MixerAudio() : soundLibrary_(QuietSoundLibrary()) {
    voiceIds_.fill(kInvalidAudioId);
    open_ = OpenDevice();
    if (!open_) {
        Log("No audio device: the game is silent");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open_ = OpenDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (open_) Mix_AllocateChannels(kVoices);
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    effects_.clear();
    tracks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Effect(const std::string& path) { return LoadOnce(effects_, path, Mix_LoadWAV); }

Mix_Music* MixerAudio::Track(const std::string& path) { return LoadOnce(tracks_, path, Mix_LoadMUS); }

int MixerAudio::VoiceOf(int id) const {
    const auto voice = std::ranges::find(voiceIds_, id);
    return id == kInvalidAudioId || voice == voiceIds_.end() ? kNoVoice : static_cast<int>(voice - voiceIds_.begin());
}

void MixerAudio::Preload(const std::string& path) {
    if (!open_) return;
    if (IsStreamed(path)) {
        Track(path);
    } else {
        Effect(path);
    }
}

int MixerAudio::Play(const std::string& path, bool loop, float volume) {
    if (!open_) return kInvalidAudioId;
    const int repeats = loop ? -1 : 0;

    if (IsStreamed(path)) {
        Mix_Music* track = Track(path);
        if (!track) return kInvalidAudioId;
        Mix_VolumeMusic(MixerVolume(volume));
        return musicId_ = Mix_PlayMusic(track, repeats) == 0 ? nextId_++ : kInvalidAudioId;
    }

    Mix_Chunk* effect = Effect(path);
    const int voice = Mix_GroupAvailable(-1);
    if (!effect || voice == kNoVoice) return kInvalidAudioId;
    // Before it starts, or its first buffer could be mixed at the last sound's volume.
    Mix_Volume(voice, MixerVolume(volume));
    return voiceIds_[voice] = Mix_PlayChannel(voice, effect, repeats) == voice ? nextId_++ : kInvalidAudioId;
}

AudioState MixerAudio::State(int id) {
    if (IsMusic(id)) return StateOf(Mix_PlayingMusic(), Mix_PausedMusic());
    const int voice = VoiceOf(id);
    return voice == kNoVoice ? AudioState::Finished : StateOf(Mix_Playing(voice), Mix_Paused(voice));
}

void MixerAudio::Pause(int id) {
    if (IsMusic(id)) Mix_PauseMusic();
    if (const int voice = VoiceOf(id); voice != kNoVoice) Mix_Pause(voice);
}

void MixerAudio::Resume(int id) {
    if (IsMusic(id)) Mix_ResumeMusic();
    if (const int voice = VoiceOf(id); voice != kNoVoice) Mix_Resume(voice);
}

void MixerAudio::ResumeAll() {
    if (!open_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

void MixerAudio::Stop(int id) {
    if (IsMusic(id)) Mix_HaltMusic();
    if (const int voice = VoiceOf(id); voice != kNoVoice) Mix_HaltChannel(voice);
}

}  // namespace Desktop
