// The map's rippling water. Random drops disturb each area, and its pixels are redrawn through the waves every frame.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/ref.h"
#include "render/water/water_surface.h"

namespace Model {
class EventArg;
}

// Where the water is drawn: the renderer's copy of a window of the map.
struct WaterCanvas {
    std::uint16_t* windowColours;
    const std::int16_t* windowDepths;
    const std::int16_t* mapDepths;  // without buildings; water shows where the window still has these
    PixelRect window;
    int mapWidth;
};

// One area.
class WaveAtomEngine : public IUnknownObject {
public:
    WaveAtomEngine();

    // A missing or damaged file is logged and leaves the area unloaded, which neither moves nor draws.
    void LoadFromFile(const std::string& mapName, int index, std::span<const std::uint16_t> mapColours, int mapWidth);
    void FreeResources();

    // Only counts the time: the water moves when it is drawn, so an area out of view costs nothing.
    void update(int ms);
    void RenderWaves(const WaterCanvas& canvas);

private:
    // True when it was time for a step.
    bool UpdateImp(const PixelRect& bounds);
    void RenderWavesImp(const WaterCanvas& canvas, const PixelRect& cells) const;

    vector2d<int> corner_;  // on the map
    WaterSurface surface_;
    std::vector<std::uint16_t> colours_;    // the map under the area
    std::vector<std::uint16_t> refracted_;  // the same through the waves; kept, as several frames pass between steps
    bool loaded_ = false;
    std::vector<vector2d<int>> dropCells_;
    int dropStrength_;
    int clockMs_ = 0;
};

// All areas of the map. Slow devices have none.
class WaveEngine : public IUnknownObject {
public:
    WaveEngine();
    ~WaveEngine() override;

    // A map without an index of areas simply has no water.
    void LoadFromFile(const std::string& mapName, std::span<const std::uint16_t> mapColours, int mapWidth);
    void FreeResources() { areas_.clear(); }

    void update(int ms);
    // Paused water is still drawn.
    void RenderWaves(const WaterCanvas& canvas);

    void OnGamePaused(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) { paused_ = true; }
    void OnGameResumed(IUnknownObject* /*sender*/, Model::EventArg* /*arg*/) { paused_ = false; }

private:
    bool paused_ = true;
    std::vector<AutoRef<WaveAtomEngine>> areas_;
};
