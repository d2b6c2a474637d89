/*
 * Starts effects and music and hands out handles on them. The constructor reads the track volumes
 * and the sound group, then fills the effect slots from the loader, so playing an effect is an
 * index into specs_. For an effect bound to an object, the volume at its position is worked out
 * first and may keep it from starting. A started effect is wrapped in a handle, which the world
 * also receives.
 */
#include "sound/sound_engine.h"

#include <tinyxml.h>

#include "game/field/camera.h"
#include "game/world/world.h"
#include "platform/audio/sound_manager.h"
#include "platform/audio/sound_spec.h"
#include "platform/crypto_service.h"
#include "platform/files.h"
#include "render/isometry_graphic_engine.h"
#include "sound/positional_volume.h"
#include "sound/sound_resource_loader.h"

namespace Sound {
namespace {

constexpr const char* kMusicParamsFile = "Music/MusicParams.xml";
// The backslash matters: the loader takes the directory of the listed files from what stands
// before the last one, here Sound.
constexpr const char* kSoundGroupFile = "Sound\\sound.group";
// A sound this faint is not worth one of the few voices.
constexpr float kInaudibleVolume = 0.1f;

}  // namespace

SoundEngine::SoundEngine() : loader_(std::make_unique<CIwSoundResourceLoader>()) {
    ParseMusicParam();
    loader_->LoadFromFile(kSoundGroupFile);
    LoadSoundEffects(specs_, loader_);
}

SoundEngine::~SoundEngine() {
    // This body runs before the members go, so the voices stop while loader_ still owns their
    // specs.
    if (CIwSoundManager* manager = IwGetSoundManager()) manager->StopAll();
}

void SoundEngine::ParseMusicParam() {
    musicParams_.clear();
    std::string text;
    TiXmlDocument doc;
    if (!ReadFileIfPresent(kMusicParamsFile, text) || !ParseXml(doc, text, kMusicParamsFile)) return;

    const TiXmlElement* element = TiXmlHandle(&doc).FirstChildElement("Musics").FirstChildElement().ToElement();
    for (; element; element = element->NextSiblingElement()) {
        const char* name = element->Attribute("name");
        const char* volume = element->Attribute("volume");
        // An element without a name goes under MFX_NONE, and one without a volume gets 1.
        if (const std::optional<MusicTypes> track = name ? musicNames_.ValueOf(name) : MFX_NONE) {
            musicParams_[*track] = {.volume = volume ? ConvertStringToFloat(volume) : 1};
        }
    }
}

AutoRef<MusicInstSafe> SoundEngine::PlayMusic(MusicTypes track, int repeat, const CIwSoundParams* params) {
    CIwSoundManager* manager = IwGetSoundManager();
    const std::optional<std::string> name = musicNames_.KeyOf(track);
    if (!manager || !name) return {};
    // Set before Play, so that the track starts at its own volume. A track that the parameter file
    // leaves out gets a default entry here.
    manager->music.SetVol(musicParams_[track].volume);
    manager->music.Play(("Music\\" + *name + ".mp3").c_str(), repeat, params);
    return MakeRef<MusicInstSafe>(&manager->music, track);
}

AutoRef<CIwSoundInstSafe> SoundEngine::playSound(SoundType type, bool force, const CIwSoundParams* params) {
    return playSound(type, nullptr, force, params);
}

AutoRef<CIwSoundInstSafe> SoundEngine::playSound(SoundType type, const AutoRef<SoundInstBindInfoDelegate>& bind,
                                                 bool force, const CIwSoundParams* params) {
    CIwSoundSpec* spec = type >= 0 && type < kSoundTypeCount ? specs_[type] : nullptr;
    if (!spec) return {};
    const CIwSoundParams fade{.volume = bind ? GetRelatedValueForSoundOnPosition(bind->GetSoundObjectPosition()) : 1};
    // Tested before Play, so a faint effect takes no voice: 0.1 is already too faint, 0.11 starts.
    if (fade.volume <= kInaudibleVolume) return {};

    CIwSoundInst* inst = spec->Play(params, &fade, force);
    if (!inst) return {};
    auto sound = MakeRef<CIwSoundInstSafe>(inst, bind);
    if (CWorld* world = CWorld::Instance()) world->AddSoundEffect(sound);
    return sound;
}

float SoundEngine::GetRelatedValueForSoundOnPosition(const vector3d& position) {
    const Camera* camera = Camera::Instance();
    const IsometryGraphicEngine* renderer = IsometryGraphicEngine::Instance();
    if (!camera || !renderer) return 0;
    const vector3d onMap = camera->Project(position);
    return PositionalVolume({onMap.x, onMap.y}, renderer->GetScreenBox().Window());
}

}  // namespace Sound
