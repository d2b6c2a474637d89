// The one object through which the game plays its effects and its music.
#pragma once

#include <map>
#include <memory>

#include "core/singleton.h"
#include "platform/audio/sound_params.h"
#include "sound/sound_catalogue.h"
#include "sound/sound_inst_safe.h"

namespace Sound {

// Values of PlayMusic's `repeat`.
constexpr int kLoopMusic = 0;
constexpr int kPlayMusicOnce = 1;

class SoundEngine : public IUnknownObject, public SingletonBase<SoundEngine> {
public:
    // Reads "Music/MusicParams.xml" and "Sound/sound.group", and preloads every effect.
    SoundEngine();
    ~SoundEngine() override;

    // Replaces the current track. Empty without a sound manager.
    AutoRef<MusicInstSafe> PlayMusic(MusicTypes track, int repeat, const CIwSoundParams* params = nullptr);

    // Both give an empty handle when nothing started, and do not ask the sound switch. `force` makes room in a full
    // group; `params` may be null. A bound effect fades with distance, and too far from the view does not start.
    AutoRef<CIwSoundInstSafe> playSound(SoundType type, bool force, const CIwSoundParams* params);
    AutoRef<CIwSoundInstSafe> playSound(SoundType type, const AutoRef<SoundInstBindInfoDelegate>& bind, bool force,
                                        const CIwSoundParams* params);

    // How loud a sound at this world position is: about 1 in the middle of the view, 0 far from it or without one.
    static float GetRelatedValueForSoundOnPosition(const vector3d& position);

    void ParseMusicParam();

private:
    std::map<MusicTypes, CIwSoundParams> musicParams_;
    SoundSpecSlots specs_{};
    StringToMusicTypeConversion musicNames_;
    std::unique_ptr<CIwSoundResourceLoader> loader_;
};

}  // namespace Sound
