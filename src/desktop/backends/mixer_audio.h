// Sound with SDL2_mixer: WAV effects on a fixed set of voices, and one MP3 stream for the music.
#pragma once

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <map>

#include "desktop/sdl_handle.h"
#include "engine/backends.h"

namespace Desktop {

// Without an audio device it plays to SDL's silent one, so that sounds still last as long as they should.
class MixerAudio final : public Engine::AudioBackend {
public:
    MixerAudio();
    ~MixerAudio() override;

    void Preload(const std::string& path) override;
    int Play(const std::string& path, bool loop, float volume) override;
    Engine::AudioState State(int id) override;
    void Pause(int id) override;
    void Resume(int id) override;
    void ResumeAll() override;
    void Stop(int id) override;

private:
    // The game keeps track of 24; a few more let sounds that it has given up on ring out.
    static constexpr int kVoices = 32;
    static constexpr int kNoVoice = -1;

    Mix_Chunk* Effect(const std::string& path);
    Mix_Music* Track(const std::string& path);
    int VoiceOf(int id) const;
    bool IsMusic(int id) const { return id != Engine::kInvalidAudioId && id == musicId_; }

    // Held until the audio has closed, so that the library that SDL opens is the one with the quiet handler.
    Handle<void, dlclose> soundLibrary_;
    bool open_ = false;
    // A file that failed stays in these as null, so that it is tried and logged only once.
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::map<std::string, Handle<Mix_Music, Mix_FreeMusic>> tracks_;
    std::array<int, kVoices> voiceIds_;
    int musicId_ = Engine::kInvalidAudioId;
    int nextId_ = 0;
};

}  // namespace Desktop
