/*
 * Holds the motion helpers and the hide that the rigs share, and the splash, which is posed whole
 * from its look and the beat.
 */
#include "bake/models/characters/rigs.h"

#include "bake/trace/noise.h"

namespace Bake {

// Beyond the last beat it blends towards the first value again. `beat` must not be negative.
float Curve(const float (&values)[kBeats], float beat) {
    const int whole = static_cast<int>(beat);
    return glm::mix(values[whole % kBeats], values[(whole + 1) % kBeats], beat - whole);
}

// Takes both halves of the limb as equal. With a length of 10 and a span of 6, the joint sits 4
// off the middle, making two halves of 5. An overstretched limb gets its joint on the straight
// line. `bend` must not run along the limb, as nothing would be left to normalise.
Vec3 Joint(Vec3 root, Vec3 end, float length, Vec3 bend) {
    const Vec3 along = Aim(root, end)[2];
    const float span = glm::distance(root, end);
    const float slack = std::sqrt(std::max(0.f, length * length - span * span)) / 2;
    return (root + end) / 2.f + slack * glm::normalize(bend - along * glm::dot(bend, along));
}

// Foremost at 0 degrees, rearmost at 180 and highest at 270.
Vec3 Stride(float degrees, float reach, float lift) {
    return {reach * Cos(degrees), 0, lift * std::max(0.f, -Sin(degrees))};
}

Material Hide(const Look& look) {
    return {.colour = look.skin, .gloss = 0.15f, .pattern = [underside = look.underside](Surface& surface) {
                surface.colour = glm::mix(underside, surface.colour * (1 + 0.25f * Noise(surface.local / 14.f)),
                                          glm::smoothstep(-0.25f, 0.1f, surface.normal.z));
            }};
}

Figure PoseSplash(const Look& look, float beat) {
    constexpr int kDrops = 14;
    const float time = (beat + 1) / kBeats;
    const Material blood = Glossy(look.skin);
    Figure splash = {.body = kUp * 10.f};
    splash.model.Add(Ellipsoid({20 + 36 * time, 18 + 30 * time, 5}).Roughened(9, 22).Scaled({1, 1, 0.4f}), blood);
    // The fixed seed gives each drop the same speed, size and path at every beat. Adding or
    // reordering draws changes all the drops after them.
    Dice dice(1);
    for (int i = 0; i < kDrops; ++i) {
        const float flight = std::min(1.f, time * dice.Between(1.1f, 1.8f));
        // The arc peaks at flight 0.5, at a quarter of the number drawn, so at most 130. A drop
        // that has landed is flattened.
        const float radius = dice.Between(7, 14), height = dice.Between(200, 520) * flight * (1 - flight);
        const Vec3 place = Around(360.f * i / kDrops, dice.Between(45, 115) * flight, height);
        splash.model.Add(Ellipsoid(radius * (flight < 1 ? Vec3(1) : Vec3(1.4f, 1.4f, 0.25f)), 8).At(place), blood);
    }
    return splash;
}

}  // namespace Bake
