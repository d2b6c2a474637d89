// The pool of sound voices and the music player, with the switches that silence them.
#pragma once

#include <array>
#include <span>

#include "platform/audio/music_inst.h"
#include "platform/audio/sound_group.h"
#include "platform/audio/sound_inst.h"
#include "platform/audio/sound_params.h"

class CIwSoundManager {
public:
    static constexpr int kMaxInsts = 24;

    CIwSoundManager();
    CIwSoundManager(const CIwSoundManager&) = delete;
    CIwSoundManager& operator=(const CIwSoundManager&) = delete;

    // Once a frame: starts requested music and retires the voices that have ended.
    void Update();

    // Both are ignored while `soundLocked`. Switching sound off stops every effect; switching music off pauses it.
    void SetSoundEnabled(bool on, bool = false);
    void SetMusicEnabled(bool on, bool = false);
    bool IsSoundEnabled() const { return soundEnabled_; }
    bool IsMusicEnabled() const { return musicEnabled_; }

    // Pause, resume and stop the world's sounds, and leave the interface's alone.
    void PauseAll();
    void ResumeAll();
    void Restart();
    // Stops every effect.
    void StopAll();
    void StopMusic() { music.Stop(); }
    void StopSoundSpec(const CIwSoundSpec* spec);

    // Null when every voice is busy.
    CIwSoundInst* GetFreeInst();
    // Takes a voice back without touching its group's count.
    void SetFreeInst(CIwSoundInst* inst);
    // Retires the active voice at `index`, whose place the last active one takes.
    void UpdateCompleted(int index);
    std::span<CIwSoundInst* const> ActiveInsts() const { return std::span(activeInsts_).first(activeCount_); }
    // Whether the voice belongs to this pool.
    bool Owns(const CIwSoundInst* inst) const;
    // The pool has a fixed size.
    void SetMaxSoundInsts(int) {}

    float GetMasterMusicVol() const { return masterMusicVol; }
    int UpdateCount() const { return updateCount_; }

    float masterVol = 1;
    float masterPan = 0;
    float masterPitch = 1;
    float masterMusicVol = 1;
    bool masterChanged = false;
    CIwSoundGroup defaultGroup;
    CIwSoundParams defaultParams;
    CIwMusicInst music;
    // Set while a full-screen advert shows.
    bool soundLocked = false;

private:
    void ForEachWorldSound(void (CIwSoundInst::*operation)());
    void ClearChangedMarks();

    int updateCount_ = 0;
    std::array<CIwSoundInst, kMaxInsts> soundInsts_;
    // The first `activeCount_` are in use, the rest free.
    std::array<CIwSoundInst*, kMaxInsts> activeInsts_;
    int activeCount_ = 0;
    bool soundEnabled_ = true;
    bool musicEnabled_ = true;
};

void IwSoundInit();
int IwSoundTerminate();
// Stops the effects and the music.
void IwSoundStopAll();
// Null outside IwSoundInit and IwSoundTerminate.
CIwSoundManager* IwGetSoundManager();
