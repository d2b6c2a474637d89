/*
 * Fills the name tables and the effect slots by walking the catalogue's arrays, where an entry's
 * index is its enum value.
 */
#include "sound/sound_catalogue.h"

#include "sound/sound_resource_loader.h"

namespace Sound {

StringToMusicTypeConversion::StringToMusicTypeConversion() {
    for (size_t track = 0; track < kMusicNames.size(); ++track) {
        AddedInstanceConversion(std::string(kMusicNames[track]), static_cast<MusicTypes>(track));
    }
}

StringToSoundTypeConversion::StringToSoundTypeConversion() {
    for (int type = 0; type < kSoundTypeCount; ++type) {
        // The resource name "ButtonClick1" is entered as "SFX_ButtonClick1", while
        // LoadSoundEffects asks the loader for it without the prefix.
        AddedInstanceConversion("SFX_" + std::string(kSoundResourceNames[type]), static_cast<SoundType>(type));
    }
}

void LoadSoundEffects(SoundSpecSlots& slots, const std::unique_ptr<CIwSoundResourceLoader>& loader) {
    for (int type = 0; type < kSoundTypeCount; ++type) {
        slots[type] = loader->soundByResource(std::string(kSoundResourceNames[type]));
    }
}

}  // namespace Sound
