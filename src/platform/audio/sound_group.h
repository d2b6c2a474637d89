// A family of sounds of which only so many may play at once.
#pragma once

#include <cstdint>

class CIwSoundInst;

class CIwSoundGroup {
public:
    // Frees the group's oldest voice other than `keep`; `skipNewest` also spares the voice handed out last.
    void KillOldestInst(bool skipNewest, const CIwSoundInst* keep);
    void Stop();
    void Pause();
    void Resume();

    bool IsFull() const { return maxPolyphony != 0 && activeCount == maxPolyphony; }

    float volume = 1;
    float pan = 0;
    float pitch = 1;
    // 0 means no limit. A group whose block names no "maxPolyphony" keeps four, so that no one kind of sound can take
    // every voice.
    std::uint16_t maxPolyphony = 4;
    std::uint16_t activeCount = 0;
    bool changed = false;
    // Whether a full group makes room for a new sound.
    bool killOldest = false;

private:
    bool Owns(const CIwSoundInst& inst) const;
    void ForEachInst(void (CIwSoundInst::*operation)());
};
