/*
 * Streams puffs out of a building, more and larger ones the worse the damage. SetProperty stores
 * the intensity and sets the rate of emission from it; Birth and SizeMultiplier read the stored
 * value when the base asks. The three subclasses differ in their colours alone.
 */
#include "particles/world/tower_debris.h"

#include "particles/pool/per_device.h"
#include "particles/pool/shared_looks.h"

namespace ParticleEngine {
namespace {

constexpr Keyframe<HalfSize> kSize[] = {{0, 1}, {0.2f, 6}, {0.4f, 12}, {1, 13}};
constexpr Keyframe<Colour> kSootColour[] = {
    {0, {16, 16, 16, 200}},
    {0.625f, {64, 64, 64, 160}},
    {0.9f, {50, 50, 50, 64}},
    {1, {32, 32, 32, 0}},
};
constexpr Keyframe<Colour> kFrostColour[] = {
    {0, {0, 0, 0, 255}},
    {0.2f, {126, 244, 255, 200}},
    {0.7f, {156, 246, 255, 180}},
    {1, {156, 246, 255, 0}},
};
constexpr PerDevice<float> kFullRate{25, 37.5f, 50};

}  // namespace

TowerDebris::TowerDebris(Keyframes<Colour> colour)
    : SpherePuffEffect({
          .pool = {.capacity = 50, .occlusion = OcclusionRule::DepthFade(50, 256), .runsWhilePaused = true},
          .frame = Frame::Puff,
          .look = {.size = kSize, .colour = colour, .image = kPuffImage},
          .spinLimit = F_PI / 4,
      }) {}

void TowerDebris::SetProperty(const Properties* properties) {
    if (!properties) return;
    properties->GetFloatProperty(destructionProperty, intensity_);
    // The rate has to be passed on at each change, since the base does not see intensity_. Rate
    // and life both scale with it, so half the intensity keeps about a quarter as many puffs in
    // the air.
    SpeedOfEmit(kFullRate.ForThisDevice() * intensity_);
}

PuffBirth TowerDebris::Birth() const {
    // At an intensity of 0.5 a puff is born within 12.5 of the centre and lives 300 ms.
    return {.radius = 25 * intensity_,
            .velocity = {0, 0, 1.5f * intensity_},
            .spread = {0.24f, 0.24f, 2 * intensity_},
            .lifeMs = 600 * intensity_};
}

pTowerFireDestruction::pTowerFireDestruction(const Properties*) : TowerDebris(kHotFireColour) {}

pTowerDirtDestruction::pTowerDirtDestruction(const Properties*) : TowerDebris(kSootColour) {}

pTowerDecelerateDestruction::pTowerDecelerateDestruction(const Properties*) : TowerDebris(kFrostColour) {}

}  // namespace ParticleEngine
