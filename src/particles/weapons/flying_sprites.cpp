/*
 * Shows a projectile as a single sprite that is carried along by its emitter. The base class
 * orders one particle, gives it picture and colour, and moves it to the emitter at each update.
 * The arrow and the stone call those base steps and add their own size and angle.
 */
#include "particles/weapons/flying_sprites.h"

#include "particles/pool/spawn.h"

namespace ParticleEngine {
namespace {

constexpr float kAtOnce = 10'000;
constexpr HalfSize kArrowSize = 15;
constexpr float kShortestArrow = 0.5f;
constexpr HalfSize kStoneSize = 12;

}  // namespace

FollowSprite::FollowSprite(Frame frame, OcclusionRule occlusion)
    : StaticParticleManager({1, occlusion}), frame_(frame) {
    // The high rate spares the lone sprite a wait, and the count of one keeps a second from
    // following it.
    ParticlePool::SpeedOfEmit(kAtOnce);
    ParticlePool::RemainingCountOfEmmit(1);
}

void FollowSprite::initPolicy(CommonParticleStatic& sprite) {
    sprite.SetLife(1);
    sprite.colour = UserInterface::kWhite;
    sprite.frame = frame_;
}

void FollowSprite::updatePolicy(CommonParticleStatic& sprite, float) { sprite.birthPoint = ScreenEmitPosition(); }

ArrowEffect::ArrowEffect(const Properties*) : FollowSprite(Frame::Arrow, OcclusionRule::ShowHide(30, 0)) {}

float ArrowEffect::ComputeAngle(vector2d<float>& halfSize) const {
    const Projection toScreen = EffectScene::Current().FieldToScreen();
    const vector3d flight = ComputeDirection(-EmitDirection());
    // The field's diagonal runs across the screen, where nothing is foreshortened.
    const float diagonal = flight.getLength() * SQRT_2_INVERSE;
    const vector2d<float> seen = WithoutDepth(toScreen.Linear(flight));
    // Has the same length on the field as flight, so the two differ on screen just by
    // foreshortening.
    const vector2d<float> unshortened = WithoutDepth(toScreen.Linear({diagonal, diagonal, 0}));

    // Seen lengths of 45 against 60 shorten the arrow to 0.75. One that flies at the viewer keeps
    // half its length and so stays visible.
    halfSize.y *= std::max(FastLength(seen) / FastLength(unshortened), kShortestArrow);
    return F_PI / 2 + F_PI / 4 * OctantAngle(seen.x, -seen.y);
}

void ArrowEffect::Aim(CommonParticleStatic& arrow) const {
    // Must be set afresh before ComputeAngle, which shortens it in place; otherwise the arrow
    // would shrink further with each update.
    arrow.halfSize = ConvertScreenToRealSizeFloat(kArrowSize);
    arrow.angle = ComputeAngle(arrow.halfSize);
}

void ArrowEffect::initPolicy(CommonParticleStatic& arrow) {
    FollowSprite::initPolicy(arrow);
    Aim(arrow);
}

void ArrowEffect::updatePolicy(CommonParticleStatic& arrow, float ms) {
    // Repeated at each update, so the arrow turns with its flight.
    Aim(arrow);
    FollowSprite::updatePolicy(arrow, ms);
}

pStoneEffect::pStoneEffect(const Properties*) : FollowSprite(Frame::Stone, OcclusionRule::ShowHide(30, 50)) {}

void pStoneEffect::initPolicy(CommonParticleStatic& stone) {
    FollowSprite::initPolicy(stone);
    stone.angle = RandomAngle();
    stone.angularSpeed = -RandomTumble();
    stone.halfSize = ConvertScreenToRealSizeFloat(kStoneSize) * RandomRange(0.85f, 1.15f);
}

void pStoneEffect::updatePolicy(CommonParticleStatic& stone, float ms) {
    stone.Turn(ms);
    FollowSprite::updatePolicy(stone, ms);
}

}  // namespace ParticleEngine
