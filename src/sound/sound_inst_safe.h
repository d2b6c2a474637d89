// Handles on a playing effect or track that stay safe to use after the sound manager has reused the voice.
#pragma once

#include "core/ref.h"
#include "core/vector.h"

class CIwMusicInst;
class CIwSoundInst;

namespace Sound {

enum MusicTypes : int;

// Something on the battlefield whose sounds fade with its distance from the view.
class SoundInstBindInfoDelegate : public virtual IUnknownObject {
public:
    virtual vector3d GetSoundObjectPosition() = 0;
};

class CIwSoundInstSafe : public IUnknownObject {
public:
    explicit CIwSoundInstSafe(CIwSoundInst* inst, AutoRef<SoundInstBindInfoDelegate> bind = {});

    // False for good once the sound has ended or been stopped, and its voice has been retired.
    bool IsValid() const { return Inst() != nullptr; }
    bool IsPlaying() const;
    // The voice, or null when the handle is no longer valid.
    CIwSoundInst* Inst() const;

    // Sets the base volume, which ApplyChanges or update passes on to the voice.
    void SetVol(float volume) { baseVolume_ = volume; }
    void ApplyChanges();
    // Scales the voice's volume by the bound object's distance from the view.
    void update(int ms);
    // Lets go of the bound object. The sound plays on.
    void FreeResources();

private:
    AutoRef<SoundInstBindInfoDelegate> bind_;
    CIwSoundInst* inst_;
    int generation_;
    float baseVolume_;
};

class MusicInstSafe : public IUnknownObject {
public:
    MusicInstSafe(CIwMusicInst* music, MusicTypes track);

    // The track that was started, whatever plays now.
    MusicTypes Track() const { return track_; }
    // Whether no later track has replaced this one.
    bool IsCurrent() const;
    // Stops the music, unless a later track has replaced this one.
    void Stop();

private:
    CIwMusicInst* music_;
    int generation_;
    MusicTypes track_;
};

}  // namespace Sound
