/*
 * Turns a spec into a playing voice. Play takes a voice from the pool, makes room in the group if
 * that is allowed, draws the random values and starts the engine sound. The voice is taken first,
 * so an exhausted pool fails before any voice of the group is killed.
 */
#include "platform/audio/sound_spec.h"

#include "core/random.h"
#include "engine/services.h"
#include "platform/audio/sound_manager.h"

CIwSoundSpec::~CIwSoundSpec() {
    if (CIwSoundManager* manager = IwGetSoundManager()) manager->StopSoundSpec(this);
}

CIwSoundInst* CIwSoundSpec::Play(const CIwSoundParams* params, const CIwSoundParams* params2, bool force) {
    CIwSoundManager* manager = IwGetSoundManager();
    CIwSoundInst* inst = manager ? manager->GetFreeInst() : nullptr;
    if (!inst) return nullptr;

    if (group && group->IsFull()) {
        if (!group->killOldest && !force) {
            // The group has not counted this voice yet, so handing it back is enough.
            manager->SetFreeInst(inst);
            return nullptr;
        }
        group->KillOldestInst(true, inst);
    }
    if (group) ++group->activeCount;

    // A braced list is evaluated in order, which fixes the order of the draws.
    CIwSoundParams drawn{volume.At(Math::RandomFloat()), pan.At(Math::RandomFloat()), pitch.At(Math::RandomFloat())};
    drawn.MultiplyByParam(params ? params : &manager->defaultParams);
    inst->age = nextAgeStamp--;
    inst->spec = this;
    inst->volume = drawn.volume;
    inst->pan = drawn.pan;
    inst->pitch = drawn.pitch;
    inst->SetFlag(CIwSoundInst::kLooping, loop);

    const float groupVolume = (group ? *group : manager->defaultGroup).volume;
    // With a drawn volume of 0.9, params2 at 0.5 and the other factors at 1, 0.45 is heard while
    // the voice keeps 0.9.
    const float heard = inst->volume * manager->masterVol * groupVolume * (params2 ? params2->volume : 1);
    inst->audioId = Engine::Audio::Play(filePath, loop, heard);
    inst->paused = false;
    return inst;
}

void CIwSoundSpec::PreloadData() const { Engine::Audio::Preload(filePath); }
