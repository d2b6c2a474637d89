/*
 * Throws a handful of solid pieces that spin and fall for one second. FragmentEffect holds what
 * the kinds share: life, spin, motion, and a look applied at birth and again on screen. Each
 * subclass sets place, speed and picture in its own initPolicy and then hands the piece to the
 * base version.
 */
#include "particles/world/fragments.h"

#include "particles/pool/spawn.h"

namespace ParticleEngine {
namespace {

// The size ends at 0, which is what makes a shard vanish: its alpha is still 128 at the end of its
// life.
constexpr Keyframe<HalfSize> kShardSize[] = {{0, 1}, {0.3f, 4}, {0.9f, 3}, {1, 0}};
constexpr Keyframe<Colour> kShardColour[] = {
    {0, {253, 251, 209, 255}},
    {0.2f, {250, 181, 60, 220}},
    {0.6f, {228, 132, 39, 192}},
    {1, {134, 51, 15, 128}},
};
constexpr float kShardGravity = 0.0004f;

// Each key gives two half sizes, for a long thin piece. Its width reaches 0 at the end.
constexpr Keyframe<HalfSize> kSplinterSize[] = {{0, {1, 4}}, {0.3f, {3, 8}}, {0.9f, {2, 6}}, {1, {0, 1}}};
constexpr Frame kSplinterFrames[] = {Frame::Splinter1, Frame::Splinter2, Frame::Splinter3};
constexpr float kSplinterGravity = 0.0002f;

}  // namespace

FragmentEffect::FragmentEffect(int capacity, const Look& look, float gravity)
    : StaticParticleManager({capacity, OcclusionRule::DepthFade(50, 50)}), look_(look), gravity_(gravity) {}

void FragmentEffect::initPolicy(CommonParticleStatic& piece) {
    piece.SetLife(1000);
    piece.sizeFactor = RandomRange(0.85f, 1.15f);
    piece.angularSpeed = RandomSpin(F_PI / 4);
    piece.angle = RandomAngle();
    ApplyLook(piece, look_);
}

void FragmentEffect::updatePolicy(CommonParticleStatic& piece, float ms) {
    piece.Fly(ms);
    piece.Fall(gravity_, ms);
    piece.Turn(ms);
}

pStoneDeathEffect::pStoneDeathEffect(const Properties*)
    : FragmentEffect(4, {kShardSize, kShardColour}, kShardGravity) {}

void pStoneDeathEffect::initPolicy(StoneDeathEffectParticle& shard) {
    shard.position = OnDisc(0, 5);
    // Shards start 100 to 105 above the emitter, from a small disc of radius 5.
    shard.position.z = RandomRange(100, 105);
    shard.velocity = Spread({0, 0, 0.3f}, {0.6f, 0.6f, 0.3f});
    shard.frame = Frame::Stone;
    FragmentEffect::initPolicy(shard);
}

pCodFenceEffect::pCodFenceEffect(const Properties*) : FragmentEffect(6, {kSplinterSize}, kSplinterGravity) {}

void pCodFenceEffect::initPolicy(CodFenceEffectParticle& splinter) {
    splinter.position = OnDisc(0, 15);
    splinter.position.z = RandomRange(-50, 50);
    splinter.velocity = Spread({0, 0, -0.15f}, {0.3f, 0.3f, 0.2f});
    splinter.frame = RandomItem(kSplinterFrames);
    // The splinters' look has no colour keys, so the colour is set here, once for the whole life.
    splinter.colour = UserInterface::kWhite;
    FragmentEffect::initPolicy(splinter);
}

}  // namespace ParticleEngine
