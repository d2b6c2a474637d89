/*
 * Guards access to voices and to the music player, which are reused for later sounds. A handle
 * notes the play number at its start and compares it before touching anything; once the number
 * differs, its calls do nothing.
 */
#include "sound/sound_inst_safe.h"

#include "platform/audio/sound_manager.h"
#include "sound/sound_engine.h"

namespace Sound {

CIwSoundInstSafe::CIwSoundInstSafe(CIwSoundInst* inst, AutoRef<SoundInstBindInfoDelegate> bind)
    : bind_(std::move(bind)), inst_(inst), generation_(inst ? inst->instId : 0), baseVolume_(inst ? inst->volume : 0) {}

CIwSoundInst* CIwSoundInstSafe::Inst() const {
    // A handle may outlive the manager, and with it the voice that it points at.
    const CIwSoundManager* manager = IwGetSoundManager();
    // Owns comes first, because instId may be read only from a voice that still exists.
    return manager && manager->Owns(inst_) && inst_->instId == generation_ ? inst_ : nullptr;
}

bool CIwSoundInstSafe::IsPlaying() const { return IsValid() && inst_->IsPlaying(); }

void CIwSoundInstSafe::ApplyChanges() {
    if (IsValid()) inst_->SetVol(baseVolume_);
}

void CIwSoundInstSafe::update(int /*ms*/) {
    if (!bind_ || !IsValid()) return;
    // The base volume is left as it is, so the fading does not add up over calls: a positional
    // value of 0.5 with a base of 0.8 gives 0.4 each time.
    inst_->SetVol(SoundEngine::GetRelatedValueForSoundOnPosition(bind_->GetSoundObjectPosition()) * baseVolume_);
}

void CIwSoundInstSafe::FreeResources() { bind_.Reset(); }

MusicInstSafe::MusicInstSafe(CIwMusicInst* music, MusicTypes track)
    : music_(music), generation_(music ? music->PlayId() : 0), track_(track) {}

bool MusicInstSafe::IsCurrent() const {
    const CIwSoundManager* manager = IwGetSoundManager();
    return manager && music_ == &manager->music && music_->PlayId() == generation_;
}

void MusicInstSafe::Stop() {
    if (IsCurrent()) music_->Stop();
}

}  // namespace Sound
