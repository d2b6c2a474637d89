// The volume, pan and pitch of one request to play. The engine's audio takes only the volume.
#pragma once

#include <algorithm>

struct CIwSoundParams {
    float volume = 1;
    float pan = 0;
    float pitch = 1;

    void MultiplyByParam(const CIwSoundParams* other) {
        if (!other) {
            return;
        }
        volume *= other->volume;
        pan = std::clamp(pan + other->pan, -1.0f, 1.0f);
        pitch *= other->pitch;
    }
};
