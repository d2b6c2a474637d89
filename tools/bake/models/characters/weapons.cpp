// What bipeds hold. Everything is far thicker than life: a pixel is six units wide.
#include "bake/models/characters/biped.h"
#include "bake/models/props.h"

namespace Bake {
namespace {

// Blades are turned a little, so that no facing shows them exactly edge on.
constexpr float kBladeTurn = -22;

// Bright even in shadow, as the blade is what tells one monster from another.
Material Honed(const Item& item) { return {.colour = item.colour, .gloss = 1, .metal = 0.6f, .glow = 0.45f}; }

// Runs along z through the origin, so a negative `bottom` leaves a stub below it.
Model Haft(float bottom, float top, Colour colour, float radius = 7) {
    return Model().Add(Rod(kUp * bottom, kUp * top, radius), Wood(colour));
}

// `outline` gives points across and up the blade, listed anticlockwise, and `guard` is the length
// of the crosspiece. Outlines start at 22, just above the haft's end at 20, and the guard at 21
// covers the join. It takes the same turn as the blade to stay in line with it.
Held Bladed(const Item& item, const std::vector<Vec2>& outline, float guard) {
    Model model = Haft(-24, 20, Leather().colour);
    model.Add(Blade(outline, 15).Turned(kBladeTurn), Honed(item))
        .Add(Box({guard, 15, 11}, 3).Turned(kBladeTurn).At({0, 0, 21}), Metal(item.trim))
        .Add(Ball(10, 8).At({0, 0, -26}), Metal(item.trim));
    // The same height for every blade, and still below the tip of the shortest, the dagger's at
    // 112.
    return {model, kUp * 100.f};
}

// Weapon functions share one signature, an item, a charge and a phase, so that kWeapons can point
// to any of them. Those that leave the last two unnamed look the same at every beat.
Held Dagger(const Item& item, float, float) {
    return Bladed(item, {{-12, 22}, {13, 22}, {19, 60}, {-4, 112}, {-10, 62}}, 38);
}
Held Sword(const Item& item, float, float) {
    return Bladed(item, {{-13, 22}, {13, 22}, {17, 128}, {0, 162}, {-17, 128}}, 62);
}
Held Sabre(const Item& item, float, float) {
    return Bladed(item, {{-7, 22}, {10, 22}, {15, 80}, {8, 128}, {-16, 162}, {-6, 100}}, 30);
}

// One side of an axe, starting at the middle of the haft, so that it can be used alone or set
// twice around it.
Mesh AxeBit() { return Blade({{0, -15}, {30, -20}, {44, -46}, {66, -18}, {68, 16}, {48, 46}, {30, 20}, {0, 15}}, 22); }

Held Axe(const Item& item, float, float) {
    Model model = Haft(-34, 136, item.trim);
    model.Add(AxeBit().Turned(kBladeTurn).At({0, 0, 100}), Honed(item))
        .Add(Box({26, 20, 30}, 4).Turned(kBladeTurn).At({-4, 0, 100}), Iron());
    return {model, kUp * 100.f};
}

Held GreatAxe(const Item& item, float, float) {
    Model model = Haft(-52, 170, item.trim, 7.5f);
    // The turn is passed as the starting angle here, which swings both bits together.
    model.AddAround(2, AxeBit().At({0, 0, 134}), Honed(item), kBladeTurn)
        .Add(Ball(16, 8).At({0, 0, 134}), Gold())
        .Add(Cone(10, 36, 6).At({0, 0, 166}), Iron());
    return {model, kUp * 134.f};
}

Held Mace(const Item& item, float, float) {
    Model head = Model().Add(Ball(32), Metal(item.colour)).Add(Spike(Vec3(0), kUp * 58.f, 19, 6), Bone());
    // The spikes of a ring stand 72 degrees apart. The lower ring is turned by 36, half of that,
    // and so fills the gaps of the upper one.
    head.AddAround(5, Spike(Vec3(0), {50, 0, 26}, 19, 6), Bone())
        .AddAround(5, Spike(Vec3(0), {52, 0, -20}, 19, 6), Bone(), 36);
    return {Haft(-34, 100, item.trim).Add(head, Move(kUp * 118.f)), kUp * 118.f};
}

Held Hammer(const Item& item, float, float) {
    Model head = Model().Add(Box({100, 56, 58}, 9), Metal(item.colour));
    // The bands are 4 larger than the head in y and z, so they stand out from its surface.
    head.AddAround(2, Box({9, 60, 62}, 6).At({26, 0, 0}), Glowing(item.trim, 1.2f))
        .AddAround(2, Spike({48, 0, 0}, {76, 0, 0}, 20, 4), Metal(item.colour));
    return {Haft(-52, 130, Leather().colour, 8).Add(head, Move(kUp * 140.f)), kUp * 140.f};
}

Held Torch(const Item& item, float, float phase) {
    Model model = Haft(-24, 60, item.colour);
    model.Add(Taper(10, 17, 24, 8).At({0, 0, 52}), Metal(item.trim))
        .Add(Fire(23, 70, phase), Move(kUp * 70.f) * Pitch(-25));
    return {model, kUp * 90.f};
}

Held Spear(const Item& item, float, float) {
    Model model = Haft(-90, 190, Timber().colour, 6.5f);
    model.AddAround(2, Blade({{0, 180}, {20, 208}, {0, 276}, {-20, 208}}, 16), Honed(item))
        .Add(Lathe({{0, 146}, {19, 148}, {8, 186}}, 8), Matte(item.trim));
    return {model, kUp * 250.f};
}

// Held upright with the arrow along x. Drawing it bends the limbs from 30 to 46, shortens each
// half from 104 to 96 and pulls the nock from x -30 back to -102. At charge 0 the nock lines up
// with the limb ends, so the string is straight.
Held Bow(const Item& item, float charge, float) {
    const float bend = 30 + 16 * charge, half = 104 - 8 * charge;
    const Vec3 nock = {-bend - 56 * charge, 0, 0};
    Model limb = Model()
                     .Add(Tube({{{4, 0, 0}, 9},
                                {{-2, 0, half * 0.45f}, 8},
                                {{-bend, 0, half * 0.88f}, 6},
                                {{8 - bend, 0, half * 1.12f}, 4}},
                               6),
                          Glowing(item.colour, 0.3f))
                     .Add(Rod({-bend, 0, half * 0.88f}, nock, 2.2f, 4), Glowing(item.trim, 0.6f));
    // The lower limb and its half of the string are the upper ones mirrored in z.
    Model model = Model().Add(limb).Add(limb, Scale({1, 1, -1}));
    // The arrow starts at the nock, so it moves back with the string and is gone once the charge
    // is 0.
    if (charge > 0) model.Add(Arrow(nock, nock + Vec3(150, 0, 0), 4));
    return {model, {20, 0, 0}, nock};
}

// Built pointing up, unlike the bow, so it takes a pitch near 90 to aim it. Loading draws the
// string from z 66 down to 16 and pulls the tips from 72 to 60.
Held Crossbow(const Item& item, float charge, float) {
    const Vec3 tip = {-8, 76, 72 - 12 * charge}, nock = {-12, 0, 66 - 50 * charge};
    Model model = Model()
                      .Add(Beam({0, 0, -36}, {0, 0, 112}, 20, 22), Wood(item.colour))
                      .AddPair(Tube({{{-6, 0, 104}, 10}, {{-7, 42, 96}, 9}, {tip, 6}}, 6), Metal(item.trim))
                      .AddPair(Rod(tip, nock, 2.4f, 4), Bone());
    // Charge falls from 1 to 0 between beats 4 and 5 of the Crossbow moves, so the bolt vanishes
    // at 4.5.
    if (charge > 0.5f) model.Add(Arrow({-16, 0, 20}, {-16, 0, 150}, 4.5f));
    return {model, kUp * 120.f, {10, 0, 44}};
}

constexpr Vec3 kStaffHead = {0, 0, 160};

Held IceStaff(const Item& item, float charge, float) {
    // At full charge the crystals are 1.6 times their size, the main one growing from 82 to about
    // 131. They grow from their roots, which stay at the top of the haft.
    const float grown = 1 + 0.6f * charge;
    Model model = Haft(-100, 128, item.trim, 6.5f);
    model.Add(Crystal(21 * grown, 82 * grown, item.colour), Move(kUp * 118.f))
        .AddAround(3, Model().Add(Crystal(10 * grown, 50 * grown, item.colour), Move(kUp * 116.f) * Pitch(48)));
    return {model, kStaffHead};
}

Held StormStaff(const Item& item, float charge, float phase) {
    Model model = Haft(-100, 124, Leather().colour, 6.5f);
    model
        .AddAround(3, Tube({{{0, 0, 118}, 8}, {{30, 0, 138}, 8}, {{36, 0, 170}, 6}, {{20, 0, 204}, 1}}, 6),
                   Metal(item.trim), 20)
        .Add(Ball(22 + 10 * charge).At(kStaffHead), Glowing(item.colour, 1.2f + charge));
    // The count is rounded down: no sparks below a charge of 0.2, two at 0.5 and five at 1. Each
    // starts 140 degrees on from the last and 24 higher, and the phase whirls them round the
    // staff's head.
    for (int i = 0; i < static_cast<int>(5 * charge); ++i) {
        const Vec3 out = Around(140.f * i + 900 * phase, 62, 24.f * i - 30);
        model.Add(Spark(kStaffHead, kStaffHead + out, 3.5f, item.colour, i));
    }
    return {model, kStaffHead};
}

// The ball is centred at 48 with a radius of 62, so it reaches 14 below the origin and the hands
// that carry it overlap it. The flame sits by the end of the fuse, at x -24.
Held Bomb(const Item& item, float, float phase) {
    Model model = Model().Add(Ball(62, 18).At({0, 0, 48}), {.colour = item.colour, .gloss = 1});
    model.Add(Ring(61, 6).At({0, 0, 48}), Matte(item.trim))
        .Add(Cylinder(17, 18, 8).At({0, 0, 104}), Gold())
        .Add(Tube({{{0, 0, 118}, 5}, {{-6, 0, 138}, 5}, {{-24, 0, 144}, 5}}, 5), Bone())
        .Add(Fire(17, 44, phase), Move({-28, 0, 138}) * Pitch(-30));
    return {model, kUp * 48.f};
}

// Shields are built facing +z and then hung on the outside of the fist.
Held Strapped(const Model& shield) { return {Model().Add(shield, Turn(-28) * Move({20, 0, 4}) * Pitch(72))}; }

Held RoundShield(const Item& item, float, float) {
    // x times y is positive in two opposite quarters, and those take the trim. The trim is copied
    // into the pattern, which stays with the model.
    const Material quartered = {.colour = item.colour, .glow = 0.12f, .pattern = [trim = item.trim](Surface& surface) {
                                    if (surface.local.x * surface.local.y > 0) surface.colour = trim;
                                }};
    return Strapped(Model()
                        .Add(Lathe({{52, 0}, {30, 9}, {0, 12}}), quartered)
                        .Add(Cylinder(52, 3).At({0, 0, -4}), Timber())
                        .Add(Ring(53, 6), Steel())
                        .Add(Ball(14, 8).At({0, 0, 9}), Steel()));
}

Held TowerShield(const Item& item, float, float) {
    const Mesh plate = Slab({{-44, 62}, {0, 72}, {44, 62}, {44, -34}, {0, -82}, {-44, -34}}, 10).Rolled(90).Turned(-90);
    return Strapped(
        Model()
            .Add(plate, Metal(item.trim))
            .Add(plate.Scaled({0.84f, 0.8f, 1}).At({0, 0, 4}), {.colour = item.colour, .gloss = 0.3f, .glow = 0.12f})
            .Add(Skull(21), Move({-10, 0, 6}) * Pitch(-90)));
}

// Ties the name in a `hold` or `offhand` line to the moves it is used with and the function that
// builds it. Two-handed weapons get a style that sets `support`, and shields are listed like any
// other weapon.
constexpr Weapon kWeapons[] = {
    {"dagger", Style::Swing, Dagger},
    {"sword", Style::Swing, Sword},
    {"sabre", Style::Swing, Sabre},
    {"axe", Style::Swing, Axe},
    {"mace", Style::Swing, Mace},
    {"torch", Style::Swing, Torch},
    {"great-axe", Style::Smash, GreatAxe},
    {"hammer", Style::Smash, Hammer},
    {"spear", Style::Thrust, Spear},
    {"bow", Style::Bow, Bow},
    {"crossbow", Style::Crossbow, Crossbow},
    {"ice-staff", Style::Cast, IceStaff},
    {"storm-staff", Style::Cast, StormStaff},
    {"bomb", Style::Carry, Bomb},
    {"round-shield", Style::Swing, RoundShield},
    {"tower-shield", Style::Swing, TowerShield},
};

}  // namespace

// The table is constant and lives as long as the program, so the span stays valid.
std::span<const Weapon> Weapons() { return kWeapons; }

}  // namespace Bake
