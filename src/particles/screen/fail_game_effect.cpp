/*
 * Sends flames up from below the bottom edge of a control. initPolicy places each flame
 * riseOffset_ beneath that edge, updatePolicy flies and sways it, and updateOnScreenPolicy gives
 * it the look for its age and turns it. riseOffset_ is shared by the whole effect: drawing lowers
 * it and births read it, so later flames start nearer the control.
 */
#include "particles/screen/fail_game_effect.h"

#include "particles/pool/shared_looks.h"
#include "particles/pool/spawn.h"
#include "platform/display_manager.h"

namespace ParticleEngine {
namespace {

constexpr Keyframe<HalfSize> kSize[] = {{0, 4}, {0.2f, 14}, {0.4f, 32}, {0.65f, 24}, {1, 18}};
constexpr Keyframe<Colour> kColour[] = {
    {0, {255, 187, 98, 200}},
    {0.2f, {255, 90, 16, 180}},
    {0.6f, {255, 60, 16, 96}},
    {1, {64, 64, 64, 0}},
};
constexpr Keyframe<Colour> kColour2[] = {
    {0, {254, 170, 75, 200}},
    {0.2f, {254, 180, 1, 180}},
    {0.6f, {240, 187, 28, 96}},
    {1, {80, 80, 80, 0}},
};
constexpr Look kLook{kSize, kColour, kColour2, kPuffImage};

constexpr float kStartRiseOffset = 512;
constexpr float kRiseMs = 4000;
constexpr float kSway = 0.125f;

}  // namespace

pFailGameEffect::pFailGameEffect(const Properties*) : UIParticleEffect(2000), riseOffset_(kStartRiseOffset) {
    const bool tablet = DisplayManager::IsPadScreen();
    baseLifeMs_ = tablet ? 2600 : 2000;
    // The life is baseLifeMs_ times lifeFactor_: 2000 ms on a plain phone, 1800 on an HD phone,
    // 3380 on a plain tablet and 2600 on an HD tablet. Only the plain tablet doubles the size.
    if (DisplayManager::IsSupportHD()) {
        Scale(DisplayManager::GetHDCoef());
        if (!tablet) lifeFactor_ = 0.9f;
    } else if (tablet) {
        lifeFactor_ = 1.3f;
        sizeFactor_ = 2;
    }
}

vector3d pFailGameEffect::ConvertToScreenPoint(const FailGameEffectParticle& flame) const {
    return AtDepth(WithoutDepth(flame.MapPoint()), 0);
}

void pFailGameEffect::initPolicy(FailGameEffectParticle& flame) {
    const auto [width, height] = ToFloat(AreaOf(ControlElement()).size);
    const float x = RandomRange(-10, width + 10);
    const float y = height + riseOffset_ + RandomRange(20, 40);
    flame.position = UiPointToField({x, y});
    flame.velocity = Spread({0, 0, 0.35f}, {0.24f, 0.24f, 0.7f});

    // The flames climb higher at the sides, and so frame the dialog.
    const float offCentre = width > 0 ? std::abs(x - width / 2) / width : 0;
    // Without a control the width is 0, and the guard above avoids dividing by it. On a plain
    // phone a flame at the centre lives 2000 ms and one at the edge 3000.
    flame.SetLife((1 + offCentre) * lifeFactor_ * baseLifeMs_);
    flame.colourMix = Math::RandomFloat();
    flame.angle = RandomAngle();
    flame.angularSpeed = RandomSpin(F_PI / 4);
    ApplyLook(flame, kLook, sizeFactor_);
}

void pFailGameEffect::updatePolicy(FailGameEffectParticle& flame, float ms) {
    flame.Fly(ms);
    flame.Sway(kSway, ms);
}

void pFailGameEffect::updateOnScreenPolicy(FailGameEffectParticle& flame, float ms) {
    ApplyLook(flame, kLook, sizeFactor_);
    flame.Turn(ms);
    // Once for every flame, so the fire closes in ever faster.
    riseOffset_ = std::max(0.f, riseOffset_ - ms * kStartRiseOffset / kRiseMs);
}

}  // namespace ParticleEngine
