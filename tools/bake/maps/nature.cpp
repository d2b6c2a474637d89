// Plants and stones.
#include "bake/maps/props.h"
#include "bake/trace/noise.h"

namespace Bake {
namespace {

const Colour kBark = Rgb(0x6b4a30);

// The seed wraps round the list: seed 7 among three colours gives index 1. The list must not be
// empty nor the seed negative.
Colour Pick(const std::vector<Colour>& colours, int seed) { return colours[seed % colours.size()]; }

// Within a ring, or with an inner radius of 0 a disc.
Vec3 Somewhere(Dice& dice, float inner, float outer, float z = 0) {
    // Drawn before the distance in a statement of its own, because C++ leaves the order of
    // evaluating arguments open and a seed has to give the same specimen each time. The distance
    // is even along the radius, not over the area, so points gather towards the middle of a disc.
    const float angle = dice.Between(0, 360);
    return Around(angle, dice.Between(inner, outer), z);
}

// Dappled, and lighter and warmer towards the top of a crown `height` tall.
Material Foliage(const Palette& palette, Colour colour, float height) {
    // The closure takes `height` by value because it outlives this call. Lift stays 0 up to a
    // quarter of the height: with 400, a point at 250 gets 0.5, halfway between the cold tint and
    // the warm one.
    return Weathered(palette, {.colour = colour, .pattern = [height](Surface& surface) {
                                   const Vec3 p = surface.position;
                                   const float lift = glm::smoothstep(0.25f, 1.f, surface.local.z / height);
                                   surface.colour *=
                                       glm::mix(Colour(0.6f, 0.66f, 0.8f), Colour(1.3f, 1.22f, 0.95f), lift) *
                                       (1 + 0.32f * Noise(p / 19.f));
                                   surface.normal += 0.5f * Vec3(Noise(p / 24.f + 7.f), Noise(p / 24.f + 19.f), 0);
                               }});
}

// A heap of lumps over an ellipsoid.
void AddCrown(Model& model, Vec3 centre, Vec3 radii, int lumps, const Material& leaves, Dice& dice) {
    // This core closes the gaps between the lumps.
    model.Add(Ellipsoid(radii * 0.82f, 8).At(centre), leaves);
    for (int i = 0; i < lumps; ++i) {
        // Goes down from the top: for 22 lumps `up` runs from 0.97 to -0.42, so the underside is
        // left to the core. Turning by the golden angle of 137.5 degrees keeps successive lumps
        // from lining up. The root makes the direction a unit vector, which the radii then
        // stretch.
        const float up = 1 - 1.45f * (i + 0.5f) / lumps;
        const Vec3 direction = Around(137.5f * i + dice.Between(-20, 20), std::sqrt(1 - up * up), up);
        const float size = radii.x * dice.Between(0.3f, 0.46f);
        model.Add(Ellipsoid({size, size, size * 0.8f}, 8)
                      .At(centre + direction * radii * 0.74f)
                      .Roughened(size * 0.2f, size * 0.6f, i)
                      .Smooth(),
                  leaves);
    }
}

Material Stone(const Palette& palette, int seed) {
    return Weathered(palette, Mottled(glm::mix(palette.rock[0], palette.rock[1], Hash(seed, 3)), 45, 0.2f), 0.7f);
}

Model Blades(Colour colour, int count, float spread, float height, Dice& dice) {
    Model model;
    for (int i = 0; i < count; ++i) {
        // Rooted 10 below the ground. The tip lies 1.7 times as far out as the foot, so blades fan
        // outwards, and it ends at 0.7 to 1.2 times `height` less 17: for 58 that is 24 to 53.
        const Vec3 foot = Somewhere(dice, 0, spread, -10);
        const Vec3 tip = foot * 1.7f + kUp * height * dice.Between(0.7f, 1.2f);
        model.Add(Spike(foot, tip, 8, 4), Matte(colour * dice.Between(0.8f, 1.35f)));
    }
    return model;
}

}  // namespace

Model BuildOak(const Palette& palette, int seed) {
    Dice dice(seed);
    const float trunk = dice.Between(150, 200), spread = dice.Between(165, 205);
    const Vec3 fork = Somewhere(dice, 0, 25, trunk);
    Model model;
    // Starts 40 below the origin, so that no gap shows under the trunk on a slope.
    model.Add(Tube({{{0, 0, -40}, 52}, {{0, 0, 35}, 30}, {fork, 25}, {fork + kUp * 100.f, 14}}), Wood(kBark));
    for (int i = 0; i < 3; ++i) model.Add(Limb(fork * 0.7f, fork + Somewhere(dice, 80, 120, 60), 15, 9), Wood(kBark));
    const Material leaves = Foliage(palette, Pick(palette.leaves, seed), trunk + 300);
    AddCrown(model, fork + kUp * 135.f, {spread, spread, spread * 0.8f}, 22, leaves, dice);
    return model;
}

Model BuildBirch(const Palette& palette, int seed) {
    Dice dice(seed);
    const Vec3 top = Somewhere(dice, 5, 35, dice.Between(330, 400));
    const Material bark = {.colour = Rgb(0xeee8d8), .pattern = [](Surface& surface) {
                               if (Noise(surface.local / Vec3(30, 30, 11)) > 0.3f) surface.colour *= 0.15f;
                           }};
    Model model;
    // Halfway up, the trunk has taken only a fifth of its lean, so it curves instead of tilting.
    model.Add(Tube({{{0, 0, -40}, 24}, {top * Vec3(0.2f, 0.2f, 0.5f), 16}, {top, 10}}), bark);
    AddCrown(model, top, {118, 118, 185}, 20, Foliage(palette, Pick(palette.leaves, seed) * 1.2f, top.z + 170), dice);
    return model;
}

Model BuildPine(const Palette& palette, int seed) {
    constexpr int kTiers = 5;
    Dice dice(seed);
    const float height = dice.Between(480, 620);
    const Material needles = Foliage(palette, Rgb(0x2f6b48) * dice.Between(0.7f, 1.2f), height);
    Model model;
    model.Add(Taper(28, 16, 200, 8).At({0, 0, -40}), Wood(kBark));
    for (int tier = 0; tier < kTiers; ++tier) {
        // The radius falls from 163 to 45. For a height of 500 the skirts start at 75, 147, 219,
        // 291 and 363 and are 165 tall, so they overlap and hide the trunk between them.
        const float share = static_cast<float>(tier) / kTiers, radius = 160 * (1.02f - 0.92f * share);
        const float phase = dice.Between(0, 6);
        // Drooping boughs scallop the rim.
        const auto droop = [=](Vec3 p) {
            // Grows from 0 at the axis to a full swing at the rim, so the tip stays put. The
            // factor 7 must be a whole number for the wave to close where atan2 jumps from 180 to
            // -180 degrees.
            const float bough = std::sin(7 * std::atan2(p.y, p.x) + phase) * glm::length(Vec2(p)) / radius;
            return Vec3(Vec2(p) * (1 + 0.14f * bough), p.z - 13 * bough);
        };
        const Mesh skirt = Lathe({{0, 25}, {radius, 0}, {radius * 0.5f, height * 0.13f}, {0, height * 0.33f}}, 28);
        model.Add(skirt.Warped(droop).At({0, 0, 75 + share * height * 0.72f}), needles);
    }
    return model;
}

Model BuildDeadTree(const Palette& palette, int seed) {
    Dice dice(seed);
    const Material wood = Weathered(palette, Wood(palette.molten ? Rgb(0x2e2624) : kBark * 0.7f));
    const Vec3 bend = Somewhere(dice, 10, 40, 170), top = Somewhere(dice, 20, 70, dice.Between(340, 440));
    Model model;
    model.Add(Tube({{{0, 0, -40}, 48}, {{0, 0, 40}, 27}, {bend, 21}, {top, 4}}), wood);
    for (int i = 0; i < 5; ++i) {
        // Boughs start between 80% of the bend and 56% of the way from there to the top, and
        // shorten from 130 to 74. Steps of 150 degrees give 0, 150, 300, 90 and 240, so no two
        // point the same way.
        const Vec3 root = glm::mix(bend * 0.8f, top, 0.14f * i), reach = Around(150 * i + seed * 40, 130 - 14 * i, 25);
        model.Add(Tube({{root, 14}, {root + reach * 0.7f, 10}, {root + reach + kUp * dice.Between(50, 100), 2}}, 6),
                  wood);
    }
    return model;
}

Model BuildBush(const Palette& palette, int seed) {
    Dice dice(seed);
    Model model;
    const float radius = dice.Between(62, 88);
    AddCrown(model, {0, 0, 25}, {radius, radius, radius * 0.8f}, 9, Foliage(palette, Pick(palette.leaves, seed), 85),
             dice);
    // Seeds 0, 3, 6 and 9 blossom. Dividing them by 3 gives 0 to 3, which steps through the
    // colours; in a list of three, the undivided seed would pick the first every time.
    if (seed % 3 != 0) return model;
    for (int i = 0; i < 9; ++i) {
        model.Add(Ball(8, 6).At(Somewhere(dice, radius * 0.3f, radius * 0.75f, radius)),
                  Matte(Pick(palette.flowers, seed / 3)));
    }
    return model;
}

Model BuildTuft(const Palette& palette, int seed) {
    Dice dice(seed);
    return Blades(palette.snowy || palette.molten ? palette.lawn[1] : palette.wild[1] * 1.3f, 8, 20, 58, dice);
}

Model BuildReeds(const Palette& palette, int seed) {
    Dice dice(seed);
    Model model = Blades(palette.lawn[1], 11, 26, 125, dice);
    for (int i = 0; i < 3; ++i) model.Add(Ellipsoid({7, 7, 19}, 6).At(Somewhere(dice, 10, 36, 118)), Matte(kBark));
    return model;
}

Model BuildFlowers(const Palette& palette, int seed) {
    Dice dice(seed);
    Model model = Blades(palette.wild[1], 6, 30, 36, dice);
    for (int i = 0; i < 6; ++i) {
        // At 36 the heads clear the blades, whose tips end at 26 or lower.
        model.Add(Ellipsoid({10, 10, 7}, 6).At(Somewhere(dice, 10, 62, 36)),
                  Glowing(Pick(palette.flowers, seed), 0.25f));
    }
    return model;
}

Model BuildMushrooms(const Palette& palette, int seed) {
    Dice dice(seed);
    Model mushroom, model;
    mushroom.Add(Cylinder(8, 36, 6), Matte(Rgb(0xf0e6d0)));
    mushroom.Add(Lathe({{0, 28}, {27, 28}, {19, 44}, {0, 51}}, 10), Glossy(Pick(palette.flowers, seed)));
    // Scaled about its foot first and moved afterwards, so a small one still stands on the ground
    // and 30 from the middle.
    for (int i = 0; i < 3; ++i) model.Add(mushroom, Move(Around(130 * i, 30)) * Scale(dice.Between(0.6f, 1.15f)));
    return model;
}

Model BuildLeafLitter(const Palette& palette, int seed) {
    Dice dice(seed);
    Model model;
    for (int i = 0; i < 7; ++i) {
        model.Add(Ellipsoid({12, 8, 3}, 5).Turned(53 * i).At(Somewhere(dice, 0, 90, 4)),
                  Matte(Pick(palette.leaves, seed + i)));
    }
    return model;
}

Model BuildLog(const Palette& palette, int) {
    Model model;
    model.Add(Rod({-110, 0, 24}, {110, 0, 30}, 32, 10), Weathered(palette, Wood(kBark)));
    // Thinner than the bark but 2 longer at both ends, so the pale wood shows as cut faces.
    model.Add(Rod({-112, 0, 24}, {112, 0, 30}, 24, 10), Matte(Rgb(0xd2a868)));
    model.Add(Limb({20, 0, 40}, {50, 25, 88}, 11, 7), Wood(kBark));
    return model;
}

Model BuildBoulder(const Palette& palette, int seed) {
    Dice dice(seed);
    Model model;
    model.Add(Rock({88, 68, dice.Between(55, 88)}, seed).At({0, 0, 12}), Stone(palette, seed));
    // Counts from 1, so that the seeds differ from the main rock's and the root is not zero.
    for (int i = 1; i < 3; ++i)
        model.Add(Rock(Vec3(46, 38, 34) / std::sqrt(1.f * i), seed + i).At(Somewhere(dice, 75, 100)),
                  Stone(palette, seed + i));
    return model;
}

Model BuildCrag(const Palette& palette, int seed) {
    Dice dice(seed);
    Model model;
    model.Add(Rock({165, 140, dice.Between(260, 400)}, seed).Pitched(8), Stone(palette, seed));
    for (int i = 1; i < 4; ++i) {
        model.Add(Rock({105, 90, dice.Between(90, 220)}, seed + i).At(Around(115 * i, 135)), Stone(palette, seed + i));
    }
    return model;
}

Model BuildKerbStone(const Palette& palette, int seed) {
    return Model().Add(Rock({27, 21, 19}, seed), Matte(glm::mix(palette.stone, palette.rock[0], Hash(seed))));
}

Model BuildCrystals(const Palette& palette, int seed) {
    Dice dice(seed);
    Model model;
    for (int i = 0; i < 5; ++i) {
        const float height = i == 0 ? 190 : dice.Between(80, 135);
        // The foot reaches 20 below the ground because the prisms lean: at 30 degrees its raised
        // edge is at -20 * 0.87 + 17 * 0.5 = -9, still buried. Pitching comes before turning,
        // which sends the leans in different directions.
        const Mesh prism = Lathe({{17, -20}, {27, height * 0.72f}, {0, height}}, 5).Faceted();
        model.Add(prism.Pitched(i == 0 ? 5 : 30).Turned(85 * i),
                  {.colour = palette.shallows, .gloss = 0.8f, .glow = 0.35f});
    }
    return model;
}

}  // namespace Bake
