/*
 * Turns an action number into a sound by way of the table in soundActions_. The guarded play looks
 * at the action's last sound and, if that is over, goes on to the multi play, which starts the new
 * one and marks its voice as belonging to the world or not. Without a table, playing, stopping and
 * freeing do nothing.
 */
#include "sound/sound_game_object.h"

#include "platform/audio/sound_inst.h"
#include "platform/config_manager.h"

namespace Sound {

template <bool kWorld>
void SoundGameObjectFunctionality<kWorld>::FreeResources() {
    if (soundActions_) soundActions_->FreeResources();
}

template <bool kWorld>
void SoundGameObjectFunctionality<kWorld>::SetSoundActionHelper(const AutoRef<SoundActionHelper>& helper) {
    soundActions_ = helper;
}

template <bool kWorld>
void SoundGameObjectFunctionality<kWorld>::PlaySoundForActionWithBinding(int action,
                                                                         const AutoRef<SoundInstBindInfoDelegate>& bind,
                                                                         bool force, const CIwSoundParams* params,
                                                                         bool ignoreSoundSwitch) {
    if (!soundActions_) return;
    const AutoRef<CIwSoundInstSafe> last = soundActions_->GetActiveSoundForAction(action);
    if (last && last->IsPlaying()) return;
    PlayMultiSoundForActionWithBinding(action, bind, force, params, ignoreSoundSwitch);
}

template <bool kWorld>
void SoundGameObjectFunctionality<kWorld>::PlayMultiSoundForActionWithBinding(
    int action, const AutoRef<SoundInstBindInfoDelegate>& bind, bool force, const CIwSoundParams* params,
    bool ignoreSoundSwitch) {
    const ConfigManager* config = ConfigManager::Instance();
    if (!soundActions_ || (config && config->levelLoading)) return;
    const AutoRef<CIwSoundInstSafe> sound =
        soundActions_->PlaySoundForAction(action, bind, force, params, ignoreSoundSwitch);
    // Written for both values of kWorld, so the flag is right whatever the voice held before.
    if (sound && sound->IsValid()) sound->Inst()->SetFlag(CIwSoundInst::kWorldSound, kWorld);
}

template <bool kWorld>
void SoundGameObjectFunctionality<kWorld>::StopPlaySoundForAction(int action, bool mute) {
    if (!soundActions_) return;
    const AutoRef<CIwSoundInstSafe> last = soundActions_->GetActiveSoundForAction(action);
    if (!last || !last->IsValid()) return;
    last->Inst()->SetFlag(CIwSoundInst::kLooping, false);
    if (mute) {
        last->SetVol(0);
        // SetVol changes only the handle's base volume; this passes the 0 on to the voice. A bound
        // sound stays silent in later updates, since they multiply by that base.
        last->ApplyChanges();
    }
}

// The header declares both instances extern, so they must be made here, where the bodies are.
template class SoundGameObjectFunctionality<true>;
template class SoundGameObjectFunctionality<false>;

}  // namespace Sound
