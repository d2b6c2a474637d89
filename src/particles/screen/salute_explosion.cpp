/*
 * Throws star-shaped sparks off a small sphere, with an upward drift in their spread, and lets
 * gravity bend their flight. initPolicy puts together a colour ramp for each spark, and both the
 * birth and every later drawing read the look from it.
 */
#include "particles/screen/salute_explosion.h"

#include "particles/pool/spawn.h"
#include "platform/display_manager.h"

namespace ParticleEngine {
namespace {

// The wavering makes the sparks twinkle.
constexpr Keyframe<HalfSize> kSize[] = {{0, 3},    {0.25f, 12}, {0.4f, 8},   {0.55f, 11},
                                        {0.6f, 9}, {0.7f, 12},  {0.85f, 10}, {1, 0}};

// Each spark picks one keyframe from each of these.
constexpr Keyframe<Colour> kFirstColours[] = {
    {0, {104, 253, 116, 200}}, {0, {4, 145, 137, 200}},  {0, {255, 47, 47, 200}},
    {0, {58, 63, 243, 200}},   {0, {248, 242, 54, 200}}, {0, {78, 233, 69, 200}},
};
// Whichever is picked, its time lies between 0 and 1, so a ramp of first, middle and last stays in
// order. The 6 choices in each table allow 216 ramps.
constexpr Keyframe<Colour> kMiddleColours[] = {
    {0.55f, {104, 253, 116, 150}}, {0.45f, {4, 145, 137, 150}},  {0.38f, {255, 47, 47, 150}},
    {0.6f, {58, 63, 243, 150}},    {0.57f, {248, 242, 54, 150}}, {0.7f, {78, 233, 69, 150}},
};
constexpr Keyframe<Colour> kLastColours[] = {
    {1, {235, 67, 201, 0}},  {1, {61, 97, 241, 0}}, {1, {119, 234, 117, 0}},
    {1, {245, 225, 107, 0}}, {1, {255, 17, 17, 0}}, {1, {141, 99, 254, 0}},
};

constexpr float kGravity = 0.0006f;

}  // namespace

pSaluteExplosion::pSaluteExplosion(const Properties*) : UIParticleEffect(32) {
    // Tablets are tested first, so an HD tablet gets 2 and not the HD coefficient.
    if (DisplayManager::IsPadScreen()) {
        Scale(2);
    } else if (DisplayManager::IsSupportHD()) {
        Scale(DisplayManager::GetHDCoef());
    }
}

void pSaluteExplosion::initPolicy(SaluteExplosionParticle& spark) {
    spark.position = OnSphere(35);
    spark.velocity = Spread({0, 0, 0.25f}, {0.4f, 0.4f, 0.4f});
    spark.frame = Frame::Star;
    spark.SetLife(2000 * RandomRange(0.8f, 1.2f));
    // The ramp must be filled before ApplyLook below reads it.
    spark.ramp[0] = RandomItem(kFirstColours);
    spark.ramp[1] = RandomItem(kMiddleColours);
    spark.ramp[2] = RandomItem(kLastColours);
    spark.angle = RandomAngle();
    spark.angularSpeed = RandomSpin(kFullTurn);
    ApplyLook(spark, {kSize, spark.ramp});
}

void pSaluteExplosion::updatePolicy(SaluteExplosionParticle& spark, float ms) {
    spark.Fly(ms);
    spark.Fall(kGravity, ms);
}

void pSaluteExplosion::updateOnScreenPolicy(SaluteExplosionParticle& spark, float ms) {
    // Built at each drawing from the spark's own ramp, as no constant look could serve all sparks.
    ApplyLook(spark, {kSize, spark.ramp});
    spark.Turn(ms);
}

}  // namespace ParticleEngine
