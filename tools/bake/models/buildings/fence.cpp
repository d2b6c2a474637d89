// The palisade, and the marker that shows where it will be drawn from.
#include "bake/models/buildings/architecture.h"
#include "bake/trace/noise.h"

namespace Bake {

// Runs along x, centred on the origin. The broken state keeps the same stakes and spacing, and
// changes their heights, lean, shade and rails.
Figure Fence(float length, bool broken) {
    constexpr float kRadius = 20;
    // Stakes are 40 thick but spaced about 39 apart, so neighbours touch: a length of 390 gives
    // 10.
    const int stakes = static_cast<int>(std::round(length / (2 * kRadius - 1)));
    // Seeding with the count makes fences with equally many stakes come out alike in every bake.
    Dice dice(stakes);
    Model fence;
    for (int i = 0; i < stakes; ++i) {
        // Stakes 0, 3, 6 and so on stay whole, and the two between them snap.
        const bool snapped = broken && i % 3 != 0;
        const float height = snapped ? dice.Between(35, 80) : dice.Between(112, 134);
        const float lean = broken ? 16 : 3, shade = dice.Between(0.75f, 1.15f) * (broken ? 0.7f : 1);
        const Mesh point = snapped ? Cone(kRadius, 20, 8).Roughened(9, 9, i) : Cone(kRadius, 46, 8);
        const Model stake = Model()
                                .Add(Cylinder(kRadius, height, 8), Wood(Rgb(0xb07438) * shade))
                                .Add(point.At(kUp * height), Matte(Rgb(0xf8d8a0) * shade));
        // The half step keeps the end stakes half a spacing inside the ends: with 10 stakes over
        // 390 they stand at -175.5 and 175.5.
        fence.Add(stake, Move({length * ((i + 0.5f) / stakes - 0.5f), 0, 0}) * Roll(dice.Between(-lean, lean)) *
                             Pitch(dice.Between(-lean, lean) / 2));
    }
    const Material rail = Wood(Rgb(0x6a4020));
    const float half = length / 2;
    // The rails lie just outside the stakes' radius of 20, or they would be buried in them.
    fence.AddPair(Beam({-half, kRadius + 2, 38}, {half, kRadius + 2, broken ? 20 : 38}, 12, 18), rail);
    if (broken) {
        // The upper rail breaks off short of the middle and droops from 92 to 44, and a loose pole
        // lies in front.
        fence.AddPair(Beam({-half, kRadius + 4, 92}, {-10, kRadius + 16, 44}, 12, 18), rail)
            .Add(Rod({-20, -44, 14}, {62, -62, 14}, 16), Wood(Rgb(0x8a5828)));
    } else {
        fence.AddPair(Beam({-half, kRadius + 2, 90}, {half, kRadius + 2, 90}, 12, 18), rail);
    }
    return {.model = fence, .weapon = kUp * 70.f, .body = kUp * 70.f};
}

Figure FencePointer() {
    const Material gold = {.colour = Rgb(0xffd030), .gloss = 0.6f, .glow = 0.45f};
    Model pointer = Model().Add(Ring(62, 9).At(kUp * 10.f), gold);
    // A square arrow pointing down: its tip at 30, its head widest at 130 and its shaft reaching
    // 215, above a ring of the head's width.
    pointer.Add(Lathe({{0, 30}, {62, 130}, {26, 130}, {26, 215}, {0, 215}}, 4).Turned(15), gold);
    return {.model = pointer, .weapon = kUp * 100.f, .body = kUp * 100.f};
}

}  // namespace Bake
