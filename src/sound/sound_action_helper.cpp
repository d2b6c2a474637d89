/*
 * Holds up to five sounds and hands a randomly picked one to the SoundEngine. The overloads all
 * end in the one that takes a `bind`, which does the checks.
 */
#include "sound/sound_action_helper.h"

#include "core/random.h"
#include "platform/audio/sound_manager.h"
#include "sound/sound_engine.h"

namespace Sound {

SoundAtomHelper::SoundAtomHelper(std::initializer_list<SoundType> types) {
    for (const SoundType type : types) AddSound(type);
}

void SoundAtomHelper::AddSound(SoundType type) {
    if (count_ < kMaxSounds) types_[count_++] = type;
}

AutoRef<CIwSoundInstSafe> SoundAtomHelper::playSound(bool force, const CIwSoundParams* params,
                                                     bool ignoreSoundSwitch) const {
    return playSound(nullptr, force, params, ignoreSoundSwitch);
}

AutoRef<CIwSoundInstSafe> SoundAtomHelper::playSound(const AutoRef<SoundInstBindInfoDelegate>& bind, bool force,
                                                     const CIwSoundParams* params, bool ignoreSoundSwitch) const {
    const CIwSoundManager* manager = IwGetSoundManager();
    SoundEngine* engine = SoundEngine::Instance();
    // An empty list has to leave here, as count_ is the divisor of the random pick below.
    if (!manager || !engine || count_ == 0) return {};
    if (!manager->IsSoundEnabled() && !ignoreSoundSwitch) return {};
    // Only the first count_ entries are in use; the rest of the array is filler or left from
    // before ClearSoundList.
    return engine->playSound(types_[Math::Lrand48() % count_], bind, force, params);
}

AutoRef<CIwSoundInstSafe> SoundAtomHelper::PlaySingleSound(SoundType type) {
    return SoundAtomHelper{type}.playSound(false, nullptr, false);
}

}  // namespace Sound
