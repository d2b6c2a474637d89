// The weather: a layer of clouds that drift across the map, and thicken or clear at random intervals.
#pragma once

#include <string>

#include "core/ref.h"

namespace ParticleEngine {
class BaseParticleManager;
}

class WorldDecorationEffectManager {
public:
    // Draws on the random tables.
    WorldDecorationEffectManager();

    // Starts a new layer with its own wind, and hands it to the world and the renderer. Every level has the same
    // weather, so the path of its object file is not read.
    void LoadDecorationEffects(const std::string& path);
    void update(int ms);
    void OnWeatherChanged();
    void FreeResources() { clouds_.Reset(); }

private:
    AutoRef<ParticleEngine::BaseParticleManager> clouds_;
    int elapsedMs_ = 0;  // since the last change; runs on across levels
    int periodMs_;
};
