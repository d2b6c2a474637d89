// One frame of live particles on a real map: births, motion, keyframes, the fade behind scenery, the quads, and
// the renderer's depth sort and hand-over to the drawing calls.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "game/field/camera.h"
#include "game/field/camera_file.h"
#include "model/game_event.h"
#include "particles/effect_factory.h"
#include "particles/weapons/fire_tower.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "platform/graphics/iw_gx.h"
#include "platform/reset.h"
#include "render/graphics_mode.h"
#include "render/isometry_graphic_engine.h"
#include "render/tower_shape_radius.h"
#include "support/headless_host.h"
#include "support/services.h"
#include "yardstick.h"

namespace {

using ObjectGenerator::AbstractEffectFactory;
using ParticleEngine::pRingExplosion;

constexpr int kTargetLoad = 20'000;
// This load fits into the cache, and so shows what is arithmetic and what is waiting for memory.
constexpr int kSmallLoad = 1000;
// Particles in one effect: as many as in a tower's fire, and as in the largest explosion.
constexpr int kSmallPool = 24;
constexpr int kLargePool = 512;
constexpr float kFlameSeconds = 0.72f;
constexpr int kFrameMs = Testing::HeadlessHost::kFrameMs;
constexpr int kFramesUntilSteady = 60;

// Tower fires all over the window: of the effects that burn steadily, theirs does the most work for each particle.
class BurningMeadow {
public:
    BurningMeadow(std::size_t particles, int perFire) {
        InitFastMath();
        Math::SetRandomSeed(1);
        Math::InitStatictic();
        InitGraphicsMode();
        Singletons::Initialize();

        const std::string folder = "Levels/GeneralData/Lite/Meadow/";
        Camera::Instance()->LoadFromFile(folder + kCameraFileName);
        Renderer().LoadFromFile((folder + "map").c_str());
        // A paused renderer keeps its picture and its depths, and draws only the effects anew.
        Renderer().Resume();
        Frame();
        Renderer().Pause();

        while (LiveParticles() < particles) LightFire(perFire);
    }

    ~BurningMeadow() {
        fires_.clear();
        Singletons::Terminate();
        IwGxTerminate();
        ResetPlatformState();
    }

    void Frame() {
        for (const auto& fire : fires_) fire->update(kFrameMs);
        IwGxClearState();
        Renderer().render(kFrameMs);
        Renderer().ResetRenderingParam();
    }

    std::size_t LiveParticles() const {
        std::size_t count = 0;
        for (const auto& fire : fires_) count += fire->Particles().size();
        return count;
    }

    int DrawnParticles() const {
        int count = 0;
        for (const auto& fire : fires_) count += fire->getNumberOfVertexs() / ParticleEngine::kQuadCorners;
        return count;
    }

private:
    using Singletons = Testing::Services<GameEventBus, ConfigManager, AbstractEffectFactory, TowerShapeRadius,
                                         DisplayManager, Camera, IsometryGraphicEngine>;

    static IsometryGraphicEngine& Renderer() { return *IsometryGraphicEngine::Instance(); }

    void LightFire(int particles) {
        constexpr int kMargin = 100;
        constexpr float kLead = 300;
        const PixelRect window = Renderer().GetScreenBox().Window();
        const int x = window.left + kMargin + Math::RandomInt() % (window.Width() - 2 * kMargin);
        const int y = window.top + kMargin + Math::RandomInt() % (window.Height() - 2 * kMargin);

        const auto fire = DynamicAutoRef<pRingExplosion>::cast(
            AbstractEffectFactory::Instance()->Create(ObjectGenerator::EnumEffect::RingExplosion));
        fire->Capacity(2 * particles);
        fire->SpeedOfEmit(static_cast<float>(particles) / kFlameSeconds);
        fire->EmitPosition(Camera::Instance()->FromScreenToGameField(
            ParticleEngine::AtDepth(ToFloat(vector2d<int>{x, y}), Renderer().GetZDeph({x, y}) + kLead)));
        for (int frame = kFramesUntilSteady + Math::RandomInt() % kFramesUntilSteady; frame > 0; --frame) {
            fire->update(kFrameMs);
        }
        Renderer().AddEffect(fire);
        fires_.push_back(fire);
    }

    Testing::HeadlessHost host_;
    std::vector<AutoRef<pRingExplosion>> fires_;
};

void Particles(benchmark::State& state) {
    BurningMeadow meadow(state.range(0), static_cast<int>(state.range(1)));
    meadow.Frame();
    const double seconds = MedianSeconds(
        state, [] {}, [&] { meadow.Frame(); });

    const auto live = static_cast<double>(meadow.LiveParticles());
    state.counters["live"] = live;
    state.counters["drawn"] = meadow.DrawnParticles();
    state.counters["ns each"] = seconds * 1e9 / live;
    state.counters["median M"] = seconds / FrameCopySeconds();
    if (state.range(0) == kTargetLoad) state.SetLabel("target: at most 40 M");
}

BENCHMARK(Particles)
    ->ArgNames({"live", "each"})
    ->Args({kTargetLoad, kLargePool})
    ->Args({kTargetLoad, kSmallPool})
    ->Args({kSmallLoad, kSmallPool})
    ->UseManualTime();

}  // namespace
