// Farms, camps and ruins.
#include "bake/maps/props.h"
#include "bake/trace/noise.h"

namespace Bake {
namespace {

const Colour kTimber = Rgb(0x5c3c24);
const Colour kPlaster = Rgb(0xf2e4c4);
const Colour kStraw = Rgb(0xe0b850);
const Colour kBone = Rgb(0xe8dcc0);
const Colour kWindowLight = Rgb(0xffc860);

Material OldStone(const Palette& palette) { return Weathered(palette, Masonry(palette.stone * 0.8f)); }

// The dice are the caller's own, so the blocks carry on its sequence: one more draw before the
// call changes the rubble. Steps of 51 degrees spread the seven blocks round the ruin, from 0 to
// 306.
void AddRubble(Model& model, const Palette& palette, float reach, Dice& dice) {
    for (int i = 0; i < 7; ++i) {
        const Mesh block = Box({58, 40, 36}, 5).Pitched(dice.Between(-25, 25)).Turned(47 * i);
        model.Add(block.At(Around(51 * i, dice.Between(0.4f, 1) * reach, 8)),
                  Weathered(palette, Mottled(palette.stone * 0.7f)));
    }
}

}  // namespace

Model BuildCottage(const Palette& palette, int seed) {
    constexpr float kEaves = 190;
    const float length = 380 + 90 * Hash(seed);
    // Seeds divisible by 3 get a straw roof, except on a molten palette: seed 6 is thatched and
    // seed 7 is not.
    const Colour roof =
        seed % 3 == 0 && !palette.molten ? kStraw * 0.8f : palette.roof * (0.75f + 0.4f * Hash(seed, 1));
    Model model;
    model.Add(Block({length + 14, 274, 130}).At({0, 0, -80}), Masonry(palette.stone * 0.8f, {50, 30}));
    model.Add(Block({length, 260, kEaves}), Mottled(kPlaster, 60, 0.08f));
    model.Add(Gable({length, 260, 150}).At({0, 0, kEaves}), Matte(kPlaster));
    for (int post = -2; post <= 2; ++post)
        model.AddPair(Block({18, 14, kEaves}).At({post * length / 4, 128, 0}), Wood(kTimber));
    model.Add(Box({length + 10, 270, 16}).At({0, 0, kEaves - 10}), Wood(kTimber));
    // The gable climbs 150 over half its width of 130, a slope of about 49 degrees. A change to
    // either number needs a new angle here, or the panels cut into the gable or lift off it.
    model.AddPair(Box({length + 60, 240, 18}).Rolled(-49).At({0, 86, kEaves + 72}),
                  Weathered(palette, Shingles(roof), 0.35f));
    model.Add(Rod({-length / 2 - 34, 0, kEaves + 162}, {length / 2 + 34, 0, kEaves + 162}, 13), Wood(kTimber));
    model.Add(Block({52, 52, 200}).At({-length / 4, 40, kEaves}), Masonry(palette.stone * 0.7f, {30, 22}));
    // One block longer than the house makes a door at both ends, each standing 10 out of the wall.
    // The lit bar under the ridge does the same for the gable windows.
    model.Add(Block({length + 20, 74, 140}), Planks(kTimber, 22));
    // These fall midway between posts, which stand at every quarter of the length.
    for (const float x : {-length * 3 / 8, length / 8})
        model.AddPair(Box({46, 8, 52}).At({x, 130, 112}), Glowing(kWindowLight, 0.7f));
    model.Add(Box({length + 6, 40, 44}).At({0, 0, kEaves + 48}), Glowing(kWindowLight, 0.7f));
    return model;
}

Model BuildWindmill(const Palette& palette, int) {
    // One sail lies along +x with its hub at the origin, so that it can be copied round z before
    // the whole cross is tipped up.
    Model sail;
    sail.Add(Beam({0, 0, 0}, {370, 0, 0}, 16, 16), Wood(kTimber));
    sail.Add(Box({270, 84, 5}).At({235, 46, 0}), Matte(kPlaster));
    for (int rib = 0; rib < 5; ++rib) sail.Add(Box({7, 96, 11}).At({102 + 66 * rib, 46, 0}), Wood(kTimber));

    Model model;
    model.Add(Taper(182, 160, 230, 20).At({0, 0, -80}), RoundMasonry(palette.stone, 170));
    model.Add(Taper(156, 112, 330, 20).At({0, 0, 150}), Mottled(kPlaster, 60, 0.08f));
    model.Add(Cylinder(192, 14, 20).At({0, 0, 150}), Wood(kTimber));
    model.Add(Cone(146, 170, 20).At({0, 0, 472}), Weathered(palette, Shingles(palette.roof, 100)));
    model.Add(Block({30, 76, 125}).At({166, 0, 0}), Planks(kTimber, 22));
    model.Add(Box({30, 38, 52}).At({130, 0, 270}), Glowing(kWindowLight, 0.7f));
    model.Add(Rod({0, 0, 450}, {205, 0, 450}, 22), Wood(kTimber));
    // Read from the right: the cross is first pitched to 6 degrees short of upright, then carried
    // out to the axle. The other way round, the pitch would swing the offset as well.
    model.Add(Model().AddAround(4, sail, 28), Move({190, 0, 450}) * Pitch(84));
    return model;
}

Model BuildHaystack(const Palette& palette, int seed) {
    Model model;
    // Pairs of radius and height, spun round z. The last radius of 0 closes the top.
    model.Add(Lathe({{92, -30}, {104, 50}, {80, 120}, {30, 172}, {0, 184}}).Roughened(7, 30, seed),
              Weathered(palette, Wood(kStraw)));
    model.Add(Cylinder(7, 235, 6), Wood(kTimber));
    return model;
}

Model BuildCrops(const Palette& palette, int seed) {
    Dice dice(seed);
    Model model;
    model.Add(Block({700, 560, 130}, 30).At({0, 0, -112}), Mottled(palette.road[1] * 0.5f));
    for (int row = -3; row <= 3; ++row) {
        for (int i = -10; i <= 10; ++i) {
            const Vec3 foot = {i * 31, row * 74 + dice.Between(-7, 7), 10};
            // The feet are the centres, so the lower halves are in the soil. At 31 apart and 22 in
            // radius the plants merge along a row, while the rows keep a gap of at least 12: 74
            // less two radii of 24 and two shifts of 7.
            model.Add(Ellipsoid({22, 24, dice.Between(52, 70)}, 6).At(foot), Wood(kStraw * dice.Between(0.85f, 1.2f)));
        }
    }
    for (int post = -3; post <= 3; ++post)
        model.AddPair(Block({16, 16, 150}).At({post * 116, 296, -60}), Wood(kTimber));
    model.AddPair(Box({710, 9, 14}).At({0, 296, 62}), Wood(kTimber * 1.5f));
    return model;
}

Model BuildBarrels(const Palette& palette, int) {
    Model barrel;
    barrel.Add(Lathe({{28, -10}, {37, 42}, {29, 84}, {0, 84}}, 12), Weathered(palette, Wood(kTimber * 2.2f)));
    for (const float z : {20.f, 64.f}) barrel.Add(Ring(34, 3.5f, 12).At({0, 0, z}), Matte(Rgb(0x404048)));
    Model model;
    model.Add(barrel, Move({40, 20, 0})).Add(barrel, Move({-5, -45, 0}));
    model.Add(Block({70, 70, 76}, 3).Turned(20).At({-45, 35, -8}), Weathered(palette, Planks(kTimber * 2.8f, 20)));
    return model;
}

Model BuildWarTent(const Palette& palette, int seed) {
    const Material hide = {.colour = Rgb(0x9a6a48), .pattern = [](Surface& surface) {
                               // The angle becomes -4 to 4, then 0.5 to 8.5, which floors to
                               // panels 0 to 8. Panels 0 and 8 are the halves of the one that
                               // straddles the seam of atan2 at the back; both are even, so they
                               // match. The entrance at +x falls in the middle of panel 4.
                               const int panel = static_cast<int>(
                                   std::floor(std::atan2(surface.local.y, surface.local.x) * 4 / kPi + 4.5f));
                               if (panel % 2 == 1) surface.colour = Rgb(0x9c2c22);
                               surface.colour *= 1 + 0.3f * Noise(surface.local / 35.f);
                           }};
    Model model;
    model.Add(Lathe({{215, -50}, {190, 110}, {85, 205}, {12, 310}}, 8).Faceted(), Weathered(palette, hide, 0.8f));
    model.Add(Slab({{-60, -20}, {60, -20}, {0, 140}}, 60).Turned(90).At({178, 0, 0}), Matte(Rgb(0x1c1210)));
    model.AddAround(4, Spike({-10, 0, 260}, {55, 0, 400}, 9), Wood(kTimber), 20 * seed);
    model.AddPair(Tube({{{215, 85, -20}, 17}, {{262, 105, 80}, 13}, {{240, 72, 175}, 2}}), Matte(kBone));
    return model;
}

Model BuildTotem(const Palette&, int) {
    Model model;
    model.Add(Rod({0, 0, -40}, {0, 0, 330}, 11), Wood(kTimber));
    model.Add(Rod({10, -72, 268}, {10, 72, 268}, 7), Wood(kTimber));
    model.Add(Slab({{-58, 265}, {-58, 120}, {-24, 152}, {0, 98}, {28, 150}, {58, 126}, {58, 265}}, 5)
                  .Turned(90)
                  .At({16, 0, 0}),
              Mottled(Rgb(0xa82820)));
    model.Add(Ellipsoid({32, 28, 32}).At({5, 0, 330}), Matte(kBone));
    model.AddPair(Ball(8, 6).At({31, 12, 332}), Matte(Colour(0)));
    model.AddPair(Tube({{{0, 22, 340}, 11}, {{0, 62, 356}, 8}, {{0, 66, 406}, 1}}), Matte(kBone));
    return model;
}

Model BuildRuinedWall(const Palette& palette, int seed) {
    Dice dice(seed);
    Model model;
    // A corner, highest where the two walls hold each other up.
    for (int i = 0; i < 6; ++i) {
        // Whole steps of 42 above a base of 80, which is the part under the ground. At the corner
        // the factor 7 gives 5 to 8 steps, so 290 to 416; at the far end the factor 1 gives a
        // single step, 122.
        const auto height = [&] { return 80 + 42 * std::round(dice.Between(0.65f, 1.1f) * (7 - 1.2f * i)); };
        model.Add(Block({62, 64, height()}).At({-130 + 62 * i, 90, -80}), OldStone(palette));
        if (i > 0 && i < 5) model.Add(Block({64, 62, height()}).At({-131, 90 - 62 * i, -80}), OldStone(palette));
    }
    AddRubble(model, palette, 190, dice);
    return model;
}

Model BuildRuinedArch(const Palette& palette, int seed) {
    Dice dice(seed);
    Model model;
    model.AddPair(Block({100, 90, 380}).At({0, 165, -80}), OldStone(palette));
    model.AddPair(Block({122, 112, 28}, 5).At({0, 165, 276}), OldStone(palette));
    // Nine stones of 20 degrees each close the half circle. Six end at 120 degrees, so an odd seed
    // leaves the arch broken off past its crown.
    const int standing = seed % 2 == 0 ? 9 : 6;
    for (int stone = 0; stone < standing; ++stone) {
        // Shifted out before the roll, so that the stone swings round the middle of the arch; the
        // last move lifts it to the pillar tops.
        model.Add(Box({96, 84, 60}, 5).At({0, 165, 0}).Rolled(10 + 20 * stone).At({0, 0, 300}),
                  Weathered(palette, Mottled(palette.stone * dice.Between(0.65f, 0.9f))));
    }
    AddRubble(model, palette, 220, dice);
    return model;
}

Model BuildColumn(const Palette& palette, int seed) {
    const Material stone = Weathered(palette, Mottled(palette.stone * 0.9f, 50, 0.15f));
    const int drums = 1 + seed % 4;
    Model model;
    model.Add(Block({124, 124, 90}, 6).At({0, 0, -60}), stone);
    for (int drum = 0; drum < drums; ++drum)
        model.Add(Cylinder(44, 80, 10).Faceted().Turned(11 * drum).At({0, 0, 30 + 83 * drum}), stone);
    // Four drums reach 359, and only such a whole column bears its capital. A shorter one has a
    // drum lying beside it instead.
    if (drums == 4) return model.Add(Block({116, 116, 30}, 6).At({0, 0, 360}), stone);
    return model.Add(Cylinder(43, 110, 10).Faceted().Pitched(88).Turned(40).At({60, 70, 26}), stone);
}

Model BuildStoneCircle(const Palette& palette, int seed) {
    const Material stone = Weathered(palette, Mottled(palette.rock[1], 50, 0.2f));
    Model model;
    for (int i = 0; i < 7; ++i) {
        const Mesh menhir = Block({56, 84, 250 + 90 * Hash(seed, i)}, 14).Roughened(10, 70, i);
        // Turning comes after the move, so that the stone travels round the circle. Lean and
        // roughness follow from i alone; among these stones, only the heights change with the
        // seed.
        model.Add(menhir.Pitched(10 * Hash(i) - 5).At({270, 0, -70}).Turned(360.f / 7 * i), stone);
    }
    model.Add(Cylinder(95, 110, 9).Faceted().At({0, 0, -60}), stone);
    return model.Add(Ring(52, 7).At({0, 0, 50}), Glowing(palette.shallows, 1.3f));
}

Model BuildRibcage(const Palette&, int) {
    const Material bone = Mottled(kBone, 40, 0.12f);
    Model model;
    model.Add(Tube({{{-520, 90, -10}, 5},
                    {{-330, 10, 70}, 17},
                    {{-60, 0, 215}, 24},
                    {{170, 0, 150}, 21},
                    {{290, -20, 45}, 18}}),
              bone);
    for (int rib = 0; rib < 5; ++rib) {
        // The ribs are largest around the third: the first has size 0.76, the third almost 1 and
        // the last 0.87.
        const float x = -190 + 76 * rib, size = 1 - 0.045f * (rib - 2.3f) * (rib - 2.3f);
        model.AddPair(
            Tube({{{x, 0, 210 * size}, 14}, {{x, 120 * size, 150 * size}, 14}, {{x + 15, 140 * size, -30}, 7}}), bone);
    }
    model.Add(Limb({320, -20, 50}, {470, -40, 22}, 62, 32), bone);
    for (const float side : {-1.f, 1.f}) {
        model.Add(Spike({310, -20 + 35 * side, 80}, {220, -20 + 95 * side, 205}, 18), bone);
        model.Add(Ball(19, 8).At({362, -26 + 42 * side, 68}), Matte(Colour(0.01f)));
    }
    return model;
}

}  // namespace Bake
