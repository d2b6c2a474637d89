// The mix-in through which controllers, effects and controls make their sounds, and the numbers of their actions.
#pragma once

#include "sound/sound_action_helper.h"

enum UnitSoundAction { UnitSoundDie, UnitSoundHit, UnitSoundShot, UnitSoundMove, UnitSoundActionCount };

enum BuildingSoundAction {
    BuildingSoundSelected,
    BuildingSoundDone,
    BuildingSoundDestroyed,
    BuildingSoundBuild,
    BuildingSoundUpgrade,
    BuildingSoundRepair,
    BuildingSoundDestruction,
    BuildingSoundShot,
    BuildingSoundActionCount,
};

enum EffectSoundAction { EffectSoundCreated, EffectSoundFlight, EffectSoundImpact, EffectSoundActionCount };

enum ControlSoundAction { ControlSoundClick, ControlSoundActionCount };

namespace Sound {

// The sounds of the world (`kWorld`) are paused, resumed and stopped with the game; the interface's are not. Nothing
// plays without a table, or while a level loads.
//
// A bound sound holds its object, and the table holds the sound: the owner must call FreeResources when it is done.
template <bool kWorld>
class SoundGameObjectFunctionality {
public:
    virtual ~SoundGameObjectFunctionality() = default;

    virtual void FreeResources();
    virtual void SetSoundActionHelper(const AutoRef<SoundActionHelper>& helper);

    // Does nothing while the action's last sound still plays.
    void PlaySoundForActionWithBinding(int action, const AutoRef<SoundInstBindInfoDelegate>& bind, bool force = false,
                                       const CIwSoundParams* params = nullptr, bool ignoreSoundSwitch = false);
    // Plays over the action's earlier sounds.
    void PlayMultiSoundForActionWithBinding(int action, const AutoRef<SoundInstBindInfoDelegate>& bind,
                                            bool force = false, const CIwSoundParams* params = nullptr,
                                            bool ignoreSoundSwitch = false);
    // Ends the looping of the action's last sound, which still plays to its end.
    void StopPlaySoundForAction(int action, bool mute = false);

private:
    AutoRef<SoundActionHelper> soundActions_;
};

extern template class SoundGameObjectFunctionality<true>;
extern template class SoundGameObjectFunctionality<false>;

}  // namespace Sound
