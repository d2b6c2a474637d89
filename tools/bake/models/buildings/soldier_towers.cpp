// The two towers that soldiers man: the archers' lookout and the ballista's bastion.
#include "bake/models/buildings/architecture.h"

namespace Bake {
namespace {

// He has no legs, as the gallery's parapet hides him below the waist. He aims along +x, so OnWall
// turns him outwards.
Model Bowman() {
    const Material blue = Matte(Rgb(0x2860e0)), skin = Matte(Rgb(0xf4bc90));
    return Model()
        .Add(Limb({0, 0, 20}, {0, 0, 72}, 24, 27), blue)
        .Add(Ball(24).At({2, 0, 112}), skin)
        .Add(Lathe({{0, 120}, {33, 118}, {22, 128}, {16, 142}, {0, 147}}), Steel())
        .Add(Limb({6, -20, 80}, {58, -6, 86}, 11, 9), blue)
        .Add(Tube({{{40, -6, 30}, 4}, {{60, -6, 56}, 6}, {{66, -6, 86}, 7}, {{60, -6, 116}, 6}, {{40, -6, 142}, 4}}, 6),
             Glossy(Rgb(0xf0b050)))
        .Add(Arrow({10, -6, 88}, {104, -6, 92}, 3.5f));
}

// Four splayed legs, cross-braced.
Model Trestle(float bottom, float top) {
    // One leg and one crossed pair of braces make a side, and four turns of it complete the frame.
    // The legs draw in from 98 to 78.
    constexpr float kFoot = 98, kHead = 78;
    Model side = Model().Add(Beam({kFoot, kFoot, bottom}, {kHead, kHead, top}, 30, 30), Timber());
    side.AddPair(Beam({kFoot, kFoot, bottom + 24}, {kHead, -kHead, top - 30}, 16, 18), Wood(Rgb(0xc08848)));
    return Model().AddAround(4, side);
}

// A railed deck, its floor at z = 0.
Model Gallery(float half, Colour shields) {
    // One side, turned four times. The bracket lies on the diagonal, so each side brings the
    // bracket of one corner.
    Model side = Model()
                     .Add(Block({14, 2 * half, 52}).At({half - 7, 0, 0}), Planks(Rgb(0xc89050), 30))
                     .Add(Box({24, 2 * half + 16, 14}, 3).At({half - 6, 0, 56}), Timber())
                     .Add(Beam({half - 46, half - 46, -62}, {half - 6, half - 6, -8}, 20, 20), Timber())
                     .Add(Ellipsoid({8, 27, 27}).At({half + 5, 0, 26}), Glossy(shields))
                     .Add(Ball(9, 6).At({half + 12, 0, 26}), Gold());
    return Model()
        .Add(Box({2 * half + 14, 2 * half + 14, 20}, 3).At({0, 0, -8}), Planks(Rgb(0x8a5a30)))
        .AddAround(4, side);
}

Figure ArcherTower(int level) {
    const Colour stone = Rgb(kArcherTower.stone), blue = Rgb(kArcherTower.accent);
    // Levels 1 to 3 put the deck at 290, 365 and 440, with the eaves 235 above it.
    const float deck = 215 + 75.f * level, half = 104 + 6.f * level, eaves = deck + 235;
    Model tower = Plinth(level == 1 ? 122 : 124, 4, stone);
    if (level == 1) {
        tower.Add(Trestle(36, deck));
        // Rungs of a ladder, moving in slightly as they climb. With the deck at 290 they run from
        // 70 to 230, five in all.
        for (float z = 70; z < deck - 20; z += 40)
            tower.Add(Box({12, 56, 10}).At({116 - z * 0.04f, 0, z}), Wood(Rgb(0xe0b070)));
    } else {
        // At level 2 the stone stops at 215 and a trestle carries on from 210, sunk a little into
        // it, with the band from 195 to 219 across the join. At level 3 stone goes up to the deck.
        const float stoneTop = level == 2 ? 215 : deck - 20;
        // The camera looks from -45 degrees, so the sides it sees are those at -90 and 0. The
        // door, the window and the banners go there.
        tower.Add(FlatWall({108, 40}, {level == 2 ? 102 : 90, stoneTop}, 4, Masonry(stone)))
            .Add(Band(112, 195, 24, 4, Mottled(stone * 1.2f)))
            .Add(Door(66, 112, stone * 1.2f), OnWall(-90, 102, 40))
            .Add(Window(22, 62, Dark(), stone * 1.2f), OnWall(0, 98, 95));
        if (level == 2) tower.Add(Trestle(210, deck));
    }
    if (level == 3) {
        for (float side : {-90.f, 0.f}) tower.Add(WallBanner(78, 165, blue), OnWall(side, 98, deck - 45));
    }
    tower.Add(Gallery(half, blue), Move(kUp * deck));
    for (int i = 0; i < std::min(level, 2); ++i) {
        // A single archer stands near the middle; two stand further out, one behind each visible
        // side.
        const float facing = level == 1 ? -70 : -90.f * i;
        tower.Add(Bowman(), OnWall(facing, level == 1 ? 22 : 70, deck + 12) * Scale(1.1f));
    }

    if (level == 1) {
        tower.Add(Pennant(230, 120, blue), Move({-half + 8, half - 8, deck}) * Turn(225));
    } else {
        // The posts span exactly from the deck to the eaves, and the roof overhangs the gallery by
        // 8.
        tower.AddAround(4, Block({20, 20, eaves - deck}).At({half - 14, half - 14, deck}), Timber())
            .Add(Spire(half + 8, level == 2 ? 135 : 180, 4, blue), Move(kUp * eaves));
    }
    if (level == 3) {
        // The flag is planted 5 below the peak of the 180 tall roof.
        tower.Add(Band(half + 12, eaves - 8, 16, 4, Gold()))
            .AddAround(4, Cone(13, 58, 6).At({half + 2, half + 2, eaves}), Gold())
            .Add(Pennant(110, 110, Rgb(0xffd040)), Move(kUp * (eaves + 175)) * Turn(225));
    }
    return FinishTower(tower, kUp * (deck + 100), 105, deck);
}

// Shooting along +x, with `bows` bow staves one above the other.
Model Ballista(int bows, const Material& stave, Colour paint) {
    // The engine is built level, then raised onto its post and tilted about its own middle; a
    // negative pitch lifts the nose.
    Model engine = Model().Add(Beam({-135, 0, 0}, {135, 0, 0}, 44, 30), Timber());
    for (int i = 0; i < bows; ++i) {
        // A second bow sits 62 further back and is 22 shorter on each side, so both outlines show.
        const float x = 96 - 62.f * i, span = 178 - 22.f * i;
        const Vec3 tip = {x - 78, span, 12};
        // The tips sweep back by 78, and the strings run from them to a single point at x = -96,
        // which shows the bow drawn.
        engine
            .AddPair(
                Tube({{{x, 0, 10}, 17}, {{x - 8, span * 0.45f, 12}, 16}, {{x - 48, span * 0.85f, 12}, 12}, {tip, 9}}),
                stave)
            .AddPair(Ball(14, 8).At(tip), Matte(paint))
            .AddPair(Rod(tip, {-96, 0, 22}, 4, 5), Bone())
            .Add(Box({38, 62, 48}, 5).At({x, 0, 4}), Iron());
    }
    engine.Add(Arrow({-100, 0, 36}, {215, 0, 36}, 10))
        .Add(Rod({-118, -48, 0}, {-118, 48, 0}, 13), Iron())
        .AddPair(Ring(28, 7, 10).Rolled(90).At({-118, 48, 0}), Matte(paint));
    return Model()
        .Add(Cylinder(74, 22), Iron())
        .Add(Taper(48, 30, 90, 4), Timber())
        .Add(engine, Move(kUp * 104.f) * Pitch(-14));
}

Figure CrossbowTower(int level) {
    const Colour stone = Rgb(kCrossbowTower.stone), red = Rgb(kCrossbowTower.accent);
    // The deck is at 250, 335 and 420. The wall may stop 20 short of it, because the battlement's
    // corbels reach 34 below its floor.
    const float deck = 165 + 85.f * level;
    Model tower = Plinth(172, 4, stone);
    tower.Add(FlatWall({154, 40}, {134, deck - 20}, 4, Masonry(stone)))
        .Add(Battlement(160, 4, stone), Move(kUp * deck))
        .Add(Door(76, 118, stone * 1.25f), OnWall(-90, 146, 40))
        .Add(Steps(96, 2, stone), OnWall(-90, 168, 0))
        .Add(WallBanner(84, 100 + 35.f * level, red), OnWall(0, 146, deck - 58));
    if (level >= 2) {
        tower.Add(Window(22, 58, Dark(), stone * 1.25f), OnWall(-90, 132, deck - 132));
        const Mesh buttress = Slab({{0, 0}, {58, 0}, {52, 100}, {14, 190}, {0, 190}}, 54).At({182, 0, 0});
        // At 45 degrees they stand on the corners, which lie further out than the flats; starting
        // at 182 keeps their inner edges inside the stone. Level 3 has turrets on two corners
        // instead.
        if (level == 2) tower.AddAround(4, buttress, Masonry(stone * 1.1f), 45);
    }
    if (level == 3) {
        Model turret = RoundWall({48, 0}, {42, deck + 40}, stone * 1.1f);
        turret.Add(Band(52, deck + 16, 24, 16, Gold())).Add(Spire(58, 115, 16, red), Move(kUp * (deck + 46)));
        // Only on the flanks: a turret in front or behind would muddle the ballista's outline.
        for (float corner : {45.f, 225.f}) tower.Add(turret, Move(Around(corner, 192)));
        tower.Add(Band(150, 200, 20, 4, Gold()));
    }
    // Indexed by level - 1, so the level must be from 1 to 3. Tower clamps it before calling.
    const Material staves[] = {Glossy(Rgb(0xd89848)), Steel(), Gold()};
    const float size = 0.8f + 0.1f * level;
    // Scaled first, then aimed, then lifted onto a drum that is 14 taller with each level. The
    // drum's radius of 88 holds the largest ballista's base, 74 * 1.1.
    tower
        .Add(Ballista(level == 1 ? 1 : 2, staves[level - 1], red),
             Move(kUp * (deck + 14.f * level)) * Turn(160) * Scale(size))
        .Add(Cylinder(88, 14.f * level).At(kUp * deck), Mottled(stone));
    // The muzzle's height follows the ballista's scale, so change the two together.
    return FinishTower(tower, kUp * (deck + 140 * size), 160, deck);
}

}  // namespace

const TowerStyle kArcherTower = {EnumCBody::TowerArcher, ArcherTower, 108, 4, 0xd0c0a0, 0x2c68e0};
const TowerStyle kCrossbowTower = {EnumCBody::TowerCrossbow, CrossbowTower, 154, 4, 0xb0b0b0, 0xd82c28};

}  // namespace Bake
