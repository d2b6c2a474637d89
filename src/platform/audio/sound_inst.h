// One voice of the sound manager's pool. It is reused once its sound ends: keep a Sound::CIwSoundInstSafe instead.
#pragma once

#include <cstdint>

class CIwSoundSpec;

// The id of no sound of the engine's audio.
constexpr int kNoAudioId = -1;

// Whether the engine is starting or playing that sound.
bool IsAudioRunning(int audioId);

class CIwSoundInst {
public:
    enum Flag : std::uint16_t {
        kChanged = 0x01,
        kFinished = 0x02,
        kFree = 0x04,
        kLooping = 0x08,
        kWorldSound = 0x10,  // Paused, resumed and stopped with the game.
    };

    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    // Notices that the sound has ended.
    void Update();

    // A sound that already plays stays as it was started.
    void SetVol(float value) { Change(volume, value); }
    void SetPan(float value) { Change(pan, value); }
    void SetPitch(float value) { Change(pitch, value); }

    bool HasFlag(Flag flag) const { return (instFlags & flag) != 0; }
    void SetFlag(Flag flag, bool on) { instFlags = on ? instFlags | flag : instFlags & ~flag; }

    static inline int m_idGenerator = 0;

    CIwSoundSpec* spec = nullptr;
    float volume = 1;
    float pan = 0;
    float pitch = 1;
    std::uint16_t instFlags = kFree;
    int audioId = kNoAudioId;
    // The largest is the oldest.
    std::uint16_t age = 0;
    // Counts the voice's retirements.
    std::uint16_t generation = 0;
    bool paused = false;
    // Renewed whenever the voice is taken or retired.
    int instId = 0;

private:
    void Change(float& field, float value);
};
