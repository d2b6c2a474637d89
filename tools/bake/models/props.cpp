/*
 * Builds small decorations out of simple meshes and materials. Shapes are given as fractions of
 * the radius, height or length passed in, so they keep their proportions at different sizes.
 * Movement comes from a phase that enters as whole turns in degrees, so phases 0 and 1 look alike
 * and an animation can loop.
 */
#include "bake/models/props.h"

#include "bake/trace/noise.h"

namespace Bake {

Material Gold() { return Metal(Rgb(0xffc238)); }
Material Steel() { return Metal(Rgb(0xd4dde8)); }
Material Iron() { return Metal(Rgb(0x596070)); }
Material Bone() { return Glossy(Rgb(0xfff3d6)); }
Material Leather() { return Matte(Rgb(0x5c3a22)); }
Material Timber() { return Wood(Rgb(0x96602f)); }
Material Dark() { return Matte(Rgb(0x17121a)); }

Model Fire(float radius, float height, float phase) {
    const Colour core = Rgb(0xffe866), edge = Rgb(0xff8a14), tip = Rgb(0xf03c10);
    const Material flame = {.glow = 1.1f, .pattern = [=](Surface& surface) {
                                // Heat grows with height and with distance from the axis. On the
                                // axis at half height it is 0.5, midway from core to edge; at full
                                // height it is 1, the pure tip colour.
                                const float heat =
                                    surface.local.z / height + 0.3f * glm::length(Vec2(surface.local)) / radius;
                                surface.colour = heat < 0.7f ? glm::mix(core, edge, glm::smoothstep(0.3f, 0.7f, heat))
                                                             : glm::mix(edge, tip, glm::smoothstep(0.7f, 1.f, heat));
                            }};
    constexpr int kTongues = 6;
    Model fire;
    for (int i = 0; i < kTongues; ++i) {
        const bool middle = i == 0;
        // Hash gives a tongue its own starting angle, so that the six do not sway in step.
        const float flicker = 360 * (phase + Hash(i));
        // Tongue 0 stands in the middle; the other five stand 72 degrees apart around it.
        const Vec3 foot = Around(72.f * i, middle ? 0 : radius * 0.55f);
        const Vec3 lean = Around(flicker, radius * 0.22f);
        // The middle tongue varies between 0.80 and 1.04 of the height, an outer one between 0.46
        // and 0.70.
        const float tall = height * ((middle ? 0.92f : 0.58f) + 0.12f * Sin(2 * flicker));
        const float wide = radius * (middle ? 0.72f : 0.45f);
        fire.Add(Tube({{foot * 0.6f, wide * 0.6f},
                       {foot + kUp * tall * 0.25f, wide},
                       {foot - lean + kUp * tall * 0.62f, wide * 0.55f},
                       {foot + lean + kUp * tall, 0}},
                      6),
                 flame);
    }
    return fire;
}

Model Crystal(float radius, float height, Colour colour) {
    // Each facet has a light of its own, so the gem sparkles even in shadow.
    const Material gem = {.colour = colour, .gloss = 0.8f, .glow = 0.55f, .pattern = [=](Surface& surface) {
                              const float facet = glm::dot(surface.localNormal, Vec3(-0.3f, -0.75f, 0.6f));
                              // Only facets turned towards the fixed direction go pale, and more
                              // so higher up: the weight is 0.15 at the foot and 0.75 at the top.
                              const float pale = std::max(0.f, facet) * (0.15f + 0.6f * surface.local.z / height);
                              surface.colour = glm::mix(surface.colour * (0.8f + 0.35f * facet), Colour(1.1f), pale);
                          }};
    return Model().Add(
        Lathe({{0, 0}, {radius * 0.75f, height * 0.18f}, {radius, height * 0.62f}, {0, height}}, 6).Faceted(), gem);
}

Model Pennant(float poleHeight, float length, Colour colour, float phase) {
    const Mesh cloth = Patch(10, 1, [=](float u, float v) {
        // The wave's swing grows with u, so the cloth stays fixed to the pole at u = 0 and flaps
        // most at its tip. It narrows from 0.62 of the length at the pole to 0.124 at the tip.
        return Vec3(-length * u, length * 0.12f * u * Sin(500 * u - 360 * phase),
                    poleHeight - length * (0.34f + (v - 0.5f) * 0.62f * (1 - 0.8f * u)));
    });
    return Model()
        .Add(Cylinder(5, poleHeight, 6), Leather())
        .Add(Ball(9, 8).At(kUp * poleHeight), Gold())
        .Add(cloth, {.colour = colour, .glow = 0.35f});
}

Model Skull(float radius) {
    // Modelled around a ball of radius 1 and scaled last, so the numbers inside are fractions of
    // the radius.
    return Model().Add(Model()
                           .Add(Ball(1, 10), Bone())
                           .Add(Box({0.9f, 1.1f, 0.8f}, 0.2f).At({0.45f, 0, -0.7f}), Bone())
                           .AddPair(Ball(0.3f, 6).At({0.76f, 0.38f, 0}), Dark()),
                       Scale(radius));
}

Model Arrow(Vec3 nock, Vec3 tip, float radius) {
    // One radius long, so the offsets below count in radii. The head starts 7 radii before the tip
    // and the shaft stops 4 before it, which buries the shaft's end in the head. Nock and tip must
    // differ, or there is no direction to normalize.
    const Vec3 along = glm::normalize(tip - nock) * radius;
    return Model()
        .Add(Rod(nock, tip - along * 4.f, radius, 6), Matte(Rgb(0xe0bc84)))
        .Add(Spike(tip - along * 7.f, tip, radius * 2.6f, 4), Steel())
        .Add(Spike(nock, nock + along * 9.f, radius * 2.4f, 4), Matte(Rgb(0xf4f0e8)));
}

Model Spark(Vec3 from, Vec3 to, float radius, Colour colour, int seed) {
    constexpr int kKinks = 4;
    const Transform along = Aim(from, to) * Turn(360 * Hash(seed));
    const float length = glm::distance(from, to);
    Model spark;
    Vec3 previous = from;
    for (int i = 1; i <= kKinks; ++i) {
        // The last kink has no sideways offset, so the bolt ends exactly on its target. The others
        // swing by at least 8% of the length, and the 170 degree steps throw them to nearly
        // opposite sides.
        const float aside = i == kKinks ? 0 : length * (0.08f + 0.1f * Hash(seed, i));
        const Vec3 next = Apply(along, Around(170.f * i, aside, length * i / kKinks));
        spark.Add(Rod(previous, next, radius, 4), Glowing(colour, 1.5f));
        previous = next;
    }
    return spark;
}

}  // namespace Bake
