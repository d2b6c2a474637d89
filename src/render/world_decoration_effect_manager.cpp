/*
 * Varies the cloud cover at random. Loading a level makes one clouds effect, shares it with the
 * world and the renderer, and keeps a reference through which update goes on changing its emission
 * rate each time the current period runs out.
 */
#include "render/world_decoration_effect_manager.h"

#include <cmath>

#include "core/random.h"
#include "game/world/world.h"
#include "particles/effect_factory.h"
#include "particles/world/clouds.h"
#include "render/isometry_graphic_engine.h"

namespace {

constexpr int kShortestWeatherMs = 5000;
constexpr int kLongestWeatherMs = 300000;
constexpr float kMostCloudsPerSecond = 0.32f;

// Both ends can be drawn: a remainder of 0 gives 5000 and one of 295000 gives 300000.
int DrawPeriod() { return kShortestWeatherMs + Math::RandomInt() % (kLongestWeatherMs - kShortestWeatherMs + 1); }

vector2d<float> DrawWind() {
    vector2d<float> wind;
    // Draws again while both components are nearly zero, which would leave the clouds without a
    // direction.
    while (std::abs(wind.x) < epsilon && std::abs(wind.y) < epsilon) {
        wind.x = 2 * Math::RandomFloat() - 1;
        wind.y = 2 * Math::RandomFloat() - 1;
    }
    return wind;
}

}  // namespace

WorldDecorationEffectManager::WorldDecorationEffectManager() : periodMs_(DrawPeriod()) {}

void WorldDecorationEffectManager::LoadDecorationEffects(const std::string& /*path*/) {
    clouds_ = ObjectGenerator::AbstractEffectFactory::Instance()->Create(ObjectGenerator::EnumEffect::Clouds, nullptr);
    DynamicAutoRef<ParticleEngine::pClouds>::cast(clouds_)->Direction(DrawWind());
    CWorld::Instance()->AddEffect(clouds_);
    IsometryGraphicEngine::Instance()->AddEffect(clouds_);
    OnWeatherChanged();
}

void WorldDecorationEffectManager::update(int ms) {
    elapsedMs_ += ms;
    if (elapsedMs_ < periodMs_) return;
    OnWeatherChanged();
    elapsedMs_ = 0;
}

void WorldDecorationEffectManager::OnWeatherChanged() {
    periodMs_ = DrawPeriod();
    if (clouds_) clouds_->SpeedOfEmit(kMostCloudsPerSecond * Math::RandomFloat());
}
