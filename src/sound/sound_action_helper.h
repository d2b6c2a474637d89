// An object's table of numbered actions (die, hit, click), each with a few sounds of which one is chosen at random.
#pragma once

#include <array>
#include <initializer_list>
#include <utility>

#include "sound/sound_inst_safe.h"

struct CIwSoundParams;

namespace Sound {

enum SoundType : int;

// The sounds of one action. Wherever they are played: `force` makes room in a full group, `params` may be null, an
// empty `bind` plays at full volume, and the handle is empty when nothing started.
class SoundAtomHelper {
public:
    SoundAtomHelper() = default;
    SoundAtomHelper(std::initializer_list<SoundType> types);

    // A sixth sound is ignored.
    void AddSound(SoundType type);
    void ClearSoundList() { count_ = 0; }

    AutoRef<CIwSoundInstSafe> playSound(bool force, const CIwSoundParams* params, bool ignoreSoundSwitch) const;
    AutoRef<CIwSoundInstSafe> playSound(const AutoRef<SoundInstBindInfoDelegate>& bind, bool force,
                                        const CIwSoundParams* params, bool ignoreSoundSwitch) const;

    // Plays one effect, unbound, if sound is switched on.
    static AutoRef<CIwSoundInstSafe> PlaySingleSound(SoundType type);

private:
    static constexpr int kMaxSounds = 5;

    std::array<SoundType, kMaxSounds> types_{};
    int count_ = 0;
};

// An action that the table does not have is silent.
class SoundActionHelper : public IUnknownObject {
public:
    virtual void SetSoundToAction(int action, SoundAtomHelper sounds) = 0;
    virtual AutoRef<CIwSoundInstSafe> PlaySoundForAction(int action, bool force, const CIwSoundParams* params,
                                                         bool ignoreSoundSwitch) = 0;
    virtual AutoRef<CIwSoundInstSafe> PlaySoundForAction(int action, const AutoRef<SoundInstBindInfoDelegate>& bind,
                                                         bool force, const CIwSoundParams* params,
                                                         bool ignoreSoundSwitch) = 0;
    // What the action's last play gave: possibly empty, or no longer valid.
    virtual AutoRef<CIwSoundInstSafe> GetActiveSoundForAction(int action) = 0;
    // Drops those handles, and with them their hold on the bound object.
    virtual void FreeResources() = 0;
};

template <int N>
class SoundActionHelperImp : public SoundActionHelper {
public:
    void SetSoundToAction(int action, SoundAtomHelper sounds) override {
        if (HasAction(action)) {
            sounds_[action] = sounds;
        }
    }

    AutoRef<CIwSoundInstSafe> PlaySoundForAction(int action, bool force, const CIwSoundParams* params,
                                                 bool ignoreSoundSwitch) override {
        return PlaySoundForAction(action, {}, force, params, ignoreSoundSwitch);
    }

    AutoRef<CIwSoundInstSafe> PlaySoundForAction(int action, const AutoRef<SoundInstBindInfoDelegate>& bind, bool force,
                                                 const CIwSoundParams* params, bool ignoreSoundSwitch) override {
        if (!HasAction(action)) {
            return {};
        }
        AutoRef<CIwSoundInstSafe> started = sounds_[action].playSound(bind, force, params, ignoreSoundSwitch);
        lastPlayed_[action] = started;
        return started;
    }

    AutoRef<CIwSoundInstSafe> GetActiveSoundForAction(int action) override {
        return HasAction(action) ? lastPlayed_[action] : AutoRef<CIwSoundInstSafe>();
    }

    void FreeResources() override {
        // A handle may be the last hold on the object that owns this table, so let go only when done with it.
        const auto released = std::exchange(lastPlayed_, {});
    }

private:
    static bool HasAction(int action) { return action >= 0 && action < N; }

    std::array<SoundAtomHelper, N> sounds_;
    std::array<AutoRef<CIwSoundInstSafe>, N> lastPlayed_;
};

}  // namespace Sound
