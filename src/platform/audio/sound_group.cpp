/*
 * Acts on the voices of one group. The group holds no list of its voices, only a count, so each
 * operation scans the manager's active list for voices whose spec points back to the group. Code
 * that retires a voice must therefore lower the count itself.
 */
#include "platform/audio/sound_group.h"

#include "platform/audio/sound_manager.h"
#include "platform/audio/sound_spec.h"

void CIwSoundGroup::KillOldestInst(bool skipNewest, const CIwSoundInst* keep) {
    CIwSoundManager* manager = IwGetSoundManager();
    if (!manager) return;
    std::span<CIwSoundInst* const> candidates = manager->ActiveInsts();
    if (skipNewest && !candidates.empty()) candidates = candidates.first(candidates.size() - 1);

    CIwSoundInst* oldest = nullptr;
    for (CIwSoundInst* inst : candidates) {
        if (inst != keep && Owns(*inst) && (!oldest || inst->age > oldest->age)) oldest = inst;
    }
    if (!oldest) return;
    oldest->Stop();
    // SetFreeInst leaves the group's count alone, so it is lowered here: a full group of 4 drops
    // to 3.
    --activeCount;
    manager->SetFreeInst(oldest);
}

void CIwSoundGroup::Stop() { ForEachInst(&CIwSoundInst::Stop); }
void CIwSoundGroup::Pause() { ForEachInst(&CIwSoundInst::Pause); }
void CIwSoundGroup::Resume() { ForEachInst(&CIwSoundInst::Resume); }

bool CIwSoundGroup::Owns(const CIwSoundInst& inst) const { return inst.spec && inst.spec->group == this; }

void CIwSoundGroup::ForEachInst(void (CIwSoundInst::*operation)()) {
    const CIwSoundManager* manager = IwGetSoundManager();
    if (!manager) return;
    for (CIwSoundInst* inst : manager->ActiveInsts()) {
        if (Owns(*inst)) (inst->*operation)();
    }
}
