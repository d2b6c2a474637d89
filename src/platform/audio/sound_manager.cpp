/*
 * Hands out voices from a fixed pool and takes them back when their sounds end. One array of
 * pointers is kept in two parts, active voices in front and free ones behind: taking a voice moves
 * the border up, and returning one swaps it behind the border. Stopping a voice only marks it as
 * finished; a following Update or UpdateCompleted retires it and lowers its group's count. The
 * global functions own the single manager.
 */
#include "platform/audio/sound_manager.h"

#include <algorithm>
#include <utility>

#include "engine/services.h"
#include "platform/audio/sound_spec.h"
#include "platform/callback_engine.h"

namespace {

// Not a smart pointer: at exit the manager must not die before the singletons that still ask for it.
CIwSoundManager* globalManager = nullptr;

}  // namespace

CIwSoundManager::CIwSoundManager() {
    std::ranges::transform(soundInsts_, activeInsts_.begin(), [](CIwSoundInst& inst) { return &inst; });
}

void CIwSoundManager::Update() {
    music.Update();
    ++updateCount_;
    for (int i = 0; i < activeCount_;) {
        CIwSoundInst& inst = *activeInsts_[i];
        if (inst.spec) {
            inst.Update();
            if (inst.HasFlag(CIwSoundInst::kFinished)) {
                UpdateCompleted(i);
                // The last active voice has been swapped into this place, so the same index is
                // looked at again.
                continue;
            }
            ++inst.age;
        }
        ++i;
    }
    ClearChangedMarks();
}

void CIwSoundManager::ClearChangedMarks() {
    for (CIwSoundInst* inst : ActiveInsts()) {
        if (!inst->spec) break;
        inst->SetFlag(CIwSoundInst::kChanged, false);
        (inst->spec->group ? *inst->spec->group : defaultGroup).changed = false;
    }
    masterChanged = false;
}

void CIwSoundManager::SetSoundEnabled(bool on, bool) {
    if (soundLocked) return;
    soundEnabled_ = on;
    on ? ResumeAll() : StopAll();
}

void CIwSoundManager::SetMusicEnabled(bool on, bool) {
    if (soundLocked) return;
    musicEnabled_ = on;
    on ? music.Resume() : music.Pause();
}

void CIwSoundManager::PauseAll() { ForEachWorldSound(&CIwSoundInst::Pause); }

void CIwSoundManager::ResumeAll() {
    ForEachWorldSound(&CIwSoundInst::Resume);
    Engine::Audio::ResumeAll();
    // Comes after the engine-wide resume, so that music that is switched off ends up paused.
    if (!musicEnabled_) music.Pause();
}

void CIwSoundManager::Restart() {
    ForEachWorldSound(&CIwSoundInst::Stop);
    // Retires the stopped voices at once instead of in the next frame.
    Update();
}

void CIwSoundManager::StopAll() {
    for (CIwSoundInst* inst : ActiveInsts()) inst->Stop();
    Update();
}

void CIwSoundManager::StopSoundSpec(const CIwSoundSpec* spec) {
    if (!spec) return;
    // Runs backwards because retiring swaps in the last active voice: with 5 active, retiring
    // index 2 moves the voice from index 4 there, and that one was already checked.
    for (int i = activeCount_ - 1; i >= 0; --i) {
        if (activeInsts_[i]->spec != spec) continue;
        activeInsts_[i]->Stop();
        UpdateCompleted(i);
    }
}

void CIwSoundManager::ForEachWorldSound(void (CIwSoundInst::*operation)()) {
    for (CIwSoundInst* inst : ActiveInsts()) {
        if (inst->HasFlag(CIwSoundInst::kWorldSound)) (inst->*operation)();
    }
}

CIwSoundInst* CIwSoundManager::GetFreeInst() {
    if (activeCount_ >= kMaxInsts) return nullptr;
    CIwSoundInst* inst = activeInsts_[activeCount_++];
    inst->instId = ++CIwSoundInst::m_idGenerator;
    // Nothing of the voice's last sound may stick: least of all the mark that it has finished.
    inst->instFlags = 0;
    // Until the taker sets a spec, Update passes this voice over.
    inst->spec = nullptr;
    return inst;
}

void CIwSoundManager::SetFreeInst(CIwSoundInst* inst) {
    inst->SetFlag(CIwSoundInst::kFree, true);
    ++inst->generation;
    inst->instId = ++CIwSoundInst::m_idGenerator;

    const auto activeEnd = activeInsts_.begin() + activeCount_;
    const auto entry = std::find(activeInsts_.begin(), activeEnd, inst);
    if (entry != activeEnd) std::swap(*entry, activeInsts_[--activeCount_]);
}

void CIwSoundManager::UpdateCompleted(int index) {
    CIwSoundInst* inst = activeInsts_[index];
    if (inst->spec && inst->spec->group) --inst->spec->group->activeCount;
    inst->SetFlag(CIwSoundInst::kFinished, false);
    SetFreeInst(inst);
}

bool CIwSoundManager::Owns(const CIwSoundInst* inst) const {
    // Swaps only reorder the pointers, so active and free voices are both found.
    return std::ranges::find(activeInsts_, inst) != activeInsts_.end();
}

void IwSoundInit() {
    IwSoundTerminate();
    globalManager = new CIwSoundManager;
}

int IwSoundTerminate() {
    IwSoundStopAll();
    // The pointer is cleared before the delete runs, so code that asks for the manager during its
    // destruction gets null.
    delete std::exchange(globalManager, nullptr);
    return kS3eSuccess;
}

void IwSoundStopAll() {
    if (!globalManager) return;
    globalManager->StopAll();
    // Comes last because StopAll runs an update, which can start requested music.
    globalManager->StopMusic();
}

CIwSoundManager* IwGetSoundManager() { return globalManager; }
