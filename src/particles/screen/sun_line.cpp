/*
 * Lets long, faint rays drift across the screen at one fixed slant. RandomStart picks one of two
 * birth regions, updatePolicy moves and ages the ray, and the look brightens towards mid-life and
 * fades again. SetFastDisappear affects rays already alive, since the flag is read at every
 * update.
 */
#include "particles/screen/sun_line.h"

#include "particles/pool/spawn.h"
#include "platform/display_manager.h"

namespace ParticleEngine {
namespace {

constexpr Keyframe<HalfSize> kSize[] = {{0, {180, 24}}, {0.5f, {200, 36}}, {1, {180, 24}}};
constexpr Keyframe<Colour> kColour[] = {
    {0, {250, 251, 230, 0}},     {0.3f, {255, 255, 220, 32}}, {0.5f, {250, 251, 230, 160}},
    {0.7f, {255, 255, 225, 50}}, {1, {255, 255, 255, 0}},
};
constexpr Keyframe<Colour> kColour2[] = {
    {0, {250, 251, 185, 0}},     {0.3f, {255, 255, 182, 64}}, {0.5f, {255, 255, 180, 140}},
    {0.7f, {255, 255, 190, 32}}, {1, {255, 255, 255, 0}},
};
constexpr Look kLook{kSize, kColour, kColour2};

constexpr vector3d kDrift{0.12f, 0.12f, 0.12f};
constexpr float kFastAgeing = 8;

}  // namespace

pSunLine::pSunLine(const Properties*) : UIParticleEffect(512), tablet_(DisplayManager::IsPadScreen()) {
    Scale(MenuEffectScale(1.2f));
}

// Half of the rays start beyond the left edge, the others two thirds of the screen further right.
vector2d<float> pSunLine::RandomStart() const {
    const float length = kSize[0].value.x;
    // The first size keyframe gives a length of 180, so the start is (-90, 180) before conversion.
    vector2d<float> start = ConvertScreenToRealSizeFloat({-0.5f * length, length});
    if (tablet_) start = {start.x * 2, start.y * 1.5f};
    // One random factor serves both coordinates, so the starts lie along a line.
    start = DisplayManager::InvScaleGraphics(start) * RandomRange(0.8f, 1.2f);
    // With a width of 960 the shift is 640 to the right, and a start at y 180 moves up to 120.
    if (RandomOdd()) start += {static_cast<float>(DisplayManager::GetWidth()) / 1.5f, -std::abs(start.y) / 3};
    return start;
}

void pSunLine::initPolicy(SunLineParticle& ray) {
    ray.position = UiPointToField(RandomStart());
    ray.colourMix = Math::RandomFloat();
    ray.frame = Frame::SunRay;
    ray.SetLife(13000 * RandomRange(0.7f, 1.3f));
    ray.sizeFactor = RandomRange(0.9f, 1.5f);
    // One factor for the whole vector varies the speed but not the direction.
    ray.velocity = kDrift * RandomRange(0.8f, 1.2f);
    if (tablet_) ray.velocity *= 1.5f;
    ray.angle = 3 * F_PI / 4;
    ApplyLook(ray, kLook);
}

void pSunLine::updatePolicy(SunLineParticle& ray, float ms) {
    ray.position += ray.velocity * ms;
    ray.Turn(ms);
    // Only the ageing is multiplied: a step of 16 ms takes 128 ms of life while the ray moves no
    // faster.
    ray.lifeLeft -= fastDisappear_ ? kFastAgeing * ms : ms;
}

void pSunLine::updateOnScreenPolicy(SunLineParticle& ray, float) { ApplyLook(ray, kLook); }

// A ray fades along its length.
void pSunLine::vertexProcImp(const SunLineParticle& ray, vector3d point, Colour colour, int first) {
    constexpr Colour kClear{255, 255, 255, 0};
    // The first two corners are clear and the last two coloured, so the blend between them makes
    // the fade.
    AddParticleQuad(ray, point, first, {kClear, kClear, colour, colour});
}

}  // namespace ParticleEngine
