/*
 * Runs the water of a map: WaveEngine loads the areas and passes time and drawing on to them, and
 * each WaveAtomEngine simulates and draws one. update only adds to an area's clock; after loading,
 * the waves move in RenderWaves, when a step is due and the area is in view. Each step is
 * refracted once into refracted_, from which the frames are drawn until the next. An area that
 * failed to load stays in the list and does nothing.
 */
#include "render/water/wave_engine.h"

#include <algorithm>

#include "core/log.h"
#include "core/random.h"
#include "model/game_event.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "render/graphics_mode.h"
#include "render/water/water_file.h"

namespace {

constexpr int kStepMs = 100;
constexpr int kDropsPerStep = 3;
constexpr int kSmallestDrop = 3;
constexpr int kDropSizes = 3;
// So that the water already moves when the level is first seen.
constexpr int kWarmUpSteps = 256;

}  // namespace

WaveAtomEngine::WaveAtomEngine() : dropStrength_(PixelDensity()) {}

void WaveAtomEngine::LoadFromFile(const std::string& mapName, int index, std::span<const std::uint16_t> mapColours,
                                  int mapWidth) {
    // colours_ and dropCells_ are filled by appending, so they must be empty first. mapWidth must
    // not be 0, as the map's height is found by dividing by it.
    FreeResources();
    const std::string path = GetResourceImagePath(WaterAreaPath(mapName, index));
    std::vector<std::uint8_t> bytes;
    if (!ReadAllFile(path, bytes)) return;
    const auto area = ReadWaterArea(bytes, mapWidth, static_cast<int>(mapColours.size()) / mapWidth);
    if (!area) {
        Log("%s: the water area is short, empty or outside the map", path.c_str());
        return;
    }

    corner_ = {area->left, area->top};
    surface_ = WaterSurface::Calm(*area);
    for (int y = 0; y < area->height; ++y) {
        const auto row = mapColours.subspan((area->top + y) * mapWidth + area->left, area->width);
        colours_.insert(colours_.end(), row.begin(), row.end());
        for (int x = 0; x < area->width; ++x) {
            if (area->cells[y * area->width + x] & WaterArea::kDropCell) dropCells_.push_back({x, y});
        }
    }
    loaded_ = true;

    for (int step = 0; step < kWarmUpSteps; ++step) {
        // UpdateImp acts only with a full step on the clock and takes it off again, so each round
        // has to set it anew.
        clockMs_ = kStepMs;
        UpdateImp(surface_.Interior());
    }
    // RenderWaves refracts only after a step, so the first frames need a picture made here. Cells
    // that Refract skips stay 0 and are never drawn.
    refracted_.resize(colours_.size());
    Refract(surface_, colours_, refracted_);
}

void WaveAtomEngine::FreeResources() {
    surface_ = {};
    colours_.clear();
    refracted_.clear();
    dropCells_.clear();
    loaded_ = false;
}

void WaveAtomEngine::update(int ms) {
    if (loaded_) clockMs_ += ms;
}

bool WaveAtomEngine::UpdateImp(const PixelRect& bounds) {
    if (clockMs_ < kStepMs) return false;
    // Steps missed in a long gap are dropped, not caught up: 350 ms make one step and leave 50.
    clockMs_ %= kStepMs;

    // The emptiness test also keeps the modulo below from dividing by zero.
    for (int drop = 0; drop < kDropsPerStep && !dropCells_.empty(); ++drop) {
        const vector2d<int> cell = dropCells_[Math::RandomInt() % dropCells_.size()];
        const int radius = kSmallestDrop + Math::RandomInt() % kDropSizes;
        Splash(surface_, cell, radius, dropStrength_, bounds);
    }
    UpdateWaves(surface_, bounds);
    return true;
}

void WaveAtomEngine::RenderWaves(const WaterCanvas& canvas) {
    if (!loaded_) return;
    // The window is shifted from map to area coordinates. An area out of view returns before
    // UpdateImp, so its waves stand still.
    const PixelRect cells = surface_.Interior().Intersection(canvas.window.Moved(-corner_.x, -corner_.y));
    if (cells.IsEmpty()) return;

    // Steps the whole interior and not just the visible cells, so that waves beyond the window's
    // edge keep pace with those inside.
    if (UpdateImp(surface_.Interior())) Refract(surface_, colours_, refracted_);
    RenderWavesImp(canvas, cells);
}

void WaveAtomEngine::RenderWavesImp(const WaterCanvas& canvas, const PixelRect& cells) const {
    for (int y = cells.top; y < cells.bottom; ++y) {
        const int first = std::max(surface_.rowStarts[y], cells.left);
        const int count = std::min(surface_.rowEnds[y], cells.right) - first;
        if (count <= 0) continue;

        const vector2d<int> onMap = corner_ + vector2d<int>{first, y};
        // With the window's corner at (100, 50) and a width of 800, map point (130, 52) is at 2 *
        // 800 + 30 = 1630.
        const int inWindow = (onMap.y - canvas.window.top) * canvas.window.Width() + onMap.x - canvas.window.left;
        const std::uint16_t* water = &refracted_[y * surface_.width + first];
        const std::int16_t* bare = canvas.mapDepths + onMap.y * canvas.mapWidth + onMap.x;
        const std::int16_t* depths = canvas.windowDepths + inWindow;
        std::uint16_t* colours = canvas.windowColours + inWindow;
        for (int i = 0; i < count; ++i) {
            // Reading both leaves no branch, so that the loop is vectorised.
            const std::uint16_t wet = water[i];
            const std::uint16_t covered = colours[i];
            // A depth that still equals the bare map's marks a pixel where the map itself shows;
            // elsewhere the colour is written back unchanged.
            colours[i] = depths[i] == bare[i] ? wet : covered;
        }
    }
}

WaveEngine::WaveEngine() {
    for (const GameEvent event : {GameEventGamePaused, GameEventGameOverWin, GameEventGameOverLose}) {
        ObserveGameEvent(event, this, &WaveEngine::OnGamePaused);
    }
    for (const GameEvent event : {GameEventGameResumed, GameEventRestartLevel}) {
        ObserveGameEvent(event, this, &WaveEngine::OnGameResumed);
    }
}

// The observers are registered under this pointer, so they must not outlive it.
WaveEngine::~WaveEngine() { StopObservingGameEvents(this); }

void WaveEngine::LoadFromFile(const std::string& mapName, std::span<const std::uint16_t> mapColours, int mapWidth) {
    FreeResources();
    // The level before may have ended in a win or a loss, which would leave the new water paused.
    paused_ = false;
    if (IsLowEndDevice()) return;

    const std::string path = GetResourceImagePath(WaterIndexPath(mapName));
    std::vector<std::uint8_t> bytes;
    // A map without an index simply has no water, so nothing is logged.
    if (!ReadFileIfPresent(path, bytes)) return;
    const auto count = ReadWaterIndex(bytes);
    if (!count) {
        Log("%s: the water index is short, or its count is not between 0 and %d", path.c_str(), kMaxWaterAreas);
        return;
    }

    for (int index = 0; index < *count; ++index) {
        areas_.push_back(MakeRef<WaveAtomEngine>());
        areas_.back()->LoadFromFile(mapName, index, mapColours, mapWidth);
    }
}

void WaveEngine::update(int ms) {
    // Only the clocks stop; RenderWaves goes on drawing the water while paused.
    if (paused_) return;
    for (const auto& area : areas_) area->update(ms);
}

void WaveEngine::RenderWaves(const WaterCanvas& canvas) {
    for (const auto& area : areas_) area->RenderWaves(canvas);
}
