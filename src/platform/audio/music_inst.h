// The music player: one track at a time, started by the sound manager's update so that it follows the music switch.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/sound_inst.h"

class CIwMusicTimerWorkaround;
struct CIwSoundParams;

class CIwMusicInst {
public:
    enum class State { Idle, Requested, Starting };

    CIwMusicInst();
    ~CIwMusicInst();

    // Replaces the track, which starts on the second update from now. A `repeat` of 0 loops it; any other plays it
    // once.
    void Play(const char* file, int repeat, const CIwSoundParams* params);
    // Starts the last requested track from its beginning, now.
    void Play();
    void Stop();
    void Pause();
    // Continues a looping track, or starts it again if it was stopped.
    void Resume();
    bool IsPlaying() const;
    // Takes effect with the next track.
    void SetVol(float volume);
    void Update();

    // Tells one request from the next.
    int PlayId() const { return playId_; }
    State MusicState() const { return musicState_; }

private:
    friend class CIwMusicTimerWorkaround;

    static inline int m_idGenerator = 0;

    std::unique_ptr<CIwMusicTimerWorkaround> timer_;
    float paramVolume_ = 1;
    float ownVolume_ = 1;
    bool changed_ = false;
    int playId_ = 0;
    int audioId_ = kNoAudioId;
    std::string fileName_;
    float playVolume_ = 1;
    bool loop_ = false;
    State musicState_ = State::Idle;
};
