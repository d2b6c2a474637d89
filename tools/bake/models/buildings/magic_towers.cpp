// The three towers that need no crew: the furnace, the frost shrine and the storm spire.
#include "bake/models/buildings/architecture.h"

namespace Bake {
namespace {

// Modelled with a rim of radius 1 and scaled at the end, so every number inside is a fraction of
// `radius`. The coals lie at about 0.58, which is where callers must start their fire.
Model Brazier(float radius, const Material& metal, int claws) {
    const Mesh bowl =
        Lathe({{0, 0}, {0.5f, 0}, {0.4f, 0.14f}, {0.82f, 0.34f}, {1, 0.66f}, {0.88f, 0.66f}, {0.8f, 0.55f}});
    const Mesh claw = Tube(
        {{{0.6f, 0, 0.1f}, 0.1f}, {{1.05f, 0, 0.5f}, 0.12f}, {{1.12f, 0, 0.85f}, 0.08f}, {{0.98f, 0, 1.15f}, 0}}, 6);
    return Model().Add(Model()
                           .Add(bowl, Metal(Rgb(0x484048)))
                           .Add(Ring(0.97f, 0.07f).At({0, 0, 0.66f}), metal)
                           .AddAround(claws, claw, metal)
                           .Add(Ellipsoid({0.85f, 0.85f, 0.14f}).At({0, 0, 0.58f}), Glowing(Rgb(0xff6810), 1.2f)),
                       Scale(radius));
}

Model FurnaceMouth(Colour frame) {
    Model mouth = Window(76, 104, Glowing(Rgb(0xff9820), 1.3f), frame);
    // The bars split the 76 wide mouth into four gaps of 19. At 19 off the middle the arch is
    // nearly 99 high, so bars of 98 just fit beneath it.
    for (float y : {-19.f, 0.f, 19.f}) mouth.Add(Block({8, 6, 98}).At({20, y, 0}), Dark());
    return mouth;
}

Figure FireTower(int level) {
    const Colour brick = Rgb(kFireTower.stone), basalt = Rgb(0x585058);
    // Levels 1 to 3 put the top at 265, 360 and 455.
    const float top = 170 + 95.f * level, bowl = 84 + 14.f * level;
    const Material metal = level == 3 ? Gold() : level == 2 ? Metal(Rgb(0xe88848)) : Iron();
    Model tower = Plinth(182, kRound, basalt * 1.8f);
    // Two drums, the upper one narrower where they meet at 180; the band from 172 to 198 covers
    // that ledge. The mouth is pitched back because the lower wall draws in by 30 over 140, about
    // 12 degrees.
    tower.Add(RoundWall({158, 40}, {128, 180}, brick))
        .Add(Band(136, 172, 26, kRound, Mottled(basalt)))
        .Add(RoundWall({122, 180}, {104, top}, brick))
        .Add(FurnaceMouth(basalt), OnWall(kFront - 12, 148, 44) * Pitch(-11));
    if (level == 1) {
        tower.Add(Band(128, top - 14, 32, kRound, Mottled(basalt)));
    } else {
        tower.Add(Battlement(126 + 8.f * level, kRound, basalt * 1.3f), Move(kUp * top))
            .AddAround(5, Model().Add(Window(22, 58, Glowing(Rgb(0xffb030), 1.3f), basalt), OnWall(0, 106, top - 135)),
                       kFront - 12);
        // Its inner edge at 116 lies inside the wall all the way up, so no gap opens as the wall
        // tapers.
        const Mesh buttress = Slab({{0, 0}, {72, 0}, {64, 110}, {8, 210}, {0, 210}}, 46).At({116, 0, 0});
        // Starting 45 degrees past the furnace mouth puts the mouth exactly between two
        // buttresses. Keep the two angles in step.
        tower.AddAround(4, buttress, Masonry(basalt * 1.3f), kFront + 33);
    }
    if (level == 3) {
        // The lamps use the buttresses' angle, so they too leave the furnace mouth clear.
        Model lamp =
            Model().Add(Cylinder(26, 220, 8), Masonry(basalt * 1.3f)).Add(Brazier(40, Gold(), 0), Move(kUp * 216.f));
        lamp.Add(Fire(30, 88), Move(kUp * 238.f));
        tower.AddAround(4, Model().Add(lamp, Move({164, 0, 0})), kFront + 33).Add(Band(122, 270, 18, kRound, Gold()));
    }
    // The foot is raised by 16 a level to lift the bowl over the battlement, and the fire starts
    // at 0.6 of the bowl's radius, level with Brazier's coals. At level 1 the foot is at 281 and
    // the fire at about 340.
    const float foot = top + 16.f * level, coals = foot + bowl * 0.6f;
    // The cylinder fills the space between the tower's top and the raised bowl, which would
    // otherwise hang in the air.
    tower.Add(Cylinder(bowl * 0.55f, foot - top).At(kUp * top), Mottled(basalt))
        .Add(Brazier(bowl, metal, 2 + 2 * level), Move(kUp * foot))
        .Add(Fire(bowl * 0.72f, bowl * 1.9f), Move(kUp * coals));
    return FinishTower(tower, kUp * (coals + 50), 125, top);
}

// One tall crystal leans slightly, and two shorter ones splay out to either side of it. All of it
// scales with `size`.
Model IceCluster(float size, Colour ice) {
    return Model()
        .Add(Crystal(0.24f * size, size, ice), Pitch(12))
        .Add(Crystal(0.17f * size, 0.62f * size, ice), Turn(70) * Pitch(38))
        .Add(Crystal(0.15f * size, 0.5f * size, ice), Turn(-75) * Pitch(42));
}

Figure FrostTower(int level) {
    constexpr int kSides = 6;
    const Colour marble = Rgb(kFrostTower.stone), ice = Rgb(kFrostTower.accent);
    const Material slate = Glossy(Rgb(0x2c58b0)), trim = level == 3 ? Gold() : Steel();
    // The shaft's top is at 215, 310 and 405, and the gem is 252, 294 and 336 tall.
    const float top = 120 + 95.f * level, gem = 210 + 42.f * level;
    Model tower = Plinth(166, kSides, Rgb(0x90a8d0));
    // The shaft narrows to 90, then flares to 124 within the last 34 to carry the slate band. The
    // flare starts below the shaft's top, so the two overlap without a seam.
    tower.Add(Band(138, 38, 36, kSides, slate))
        .Add(FlatWall({116, 70}, {90, top}, kSides, Masonry(marble)))
        .Add(FlatWall({88, top - 34}, {124, top}, kSides, Mottled(marble, 30, 0.1f)))
        .Add(Band(130, top, 24, kSides, slate))
        .AddAround(kSides, Model().Add(Window(30, 40 + 26.f * level, Glowing(ice, 1.1f), slate.colour),
                                       OnWall(0, 100 - 2.f * level, 62 + 32.f * level) * Pitch(-6)))
        .AddAround(kSides * 2, Spike({120, 0, top + 2}, {120, 0, top - 52}, 11, 5), Glowing(Rgb(0xc8f4ff), 0.5f), 15)
        .AddAround(3, Model().Add(IceCluster(85 + 30.f * level, ice), Move({152, 0, 24})), kFront - 45);
    if (level >= 2) {
        // Each rib bulges out to 132 and curls back in to a point, like a claw round the gem. Its
        // tip rises with the level, as the gem does.
        const Mesh rib =
            Tube({{{100, 0, 10}, 19}, {{132, 0, 70}, 16}, {{128, 0, 140}, 11}, {{92, 0, 60 + 55.f * level}, 1}}, 6);
        // Both starting angles leave the camera looking between two ribs: at level 2 they stand at
        // 15, 135 and 255 degrees, so the gap from 255 to 375 is centred on -45.
        tower
            .AddAround(level == 2 ? 3 : kSides, rib.At(kUp * top), level == 2 ? Glossy(marble) : trim,
                       kFront + (level == 2 ? 60 : 30))
            .AddAround(kSides, Beam({142, 0, 70}, {106, 0, top - 20}, 24, 24), Mottled(marble * 1.1f, 30, 0.1f), 30);
    }
    if (level == 3) {
        // These crystals touch nothing; they float round the gem.
        tower.Add(Band(108, top - 96, 18, kSides, trim))
            .AddAround(4, Model().Add(Crystal(22, 88, ice), Move({158, 0, top + 215})), kFront + 62);
    }
    tower.Add(Taper(74, 52, 26, kSides).At(kUp * (top + 22)), trim)
        .Add(Crystal(gem * 0.27f, gem, ice), Move(kUp * (top + 52)) * Turn(12));
    // Shots leave from a little above the middle of the gem.
    return FinishTower(tower, kUp * (top + 52 + gem * 0.55f), 110, top);
}

Figure StormTower(int level) {
    constexpr int kSides = 8;
    const Colour slate = Rgb(kStormTower.stone), violet = Rgb(kStormTower.accent), bolt = Rgb(0xfff070);
    const Material metal = level == 3 ? Gold() : Metal(Rgb(0xf09050));
    const float top = 200 + 105.f * level, boulder = 50 + 9.f * level;
    // The glow runs from pale in the middle to violet at 75, inside the disc's edge at 86.
    // Starting the blend at -30 means the very centre is already about a fifth violet. Colours are
    // captured by copy, because the material outlives this call.
    const Material well = {.glow = 1, .pattern = [=](Surface& surface) {
                               surface.colour =
                                   glm::mix(Rgb(0xffe0ff), violet * 0.6f,
                                            glm::smoothstep(-30.f, 75.f, glm::length(Vec2(surface.local))));
                           }};
    Model tower = Plinth(208, kSides, slate * 1.3f);
    // The skirt's eaves overhang the base by 16, and the shaft starts at 180, below the skirt's
    // top at 196, so that no gap shows between them.
    tower.Add(FlatWall({176, 40}, {160, 140}, kSides, Masonry(slate)))
        .Add(FlatWall({176, 138}, {104, 196}, kSides, Shingles(violet)))
        .Add(FlatWall({108, 180}, {82, top}, kSides, Masonry(slate)))
        .Add(FlatWall({80, top - 40}, {122, top}, kSides, Mottled(slate)))
        .Add(Band(128, top, 22, kSides, metal))
        .Add(Cylinder(86, 6).At(kUp * (top + 20)), well)
        .Add(Door(60, 84, slate * 1.6f), OnWall(kFront, 166, 40));
    // One, three or five rings by level, going down from just under the flared head.
    for (int i = 0; i < 2 * level - 1; ++i) tower.Add(Ring(112 - 3.f * i, 11).At(kUp * (top - 66 - 40.f * i)), metal);
    // Its ammunition lies ready at the foot.
    for (int i = 0; i < 3; ++i)
        tower.Add(Rock(Vec3(30), i).At(Around(kFront - 42 - 13.f * i, 192, 58 + 8.f * (i % 2))),
                  Mottled(Rgb(0xb8a890)));
    if (level >= 2) {
        // The ball sits 34 above the top of the wall, so with its radius of 24 it rests on the
        // metal band.
        Model pylon = FlatWall({34, 0}, {22, 130 + 55.f * level}, 4, Masonry(slate * 1.3f));
        pylon.Add(Band(32, 126 + 55.f * level, 16, 4, metal))
            .Add(Ball(24).At(kUp * (164 + 55.f * level)), Glowing(bolt, 1.2f));
        // At level 2 the pair stands at 45 and 225 degrees, square to the camera's line of sight
        // and so to the left and right of the tower.
        tower.AddAround(level == 2 ? 2 : 4, Model().Add(pylon, Move({192, 0, 0})), level == 2 ? 45 : 5);
    }

    // The boulder floats between lightning rods until it is flung.
    const Vec3 heart = kUp * (top + 110 + boulder);
    const int rods = level + 1;
    for (int i = 0; i < rods; ++i) {
        // The half step turns a gap between rods towards the camera, so none crosses the boulder.
        // Two rods stand at 45 and 225 degrees, three at 15, 135 and 255.
        const float angle = kFront + 180.f / rods + 360.f * i / rods;
        const Vec3 tip = Around(angle, 112 + 14.f * level, heart.z + 70 + 10.f * level);
        // Each rod bows outwards round the boulder and leans back in to its tip, from which a
        // spark jumps to the heart.
        tower
            .Add(Tube({{Around(angle, 96, top + 10), 21},
                       {Around(angle, 150 + 10.f * level, top + 90), 17},
                       {Around(angle, 156 + 10.f * level, heart.z + 10), 13},
                       {tip, 8}}),
                 metal)
            .Add(Ball(19).At(tip), Glowing(bolt, 1.3f))
            .Add(Spark(tip, heart, 5.5f, bolt, i));
    }
    tower.Add(Rock(Vec3(boulder), 4).At(heart), Mottled(Rgb(0xc0b098), 22))
        .Add(Spark(kUp * (top + 20), heart, 6, bolt, 9));
    return FinishTower(tower, heart, 125, top);
}

}  // namespace

// These need the header's extern declaration: a const at namespace scope is otherwise private to
// its file. The build functions are private, and are reached only through these entries.
// BrokenWall takes its radius and sides from here too, so keep them near those of the real walls.
const TowerStyle kFireTower = {EnumCBody::TowerFire, FireTower, 150, kRound, 0xc8603c, 0x585058};
const TowerStyle kFrostTower = {EnumCBody::TowerDecelerate, FrostTower, 120, 6, 0xe4ecf8, 0x30c8ff};
const TowerStyle kStormTower = {EnumCBody::TowerLightning, StormTower, 172, 8, 0x8884a4, 0x8840d8};

// The beat becomes a fraction of the cycle, which is how Fire takes its phase.
Figure Flame(float beat) { return {Fire(70, 190, beat / kBeats), kUp * 60.f, kUp * 60.f}; }

}  // namespace Bake
