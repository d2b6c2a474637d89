/*
 * Steers one engine sound by its id and sets kFinished once it has stopped or ended, by which the
 * manager knows to retire the voice.
 */
#include "platform/audio/sound_inst.h"

#include <utility>

#include "engine/services.h"

static_assert(kNoAudioId == Engine::kInvalidAudioId);

bool IsAudioRunning(int audioId) {
    const Engine::AudioState state = Engine::Audio::State(audioId);
    // A sound still starting counts as running, or the next update would retire its voice.
    return state == Engine::AudioState::Initialising || state == Engine::AudioState::Playing;
}

void CIwSoundInst::Stop() {
    Engine::Audio::Stop(std::exchange(audioId, kNoAudioId));
    SetFlag(kFinished, true);
}

void CIwSoundInst::Pause() {
    if (!std::exchange(paused, true)) Engine::Audio::Pause(audioId);
}

void CIwSoundInst::Resume() {
    if (std::exchange(paused, false)) Engine::Audio::Resume(audioId);
}

bool CIwSoundInst::IsPlaying() const { return !paused && IsAudioRunning(audioId); }

void CIwSoundInst::Update() {
    // A paused voice is kept, whatever state the engine reports for it.
    if (!paused && !IsAudioRunning(audioId)) SetFlag(kFinished, true);
}

void CIwSoundInst::Change(float& field, float value) {
    if (std::exchange(field, value) != value) SetFlag(kChanged, true);
}
